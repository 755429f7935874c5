#include "engine/testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stand_in.h"
#include "engine/touch.h"

namespace engine {

namespace {
// Tests a node before its children and goes depth first, so the first match in child order wins,
// not the one drawn on top. A null root gives null.
Ptr<Node> findFirst(const Ptr<Node>& root, const std::function<bool(const Ptr<Node>&)>& pred) {
    if (!root) return nullptr;
    if (pred(root)) return root;
    for (const auto& c : root->getChildren())
        if (auto f = findFirst(c, pred)) return f;
    return nullptr;
}
Ptr<Node> running() { return Director::shared().getRunningScene(); }
}  // namespace

Ptr<Node> findByName(const Ptr<Node>& root, const std::string& name) {
    return findFirst(root, [&](const Ptr<Node>& n) { return n->getName() == name; });
}

Ptr<Node> findByTag(const Ptr<Node>& root, int tag) {
    return findFirst(root, [&](const Ptr<Node>& n) { return n->getTag() == tag; });
}

Ptr<Label> findLabel(const Ptr<Node>& root, const std::string& text) {
    // The predicate accepts labels only, so the cast yields the found label, or null when nothing
    // matched.
    return std::dynamic_pointer_cast<Label>(findFirst(root, [&](const Ptr<Node>& n) {
        auto* l = dynamic_cast<Label*>(n.get());
        return l && l->getString() == text;
    }));
}

Ptr<Label> findLabelContaining(const Ptr<Node>& root, const std::string& part) {
    return std::dynamic_pointer_cast<Label>(findFirst(root, [&](const Ptr<Node>& n) {
        auto* l = dynamic_cast<Label*>(n.get());
        return l && l->getString().find(part) != std::string::npos;
    }));
}

std::vector<Ptr<Node>> findAllByClass(const Ptr<Node>& root, const std::string& className) {
    std::vector<Ptr<Node>> out;
    std::function<void(const Ptr<Node>&)> walk = [&](const Ptr<Node>& n) {
        // Compares the reported class name exactly: a subclass that reports its own name is not
        // found, unlike with dynamic_cast.
        if (className == n->className()) out.push_back(n);
        for (const auto& c : n->getChildren()) walk(c);
    };
    if (root) walk(root);
    return out;
}

std::vector<Ptr<Node>> findAllByName(const Ptr<Node>& root, const std::string& name) {
    std::vector<Ptr<Node>> out;
    // The order Node::visit draws in: children below zero, the node, the other children.
    std::function<void(const Ptr<Node>&)> walk = [&](const Ptr<Node>& n) {
        const auto& kids = n->getChildren();
        size_t i = 0;
        // Stops at the first child whose z is zero or more, so it relies on the children being
        // sorted by z.
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) walk(kids[i]);
        if (n->getName() == name) out.push_back(n);
        for (; i < kids.size(); ++i) walk(kids[i]);
    };
    if (root) walk(root);
    return out;
}

Ptr<Node> findByName(const std::string& name) { return findByName(running(), name); }

// Searches from the back of the drawing order, so of several visible nodes with this name the
// topmost is returned. During a transition the answer is null.
Ptr<Node> findShowing(const std::string& name) {
    if (Director::shared().isInTransition()) return nullptr;
    auto all = findAllByName(running(), name);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisibleInTree()) return *it;
    return nullptr;
}

Ptr<Node> findTouchable(const std::string& name) {
    auto all = findAllByName(running(), name);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (isTouchable(*it)) return *it;
    return nullptr;
}

Rect screenBox(const Ptr<Node>& n) { return n ? n->worldBoundingBox() : Rect{}; }

