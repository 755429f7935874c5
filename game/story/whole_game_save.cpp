/*
 * Gathers the state of the running play into the slot-save record and writes both save files. The
 * models must copy themselves in before SaveUserData, or the file would hold their older values.
 */
#include "story/whole_game_save.h"

#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/event.h"
#include "story/gem_lane_link.h"

namespace game {

nlohmann::json& WholeGameSave::saveData() {
    BagsGoodsLayer::saveBagsData();
    Event::saveEventData();
    Father::sharedFather()->saveFatherData();
    FriendlyNPC::saveFriendlyNPCData();
    GemLaneLink::save();
    Girl::sharedGirl()->saveGirlData();
    MainPersonInfo::sharedMainPersonInfo()->saveMainPersonInfoData();
    Property::sharedProperty()->savePropertyData();
    SchedulePlan::saveSchedulePlanData();
    common::SaveUserData();
    // The global record takes the cross-play statuses just before its own file is written; copied
    // any later, they would miss this save.
    Event::copyOverallSituationEventToRecord();
    common::SaveUserRecordData();
    return DataRegistry::DefaultTxt;
}

}  // namespace game
