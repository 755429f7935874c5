#include "engine/touch.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/menu.h"
#include "engine/node.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

namespace {
// Dispatch order: lower priority first; among equal priorities the one registered last first.
bool comesBefore(const std::shared_ptr<TouchHandler>& a, const std::shared_ptr<TouchHandler>& b) {
    if (a->listener.priority != b->listener.priority) return a->listener.priority < b->listener.priority;
    return a->seq > b->seq;
}
// Past this many additions at once, appending and sorting once beats inserting each in place.
constexpr size_t kInsertEachLimit = 16;
}  // namespace

void TouchDispatcher::insertInOrder(const std::shared_ptr<TouchHandler>& h) {
    m_handlers.insert(std::upper_bound(m_handlers.begin(), m_handlers.end(), h, comesBefore), h);
}

void TouchDispatcher::add(const std::shared_ptr<TouchHandler>& h) {
    h->seq = ++m_seq;
    h->removed = false;
    if (m_dispatching > 0) {
        m_pendingAdd.push_back(h);
        return;
    }
    insertInOrder(h);
}

void TouchDispatcher::remove(const std::shared_ptr<TouchHandler>& h) {
    h->removed = true;
    std::erase(m_pendingAdd, h);
    if (m_dispatching == 0)
        std::erase(m_handlers, h);
    else
        m_pendingRemovals = true;
}

void TouchDispatcher::setPriority(const std::shared_ptr<TouchHandler>& h, int priority) {
    if (h->listener.priority == priority) return;
    bool listed = m_dispatching == 0 && std::erase(m_handlers, h) > 0;
    h->listener.priority = priority;
    if (listed) insertInOrder(h);
    else if (m_dispatching > 0) m_resort = true;  // the running dispatch keeps its own copy
}

void TouchDispatcher::addKey(const std::shared_ptr<KeyHandler>& h) {
    h->seq = ++m_seq;
    h->removed = false;
    m_keyHandlers.push_back(h);
}

void TouchDispatcher::removeKey(const std::shared_ptr<KeyHandler>& h) {
    h->removed = true;
    std::erase(m_keyHandlers, h);
}

void TouchDispatcher::flushPending() {
    if (m_dispatching > 0) return;
    if (m_pendingRemovals) {
        std::erase_if(m_handlers, [](const auto& h) { return h->removed; });
        m_pendingRemovals = false;
    }
    std::erase_if(m_pendingAdd, [](const auto& h) { return h->removed; });
    if (m_pendingAdd.size() > kInsertEachLimit || m_resort) {
        m_handlers.insert(m_handlers.end(), m_pendingAdd.begin(), m_pendingAdd.end());
        std::sort(m_handlers.begin(), m_handlers.end(), comesBefore);
    } else {
        for (auto& h : m_pendingAdd) insertInOrder(h);
    }
    m_pendingAdd.clear();
    m_resort = false;
}

size_t TouchDispatcher::handlerCount() const {
    size_t n = 0;
    for (auto& h : m_handlers)
        if (!h->removed) ++n;
    return n + m_pendingAdd.size();
}

void TouchDispatcher::reset() {
    m_handlers.clear();
    m_keyHandlers.clear();
    m_claims.clear();
    m_touches.clear();
    m_pendingAdd.clear();
    m_pendingRemovals = m_resort = false;
}

void TouchDispatcher::touchBegan(int id, Vec2 p) {
    // A finger that goes down again without having come up (an end lost outside the window):
    // the handlers that held the old touch hear it was cancelled, so none waits for it forever.
    if (m_touches.count(id)) touchCancelled(id);
    if (!m_enabled) return;
    Touch t{id, p, p, p};
    m_touches[id] = t;
    auto& claims = m_claims[id];
    claims.clear();
    ++m_dispatching;
    auto snapshot = m_handlers;
    for (auto& h : snapshot) {
        if (h->removed || !h->listener.onTouchBegan) continue;
        auto owner = h->owner.lock();  // kept alive for the call
        if (!owner) continue;
        bool claimed = false;
        auto fn = h->listener.onTouchBegan;
        guard([&] { claimed = fn(t); });
        if (claimed) {
            m_claims[id].push_back(h);
            if (h->listener.swallowTouches) break;
        }
    }
    --m_dispatching;
    flushPending();
}

