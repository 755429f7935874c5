// Timed actions run on nodes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

// Describes changes that run on a node over time, from single fades and moves to whole chains. An
// action is bound to its node by startWithTarget, moved on by step(dt) until isDone() holds, and
// let go by stop(). Interval actions keep a duration and the time elapsed, and the simple ones put
// their effect into update(t). Sequence, Spawn, Repeat and Ease hold other actions and override
// the start and stop calls, since those actions keep a target and progress of their own. Types
// such as MoveBy or FadeIn are only factories that return a configured action.
class Node;
class Sprite;
struct SpriteFrame;

// Has to be owned by a shared pointer, as the create functions arrange with make_shared:
// shared_from_this() throws on an action that no shared pointer owns.
class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;
    virtual void startWithTarget(Node* target);
    // Forgets the target but leaves isDone() as it was, so a stopped action does not count as
    // finished through this call.
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const = 0;
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t (0..1).
    virtual void update(float) {}
    // Gives a separate action with the same settings. The overrides written out in this header
    // pass on constructor arguments only, so target, elapsed time and tag start afresh (the tag at
    // -1).
    virtual Ptr<Action> clone() const = 0;
    virtual float getDuration() const { return 0; }
    int getTag() const { return m_tag; }
    void setTag(int t) { m_tag = t; }
    Node* getTarget() const { return m_target; }
    // Engine internals.
    uint64_t startFrame = 0;
    bool stopped = false;

protected:
    // Not an owning pointer: it does not keep the node alive. Null before the start and after
    // stop().
    Node* m_target = nullptr;
    int m_tag = -1;
};

// An action with a duration; progress = elapsed / duration.
class ActionInterval : public Action {
public:
    // A negative duration becomes 0 (-0.5 gives 0). Zero is therefore a legal duration, and code
    // that divides by m_duration has to treat it apart.
    explicit ActionInterval(float d) : m_duration(d < 0 ? 0 : d) {}
    void startWithTarget(Node* t) override;
    bool isDone() const override;
    void step(float dt) override;
    float getDuration() const override { return m_duration; }
    double getElapsed() const { return m_elapsed; }

protected:
    float m_duration;
    // Double although dt is a float, so that adding up many small frame times loses less to
    // rounding.
    double m_elapsed = 0;
};

// Has no duration of its own: getDuration() stays at the 0 of Action, and the end is told by a
// flag instead of by elapsed time.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* t) override;
    bool isDone() const override { return m_done; }
    void step(float) override;

protected:
    bool m_done = false;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float d) : ActionInterval(d) {}
    static Ptr<DelayTime> create(float d) { return std::make_shared<DelayTime>(d); }
    Ptr<Action> clone() const override { return create(m_duration); }
};

class FadeTo : public ActionInterval {
public:
    FadeTo(float d, uint8_t to) : ActionInterval(d), m_to(to) {}
    static Ptr<FadeTo> create(float d, uint8_t opacity) { return std::make_shared<FadeTo>(d, opacity); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(m_duration, m_to); }

protected:
    // m_from is no constructor argument, so a clone begins with 255 again, whatever this run had
    // stored.
    uint8_t m_from = 255, m_to;
};
// Names only the goal, 255; it does not ask for the node to be made transparent first.
struct FadeIn {
    static Ptr<FadeTo> create(float d) { return FadeTo::create(d, 255); }
};
struct FadeOut {
    static Ptr<FadeTo> create(float d) { return FadeTo::create(d, 0); }
};

