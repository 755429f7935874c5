// Named notifications without data, delivered at once: every observer has run before post
// returns, also when an observer posts again or removes observers meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& shared();
    void addObserver(const void* owner, const std::string& name, std::function<void()> fn);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    void post(const std::string& name);
    size_t observerCount(const std::string& name) const;
    void clear();

private:
    struct Entry {
        const void* owner;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
