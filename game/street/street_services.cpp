#include "street/street_services.h"

#include "plot/plot_links.h"
#include "story/gem_lane_link.h"
#include "street/gem_lane_layer.h"
#include "street/shop_layer.h"

namespace game {

void registerStreetServices() {
    GemLaneLink::initGemLaneSellPropArray = &GemLaneLayer::initGemLaneSellPropArray;
    GemLaneLink::saveData = &GemLaneLayer::saveData;
    GemLaneLink::releaseData = &GemLaneLayer::releaseData;
    PlotLinks::createShop = &ShopLayer::create;
}

}  // namespace game
