// The places the home function menu opens that are not built in this folder yet.
//
// Above home: the street hub (the streets), the gallery, the ending list and the settings panel
// (the front end) and the diamond shop (the online services). Each fills its link with one
// assignment in its register…Services(), e.g.
//     FunctionMenuLinks::createSetupLayer = [] { return SetupLayer::create(); };
// Home's own later screens, the month plan screen and the bag screen, fill theirs the same way,
// in registerHomeServices().
//
// Until a link is filled the menu opens a stand-in in the place's stead (PlaceStandInLayer): at
// the place's drawing order, with its tag, hiding and showing what the place would, and closing
// as the place would; every such opening is logged.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

struct FunctionMenuLinks {
    using Delegate = engine::Ptr<BackActionDelegate>;
    // A screen that is given its opener (setDelegate) and calls its getBackAction when it closes.
    using ScreenWithDelegate = std::function<engine::Ptr<engine::Node>(const Delegate& opener)>;
    using Screen = std::function<engine::Ptr<engine::Node>()>;

    // --- above home ---
    static ScreenWithDelegate createGoStreetLayer;     // GoStreetLayer, the street hub
    static ScreenWithDelegate createIllustratedLayer;  // IllustratedLayer, the gallery
    static ScreenWithDelegate createEndingListLayer;   // EndingListLayer, the ending list
    static Screen createSetupLayer;                    // SetupLayer, the settings panel

    struct DiamondShop {
        // netUser.updateUserInfo: sends the user-info request and calls back with a good
        // reply (its `Coin` and `Shoping`); a failed request never calls back.
        std::function<void(std::function<void(const nlohmann::json& reply)>)> updateUserInfo;
        // ShopMallLayer, the diamond shop.
        Screen createShopMallLayer;
    };
    static DiamondShop diamondShop;

    // --- home's own ---
    static ScreenWithDelegate createScheduleLayer;  // ScheduleLayer, the month plan screen
    static Screen createBagsLayer;                  // BagsLayer, the bag screen
};

}  // namespace game
