// The places of the adventure reached through links the adventure owns: the four town hubs,
// which register themselves by map id (town_hubs.h), and the plot scenes that the encounter
// rules open in the wild and the towns open on entry. An empty link of other work logs one
// line, and the adventure goes on as if that place had been left at once.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

// A town hub (map ids 26 to 29) as the adventure's screens see it. A monster encounter
// opened from a hub whose fight is lost closes the hub through this, since no tag names it.
class TownHub {
public:
    virtual ~TownHub() = default;
    virtual void closeAfterLostFight() = 0;
};

struct TownHubs {
    // Makes the hub with the opener as its delegate; the map adds it at drawing order 4.
    using Factory = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& opener)>;
    static void registerHub(int townId, Factory factory);
    static void clear();
    // The hub of that town (registerAdventureServices gives the map all four), or nothing.
    static engine::Ptr<engine::Node> create(int townId, const engine::Ptr<BackActionDelegate>& opener);

private:
    static std::map<int, Factory>& hubs();
};

// The plot scenes the encounter rules open: each is made with the encounter as its delegate
// (the place picture for the one that plays over it); the encounter adds it at drawing order 4.
struct EncounterPlotScenes {
    using Factory = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& encounter,
                                                            const std::string& placePicture)>;
    static Factory createFindZhanInCaveLayer;
    static Factory createGoldSilverAxeLayer;
    static Factory createMeetNoblewomenInRisk;
    // The link of the scene of that class name, as the encounter rules name them
    // ("FindZhanInCaveLayer", "GoldSilverAxeLayer", "MeetNoblewomenInRisk"); nothing for another.
    static const Factory* named(const std::string& className);

    // The scene the link makes, or nothing (logged, naming `what`) when the link is empty.
    static engine::Ptr<engine::Node> make(const Factory& link, const char* what,
                                          const engine::Ptr<BackActionDelegate>& encounter,
                                          const std::string& placePicture);
};

// The plot scenes the towns open: the lost girl in HeiShui's old house (MeetLSNLayer) and Li
// Conger stopped in XiangHe (CongerStopLayer). Each is made with its opener as delegate; the
// opener adds it at drawing order 3.
struct TownPlotScenes {
    using Factory = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& opener)>;
    static Factory createMeetLSNLayer;
    static Factory createCongerStopLayer;
    // The link of the scene of that class name ("MeetLSNLayer", "CongerStopLayer"), as the towns'
    // rows name them; nothing for another.
    static const Factory* named(const std::string& className);

    // The scene the link makes, or nothing (logged, naming `what`) when the link is empty.
    static engine::Ptr<engine::Node> make(const Factory& link, const char* what,
                                          const engine::Ptr<BackActionDelegate>& opener);
};

}  // namespace game
