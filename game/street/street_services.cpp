#include "street/street_services.h"

#include "home/function_menu_links.h"
#include "story/gem_lane_link.h"
#include "street/gem_lane_layer.h"
#include "street/go_street_layer.h"

namespace game {

void registerStreetServices() {
    GemLaneLink::initGemLaneSellPropArray = &GemLaneLayer::initGemLaneSellPropArray;
    GemLaneLink::saveData = &GemLaneLayer::saveData;
    GemLaneLink::releaseData = &GemLaneLayer::releaseData;
    FunctionMenuLinks::createGoStreetLayer = [](const FunctionMenuLinks::Delegate& menu) -> engine::Ptr<engine::Node> {
        auto hub = GoStreetLayer::create();
        if (hub) GoStreetLayer::setDelegate(menu);
        return hub;
    };
}

}  // namespace game
