// The places of the adventure that other work builds, reached through links the adventure
// owns: the four town hubs, which register themselves by map id; the plot scenes that the
// encounter rules open in the wild and the towns open on entry; and the town places and talks
// that come after the hubs (the pastimes, the workshop, TianJiFu and two characters' monthly
// talks). An empty link logs one line, and the adventure goes on as if that place had been
// left at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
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
    // The hub of that town, or nothing (logged) when none is registered.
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

// A befriendable character's monthly talk run inside a town place that stays its dialogues'
// delegate (Qiu Xingyu's, inside the ShiGuangWu shop). The place's call-back asks first whether
// the talk's gift question is pending and, if it is, lets the talk go on with it; any other
// end of a talk's dialogue is the place's own.
class TownTalk {
public:
    virtual ~TownTalk() = default;
    virtual bool isAskGift() const = 0;
    // Shows the gift question (ask line 3 under its choice) after ask lines 1 and 2.
    virtual void continueAskGift() = 0;
};

struct TownTalks {
    // Starts Qiu Xingyu's talk (the monthly check, the favour, the gift check and its first
    // dialogue) with the shop as the delegate of its dialogues; the shop keeps the talk.
    using QiuXingyuTalk = std::function<std::shared_ptr<TownTalk>(const engine::Ptr<BackActionDelegate>& shop)>;
    static QiuXingyuTalk startQiuXingyuTalk;
    // Zhu Xiaoliu's talk layer, started at once; the temple adds it as its child at drawing
    // order 10, and the layer removes itself when the talk is over.
    using ZhuXiaoLiuTalk = std::function<engine::Ptr<engine::Node>()>;
    static ZhuXiaoLiuTalk createZhuXiaoLiuTalkLayer;
};

}  // namespace game
