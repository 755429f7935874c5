// Two settings-panel services that the rest of the game calls without the panel: the game
// speed kept in the slot save, and the tip bar that shows a text of OtherTxt for a second.
// The front end's OptionLayer forwards to them; the whole-game save is in story/whole_game_save.h.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace game {

struct OptionServices {
    // The delay factor of the month run and the dialogue typing: 3 (fastest) to 12 (slowest).
    static constexpr double MinGameSpeed = 3;
    static constexpr double MaxGameSpeed = 12;
    static constexpr double DefaultGameSpeed = 3;

    // The speed last read or set.
    static double gameSpeed;

    // The `gameSpeed` of the current slot-save record, kept in gameSpeed and returned. A stored
    // speed is outside input: it is held to 3..12 (a fraction is kept), and one that is not a
    // number reads as 3.
    static double getGameSpeed();
    // The speed slider: stores the speed (held to 3..12) in gameSpeed and in the record.
    static void setGameSpeed(double speed);

    // Shows the OtherTxt text under key on the tip bar, on the running scene at TooltipZ:
    // fades in over 0.5 s, out over 0.5 s, then goes. It belongs to the running scene, so it
    // outlives the screen that asked for it. A key OtherTxt does not hold shows nothing (logged).
    static void createTooltip(const std::string& key);
    // The same bar with a text of the caller's own, at a font size and with fades of its own
    // (the ending's notices, the ranking list's failure); the bar is named TooltipName.
    static void showTipBar(const std::string& text, float fontSize = TooltipFontSize, float fadeSeconds = TooltipFade);
    // The bar itself, with the text centred on it, at (0.5 WIDTH, 0.8 HEIGHT): for a screen that
    // shows it its own way.
    static engine::Ptr<engine::Sprite> makeTipBar(const std::string& text, float fontSize = TooltipFontSize);

    static constexpr const char* TooltipBar = "images/Common/tishitiao.png";
    static constexpr const char* TooltipName = "tooltip";
    static constexpr float TooltipFontSize = 20;
    static constexpr float TooltipFade = 0.5f;
};

}  // namespace game
