/*
 * Runs keyed timers off the frame clock: scheduling a key replaces the entry already under it, and
 * update adds the frame's time to the entries and calls those that are due. Callbacks may schedule
 * or unschedule while update runs, so it walks a copy of the list and checks each shared entry's
 * removed flag.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"

namespace engine {

struct Scheduler::Entry {
    std::string key;
    Fn fn;
    double interval = 0, elapsed = 0, delay = 0;
    int repeat = -1, runs = 0;
    bool delayDone = false, removed = false;
    uint64_t startFrame = 0;
};

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

void Scheduler::schedule(const std::string& key, Fn fn, float interval, int repeat, float delay) {
    unschedule(key);
    auto e = std::make_shared<Entry>();
    e->key = key;
    e->fn = std::move(fn);
    e->interval = interval < 0 ? 0 : interval;
    e->repeat = repeat;
    e->delay = delay;
    e->delayDone = delay <= 0;
    e->startFrame = Director::shared().getFrameCount();
    m_entries.push_back(e);
}

void Scheduler::unschedule(const std::string& key) {
    for (auto& e : m_entries)
        if (e->key == key) e->removed = true;
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

bool Scheduler::isScheduled(const std::string& key) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->key == key && !e->removed; });
}

void Scheduler::unscheduleAll() {
    for (auto& e : m_entries) e->removed = true;
    m_entries.clear();
}

void Scheduler::update(float dt, uint64_t frame) {
    constexpr double kEps = 1e-4;
    auto snapshot = m_entries;
    for (auto& e : snapshot) {
        // An entry made in frame 10 gathers no time until update is given frame 11.
        if (e->removed || e->startFrame >= frame) continue;
        e->elapsed += dt;
        double need = e->delayDone ? e->interval : e->delay;
        if (e->elapsed + kEps < need) continue;
        float arg = float(e->elapsed);
        // An interval of 0.1 reached at 0.13 carries 0.03 over; a finished delay carries nothing.
        e->elapsed = e->delayDone ? std::max(0.0, e->elapsed - e->interval) : 0;
        e->delayDone = true;
        guard([&] { e->fn(arg); });
        ++e->runs;
        // A repeat of 2 gives three calls, and a negative one sets no limit.
        if (e->repeat >= 0 && e->runs > e->repeat) e->removed = true;
    }
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

}  // namespace engine
