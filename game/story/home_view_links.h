// What the story needs of the home screen, which is built above the story: the status display
// and the function menu, which a box hides while it is up, and the girl's figure, which stands
// as her portrait in her own lines; and for the month runner the room (its season views and
// the room picture, the child RoomPictureTag) and the home guide of a new game's first month.
// The home screen fills the links with its non-creating accessors (registerHomeServices,
// home/home_services.h) before the first scene; a link gives nothing until then, and an empty
// link is logged once.
#pragma once

#include <functional>

#include "engine/node.h"
#include "story/empty_link.h"

namespace game {

struct HomeViewLinks {
    using NodeSource = std::function<engine::Ptr<engine::Node>()>;
    // MainPersonInfoLayer::getSharedMainPersonInfoLayer
    static NodeSource getSharedMainPersonInfoLayer;
    // GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer
    static NodeSource getSharedGameMainFunctionMenuLayer;
    // GirlLayer::getSharedGirlLayer
    static NodeSource getSharedGirlLayer;
    // GameMainBackgroundLayer::getSharedGameMainBackgroundLayer
    static NodeSource getSharedGameMainBackgroundLayer;
    // The room's child holding the room picture (GameMainBackgroundLayer::RoomPictureTag).
    static constexpr int RoomPictureTag = 35;
    // GameMainBackgroundLayer::setSeasonByMonth (month 1 to 12) on the room, when it exists.
    static std::function<void(int month)> setSeasonByMonth;
    // MainGuideLayer::create: the home guide, for its opener to add.
    static NodeSource createMainGuideLayer;
    // HomeChrome (home/home_chrome.h): the status display alone, or it and the function menu
    // together, shown or hidden.
    enum class Chrome { StatusDisplay, Both };
    static std::function<void(Chrome part, bool visible)> setHomeChromeVisible;
    // Through that link (an empty one is logged once).
    static void setChromeVisible(bool visible, Chrome part = Chrome::Both);

    // The node the link gives: nothing when none has been made yet, or when the link is empty
    // (logged once per link, naming `what`).
    static engine::Ptr<engine::Node> get(const NodeSource& link, const char* what);
    // True when the link is filled; otherwise logged once, naming `what`.
    template <class Link>
    static bool has(const Link& link, const char* what) {
        return isLinkFilled(link, "home view", what);
    }
};

}  // namespace game
