#include "adventure/adventure_services.h"

#include "adventure/risk_map_layer.h"
#include "adventure/town_hubs.h"
#include "story/story_links.h"

namespace game {

void registerAdventureServices() {
    StoryLinks::openAdventure = &RiskMapLayer::openAdventure;
    registerTownHubs();
}

}  // namespace game
