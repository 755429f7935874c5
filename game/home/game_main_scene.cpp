#include "home/game_main_scene.h"

#include <nlohmann/json.hpp>

#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/helper.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "home/game_main_background_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/main_person_info_layer.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/gem_lane_link.h"

namespace game {

using namespace engine;

namespace {
// The player's and the device's identifiers as the log may show them.
void logIds() {
    const auto& record = DataRegistry::RecordTxt;
    nlohmann::json ids = nlohmann::json::object();
    for (const char* key : {"UID", "UUID"})
        if (record.is_object() && record.contains(key)) ids[key] = record[key];
    ids = helper::maskedForLog(ids, {"UID", "UUID"});
    helper::print_table("GameMainScene UID ", ids.value("UID", "(none)"), ", UUID ", ids.value("UUID", "(none)"));
}
}  // namespace

Ptr<GameMainScene> GameMainScene::create() {
    auto scene = makeNode<GameMainScene>();
    if (!scene) return nullptr;
    scene->addChild(common::Android_quitCallback(), QuitLayerZ);
    return scene;
}

bool GameMainScene::answerCloseRequest(CloseRequest request) {
    auto& director = Director::shared();
    auto scene = std::dynamic_pointer_cast<GameMainScene>(director.getRunningScene());
    if (!scene || director.isInTransition()) return false;
    // Everything since the last save would go with the window: the prompt asks first.
    if (!common::isQuitPromptOpen(scene)) return common::openQuitPrompt(scene);
    if (request == CloseRequest::Escape) return common::closeQuitPrompt(scene);
    return false;  // a second close while it asks: the player means it
}

bool GameMainScene::init() {
    if (!Scene::init()) return false;
    setName("GameMainScene");
    logIds();
    FriendlyNPC::initFriendlyNPC();
    // A bag built before (the main menu's continue builds one) is the play's: kept as it is.
    if (!BagsGoodsLayer::getSharedBagsGoodsLayer()) BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
    GemLaneLink::init();
    Property::sharedProperty()->initPropertyData();
    SchedulePlan::initSchedulePlanData();

    auto girl = GirlLayer::sharedGirlLayer(Girl::sharedGirl());
    if (!girl) return false;
    addChild(girl, GirlLayerZ);
    addChild(GameMainFunctionMenuLayer::sharedGameMainFunctionMenuLayer(), FunctionMenuZ);
    addChild(MainPersonInfoLayer::sharedMainPersonInfoLayer(), StatusDisplayZ);
    auto room = GameMainBackgroundLayer::sharedGameMainBackgroundLayer();
    room->setSeasonByMonth(MainPersonInfo::sharedMainPersonInfo()->getRealMonth());
    addChild(room, BackgroundZ);

    SoundHelper::playBGM(common::getMusicPath("music", HomeMusicId), true);
    return true;
}

}  // namespace game
