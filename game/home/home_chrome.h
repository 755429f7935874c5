// The home's chrome: the status display and the function menu over the room. A screen that
// covers the room hides them while it stands and shows them again when it goes, and a
// dialogue box hides them while it is up. Every screen does so through these, so that no
// screen leaves one of the two behind. Nothing is made here: before the home screen exists
// there is nothing to show or hide. The layers beneath the home reach the same through
// HomeViewLinks::setHomeChromeVisible (story/home_view_links.h).
#pragma once

namespace game {

struct HomeChrome {
    // Both together.
    static void setVisible(bool visible);
    static void setStatusDisplayVisible(bool visible);
    static void setFunctionMenuVisible(bool visible);
};

}  // namespace game
