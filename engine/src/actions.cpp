/*
 * Changes nodes over time: startWithTarget binds the node and records its start values, step turns
 * elapsed time into a fraction from 0 to 1, and update applies that fraction to the node.
 * Sequence, Spawn and Repeat hold other actions and share the step's time out among them, while
 * Ease bends the fraction before its inner action sees it. Starting has to come before stepping,
 * because the start values are read only then. An inner step may run a callback that stops the
 * whole action, so the composites check stopped and m_target after each one before they go on.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {
constexpr double kEps = 1e-4;  // far below one frame, above the clock's rounding
constexpr double kForever = std::numeric_limits<double>::infinity();

// A Repeat marks itself endless with a negative duration; here that becomes infinity, so sums and
// comparisons treat it as never finishing. The action must not be null.
double durationOf(const Ptr<Action>& a) {
    auto* r = dynamic_cast<Repeat*>(a.get());
    if (r && r->getDuration() < 0) return kForever;
    return a->getDuration();
}
}  // namespace

void Action::startWithTarget(Node* target) { m_target = target; }

// --- interval / instant ---

void ActionInterval::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    m_elapsed = 0;
}

// The same tolerance as in step, so an action counts as done exactly when its last update was
// given 1.
bool ActionInterval::isDone() const { return m_elapsed + kEps >= m_duration; }

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // A zero or negative duration goes straight to 1, which also avoids the division.
    double t = m_duration <= 0 ? 1.0 : std::min(1.0, m_elapsed / m_duration);
    // Within kEps of the end the fraction is exactly 1, so the target lands on its end value. With
    // a duration of 0.5 and 0.49995 elapsed, t is 1 and not 0.9999.
    if (m_elapsed + kEps >= m_duration) t = 1.0;
    update(float(t));
}

void ActionInstant::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    m_done = false;
}

void ActionInstant::step(float) {
    // Runs update once for each start, however many steps follow. The flag is set before the call,
    // so a step made from inside update does nothing.
    if (m_done) return;
    m_done = true;
    update(1);
}

// --- simple actions ---

void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_from = t->getOpacity();
}
void FadeTo::update(float t) {
    // The difference is taken in int so that fading down can go negative. From 255 to 0 at t = 0.5
    // gives 127.5, rounded to 128.
    if (m_target) m_target->setOpacity(uint8_t(std::lround(m_from + (int(m_to) - int(m_from)) * t)));
}

void MoveTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_start = t->getPosition();
    // m_delta is an offset when the move is relative and the destination itself when it isn't. The
    // end is fixed here, so a node moved by something else meanwhile is pulled back onto this line
    // at the next update.
    m_end = m_relative ? m_start + m_delta : m_delta;
}
void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(m_start + (m_end - m_start) * t);
}

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_sx0 = t->getScaleX();
    m_sy0 = t->getScaleY();
    // A relative scale multiplies what the node has at the start: from 2 with a factor of 1.5 it
    // ends at 3.
    m_ex = m_relative ? m_sx0 * m_x : m_x;
    m_ey = m_relative ? m_sy0 * m_y : m_y;
}
void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_sx0 + (m_ex - m_sx0) * t);
    m_target->setScaleY(m_sy0 + (m_ey - m_sy0) * t);
}

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_start = t->getRotation();
    if (m_relative) {
        m_diff = m_deg;
    } else {
        // The shorter way round to the target angle, whatever turns either holds.
        float s = std::fmod(m_start, 360.f);
        // Whole turns are dropped from the start, so a node at 730 degrees carries on from 10,
        // which looks the same.
        m_start = s;
        // From 350 to 10 the raw difference is -340; adding 360 makes it 20, and the node turns on
        // to 370 instead of almost all the way back.
        m_diff = std::fmod(m_deg - s, 360.f);
        if (m_diff > 180) m_diff -= 360;
        if (m_diff < -180) m_diff += 360;
    }
}
void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_from = t->getColor();
}
void TintTo::update(float t) {
    if (!m_target) return;
    // Mixes one channel, in int for the same reason as FadeTo: the second colour may be the lower
    // one.
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (int(b) - int(a)) * t)); };
    m_target->setColor({mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)});
}

void CallFunc::update(float) {
    if (m_fn) {
        auto fn = m_fn;  // the call may release this action
        fn();
    }
}
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParent();
}

// --- Sequence ---

static float sumDurations(const std::vector<Ptr<Action>>& v) {
    // A sum that holds an endless action is stored as the largest float, so the duration stays
    // finite but is never reached in practice.
    double d = 0;
    for (auto& a : v) d += a ? durationOf(a) : 0;
    return std::isinf(d) ? std::numeric_limits<float>::max() : float(d);
}

// The base gets 0 because it is built before m_actions. The real duration is set in the body, once
// the null entries are gone.
Sequence::Sequence(std::vector<Ptr<Action>> actions) : ActionInterval(0), m_actions(std::move(actions)) {
    std::erase(m_actions, nullptr);
    m_duration = sumDurations(m_actions);
}

void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    stopped = false;
    m_index = 0;
    m_local = 0;
    // Only the first action starts now. Each later one starts when its turn comes, so it reads the
    // node as its forerunner left it.
    if (!m_actions.empty()) m_actions[0]->startWithTarget(t);
}

// Spends the step's time on the actions in turn, carrying what one leaves over into the next, so
// no time is lost at the joins. With actions of 0.3 s and 0.5 s and a step of 0.4 s, the first
// gets 0.3, then the second starts and gets 0.1, leaving m_local at 0.1. An endless action has
// infinite time left, so nothing after it is reached.
void Sequence::step(float dt) {
    double remaining = dt;
    m_elapsed += dt;
    // A callback run by an inner step may drop the last outside reference to this sequence; keep
    // holds it until the loop has finished with its members.
    Ptr<Action> keep = shared_from_this();
    while (m_index < m_actions.size()) {
        auto& cur = m_actions[m_index];
        double d = durationOf(cur);
        double left = d - m_local;
        if (left <= remaining + kEps) {
            // The current action finishes within this step: its last step is applied in full.
            float part = float(std::max(0.0, left));
            cur->step(part);
            // The inner step may have stopped this sequence. Going on would stop or start actions
            // for a target that is no longer theirs.
            if (stopped || !m_target) return;
            if (!cur->isDone()) {  // an inner action that needs more (rounding)
                m_local += part;
                return;
            }
            cur->stop();
            remaining -= std::max(0.0, left);
            // The test above lets an action finish up to kEps early, so the subtraction can come
            // out slightly below zero.
            if (remaining < 0) remaining = 0;
            m_local = 0;
            ++m_index;
            if (m_index < m_actions.size()) m_actions[m_index]->startWithTarget(m_target);
        } else {
            cur->step(float(remaining));
            m_local += remaining;
            return;
        }
    }
}

// Only the current action can still be running: step has stopped the earlier ones, and the later
// ones haven't started. Once all have run, m_index equals the size and there is nothing left to
// stop.
void Sequence::stop() {
    if (m_index < m_actions.size() && m_target) m_actions[m_index]->stop();
    ActionInterval::stop();
}

Ptr<Action> Sequence::clone() const {
    std::vector<Ptr<Action>> c;
    // Actions keep their own start values and elapsed time, so the copy needs its own children
    // rather than shared pointers to these.
    for (auto& a : m_actions) c.push_back(a->clone());
    return create(std::move(c));
}

// --- Spawn ---

Spawn::Spawn(std::vector<Ptr<Action>> actions) : ActionInterval(0), m_actions(std::move(actions)) {
    std::erase(m_actions, nullptr);
    double d = 0;
    // The actions run side by side, so the longest one sets the duration.
    for (auto& a : m_actions) d = std::max(d, durationOf(a));
    m_duration = std::isinf(d) ? std::numeric_limits<float>::max() : float(d);
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_finished.assign(m_actions.size(), false);
    for (auto& a : m_actions) a->startWithTarget(t);
}

// Gives every unfinished action the whole step. Each one is stopped as soon as it is done and then
// skipped, so a short action isn't stepped or stopped again while a longer one runs on.
void Spawn::step(float dt) {
    m_elapsed += dt;
    Ptr<Action> keep = shared_from_this();
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        m_actions[i]->step(dt);
        if (stopped || !m_target) return;
        if (m_actions[i]->isDone()) {
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
}

// Goes by the flags, not by elapsed time, so an endless action keeps the group running. An empty
// group is done at once.
bool Spawn::isDone() const {
    for (bool f : m_finished)
        if (!f) return false;
    return true;
}

void Spawn::stop() {
    // The size check covers a group that was never started, whose m_finished is still empty.
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

Ptr<Action> Spawn::clone() const {
    std::vector<Ptr<Action>> c;
    for (auto& a : m_actions) c.push_back(a->clone());
    return create(std::move(c));
}

// --- Repeat ---

Repeat::Repeat(Ptr<Action> inner, int times) : ActionInterval(0), m_inner(std::move(inner)), m_times(times) {
    double d = m_inner ? durationOf(m_inner) : 0;
    // -1 is the mark for endless that durationOf looks for. Otherwise 3 rounds of 0.5 s make 1.5.
    m_duration = times < 0 ? -1.f : float(d * times);
}

void Repeat::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    m_elapsed = 0;
    m_count = 0;
    m_local = 0;
    if (m_inner) m_inner->startWithTarget(t);
}

// Runs as many rounds as fit in the step and restarts the inner action between them. With an inner
// action of 0.1 s and a step of 0.25 s, two rounds complete and the third gets 0.05.
void Repeat::step(float dt) {
    if (!m_inner) {
        m_count = m_times < 0 ? 0 : m_times;
        return;
    }
    Ptr<Action> keep = shared_from_this();
    double d = durationOf(m_inner);
    double remaining = dt;
    int spins = 0;
    while (!isDone()) {
        double left = d - m_local;
        if (left <= remaining + kEps) {
            m_inner->step(float(std::max(0.0, left)));
            if (stopped || !m_target) return;
            m_inner->stop();
            ++m_count;
            remaining -= std::max(0.0, left);
            m_local = 0;
            // Leaves before the restart, so the inner action isn't started again after the last
            // round.
            if (isDone()) return;
            m_inner->startWithTarget(m_target);
            // A zero-length inner action runs once a step, never in a tight loop.
            if (d <= kEps || ++spins > 1000) return;
        } else {
            m_inner->step(float(remaining));
            m_local += remaining;
            return;
        }
    }
}

void Repeat::stop() {
    if (m_inner && m_target) m_inner->stop();
    ActionInterval::stop();
}

// --- Animate ---

Animate::Animate(std::vector<Ptr<SpriteFrame>> frames, float delay, bool restoreOriginal)
    : ActionInterval(float(frames.size()) * delay), m_frames(std::move(frames)), m_delay(delay), m_restore(restoreOriginal) {}

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // No frame has index -1, so the first update always sets one, even after a restart.
    m_shown = -1;
    if (auto* s = dynamic_cast<Sprite*>(t)) m_original = s->getDisplayFrame();
}

void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(m_target);
    if (!s || m_frames.empty()) return;
    // t = 1 would give an index one past the end, so it is held to the last frame. With 4 frames,
    // t = 0.5 shows frame 2 and t = 1 gives 4, held to 3.
    int idx = std::min(int(m_frames.size()) - 1, int(t * m_frames.size()));
    if (idx != m_shown) {
        m_shown = idx;
        s->setDisplayFrame(m_frames[size_t(idx)]);
    }
}

void Animate::stop() {
    // Has to come before the base stop, while m_target is still there to be given its first frame
    // back.
    if (m_restore && m_original)
        if (auto* s = dynamic_cast<Sprite*>(m_target)) s->setDisplayFrame(m_original);
    ActionInterval::stop();
}

// --- Ease ---

Ease::Ease(Ptr<ActionInterval> inner, Kind kind, float rate)
    : ActionInterval(inner ? inner->getDuration() : 0), m_inner(std::move(inner)), m_kind(kind), m_rate(rate) {}

void Ease::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    if (m_inner) m_inner->startWithTarget(t);
}

// Drives the inner action through update alone, so the timing is this action's own and the inner
// elapsed time doesn't advance.
void Ease::update(float t) {
    if (!m_inner) return;
    float v = t;
    switch (m_kind) {
        case Kind::In: v = std::pow(t, m_rate); break;
        case Kind::Out: v = std::pow(t, 1.f / m_rate); break;
        case Kind::InOut:
            // Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            v = t * 2 < 1 ? 0.5f * std::pow(t * 2, m_rate) : 1.f - 0.5f * std::pow(2 - t * 2, m_rate);
            break;
        case Kind::SineIn: v = 1 - std::cos(t * float(M_PI) / 2); break;
        case Kind::SineOut: v = std::sin(t * float(M_PI) / 2); break;
        case Kind::SineInOut: v = -0.5f * (std::cos(float(M_PI) * t) - 1); break;
        case Kind::BackOut: {
            // This curve passes 1 before it settles: t = 0.5 gives about 1.088, so a MoveTo
            // overshoots its end and comes back.
            float o = 1.70158f, u = t - 1;
            v = u * u * ((o + 1) * u + o) + 1;
            break;
        }
        case Kind::BounceOut: {
            // Four arcs of the same parabola, each shifted in time and raised so that it meets the
            // one before. The first reaches 1 at t = 1/2.75, and each later dip is shallower.
            float u = t;
            if (u < 1 / 2.75f) v = 7.5625f * u * u;
            else if (u < 2 / 2.75f) { u -= 1.5f / 2.75f; v = 7.5625f * u * u + 0.75f; }
            else if (u < 2.5f / 2.75f) { u -= 2.25f / 2.75f; v = 7.5625f * u * u + 0.9375f; }
            else { u -= 2.625f / 2.75f; v = 7.5625f * u * u + 0.984375f; }
            break;
        }
    }
    // Float rounding in the curves could end just off 1 and leave the target short of its end
    // value.
    if (t >= 1) v = 1;
    m_inner->update(v);
}

void Ease::stop() {
    if (m_inner) m_inner->stop();
    ActionInterval::stop();
}

Ptr<Action> Ease::clone() const {
    return create(std::static_pointer_cast<ActionInterval>(m_inner->clone()), m_kind, m_rate);
}

}  // namespace engine
