// The places of the adventure reached through links the adventure owns: the four town hubs,
// which register themselves by map id (town_hubs.h); the plot scenes that the encounter rules
// open in the wild and the towns open on entry; and the town places and talks that come after
// the hubs (the pastimes, the workshop, TianJiFu and two characters' monthly talks). An empty
// link of other work logs one line, and the adventure goes on as if that place had been left
// at once.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/node.h"
#include "home/ask_gift_talk.h"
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

    // The scene the link makes, or nothing (logged, naming `what`) when the link is empty.
    static engine::Ptr<engine::Node> make(const Factory& link, const char* what,
                                          const engine::Ptr<BackActionDelegate>& opener);
};

// The places of the town hubs that other work builds, by class name: the pastimes
// ("GuiFeiXiangYuLayer", "YiHongYuanLayer", "TongChiFangLayer"), the workshop
// ("JiuLiFangLayer") and Hong Zhan's manor ("TianJiFuLayer"). A factory makes the place with
// the hub as its delegate; the hub hides itself and adds it at drawing order 4, and the place
// hands back to the hub once when its visit ends (having spent its night, if it spends one).
struct TownPlaces {
    using Factory = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& hub)>;
    static void registerPlace(const std::string& className, Factory factory);
    static void clear();
    // The place, or nothing (logged) when none is registered under that name.
    static engine::Ptr<engine::Node> create(const std::string& className, const engine::Ptr<BackActionDelegate>& hub);

private:
    static std::map<std::string, Factory>& places();
};

// The monthly talks of two befriendable characters in the towns, which other work writes.
struct TownTalks {
    // Qiu Xingyu's row of the gift-asking talk (home/ask_gift_talk.h), which ShiGuangWu runs
    // as its talk; none until it is given.
    static const AskGiftTalk::Member* qiuXingyu;
    // Zhu Xiaoliu's talk layer, started at once; the temple adds it as its child at drawing
    // order 10, and the layer removes itself when the talk is over.
    using ZhuXiaoLiuTalk = std::function<engine::Ptr<engine::Node>()>;
    static ZhuXiaoLiuTalk createZhuXiaoLiuTalkLayer;
};

}  // namespace game
