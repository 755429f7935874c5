// Touch input: targeted handlers ordered by priority, and the back and menu keys.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/types.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // design points
    Vec2 previous;
    Vec2 start;
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
};

struct TouchListener {
    // Returns true to claim the touch; a claimed touch's moves and end come to this listener.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    int priority = 0;            // lower numbers receive first
    bool swallowTouches = true;  // a claimed touch goes to no later handler
    // The drag (design points) that one notch of the mouse wheel towards the player makes of
    // a touch this listener takes: a list says how far it scrolls, a pager a page's swipe.
    // Unset, or zero: the wheel passes the listener by.
    std::function<Vec2()> wheelDrag;
};

enum class Key { Back, Menu };

struct KeyListener {
    std::function<void()> onBack;
    std::function<void()> onMenu;
};

// A registered listener. Owned by its node; the dispatcher holds it weakly.
struct TouchHandler {
    TouchListener listener;
    Weak<Node> owner;
    uint64_t seq = 0;  // registration order
    bool removed = false;
};

struct KeyHandler {
    KeyListener listener;
    Weak<Node> owner;
    uint64_t seq = 0;
    bool removed = false;
};

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void add(const std::shared_ptr<TouchHandler>& h);
    void remove(const std::shared_ptr<TouchHandler>& h);
    void setPriority(const std::shared_ptr<TouchHandler>& h, int priority);
    void addKey(const std::shared_ptr<KeyHandler>& h);
    void removeKey(const std::shared_ptr<KeyHandler>& h);

    // Input from the window or from tests, in design points.
    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void touchCancelled(int id);
    void key(Key k);
    // Notches of the mouse wheel at a point (towards the player: positive), played as a drag
    // from the point: offered, in the order touches go, to the listeners that follow the
    // wheel, as far as the first that takes it asks. A listener that would swallow a finger
    // there first (a prompt or a screen over a list) stops it as it stops the finger. Nothing
    // happens while a finger is down or touches are held back.
    void wheel(Vec2 p, float notches);
    // The touch id wheel drags go by.
    static constexpr int kWheelTouchId = 1 << 24;

    // While disabled (a scene transition), touches are dropped.
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    size_t handlerCount() const;
    void reset();

private:
    std::vector<std::shared_ptr<TouchHandler>> m_handlers;  // kept in order: priority asc, seq desc
    std::vector<std::shared_ptr<KeyHandler>> m_keyHandlers;
    std::map<int, std::vector<std::shared_ptr<TouchHandler>>> m_claims;
    std::map<int, Touch> m_touches;
    uint64_t m_seq = 0;
    int m_dispatching = 0;
    bool m_enabled = true;
    std::vector<std::shared_ptr<TouchHandler>> m_pendingAdd;
    bool m_pendingRemovals = false;  // removed during a dispatch, still listed
    bool m_resort = false;           // a priority changed during a dispatch
    void insertInOrder(const std::shared_ptr<TouchHandler>& h);
    void flushPending();
    // Forgets a touch that ended, giving the handlers that claimed it.
    std::vector<std::shared_ptr<TouchHandler>> finish(int id);
    void deliver(const std::vector<std::shared_ptr<TouchHandler>>& claims,
                 std::function<void(const Touch&)> TouchListener::*which, const Touch& t);
};

}  // namespace engine
