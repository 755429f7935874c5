// The slider beside a vertical list that shows how far the list is scrolled: calibrated on the
// list's first placement (its start in view), it runs from `Margin` below the track's top with
// the list at its start to `Margin` above the track's bottom with the list at its end.
#pragma once

namespace game::scrollslider {

inline constexpr float Margin = 25;

// The ratio taken from the list's first offset o0 (negative for a list longer than its view).
// A list that fits its view rests at an offset of 0 or above and has nothing to scroll: its
// ratio is 0 and the slider stays at the top, rather than dividing by that offset.
inline float ratio(float trackHeight, float o0) { return o0 < 0 ? (trackHeight - 2 * Margin) / o0 : 0; }

// The slider's y in the track for the list's offset now.
inline float y(float trackHeight, float ratio, float o0, float offset) {
    float at = trackHeight - Margin + ratio * (offset - o0);
    if (at < 0) at = Margin + 1;
    if (at > trackHeight - Margin) at = trackHeight - Margin;
    return at;
}

}  // namespace game::scrollslider
