/*
 * Fills the story, encounter, town and plot links with functions that create the adventure's
 * concrete layers. It only assigns factories, so layers are created later, when a link is called.
 */
#include "adventure/adventure_services.h"

#include "adventure/adventure_links.h"
#include "adventure/rest_layer.h"
#include "adventure/risk_map_layer.h"
#include "adventure/town_hubs.h"
#include "adventure/travel_holiday_layer.h"
#include "plot/branch_plot_members.h"
#include "plot/meet_noblewomen_in_risk.h"
#include "plot/plot_links.h"
#include "story/story_links.h"

namespace game {

// Repeating the call assigns the same links again.
void registerAdventureServices() {
    StoryLinks::openAdventure = &RiskMapLayer::openAdventure;
    // The lambda turns the concrete layer pointer into the node pointer that the link returns.
    StoryLinks::createRestLayer = [] { return engine::Ptr<engine::Node>(RestLayer::create()); };
    StoryLinks::createTravelHolidayLayer = [] { return engine::Ptr<engine::Node>(TravelHolidayLayer::create()); };
    // This scene has no use for the place picture, so the lambda drops it;
    // MeetNoblewomenInRisk::open takes both arguments and is linked directly.
    EncounterPlotScenes::createFindZhanInCaveLayer = [](const engine::Ptr<BackActionDelegate>& encounter,
                                                        const std::string&) { return FindZhanInCaveLayer::open(encounter); };
    EncounterPlotScenes::createGoldSilverAxeLayer = [](const engine::Ptr<BackActionDelegate>& encounter,
                                                       const std::string&) { return GoldSilverAxeLayer::open(encounter); };
    EncounterPlotScenes::createMeetNoblewomenInRisk = &MeetNoblewomenInRisk::open;
    TownPlotScenes::createMeetLSNLayer = &MeetLSNLayer::open;
    TownPlotScenes::createCongerStopLayer = &CongerStopLayer::open;
    // Assigns the counter directly, without going through setChangeDaysLabel. A morning chosen by
    // CampNight::morningKey after this is the last one.
    PlotLinks::setAdventureDayToLast = [] { RiskMapLayer::day = RiskMapLayer::LastDay; };
    registerTownHubs();
}

}  // namespace game
