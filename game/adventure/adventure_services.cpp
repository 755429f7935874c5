#include "adventure/adventure_services.h"

#include "adventure/town_hubs.h"

namespace game {

void registerAdventureServices() { registerTownHubs(); }

}  // namespace game