class MoveTo : public ActionInterval {
public:
    // With relative false, `to` is the destination; with relative true it is an offset. For a node
    // at (100, 50), a `to` of (30, 0) means an end at (30, 0) or at (130, 50).
    MoveTo(float d, Vec2 to, bool relative) : ActionInterval(d), m_delta(to), m_relative(relative) {}
    static Ptr<MoveTo> create(float d, Vec2 to) { return std::make_shared<MoveTo>(d, to, false); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    // Hands on m_delta as it was given, not the computed m_end, so a copied relative move stays
    // relative to wherever its own node stands.
    Ptr<Action> clone() const override { return std::make_shared<MoveTo>(m_duration, m_delta, m_relative); }

protected:
    Vec2 m_delta, m_start, m_end;
    bool m_relative;
};
// Not an action type itself: the result is a MoveTo, so a cast cannot look for MoveBy.
struct MoveBy {
    static Ptr<MoveTo> create(float d, Vec2 by) { return std::make_shared<MoveTo>(d, by, true); }
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float d, float sx, float sy, bool relative) : ActionInterval(d), m_x(sx), m_y(sy), m_relative(relative) {}
    static Ptr<ScaleTo> create(float d, float s) { return std::make_shared<ScaleTo>(d, s, s, false); }
    static Ptr<ScaleTo> create(float d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy, false); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return std::make_shared<ScaleTo>(m_duration, m_x, m_y, m_relative); }

protected:
    // m_x and m_y are the settings a clone receives; the other four belong to one run and return
    // to 1 in a copy.
    float m_x, m_y, m_sx0 = 1, m_sy0 = 1, m_ex = 1, m_ey = 1;
    bool m_relative;
};
struct ScaleBy {
    static Ptr<ScaleTo> create(float d, float s) { return std::make_shared<ScaleTo>(d, s, s, true); }
    static Ptr<ScaleTo> create(float d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy, true); }
};

class RotateTo : public ActionInterval {
public:
    RotateTo(float d, float deg, bool relative) : ActionInterval(d), m_deg(deg), m_relative(relative) {}
    static Ptr<RotateTo> create(float d, float deg) { return std::make_shared<RotateTo>(d, deg, false); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return std::make_shared<RotateTo>(m_duration, m_deg, m_relative); }

protected:
    // m_deg keeps the angle as given, in degrees, for clone(); m_start and m_diff are per run.
    float m_deg, m_start = 0, m_diff = 0;
    bool m_relative;
};
struct RotateBy {
    static Ptr<RotateTo> create(float d, float deg) { return std::make_shared<RotateTo>(d, deg, true); }
};

class TintTo : public ActionInterval {
public:
    TintTo(float d, Color3B to) : ActionInterval(d), m_to(to) {}
    static Ptr<TintTo> create(float d, uint8_t r, uint8_t g, uint8_t b) { return std::make_shared<TintTo>(d, Color3B{r, g, b}); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return std::make_shared<TintTo>(m_duration, m_to); }

protected:
    Color3B m_from, m_to;
};

// Runs its actions one after another; each finishes exactly at its time.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<Ptr<Action>> actions);
    static Ptr<Sequence> create(std::vector<Ptr<Action>> actions) { return std::make_shared<Sequence>(std::move(actions)); }
    void startWithTarget(Node* t) override;
    // Sequence works in seconds through step and leaves update(t) as the empty one of Action, so
    // calling update on it moves nothing. The same goes for Spawn and Repeat.
    void step(float dt) override;
    void stop() override;
    // Goes by position, not by elapsed time: three actions are done at index 3, so a last action
    // of zero length still has to be passed first. An empty sequence is done at once (0 >= 0).
    bool isDone() const override { return m_index >= m_actions.size(); }
    Ptr<Action> clone() const override;

private:
    std::vector<Ptr<Action>> m_actions;
    size_t m_index = 0;
    double m_local = 0;  // time spent in the current action
};

// Runs its actions together; done when the longest is.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<Ptr<Action>> actions);
    static Ptr<Spawn> create(std::vector<Ptr<Action>> actions) { return std::make_shared<Spawn>(std::move(actions)); }
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    Ptr<Action> clone() const override;

private:
    std::vector<Ptr<Action>> m_actions;
    std::vector<bool> m_finished;
};

