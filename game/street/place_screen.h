// What every place screen of the streets shares: the close button at the bottom right of the
// 853-point design and the way a place closes — no more taps, the opener's continuation at
// once, the standard closing animation, then the screen goes.
#pragma once

#include <functional>
#include <string>

#include "engine/menu.h"
#include "story/back_action_delegate.h"

namespace game {

struct PlaceScreen {
    // The close button's lower-left corner before 1.5 x OFFSET, in design points.
    static constexpr float CloseX = 670;
    static constexpr float CloseY = 40;
    static constexpr const char* CloseName = "close";

    // The close button ("images/Bags/Anniu1.png" with "images/Common/guanbi.png"; pressed
    // "images/Bags/AnniuAnxia1.png" with "images/Common/guanbi-anxia.png") in a menu at (0, 0),
    // its item named "close".
    static engine::Ptr<engine::Menu> createCloseMenu(std::function<void()> onTap);
    // A button's picture: the frame with its caption picture centred on it.
    static engine::Ptr<engine::Node> captioned(const std::string& frame, const std::string& caption);

    // Closes a place screen: a transparent blocker over the whole screen takes every later
    // touch, the opener's getBackAction runs at once, every descendant scales to 1.1 and fades
    // out while the screen scales to 1.1 over 0.3 s, and then its children and the screen go.
    // A screen that is already closing ignores the call.
    static void close(const engine::Ptr<engine::Node>& screen, const engine::Ptr<BackActionDelegate>& opener);
    // Whether close has been called on the screen.
    static bool isClosing(const engine::Ptr<engine::Node>& screen);
};

}  // namespace game
