// The tip bar of the online screens' own notices: a text on "images/Common/tishitiao.png" at
// half the screen's width and 0.8 of its height, on the running scene at TooltipZ, above the
// busy overlay. It fades in over 1 s, out over 1 s, then removes itself; it belongs to the
// running scene, so it outlives the screen that asked for it.
#pragma once

#include <string>

namespace game {

inline constexpr const char* kTipBarPicture = "images/Common/tishitiao.png";

// The bar is named `name`, so tests and scripts find it.
void showTipBar(const std::string& text, float fontSize, const std::string& name);

}  // namespace game
