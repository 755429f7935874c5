// The scene graph: nodes, scenes, layers and coloured layers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"
#include "engine/touch.h"

namespace engine {

class Action;
class Renderer;

constexpr int kInvalidTag = -1;

// Makes a node of type T and runs its init with the arguments; nothing when init fails.
template <class T, class... A>
Ptr<T> makeNode(A&&... args) {
    auto p = std::make_shared<T>();
    if (!p->init(std::forward<A>(args)...)) return nullptr;
    return p;
}

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ptr<Node> create() { return makeNode<Node>(); }
    virtual bool init() { return true; }
    virtual const char* className() const { return "Node"; }

    // --- geometry (design points, y upwards) ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return m_size; }
    void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScaleX(float s) { m_scaleX = s; }
    void setScaleY(float s) { m_scaleY = s; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    void setRotation(float deg) { m_rotation = deg; }
    float getRotation() const { return m_rotation; }
    // When set, the position names the node's lower-left corner whatever its anchor
    // (scenes, layers and menus work so).
    void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    // --- look ---
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    uint8_t getOpacity() const { return m_opacity; }
    // Opacity as drawn: the node's own, times its parents' where they cascade.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(Color3B c) { m_color = c; }
    Color3B getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // True when this node and every parent up to the root are visible.
    bool isVisibleInTree() const;

    // --- tree ---
    void setZOrder(int z);
    void setLocalZOrder(int z) { setZOrder(z); }
    int getZOrder() const { return m_z; }
    void setTag(int t) { m_tag = t; }
    int getTag() const { return m_tag; }
    void setName(const std::string& n) { m_name = n; }
    const std::string& getName() const { return m_name; }

    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int z);
    void addChild(const Ptr<Node>& child, int z, int tag);
    void removeChild(const Ptr<Node>& child, bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    void reorderChild(const Ptr<Node>& child, int z);
    Ptr<Node> getChildByTag(int tag) const;
    Ptr<Node> getChildByName(const std::string& name) const;
    // Children in drawing order: z ascending, then the order they were added.
    const std::vector<Ptr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    Ptr<Node> getParentPtr() const;
    bool isRunning() const { return m_running; }
    Ptr<Node> self() { return shared_from_this(); }
    template <class T> Ptr<T> selfAs() { return std::static_pointer_cast<T>(shared_from_this()); }

    // Called when the node joins or leaves the running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers (done on removal with cleanup).
    virtual void cleanup();

    // --- transforms ---
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The node's rectangle in its parent's space.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }
    // The node's rectangle in world (design) space.
    Rect worldBoundingBox() const;

    // --- actions ---
    Ptr<Action> runAction(const Ptr<Action>& action);
    void stopAction(const Ptr<Action>& action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Ptr<Action> getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers (run while the node is in the running scene and not paused) ---
    using TimerFn = std::function<void(float dt)>;
    // Calls fn every interval seconds (0 = every frame), repeat+1 times (-1 forever),
    // first after delay seconds. Scheduling a key again with the same repeat and delay updates
    // its interval and call; with another repeat or delay it starts a fresh timer.
    void schedule(TimerFn fn, float interval, const std::string& key, int repeat = -1, float delay = 0);
    void scheduleOnce(TimerFn fn, float delay, const std::string& key) { schedule(std::move(fn), 0, key, 0, delay); }
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void pauseSchedulerAndActions() { m_paused = true; }
    void resumeSchedulerAndActions() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // --- input ---
    // Adds a touch listener that receives touches while the node is in the running scene.
    // Returns its id.
    int addTouchListener(const TouchListener& listener);
    void removeTouchListener(int id);
    void removeAllTouchListeners();
    void setTouchListenerPriority(int id, int priority);
    // True while a touch listener of this node is registered with the dispatcher.
    bool hasActiveTouchListener() const;
    // Back and menu keys while the node is in the running scene.
    int addKeyListener(const KeyListener& listener);
    void removeKeyListener(int id);

    // --- drawing ---
    // Draws this node alone (children are drawn by visit).
    virtual void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color);
    virtual void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor);
    // Whether visit draws the children only inside the node's own rectangle (its content size,
    // upright on screen), so that what lies outside it shows nowhere and takes no tap.
    virtual bool clipsChildren() const { return false; }

    // Engine internals (Director).
    void updateTimers(float dt, uint64_t frame);
    void updateActions(float dt, uint64_t frame);
    void collectRunning(std::vector<Ptr<Node>>& out);
    void sortChildren() const;

protected:
    Vec2 m_position;
    Vec2 m_anchor{0, 0};
    Size m_size;
    float m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    bool m_ignoreAnchor = false;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false, m_cascadeColor = false;
    bool m_visible = true;
    int m_z = 0;
    int m_tag = kInvalidTag;
    std::string m_name;
    uint64_t m_order = 0;  // insertion order among siblings
    mutable std::vector<Ptr<Node>> m_children;
    mutable bool m_needsSort = false;
    Node* m_parent = nullptr;
    bool m_running = false;
    bool m_paused = false;

    struct Timer;
    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<Ptr<Action>> m_actions;
    struct TouchReg {
        int id;
        TouchListener listener;
        std::shared_ptr<TouchHandler> handler;  // live while running
    };
    std::vector<TouchReg> m_touch;
    struct KeyReg {
        int id;
        KeyListener listener;
        std::shared_ptr<KeyHandler> handler;
    };
    std::vector<KeyReg> m_keys;

    void activateInput();
    void deactivateInput();
    void detachChild(const Ptr<Node>& child, bool cleanup);
};

class Scene : public Node {
public:
    static Ptr<Scene> create() { return makeNode<Scene>(); }
    bool init() override;
    const char* className() const override { return "Scene"; }
};

class Layer : public Node {
public:
    static Ptr<Layer> create() { return makeNode<Layer>(); }
    bool init() override;
    const char* className() const override { return "Layer"; }
};

class LayerColor : public Layer {
public:
    static Ptr<LayerColor> create(Color4B c) { return makeNode<LayerColor>(c); }
    static Ptr<LayerColor> create(Color4B c, float w, float h) { return makeNode<LayerColor>(c, w, h); }
    using Layer::init;
    bool init(Color4B c);
    bool init(Color4B c, float w, float h);
    const char* className() const override { return "LayerColor"; }
    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;
};

}  // namespace engine
