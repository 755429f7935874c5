#include "adventure/town_story_spots.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "engine/director.h"
#include "story/event.h"

namespace game {

using namespace engine;

namespace {

using T = RuleTest;

// The scene's opener adds it here, under the spot that waits for it.
constexpr int kSceneZ = 3;

}  // namespace

bool TownSpotLayer::initSpot(const char* className, const char* key) {
    if (!Layer::init()) return false;
    setName(className);
    playCentred(riskDialog(key));
    return true;
}

const std::vector<TownEvent>& OldHouseLayer::cases() {
    static const std::vector<TownEvent> rows = {
        // Qiu Xingyu refused, the search of the town over: Lü Siniang hides in his empty house.
        {.when = {{T::Flag, First_QXY_BeDriven_Event, 2}, {T::Flag, First_Meet_LSN, 0}, {T::Year, nullptr, 9},
                  {T::Month, nullptr, 10}, {T::Flag, First_CashInBlack, 1}},
         .sets = {{First_Meet_LSN, 1}},
         .scene = TownScene::MeetLSN},
        // The next visit in that month: she has gone.
        {.when = {{T::Year, nullptr, 9}, {T::Month, nullptr, 10}, {T::Flag, First_Meet_LSN, 1}, {T::Flag, First_Leave_LSN, 0}},
         .sets = {{First_Leave_LSN, 1}},
         .key = "First_Leave_LSN"},
        {.key = "oldHouse"},
    };
    return rows;
}

bool OldHouseLayer::init() {
    if (!Layer::init()) return false;
    setName("OldHouseLayer");
    loadDialog();
    return true;
}

void OldHouseLayer::loadDialog() {
    auto taken = TownEvents::takeFirst(cases());
    if (taken && taken->scene == TownScene::MeetLSN) {
        auto scene = TownPlotScenes::make(TownPlotScenes::createMeetLSNLayer, "MeetLSNLayer", selfAs<OldHouseLayer>());
        if (auto running = Director::shared().getRunningScene(); scene && running) {
            running->addChild(scene, kSceneZ);
            return;
        }
        // A scene not to be had is passed over: the house hands back as its dialogue would.
        scheduleOnce([this](float) { getBackAction(); }, 0, "sceneMissing");
        return;
    }
    playCentred(riskDialog(taken ? taken->key : "oldHouse"));
}

void addTownSpotKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {TongTianXiangLayer::Key, BaiLianGuanLayer::Key})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
    TownEvents::addKeys(OldHouseLayer::cases(), keys);
}

}  // namespace game
