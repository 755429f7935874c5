#include "street/street_services.h"

#include "story/gem_lane_link.h"
#include "street/gem_lane_layer.h"

namespace game {

void registerStreetServices() {
    GemLaneLink::initGemLaneSellPropArray = &GemLaneLayer::initGemLaneSellPropArray;
    GemLaneLink::saveData = &GemLaneLayer::saveData;
    GemLaneLink::releaseData = &GemLaneLayer::releaseData;
}

}  // namespace game
