// The screens the main menu opens that are built apart from it: the gallery, the ending-ranking
// list, the wardrobe, the achievements screen and the seven-day sign-in panel. Each is filled
// with one assignment where its screen registers, as registerEndingListLayer()
// (frontend/ending_list_layer.h) fills the ranking list's:
//     MainMenuLinks::createEndingListLayer = [](const MainMenuLinks::Opener& menu) { ... };
// Until then the menu's button logs that its screen is not built yet and does nothing visible.
#pragma once

#include <functional>

#include "engine/node.h"

namespace game {

class MainMenuLayer;

struct MainMenuLinks {
    // The main menu is the screen's opener: its delegate (getBackAction shows the menu) or, for
    // the wardrobe and the achievements screen, the node they make visible when they close.
    using Opener = engine::Ptr<MainMenuLayer>;
    using ScreenWithOpener = std::function<engine::Ptr<engine::Node>(const Opener& opener)>;
    using Screen = std::function<engine::Ptr<engine::Node>()>;

    static ScreenWithOpener createIllustratedLayer;   // IllustratedLayer, the gallery
    static ScreenWithOpener createEndingListLayer;    // EndingListLayer, the ending-ranking list
    static ScreenWithOpener createDressingRoomLayer;  // DressingRoomLayer, the wardrobe
    static ScreenWithOpener createAchieveLayer;       // AchieveLayer, the achievements screen
    static Screen createAttendanceLayer;              // AttendanceLayer, the seven-day sign-in

    // True when the link is filled; otherwise logs that `what` is not there yet.
    template <class Link>
    static bool has(const Link& link, const char* what) {
        if (link) return true;
        told(what);
        return false;
    }

private:
    static void told(const char* what);
};

}  // namespace game
