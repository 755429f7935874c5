/*
 * Fills the function links with the street's own functions. It creates no screen itself: the
 * screens are made when a link is called, so it must run before any link is used.
 */
#include "street/street_services.h"

#include "home/function_menu_links.h"
#include "plot/branch_plot_members.h"
#include "plot/dun_er_hair_cut_layer.h"
#include "plot/plot_links.h"
#include "story/gem_lane_link.h"
#include "street/gem_lane_layer.h"
#include "street/go_street_layer.h"
#include "street/shop_layer.h"
#include "street/street_plot_scenes.h"

namespace game {

void registerStreetServices() {
    GemLaneLink::initGemLaneSellPropArray = &GemLaneLayer::initGemLaneSellPropArray;
    GemLaneLink::saveData = &GemLaneLayer::saveData;
    GemLaneLink::releaseData = &GemLaneLayer::releaseData;
    FunctionMenuLinks::createGoStreetLayer = [](const FunctionMenuLinks::Delegate& menu) -> engine::Ptr<engine::Node> {
        auto hub = GoStreetLayer::create();
        // The opener is stored only when the hub was made; otherwise the caller gets an empty
        // pointer.
        if (hub) GoStreetLayer::setDelegate(menu);
        return hub;
    };
    // A lambda lets ShopLayer::create use its default mode, Buy, which a plain function pointer
    // would not carry.
    PlotLinks::createShop = [](const std::string& title, const std::string& kind, GoodsList goods) {
        return ShopLayer::create(title, kind, std::move(goods));
    };
    StreetPlotScenes::createDunErHairCutLayer = &DunErHairCutLayer::open;
    StreetPlotScenes::createMeetWuMianOnStreetLayer = &MeetWuMianOnStreetLayer::open;
}

}  // namespace game