bool isTouchable(const Ptr<Node>& n) {
    // These conditions hold for the whole node; what follows concerns the centre point and the
    // chain of ancestors. Other nodes lying over the centre are not considered.
    if (!n || !n->isRunning() || !n->isVisibleInTree() || !TouchDispatcher::shared().isEnabled()) return false;
    Rect box = screenBox(n);
    Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // A node clipped out of a parent's rectangle is drawn nowhere, and a tap at its centre
    // lands outside the view that would pass it on.
    for (Node* a = n->getParent(); a; a = a->getParent())
        if (a->clipsChildren() && !uprightWorldRect(a->nodeToWorldTransform(), a->getContentSize()).containsPoint(centre))
            return false;
    // Climbs from the node itself, so a label inside a menu item counts as touchable through that
    // item.
    for (Node* a = n.get(); a; a = a->getParent()) {
        if (auto* item = dynamic_cast<MenuItem*>(a)) {
            auto* menu = dynamic_cast<Menu*>(item->getParent());
            // A failed item does not settle the answer: an ancestor with an active listener can
            // still take the touch. The Menu itself is passed over below, since its listener could
            // make a disabled item look touchable.
            if (!menu || !menu->isEnabled() || !item->isEnabled()) continue;
            Rect r = item->rect();
            if (r.size.width > 0 && r.size.height > 0 && r.containsPoint(centre)) return true;
        } else if (!dynamic_cast<Menu*>(a) && a->hasActiveTouchListener()) {
            return true;
        }
    }
    return false;
}
Ptr<Node> findByTag(int tag) { return findByTag(running(), tag); }
Ptr<Label> findLabel(const std::string& text) { return findLabel(running(), text); }

void tapAt(Vec2 p) {
    // Each tap gets a new id, because the dispatcher treats a second start with an id still held
    // as a lost end and cancels the earlier touch.
    static int nextId = 100;
    int id = ++nextId;
    TouchDispatcher::shared().touchBegan(id, p);
    TouchDispatcher::shared().touchEnded(id, p);
}

void tapNode(const Ptr<Node>& n) {
    if (!n) return;
    Rect r = screenBox(n);
    // Taps the centre whether or not the node is touchable; callers who care test that first.
    tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
}

void dragFromTo(Vec2 a, Vec2 b, int steps) {
    static int nextId = 5000;
    int id = ++nextId;
    TouchDispatcher::shared().touchBegan(id, a);
    // Zero or negative steps become one move straight to b. From x 0 to 100 in 4 steps the moves
    // land on 25, 50, 75 and 100, and the finger then rises at b.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        TouchDispatcher::shared().touchMoved(id, a + (b - a) * t);
    }
    TouchDispatcher::shared().touchEnded(id, b);
}

// A null node becomes JSON null. The position is in the parent's coordinates and the size is the
// node's own, while "box" is what they come to on screen.
nlohmann::json dumpTree(const Ptr<Node>& n) {
    if (!n) return nullptr;
    nlohmann::json j;
    j["class"] = n->className();
    if (!n->getName().empty()) j["name"] = n->getName();
    j["tag"] = n->getTag();
    j["z"] = n->getZOrder();
    j["x"] = n->getPositionX();
    j["y"] = n->getPositionY();
    j["w"] = n->getContentSize().width;
    j["h"] = n->getContentSize().height;
    Rect box = screenBox(n);
    j["box"] = {box.origin.x, box.origin.y, box.size.width, box.size.height};
    j["visible"] = n->isVisible();
    j["touchable"] = isTouchable(n);
    j["opacity"] = n->getOpacity();
    if (auto* l = dynamic_cast<Label*>(n.get())) j["text"] = l->getString();
    if (auto* s = dynamic_cast<Sprite*>(n.get())) {
        j["image"] = s->getSource();
        // A stand-in says what it is drawn as; the picture's path stays under "image".
        if (auto t = s->getTexture(); t && t->standIn())
            j["standIn"] = {{"kind", standInKindName(t->standIn()->kind)}, {"caption", t->standIn()->caption}};
    }
    // Set even for a leaf, so readers can loop over "children" without testing for the key.
    auto& kids = j["children"] = nlohmann::json::array();
    for (const auto& c : n->getChildren()) kids.push_back(dumpTree(c));
    return j;
}

nlohmann::json dumpTree() { return dumpTree(running()); }

