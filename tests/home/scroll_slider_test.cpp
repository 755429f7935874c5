#include <gtest/gtest.h>

#include <cmath>

#include "home/scroll_slider.h"

namespace {

namespace slider = game::scrollslider;

// A track of 330 points; the list's first report at offset o0, then one at `offset`.
TEST(ScrollSlider, CalibratesOnceAndHoldsTheSliderInItsTrack) {
    constexpr float H = 330;
    struct Case {
        const char* what;
        float o0, offset;
        float y;       // the guide's and the gallery's hold (margin 25)
        float heldY;   // the shop's hold (margin 15)
    };
    const Case cases[] = {
        {"the start of a long list", -600, -600, H - 25, H - 15},
        {"its end", -600, 0, 25, 15},
        {"half way", -600, -300, H / 2, H / 2},
        // Past the end (a bounce): the gallery's hold leaves a y between 0 and its margin.
        {"past the end", -600, 40, H - 25 - (H - 50) / 600 * 640, 15},
        {"a list that fits: offset 0, nothing to divide by", 0, 0, H - 25, H - 15},
        {"a list that fits, dragged", 0, -200, H - 25, H - 15},
        {"a short list resting above its view's bottom", 120, 90, H - 25, H - 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool first = true;
        float o0 = 99, r = 99;
        slider::calibrate(first, o0, r, H, c.o0);
        EXPECT_FALSE(first);
        EXPECT_EQ(o0, c.o0);
        EXPECT_TRUE(std::isfinite(r));
        // Later reports keep the reference.
        slider::calibrate(first, o0, r, H, c.offset);
        EXPECT_EQ(o0, c.o0);
        EXPECT_NEAR(slider::y(H, r, o0, c.offset), c.y, 0.01);
        EXPECT_NEAR(slider::heldY(H, slider::ratio(H, c.o0, 15), c.o0, c.offset, 15), c.heldY, 0.01);
    }
}

TEST(ScrollSlider, TheGallerysHoldBringsAYBelowTheTrackBackAboveItsMargin) {
    // Far past the end: the line runs below 0, the hold puts the slider at margin + 1.
    const float r = slider::ratio(330, -600);
    EXPECT_LT(slider::along(330, r, -600, 600), 0);
    EXPECT_FLOAT_EQ(slider::y(330, r, -600, 600), 26);
    // A track shorter than its two margins keeps the shop's knob at the bottom margin.
    EXPECT_FLOAT_EQ(slider::heldY(20, slider::ratio(20, -600, 15), -600, -300, 15), 15);
}

}  // namespace
