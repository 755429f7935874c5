// The slider beside a vertical list that shows how far the list is scrolled: calibrated on the
// list's first scroll report (its start in view), it runs from a margin below the track's top
// with the list at its start to the same margin above the track's bottom with the list at its
// end. The guide and the gallery keep 25 points of margin, the diamond shop's knob 15; each
// screen keeps its own calibration, which it resets when it builds a new list.
#pragma once

#include <algorithm>

namespace game::scrollslider {

inline constexpr float Margin = 25;

// The ratio taken from the list's first offset o0 (negative for a list longer than its view).
// A list that fits its view rests at an offset of 0 or above and has nothing to scroll: its
// ratio is 0 and the slider stays at the top, rather than dividing by that offset.
inline float ratio(float trackHeight, float o0, float margin = Margin) {
    return o0 < 0 ? (trackHeight - 2 * margin) / o0 : 0;
}

// On the first report since `first` was set: takes its offset as o0 and the ratio from it.
inline void calibrate(bool& first, float& o0, float& r, float trackHeight, float offset, float margin = Margin) {
    if (!first) return;
    first = false;
    o0 = offset;
    r = ratio(trackHeight, o0, margin);
}

// The slider's y on the line from the top (offset o0) to the bottom, not yet held in the track.
inline float along(float trackHeight, float r, float o0, float offset, float margin = Margin) {
    return trackHeight - margin + r * (offset - o0);
}

// The slider's y in the track for the list's offset now, as the guide and the gallery hold it:
// a y below 0 comes back to just above the bottom margin, one above the top margin to it.
inline float y(float trackHeight, float r, float o0, float offset, float margin = Margin) {
    float at = along(trackHeight, r, o0, offset, margin);
    if (at < 0) at = margin + 1;
    if (at > trackHeight - margin) at = trackHeight - margin;
    return at;
}

// The same, held between the two margins (the shop's knob); a track shorter than both margins
// keeps it at the bottom one.
inline float heldY(float trackHeight, float r, float o0, float offset, float margin) {
    return std::clamp(along(trackHeight, r, o0, offset, margin), margin, std::max(margin, trackHeight - margin));
}

}  // namespace game::scrollslider
