#include "adventure/adventure_services.h"

#include "adventure/rest_layer.h"
#include "adventure/risk_map_layer.h"
#include "adventure/travel_holiday_layer.h"
#include "story/story_links.h"

namespace game {

void registerAdventureServices() {
    StoryLinks::openAdventure = &RiskMapLayer::openAdventure;
    StoryLinks::createRestLayer = [] { return engine::Ptr<engine::Node>(RestLayer::create()); };
    StoryLinks::createTravelHolidayLayer = [] { return engine::Ptr<engine::Node>(TravelHolidayLayer::create()); };
}

}  // namespace game
