#include "adventure/town_story_spots.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "engine/director.h"
#include "story/event.h"

namespace game {

using namespace engine;

namespace {

// The scene's opener adds it here, under the spot that waits for it.
constexpr int kSceneZ = 3;

}  // namespace

bool TownSpotLayer::initSpot(const char* className, const char* key) {
    if (!Layer::init()) return false;
    setName(className);
    playCentred(riskDialog(key));
    return true;
}

bool OldHouseLayer::init() {
    if (!Layer::init()) return false;
    setName("OldHouseLayer");
    loadDialog();
    return true;
}

void OldHouseLayer::loadDialog() {
    // Qiu Xingyu refused, the search of the town over: Lü Siniang hides in his empty house; the
    // next visit in that month she has gone.
    auto taken = TownEvents::takeFirst("oldHouse");
    if (taken && !taken->scene.empty()) {
        const TownPlotScenes::Factory* link = TownPlotScenes::named(taken->scene);
        auto scene = link ? TownPlotScenes::make(*link, taken->scene.c_str(), selfAs<OldHouseLayer>()) : nullptr;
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
    TownEvents::addKeys("oldHouse", keys);
}

}  // namespace game
