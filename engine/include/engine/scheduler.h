// Timers that belong to no node (node timers live on the node: Node::schedule).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    static Scheduler& shared();
    using Fn = std::function<void(float dt)>;
    // Calls fn every interval seconds, repeat+1 times (-1: forever), first after delay.
    void schedule(const std::string& key, Fn fn, float interval, int repeat = -1, float delay = 0);
    void scheduleOnce(const std::string& key, Fn fn, float delay) { schedule(key, std::move(fn), 0, 0, delay); }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();
    // Engine internals: runs the due timers (every call under the error handler).
    void update(float dt, uint64_t frame);

    struct Entry;
private:
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
