// Paced headless frames weighed against the wall clock, for the tests of the pacing: the
// director keeps game time to the wall while a request is in flight (Director::runHeadlessFrame),
// so a reply lands on the frame of the moment it came. When each frame ended is kept, so a
// frame that a busy machine held up (the test's thread waiting for a core) is allowed the time
// it lost, while most frames must end at their moment; the tests compare frames with moments
// the wall clock shows, never with sums of sleeps.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/director.h"

namespace jhtest {

class PacedFrames {
public:
    using Clock = std::chrono::steady_clock;

    // Runs the first frame, in which the pacing takes its start on the wall.
    PacedFrames() {
        m_before = Clock::now();
        engine::Director::shared().runHeadlessFrame();
        m_ended.push_back(Clock::now());
        m_after = Clock::now();
    }
    void run() {
        engine::Director::shared().runHeadlessFrame();
        m_ended.push_back(Clock::now());
    }
    // The frames run so far, the first included; inside a frame, the one before it.
    uint64_t frames() const { return m_ended.size(); }

    // The fewest frames a pacing that keeps up with the wall has run when something that came
    // at `moment` lands on frame n, seen landing at `seen`: the frames due by the moment, less
    // two, less how far frame n came after its own moment (the machine's delay, which lets a
    // frame run late and take in what came meanwhile).
    double least(Clock::time_point moment, uint64_t n, Clock::time_point seen) const {
        const double late = seconds(m_before, seen) - double(n) * engine::Director::kFrame;
        return seconds(m_after, moment) * 60 - 2 - std::max(0.0, late) * 60;
    }
    // The most frames by a moment: never ahead of the wall.
    double most(Clock::time_point moment) const { return seconds(m_before, moment) * 60 + 2; }
    // How far past its moment the middle frame ended: a pacing that keeps up ends most frames
    // at their moment (a held-up one catches up at once), one that drifts falls ever further.
    double medianLateness() const {
        std::vector<double> late;
        for (size_t k = 0; k < m_ended.size(); ++k)
            late.push_back(seconds(m_before, m_ended[k]) - double(k + 1) * engine::Director::kFrame);
        std::nth_element(late.begin(), late.begin() + long(late.size() / 2), late.end());
        return late.empty() ? 0 : late[late.size() / 2];
    }

private:
    static double seconds(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    }
    Clock::time_point m_before, m_after;
    std::vector<Clock::time_point> m_ended;
};

}  // namespace jhtest
