/*
 * Holds the replaceable factories through which the adventure opens town hubs and plot scenes
 * without naming their classes. Hubs are looked up by town id in a map; plot scenes have one
 * static link each, found by class name through named and then run by make. Callers must be ready
 * for a null node, which stands for a place that could not be opened.
 */
#include "adventure/adventure_links.h"

#include "engine/log.h"

namespace game {

// The map is created on first use, so a registration made during static initialisation still finds
// it constructed.
std::map<int, TownHubs::Factory>& TownHubs::hubs() {
    static std::map<int, Factory> h;
    return h;
}

// Registering the same town again replaces its earlier factory.
void TownHubs::registerHub(int townId, Factory factory) { hubs()[townId] = std::move(factory); }

void TownHubs::clear() { hubs().clear(); }

engine::Ptr<engine::Node> TownHubs::create(int townId, const engine::Ptr<BackActionDelegate>& opener) {
    auto it = hubs().find(townId);
    // An unregistered town or an empty factory returns null without a log line; only a factory
    // that ran and made nothing is logged below.
    if (it == hubs().end() || !it->second) return nullptr;
    auto hub = it->second(opener);
    if (!hub) engine::log("adventure: the town hub of place " + std::to_string(townId) + " could not be made");
    return hub;
}

EncounterPlotScenes::Factory EncounterPlotScenes::createFindZhanInCaveLayer;
EncounterPlotScenes::Factory EncounterPlotScenes::createGoldSilverAxeLayer;
EncounterPlotScenes::Factory EncounterPlotScenes::createMeetNoblewomenInRisk;

// Returns the address of the link itself, so a factory assigned later is seen through the same
// pointer. A non-null result may still point to an empty link, which make checks.
const EncounterPlotScenes::Factory* EncounterPlotScenes::named(const std::string& className) {
    if (className == "FindZhanInCaveLayer") return &createFindZhanInCaveLayer;
    if (className == "GoldSilverAxeLayer") return &createGoldSilverAxeLayer;
    if (className == "MeetNoblewomenInRisk") return &createMeetNoblewomenInRisk;
    return nullptr;
}

// An empty link and a link that returns null are logged with different words, so the log tells a
// missing registration from a failed creation.
engine::Ptr<engine::Node> EncounterPlotScenes::make(const Factory& link, const char* what,
                                                    const engine::Ptr<BackActionDelegate>& encounter,
                                                    const std::string& placePicture) {
    if (!link) {
        engine::log(std::string("adventure: no plot scene ") + what + " has been registered");
        return nullptr;
    }
    auto scene = link(encounter, placePicture);
    if (!scene) engine::log(std::string("adventure: the plot scene ") + what + " could not be made");
    return scene;
}

// These links start empty and stay so until registerAdventureServices assigns them.
TownPlotScenes::Factory TownPlotScenes::createMeetLSNLayer;
TownPlotScenes::Factory TownPlotScenes::createCongerStopLayer;

const TownPlotScenes::Factory* TownPlotScenes::named(const std::string& className) {
    if (className == "MeetLSNLayer") return &createMeetLSNLayer;
    if (className == "CongerStopLayer") return &createCongerStopLayer;
    return nullptr;
}

// Works like the encounter version, but passes only the opener, as town scenes take no place
// picture.
engine::Ptr<engine::Node> TownPlotScenes::make(const Factory& link, const char* what,
                                               const engine::Ptr<BackActionDelegate>& opener) {
    if (!link) {
        engine::log(std::string("adventure: no plot scene ") + what + " has been registered");
        return nullptr;
    }
    auto scene = link(opener);
    if (!scene) engine::log(std::string("adventure: the plot scene ") + what + " could not be made");
    return scene;
}

}  // namespace game