namespace {

// Rectangles that do not meet give a size of zero, not a negative one: x 0 to 10 against x 20 to
// 30 has width max(0, 10 - 20) = 0.
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
bool empty(const Rect& r) { return r.size.width <= 0.5f || r.size.height <= 0.5f; }

// One drawn thing, in drawing order.
struct Drawn {
    enum What { Ground, Caption, Text } what;
    Rect box;                // on screen, clipped
    Color3B colour;          // a ground's or a text's colour
    float alpha = 1;         // how much of what lies beneath a ground covers
    std::string name;        // the picture's path or the label's text
    bool figure = false;     // a figure's name (portraits standing together may overlap)
    bool corner = false;     // a background's name of its place, set in a corner
};

// Mixes each channel by alpha: 0 under 255 at 0.5 gives 127.5, rounded to 128. Alpha must lie
// between 0 and 1, or the result can leave the byte's range.
Color3B over(Color3B under, Color3B top, float alpha) {
    auto m = [alpha](uint8_t u, uint8_t t) { return uint8_t(std::lround(u + (t - u) * alpha)); };
    return {m(under.r, top.r), m(under.g, top.g), m(under.b, top.b)};
}

}  // namespace

std::vector<std::string> standInFaults(const Ptr<Node>& root) {
    std::vector<std::string> faults;
    std::vector<Drawn> drawn;
    const Rect screen{0, 0, Director::shared().getWinSize().width, Director::shared().getWinSize().height};
    std::function<void(const Ptr<Node>&, Rect)> walk = [&](const Ptr<Node>& n, Rect clip) {
        // An invisible node takes its whole subtree out of the check.
        if (!n->isVisible()) return;
        const auto& kids = n->getChildren();
        Rect inner = clip;
        // Only the children get the narrower clip; the node's own box is cut by its ancestors'
        // clips.
        if (n->clipsChildren()) inner = intersection(clip, uprightWorldRect(n->nodeToWorldTransform(), n->getContentSize()));
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) walk(kids[i], inner);
        const float opacity = n->getDisplayedOpacity() / 255.f;
        const Rect box = intersection(screenBox(n), clip);
        // A node too faint or too small is left out of the list, but its children are still
        // walked.
        if (opacity > 0.05f && !empty(box)) {
            if (auto* sprite = dynamic_cast<Sprite*>(n.get())) {
                auto tex = sprite->getTexture();
                const StandInLook* look = tex ? tex->standIn() : nullptr;
                // Such a picture adds nothing to the drawn list, so it yields this one fault and
                // plays no part in the overlap or contrast checks.
                if (look && look->kind == StandInKind::Unlisted) {
                    faults.push_back("drawn with its file name (no stand-in entry): " + sprite->getSource());
                } else if (look) {
                    if (look->cut) faults.push_back("words cut, too long for the picture: " + sprite->getSource() + " (" + look->caption + ")");
                    // A box of the picture (its points from its top-left) on the screen.
                    auto onScreen = [&](const Rect& c) {
                        Size size = sprite->getContentSize();
                        // Turns a y measured down from the top into one measured up from the
                        // bottom. In a picture 100 high, a box from 10 to 30 gets its lower edge
                        // at 100 - 30 = 70.
                        Rect local{c.minX(), size.height - c.maxY(), c.size.width, c.size.height};
                        Affine w = n->nodeToWorldTransform();
                        Affine at = w;
                        // Moves the transform's origin to the box's lower-left corner, keeping its
                        // rotation and scale, because boundsOf is given only a size.
                        at.tx = w.a * local.minX() + w.c * local.minY() + w.tx;
                        at.ty = w.b * local.minX() + w.d * local.minY() + w.ty;
                        return intersection(at.boundsOf(local.size), clip);
                    };
                    // Grounds go in before the caption of the same picture. In the other order the
                    // plate would count as drawn over its own words and hide them.
                    if (look->plateAlpha > 0)
                        drawn.push_back({Drawn::Ground, box, look->plate, opacity * look->plateAlpha / 255.f, sprite->getSource()});
                    if (!empty(look->coverBox))
                        drawn.push_back({Drawn::Ground, onScreen(look->coverBox), look->plate, opacity, sprite->getSource()});
                    const Rect& c = look->captionBox;
                    if (!look->caption.empty() && !empty(c) && !empty(onScreen(c)))
                        drawn.push_back({Drawn::Caption, onScreen(c), {}, 1, sprite->getSource() + " (" + look->caption + ")",
                                         look->portrait, look->kind == StandInKind::Background});
                }
            } else if (auto* label = dynamic_cast<Label*>(n.get())) {
                if (!label->getString().empty() && opacity > 0.3f)
                    drawn.push_back({Drawn::Text, box, label->getDisplayedColor(), 1, label->getString()});
            } else if (dynamic_cast<LayerColor*>(n.get())) {
                drawn.push_back({Drawn::Ground, box, n->getDisplayedColor(), opacity, n->className()});
            }
        }
        for (; i < kids.size(); ++i) walk(kids[i], inner);
    };
    if (root) walk(root, screen);
    auto overlaps = [](const Rect& a, const Rect& b) {
        Rect r = intersection(a, b);
        // An overlap narrower or lower than 2 units is taken as mere touching.
        return r.size.width >= 2 && r.size.height >= 2;
    };
    // A part of the screen is covered between two drawn things when grounds drawn between
    // them cover it wholly (nine points of it, each by one ground or another).
    auto coveredPoints = [&](const Rect& r, size_t from, size_t to) {
        int count = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Samples at 10, 50 and 90 percent of each side; a box 100 wide is tested at 10,
                // 50 and 90 from its left edge.
                Vec2 p{r.minX() + r.size.width * (0.1f + 0.4f * float(i)), r.minY() + r.size.height * (0.1f + 0.4f * float(j))};
                bool under = false;
                // Both ends are left out, so only things drawn strictly between the two count. A
                // ground must be practically opaque to cover a point, though different grounds may
                // cover different points.
                for (size_t k = from + 1; k < to && !under; ++k)
                    under = drawn[k].what == Drawn::Ground && drawn[k].alpha >= 0.99f && drawn[k].box.containsPoint(p);
                if (under) ++count;
            }
        return count;
    };
    auto covered = [&](const Rect& r, size_t from, size_t to) { return coveredPoints(r, from, to) == 9; };
    // Words that grounds drawn later cover wholly are not seen.
    auto hidden = [&](size_t i) { return covered(drawn[i].box, i, drawn.size()); };
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (d.what == Drawn::Ground || hidden(i)) continue;
        // A place's name in its corner is set where no control stands: one that a picture drawn
        // later covers in part reads as a stub ("父" of a room's name under a button). A panel
        // opened over the screen may cover it wholly.
        if (d.corner && coveredPoints(d.box, i, drawn.size()) > 0)
            faults.push_back("a place's name partly hidden under a picture: " + d.name);
        // Starting at i + 1 visits each pair once, with d always the one drawn first.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& e = drawn[j];
            if (e.what == Drawn::Ground || (d.what == Drawn::Text && e.what == Drawn::Text) || (d.figure && e.figure) || hidden(j))
                continue;
            // Where a ground drawn between the two covers the shared part, d cannot be seen there,
            // so e does not run across it.
            if (overlaps(d.box, e.box) && !covered(intersection(d.box, e.box), i, j))
                faults.push_back("caption across " + std::string(e.what == Drawn::Text || d.what == Drawn::Text ? "text" : "caption") +
                                 ": " + d.name + " / " + e.name);
        }
        if (d.what != Drawn::Text) continue;
        // The ground at the text's middle: every ground drawn before it there, one over another.
        Vec2 mid{d.box.minX() + d.box.size.width / 2, d.box.minY() + d.box.size.height / 2};
        Color3B ground{0, 0, 0};
        std::string under = "the screen's black";
        for (size_t j = 0; j < i; ++j)
            if (drawn[j].what == Drawn::Ground && drawn[j].box.containsPoint(mid)) {
                // Mixing in drawing order lets an opaque ground wipe out all before it: white at
                // 0.5 over black gives 128, then opaque black gives 0 again. The name kept is that
                // of the last ground, however faint.
                ground = over(ground, drawn[j].colour, std::min(1.f, drawn[j].alpha));
                under = drawn[j].name;
            }
        double ratio = contrastRatio(d.colour, ground);
        if (ratio < 4.5) {
            char buf[64];
            // The limit is tested on the unrounded ratio, so 4.46 is reported as a fault although
            // it prints as 4.5.
            std::snprintf(buf, sizeof buf, " (%.1f : 1)", ratio);
            faults.push_back("text too faint on its ground: \"" + d.name + "\" over " + under + buf);
        }
    }
    return faults;
}

std::vector<std::string> standInFaults() { return standInFaults(running()); }

}  // namespace engine
