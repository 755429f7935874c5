/*
 * Keeps the scene tree: child order, transforms, actions, timers, input listeners and the drawing
 * walk. addChild and onEnter set a subtree running, detachChild and onExit take it out, and input
 * handlers are registered only while a node runs. Code called from here may change the tree, the
 * actions or the timers, so updateActions, updateTimers, onEnter and onExit loop over copies and
 * check each entry's state again. Children are held by shared pointers, while m_parent is a plain
 * pointer that is cleared on detaching and on destruction.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace engine {

// Shared, so that updateTimers can hold a timer in its snapshot after the node's list has dropped
// it; the removed flag then tells the loop to leave it alone.
struct Node::Timer {
    std::string key;
    TimerFn fn;
    double interval = 0;
    double elapsed = 0;
    double delay = 0;
    int repeat = -1;  // further runs after the first; -1 forever
    int runs = 0;
    bool delayDone = false;
    bool removed = false;
    uint64_t startFrame = 0;
};

namespace {
uint64_t g_childOrder = 0;
int g_listenerId = 0;
// Tolerance for the time comparisons in updateTimers, so that a sum of frame times that lands just
// short of an interval still counts as reaching it.
constexpr double kEps = 1e-4;
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may be held elsewhere and outlive this node; its plain m_parent pointer would then
    // dangle.
    for (auto& c : m_children) c->m_parent = nullptr;
}

void Node::setPosition(Vec2 p) { m_position = p; }
void Node::setAnchorPoint(Vec2 a) { m_anchor = a; }
void Node::setContentSize(Size s) { m_size = s; }

uint8_t Node::getDisplayedOpacity() const {
    int o = m_opacity;
    for (const Node* p = m_parent; p; p = p->m_parent) {
        // The first ancestor that does not cascade ends the walk, so neither it nor anything above
        // it counts. An opacity of 200 under a cascading parent of 128 gives 200 * 128 / 255 =
        // 100, rounded down.
        if (!p->m_cascadeOpacity) break;
        o = o * p->m_opacity / 255;
    }
    return uint8_t(o);
}

Color3B Node::getDisplayedColor() const {
    Color3B c = m_color;
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (!p->m_cascadeColor) break;
        c = {uint8_t(c.r * p->m_color.r / 255), uint8_t(c.g * p->m_color.g / 255), uint8_t(c.b * p->m_color.b / 255)};
    }
    return c;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

void Node::setZOrder(int z) {
    if (m_z == z) return;
    m_z = z;
    // The sort itself waits for the next getChildren. m_order stays as it was, so this child may
    // come before siblings already at the new z; reorderChild puts it after them.
    if (m_parent) m_parent->m_needsSort = true;
}

void Node::addChild(const Ptr<Node>& child) { addChild(child, child ? child->m_z : 0, child ? child->m_tag : kInvalidTag); }
void Node::addChild(const Ptr<Node>& child, int z) { addChild(child, z, child ? child->m_tag : kInvalidTag); }

void Node::addChild(const Ptr<Node>& child, int z, int tag) {
    if (!child) return;
    if (child.get() == this) {
        log("addChild: a node cannot be its own child");
        return;
    }
    if (child->m_parent) {
        log("addChild: the child already has a parent; it is moved");
        // Passing false keeps the child's actions and timers through the move.
        child->removeFromParent(false);
    }
    child->m_z = z;
    child->m_tag = tag;
    child->m_parent = this;
    child->m_order = ++g_childOrder;
    m_children.push_back(child);
    m_needsSort = true;
    if (m_running) child->onEnter();
}

void Node::detachChild(const Ptr<Node>& child, bool cleanupChild) {
    // A screen leaving the running scene (a place, a hub, the month run) lets go of the
    // pictures only it showed: a whole play is one scene, so waiting for a scene change would
    // keep every picture of the play.
    if (child->m_running && this == Director::shared().getRunningScene().get()) Director::shared().releaseUnusedTextures();
    // onExit and cleanup run while m_parent is still set, so code they call can still reach the
    // parent.
    if (child->m_running) child->onExit();
    if (cleanupChild) child->cleanup();
    child->m_parent = nullptr;
    // Keep the node alive until the frame ends, so a node that removes itself (or its scene)
    // from inside its own call-back is not freed under its feet.
    Director::deferRelease(child);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child) return;
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const Ptr<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    Ptr<Node> keep = *it;
    m_children.erase(it);
    detachChild(keep, cleanupChild);
}

void Node::removeChild(const Ptr<Node>& child, bool cleanupChild) { removeChild(child.get(), cleanupChild); }

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (auto c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild) {
    // The list is emptied first, so code run by detachChild sees a node without children and can
    // add new ones without disturbing this loop.
    auto kids = std::move(m_children);
    m_children.clear();
    for (auto& c : kids) detachChild(c, cleanupChild);
}

void Node::removeFromParent(bool cleanupChild) {
    if (m_parent) m_parent->removeChild(this, cleanupChild);
}

void Node::reorderChild(const Ptr<Node>& child, int z) {
    if (!child || child->m_parent != this) return;
    child->m_z = z;
    // A fresh order number puts the child after its siblings of the same z, even when z does not
    // change.
    child->m_order = ++g_childOrder;
    m_needsSort = true;
}

Ptr<Node> Node::getChildByTag(int tag) const {
    for (const auto& c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Ptr<Node> Node::getChildByName(const std::string& name) const {
    for (const auto& c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

void Node::sortChildren() const {
    if (!m_needsSort) return;
    // Lower z comes first, then lower m_order: children with z 0 and order 5, z 0 and order 9, z
    // -1 and order 12 end up as orders 12, 5, 9.
    std::stable_sort(m_children.begin(), m_children.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        if (a->m_z != b->m_z) return a->m_z < b->m_z;
        return a->m_order < b->m_order;
    });
    m_needsSort = false;
}

const std::vector<Ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return m_children;
}

Ptr<Node> Node::getParentPtr() const { return m_parent ? m_parent->shared_from_this() : nullptr; }

void Node::onEnter() {
    m_running = true;
    activateInput();
    auto kids = getChildren();
    // The copy may be out of date when a child's turn comes: one taken away no longer has this
    // node as m_parent, and one removed and added again has already been entered by addChild.
    for (auto& c : kids)
        if (c->m_parent == this && !c->m_running) c->onEnter();
}

void Node::onExit() {
    m_running = false;
    deactivateInput();
    auto kids = getChildren();
    for (auto& c : kids)
        if (c->m_running) c->onExit();
}

// Ends the actions and timers of the whole subtree, running or not; listeners and children stay.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& c : m_children) c->cleanup();
}

// --- transforms ---

Affine Node::nodeToParentTransform() const {
    float x = m_position.x, y = m_position.y;
    Vec2 ap = getAnchorPointInPoints();
    // This offset cancels the anchor shift below for an unscaled, unrotated node, so the position
    // places its lower left corner, while scaling and rotation still work about the anchor. With
    // position (100, 50) and anchor point (20, 10), tx and ty come to (100, 50) here and to (80,
    // 40) without the offset.
    if (m_ignoreAnchor) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise rotation in a y-up space.
    float rad = -m_rotation * float(M_PI) / 180.f;
    float c = std::cos(rad), s = std::sin(rad);
    Affine t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // translate(x,y) * R * S * translate(-ap)
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

static Rect transformRect(const Affine& t, Size s) {
    return t.boundsOf(s);
}

Rect Node::boundingBox() const { return transformRect(nodeToParentTransform(), m_size); }
Rect Node::worldBoundingBox() const { return transformRect(nodeToWorldTransform(), m_size); }

// --- actions ---

Ptr<Action> Node::runAction(const Ptr<Action>& action) {
    if (!action) return nullptr;
    action->stopped = false;
    action->startFrame = Director::shared().getFrameCount();
    m_actions.push_back(action);
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(const Ptr<Action>& action) {
    if (!action) return;
    auto it = std::find(m_actions.begin(), m_actions.end(), action);
    if (it == m_actions.end()) return;
    Ptr<Action> keep = *it;
    // Taken out of the list before stop() runs, so a nested stopAction for the same action finds
    // nothing and returns.
    m_actions.erase(it);
    keep->stopped = true;
    keep->stop();
}

void Node::stopActionByTag(int tag) {
    for (auto& a : m_actions)
        if (a->getTag() == tag) {
            // The copy is needed: a refers into m_actions, and stopAction erases that very
            // element.
            stopAction(Ptr<Action>(a));
            return;
        }
}

void Node::stopAllActions() {
    // Whatever stop() starts on this node goes into the emptied list and is not stopped by this
    // loop.
    auto all = std::move(m_actions);
    m_actions.clear();
    for (auto& a : all) {
        a->stopped = true;
        a->stop();
    }
}

Ptr<Action> Node::getActionByTag(int tag) const {
    for (auto& a : m_actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const { return m_actions.size(); }

void Node::updateActions(float dt, uint64_t frame) {
    if (m_actions.empty() || m_paused) return;
    // A step may start or stop actions on this node; the snapshot keeps the loop and the action
    // objects valid, and an action started meanwhile is not stepped in this round.
    auto snapshot = m_actions;
    for (auto& a : snapshot) {
        if (a->stopped || a->startFrame >= frame) continue;
        guard([&] { a->step(dt); });
        if (a->stopped) continue;
        if (a->isDone()) {
            auto it = std::find(m_actions.begin(), m_actions.end(), a);
            if (it != m_actions.end()) m_actions.erase(it);
            a->stopped = true;
            a->stop();
        }
        if (!m_running) break;
    }
}

// --- timers ---

void Node::schedule(TimerFn fn, float interval, const std::string& key, int repeat, float delay) {
    // A key has at most one live timer on a node. With the same repeat and delay it is updated in
    // place and keeps its elapsed time and run count: a repeating timer that has gathered 0.6 of
    // an interval of 1 and is now given 0.5 is due at its next update.
    for (auto& t : m_timers)
        if (t->key == key && !t->removed) {
            if (t->repeat == repeat && t->delay == delay) {
                // Re-scheduling a key of the same kind updates its interval and call, as the
                // engine always did; the time already run counts on.
                t->interval = interval < 0 ? 0 : interval;
                t->fn = std::move(fn);
                return;
            }
            // Another kind (a one-shot over a repeating timer, a new delay): a fresh timer.
            t->removed = true;
        }
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval < 0 ? 0 : interval;
    t->repeat = repeat;
    t->delay = delay;
    t->delayDone = delay <= 0;
    t->startFrame = Director::shared().getFrameCount();
    m_timers.push_back(t);
}

void Node::unschedule(const std::string& key) {
    for (auto& t : m_timers)
        if (t->key == key) t->removed = true;
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
}

void Node::unscheduleAll() {
    // The flags reach an updateTimers in progress, whose snapshot still holds these timers after
    // the list is cleared.
    for (auto& t : m_timers) t->removed = true;
    m_timers.clear();
}

bool Node::isScheduled(const std::string& key) const {
    for (auto& t : m_timers)
        if (t->key == key && !t->removed) return true;
    return false;
}

void Node::updateTimers(float dt, uint64_t frame) {
    if (m_timers.empty() || m_paused) return;
    auto snapshot = m_timers;
    // A call-back may drop the last other reference to this node, and m_timers is still used after
    // the loop.
    Ptr<Node> keep = shared_from_this();
    for (auto& t : snapshot) {
        if (t->removed || t->startFrame >= frame) continue;
        t->elapsed += dt;
        auto fire = [&](float arg) {
            // A copy: the call may re-schedule its own key, which replaces t->fn.
            TimerFn fn = t->fn;
            guard([&] { fn(arg); });
            ++t->runs;
            // runs already counts this call: with repeat 2 the test first holds at runs 3, so the
            // timer fires three times; with repeat 0 it fires once.
            if (t->repeat >= 0 && t->runs > t->repeat) t->removed = true;
        };
        if (!t->delayDone) {
            if (t->elapsed + kEps < t->delay) continue;
            t->delayDone = true;
            float arg = float(t->elapsed);
            // The first run comes at the end of the delay, not an interval later, and time past
            // the delay counts towards the next one: a delay of 0.5 reached at 0.6 fires with 0.6
            // and carries 0.1 over.
            t->elapsed -= t->delay;
            if (t->elapsed < 0) t->elapsed = 0;
            fire(arg);
            if (t->interval <= 0) t->elapsed = 0;
            continue;
        }
        if (t->interval <= 0) {
            float arg = float(t->elapsed);
            t->elapsed = 0;
            fire(arg);
            continue;
        }
        // At most a few catch-up runs per frame for a long frame.
        int guardRuns = 0;
        // Starting from zero, a frame of 0.35 with interval 0.1 fires three times and leaves 0.05.
        // A frame of 1.0 fires four times and leaves 0.6, which later updates work off.
        while (!t->removed && t->elapsed + kEps >= t->interval && guardRuns++ < 4) {
            t->elapsed -= t->interval;
            if (t->elapsed < 0) t->elapsed = 0;
            fire(float(t->interval));
            if (!m_running || m_paused) break;
        }
        if (!m_running) break;
    }
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
}

void Node::collectRunning(std::vector<Ptr<Node>>& out) {
    out.push_back(shared_from_this());
    for (auto& c : getChildren()) c->collectRunning(out);
}

// --- input ---

int Node::addTouchListener(const TouchListener& listener) {
    int id = ++g_listenerId;
    m_touch.push_back({id, listener, nullptr});
    if (m_running) {
        auto& reg = m_touch.back();
        reg.handler = std::make_shared<TouchHandler>();
        reg.handler->listener = listener;
        reg.handler->owner = weak_from_this();
        TouchDispatcher::shared().add(reg.handler);
    }
    return id;
}

void Node::removeTouchListener(int id) {
    for (auto it = m_touch.begin(); it != m_touch.end(); ++it)
        if (it->id == id) {
            if (it->handler) TouchDispatcher::shared().remove(it->handler);
            m_touch.erase(it);
            return;
        }
}

void Node::removeAllTouchListeners() {
    for (auto& r : m_touch)
        if (r.handler) TouchDispatcher::shared().remove(r.handler);
    m_touch.clear();
}

void Node::setTouchListenerPriority(int id, int priority) {
    for (auto& r : m_touch)
        if (r.id == id) {
            // Kept in the registration too, because activateInput builds the next handler from it.
            r.listener.priority = priority;
            if (r.handler) TouchDispatcher::shared().setPriority(r.handler, priority);
        }
}

bool Node::hasActiveTouchListener() const {
    for (const auto& r : m_touch)
        if (r.handler && !r.handler->removed) return true;
    return false;
}

int Node::addKeyListener(const KeyListener& listener) {
    int id = ++g_listenerId;
    m_keys.push_back({id, listener, nullptr});
    if (m_running) {
        auto& reg = m_keys.back();
        reg.handler = std::make_shared<KeyHandler>();
        reg.handler->listener = listener;
        reg.handler->owner = weak_from_this();
        TouchDispatcher::shared().addKey(reg.handler);
    }
    return id;
}

void Node::removeKeyListener(int id) {
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
        if (it->id == id) {
            if (it->handler) TouchDispatcher::shared().removeKey(it->handler);
            m_keys.erase(it);
            return;
        }
}

void Node::activateInput() {
    for (auto& r : m_touch) {
        if (r.handler) continue;
        r.handler = std::make_shared<TouchHandler>();
        r.handler->listener = r.listener;
        r.handler->owner = weak_from_this();
        TouchDispatcher::shared().add(r.handler);
    }
    for (auto& r : m_keys) {
        if (r.handler) continue;
        r.handler = std::make_shared<KeyHandler>();
        r.handler->listener = r.listener;
        r.handler->owner = weak_from_this();
        TouchDispatcher::shared().addKey(r.handler);
    }
}

// Only the handlers go; the registrations stay, so that activateInput can put the listeners back
// when the node enters again.
void Node::deactivateInput() {
    for (auto& r : m_touch)
        if (r.handler) {
            TouchDispatcher::shared().remove(r.handler);
            r.handler = nullptr;
        }
    for (auto& r : m_keys)
        if (r.handler) {
            TouchDispatcher::shared().removeKey(r.handler);
            r.handler = nullptr;
        }
}

// --- drawing ---

void Node::draw(Renderer&, const Affine&, uint8_t, Color3B) {}

void Node::visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!m_visible) return;
    Affine world = parentWorld * nodeToParentTransform();
    uint8_t op = uint8_t(int(m_opacity) * parentOpacity / 255);
    Color3B col{uint8_t(m_color.r * parentColor.r / 255), uint8_t(m_color.g * parentColor.g / 255),
                uint8_t(m_color.b * parentColor.b / 255)};
    // A node that does not cascade hands down 255 and white, so its subtree starts afresh;
    // getDisplayedOpacity and getDisplayedColor end their walk at the same node.
    uint8_t childOp = m_cascadeOpacity ? op : 255;
    Color3B childCol = m_cascadeColor ? col : colors::White;
    // This refers to m_children itself, not to a copy, so drawing must not add, remove or reorder
    // this node's children.
    const auto& kids = getChildren();
    size_t i = 0;
    // Children with negative z lie behind the node's own drawing. The list is sorted, so this loop
    // can stop at the first z of 0 or more and the second one goes on from there.
    for (; i < kids.size() && kids[i]->m_z < 0; ++i) kids[i]->visit(r, world, childOp, childCol);
    draw(r, world, op, col);
    for (; i < kids.size(); ++i) kids[i]->visit(r, world, childOp, childCol);
}

// --- Scene, Layer, LayerColor ---

bool Scene::init() {
    setContentSize(Director::shared().getVisibleSize());
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Layer::init() {
    setContentSize(Director::shared().getVisibleSize());
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool LayerColor::init(Color4B c) {
    Size s = Director::shared().getVisibleSize();
    return init(c, s.width, s.height);
}

bool LayerColor::init(Color4B c, float w, float h) {
    Layer::init();
    setContentSize({w, h});
    m_color = {c.r, c.g, c.b};
    // Alpha becomes the node's opacity, so visit multiplies it with the opacity handed down before
    // it reaches draw.
    m_opacity = c.a;
    return true;
}

void LayerColor::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    r.fillRect(m_size, world, {color.r, color.g, color.b, opacity});
}

}  // namespace engine
