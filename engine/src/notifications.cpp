/*
 * Delivers named notifications, in order of registration, to functions registered under an owner
 * pointer and a name. Entries are shared and carry a removed flag: post goes through its own list
 * of them, so a call-back can add or remove observers while the post is still under way.
 */
#include "engine/notifications.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter n;
    return n;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, std::function<void()> fn) {
    // Owner and name identify one live entry: adding it again replaces the function and keeps its
    // place in the order.
    for (auto& e : m_entries)
        if (!e->removed && e->owner == owner && e->name == name) {
            e->fn = std::move(fn);
            return;
        }
    m_entries.push_back(std::make_shared<Entry>(Entry{owner, name, std::move(fn)}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    for (auto& e : m_entries)
        if (e->owner == owner && e->name == name) e->removed = true;
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    for (auto& e : m_entries)
        if (e->owner == owner) e->removed = true;
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

void NotificationCenter::post(const std::string& name) {
    // Delivered at once to the observers registered when the post began; one removed
    // meanwhile is skipped.
    std::vector<std::shared_ptr<Entry>> targets;
    for (auto& e : m_entries)
        if (e->name == name && !e->removed) targets.push_back(e);
    for (auto& e : targets) {
        if (e->removed) continue;
        // A copy, since the call may add the same observer again and so replace e->fn while it
        // runs.
        auto fn = e->fn;
        if (fn) fn();
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(),
                                [&](const auto& e) { return e->name == name && !e->removed; }));
}

void NotificationCenter::clear() {
    for (auto& e : m_entries) e->removed = true;
    m_entries.clear();
}

}  // namespace engine