void TouchDispatcher::deliver(const std::vector<std::shared_ptr<TouchHandler>>& claims,
                              std::function<void(const Touch&)> TouchListener::*which, const Touch& t) {
    ++m_dispatching;
    for (auto& h : claims) {
        if (h->removed || !(h->listener.*which)) continue;
        auto owner = h->owner.lock();  // kept alive for the call
        if (!owner) continue;
        auto fn = h->listener.*which;
        guard([&] { fn(t); });
    }
    --m_dispatching;
    flushPending();
}

std::vector<std::shared_ptr<TouchHandler>> TouchDispatcher::finish(int id) {
    auto claims = std::move(m_claims[id]);
    m_claims.erase(id);
    m_touches.erase(id);
    return claims;
}

void TouchDispatcher::touchMoved(int id, Vec2 p) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    it->second.previous = it->second.location;
    it->second.location = p;
    Touch t = it->second;
    auto claims = m_claims[id];
    deliver(claims, &TouchListener::onTouchMoved, t);
}

void TouchDispatcher::touchEnded(int id, Vec2 p) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    it->second.previous = it->second.location;
    it->second.location = p;
    Touch t = it->second;
    deliver(finish(id), &TouchListener::onTouchEnded, t);
}

void TouchDispatcher::touchCancelled(int id) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    Touch t = it->second;
    deliver(finish(id), &TouchListener::onTouchCancelled, t);
}

namespace {
// Whether a listener that does not follow the wheel would take a finger put down at p before
// the lists behind it: it swallows, and its node covers the point (a menu only with one of
// its live items). A wheel is never offered to it; its node's box stands in for its answer.
bool coversForWheel(const TouchHandler& h, const Node& owner, Vec2 p) {
    if (!h.listener.swallowTouches || !h.listener.onTouchBegan || !owner.isVisibleInTree()) return false;
    if (auto* menu = dynamic_cast<const Menu*>(&owner)) {
        if (!menu->isEnabled()) return false;
        for (const auto& c : menu->getChildren()) {
            auto* item = dynamic_cast<MenuItem*>(c.get());
            if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return true;
        }
        return false;
    }
    return owner.worldBoundingBox().containsPoint(p);
}
}  // namespace

void TouchDispatcher::wheel(Vec2 p, float notches) {
    if (!m_enabled || notches == 0 || !m_touches.empty()) return;
    const int id = kWheelTouchId;
    Touch t{id, p, p, p};
    std::vector<std::shared_ptr<TouchHandler>> claims;
    Vec2 drag;
    ++m_dispatching;
    auto snapshot = m_handlers;
    for (auto& h : snapshot) {
        if (h->removed || !h->listener.onTouchBegan) continue;
        auto owner = h->owner.lock();  // kept alive for the call
        if (!owner) continue;
        Vec2 step;
        if (h->listener.wheelDrag) guard([&] { step = h->listener.wheelDrag(); });
        if (step == Vec2{}) {
            if (coversForWheel(*h, *owner, p)) break;
            continue;
        }
        bool claimed = false;
        auto fn = h->listener.onTouchBegan;
        guard([&] { claimed = fn(t); });
        if (!claimed) continue;
        if (claims.empty()) drag = step * notches;
        claims.push_back(h);
        if (h->listener.swallowTouches) break;
    }
    --m_dispatching;
    flushPending();
    if (claims.empty()) return;
    // The whole drag at once, as a quick swipe would go: down, one move, up.
    Touch moved{id, p + drag, p, p};
    deliver(claims, &TouchListener::onTouchMoved, moved);
    deliver(claims, &TouchListener::onTouchEnded, moved);
}

void TouchDispatcher::key(Key k) {
    auto snapshot = m_keyHandlers;
    for (auto& h : snapshot) {
        if (h->removed) continue;
        auto owner = h->owner.lock();
        if (!owner) continue;
        auto fn = k == Key::Back ? h->listener.onBack : h->listener.onMenu;
        if (fn) guard([&] { fn(); });
    }
}

}  // namespace engine