// Runs an action times times (times < 0: forever).
class Repeat : public ActionInterval {
public:
    Repeat(Ptr<Action> inner, int times);
    static Ptr<Repeat> create(Ptr<Action> inner, int times) { return std::make_shared<Repeat>(std::move(inner), times); }
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    void stop() override;
    // The first test keeps a negative count from ever finishing. With times 3 it is done at count
    // 3; with times 0 it is done before any run.
    bool isDone() const override { return m_times >= 0 && m_count >= m_times; }
    // The inner action is cloned too, because two repeats sharing one would mix their targets and
    // progress. It must not be null. The copy gets the full m_times, not the runs left.
    Ptr<Action> clone() const override { return std::make_shared<Repeat>(m_inner->clone(), m_times); }

private:
    Ptr<Action> m_inner;
    int m_times, m_count = 0;
    double m_local = 0;
};
// isDone() stays false for the -1 passed here, so the action ends only when something outside
// stops it.
struct RepeatForever {
    static Ptr<Repeat> create(Ptr<Action> inner) { return std::make_shared<Repeat>(std::move(inner), -1); }
};

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}
    static Ptr<CallFunc> create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
    void update(float t) override;
    // Copies the function with its captures: captured values are duplicated, while captured
    // references and pointers still lead to the same objects, which must outlive every copy that
    // may run.
    Ptr<Action> clone() const override { return create(m_fn); }

private:
    std::function<void()> m_fn;
};

class Show : public ActionInstant {
public:
    static Ptr<Show> create() { return std::make_shared<Show>(); }
    void update(float) override;
    Ptr<Action> clone() const override { return create(); }
};
class Hide : public ActionInstant {
public:
    static Ptr<Hide> create() { return std::make_shared<Hide>(); }
    void update(float) override;
    Ptr<Action> clone() const override { return create(); }
};
class RemoveSelf : public ActionInstant {
public:
    static Ptr<RemoveSelf> create() { return std::make_shared<RemoveSelf>(); }
    void update(float) override;
    Ptr<Action> clone() const override { return create(); }
};

// Frame animation of a sprite: each frame shown for delay seconds.
class Animate : public ActionInterval {
public:
    // create() has no parameter for restoreOriginal, so an animation that sets it is built through
    // this constructor.
    Animate(std::vector<Ptr<SpriteFrame>> frames, float delay, bool restoreOriginal = false);
    static Ptr<Animate> create(std::vector<Ptr<SpriteFrame>> frames, float delay) {
        return std::make_shared<Animate>(std::move(frames), delay);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    // The copy shares the frame objects through their pointers, but starts with its own m_shown
    // and no m_original.
    Ptr<Action> clone() const override { return std::make_shared<Animate>(m_frames, m_delay, m_restore); }

private:
    std::vector<Ptr<SpriteFrame>> m_frames;
    float m_delay;
    bool m_restore;
    // -1 matches no frame index, so even frame 0 counts as a change at first.
    int m_shown = -1;
    Ptr<SpriteFrame> m_original;
};

// Easing around an inner interval action.
class Ease : public ActionInterval {
public:
    enum class Kind { In, Out, InOut, SineIn, SineOut, SineInOut, BackOut, BounceOut };
    // Takes an ActionInterval, so an instant action cannot be eased; that is refused at compile
    // time.
    Ease(Ptr<ActionInterval> inner, Kind kind, float rate = 2);
    static Ptr<Ease> create(Ptr<ActionInterval> inner, Kind kind, float rate = 2) {
        return std::make_shared<Ease>(std::move(inner), kind, rate);
    }
    void startWithTarget(Node* t) override;
    // step and isDone are inherited from ActionInterval, so the easing runs on its own clock and
    // shapes only the progress value.
    void update(float t) override;
    void stop() override;
    Ptr<Action> clone() const override;

private:
    Ptr<ActionInterval> m_inner;
    Kind m_kind;
    float m_rate;
};

}  // namespace engine
