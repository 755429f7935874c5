#include "engine/testing.h"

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
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) walk(kids[i]);
        if (n->getName() == name) out.push_back(n);
        for (; i < kids.size(); ++i) walk(kids[i]);
    };
    if (root) walk(root);
    return out;
}

Ptr<Node> findByName(const std::string& name) { return findByName(running(), name); }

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
    if (!n || !n->isRunning() || !n->isVisibleInTree() || !TouchDispatcher::shared().isEnabled()) return false;
    Rect box = screenBox(n);
    Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // A node clipped out of a parent's rectangle is drawn nowhere, and a tap at its centre
    // lands outside the view that would pass it on.
    for (Node* a = n->getParent(); a; a = a->getParent())
        if (a->clipsChildren() && !uprightWorldRect(a->nodeToWorldTransform(), a->getContentSize()).containsPoint(centre))
            return false;
    for (Node* a = n.get(); a; a = a->getParent()) {
        if (auto* item = dynamic_cast<MenuItem*>(a)) {
            auto* menu = dynamic_cast<Menu*>(item->getParent());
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
    static int nextId = 100;
    int id = ++nextId;
    TouchDispatcher::shared().touchBegan(id, p);
    TouchDispatcher::shared().touchEnded(id, p);
}

void tapNode(const Ptr<Node>& n) {
    if (!n) return;
    Rect r = screenBox(n);
    tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
}

void dragFromTo(Vec2 a, Vec2 b, int steps) {
    static int nextId = 5000;
    int id = ++nextId;
    TouchDispatcher::shared().touchBegan(id, a);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        TouchDispatcher::shared().touchMoved(id, a + (b - a) * t);
    }
    TouchDispatcher::shared().touchEnded(id, b);
}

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
    auto& kids = j["children"] = nlohmann::json::array();
    for (const auto& c : n->getChildren()) kids.push_back(dumpTree(c));
    return j;
}

nlohmann::json dumpTree() { return dumpTree(running()); }

}  // namespace engine
