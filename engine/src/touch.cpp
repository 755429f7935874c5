#include "engine/touch.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

void TouchDispatcher::sortHandlers() {
    std::stable_sort(m_handlers.begin(), m_handlers.end(), [](const auto& a, const auto& b) {
        if (a->listener.priority != b->listener.priority) return a->listener.priority < b->listener.priority;
        return a->seq > b->seq;  // among equals the one registered last first
    });
}

void TouchDispatcher::add(const std::shared_ptr<TouchHandler>& h) {
    h->seq = ++m_seq;
    h->removed = false;
    if (m_dispatching > 0) {
        m_pendingAdd.push_back(h);
        return;
    }
    m_handlers.push_back(h);
    sortHandlers();
}

void TouchDispatcher::remove(const std::shared_ptr<TouchHandler>& h) {
    h->removed = true;
    std::erase(m_pendingAdd, h);
    if (m_dispatching == 0) std::erase(m_handlers, h);
}

void TouchDispatcher::setPriority(const std::shared_ptr<TouchHandler>& h, int priority) {
    h->listener.priority = priority;
    if (m_dispatching == 0) sortHandlers();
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
    std::erase_if(m_handlers, [](const auto& h) { return h->removed; });
    for (auto& h : m_pendingAdd)
        if (!h->removed) m_handlers.push_back(h);
    m_pendingAdd.clear();
    sortHandlers();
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
