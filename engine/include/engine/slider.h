// A horizontal slider: a track, an optional fill up to the thumb, and a thumb to drag.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite;
class ProgressTimer;

// The node is as wide as its track and centred on its position (anchor 0.5, 0.5). The value
// runs from the minimum at the track's left end to the maximum at its right end. A touch that
// begins on the track or the thumb moves the thumb there and then follows the finger.
class Slider : public Node {
public:
    using ChangeFn = std::function<void(Slider*, float value)>;
    static constexpr int kDefaultTouchPriority = 0;

    // Pictures by path; a missing one is drawn as a placeholder. An empty progress path
    // means no fill.
    static Ptr<Slider> create(const std::string& track, const std::string& progress, const std::string& thumb) {
        return makeNode<Slider>(track, progress, thumb);
    }
    using Node::init;
    bool init(const std::string& track, const std::string& progress, const std::string& thumb);
    const char* className() const override { return "Slider"; }

    // Changing a bound keeps the other one and the value inside it.
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float getMinimumValue() const { return m_min; }
    float getMaximumValue() const { return m_max; }
    // Sets the value (kept within the bounds) without calling the change call-back.
    void setValue(float v);
    float getValue() const { return m_value; }
    // Called when the player moves the value.
    void setOnValueChanged(ChangeFn fn) { m_onChange = std::move(fn); }

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_priority; }

    Ptr<Sprite> getTrack() const { return m_track; }
    Ptr<Sprite> getThumb() const { return m_thumb; }

    void onExit() override;

private:
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_enabled = true;
    int m_priority = kDefaultTouchPriority;
    int m_listener = -1;
    int m_touchId = -1;
    ChangeFn m_onChange;
    Ptr<Sprite> m_track, m_thumb;
    Ptr<ProgressTimer> m_progress;
    void layout();
    float valueAt(Vec2 world) const;
    void userSet(float v);
};

}  // namespace engine
