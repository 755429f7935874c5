// A play as the game scene builds it, for the tests of state access by key, the bag, the
// dishes, the recipes, the monsters and the map: the shipped tables once per binary, then for
// every test the new-game slot save and global record, the story flags read through the real
// registry, fresh models, the bag built from the template lists, and a seeded generator.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/overall_situation_event.h"
#include "story/story_services.h"
#include "support/test_env.h"

namespace playtest {

inline void dropPlay() {
    game::BagsGoodsLayer::purge();
    game::Property::purge();
    game::MainPersonInfo::purge();
    game::Girl::purge();
    game::Father::purge();
    game::FriendlyNPC::releaseFriendlyNPCData();
    game::SchedulePlan::releaseSchedulePlanData();
    game::Event::releaseEventData();
}

// The records of a new game: the slot save's and the global record's templates.
void useNewGameRecords();

// Starts a play from the current slot-save record: models, story flags, then the bag.
inline void startPlay() {
    game::Girl::sharedGirl()->initGirlData();
    game::MainPersonInfo::sharedMainPersonInfo()->initMainPersonInfoData();
    game::Property::sharedProperty()->initPropertyData();
    game::SchedulePlan::initSchedulePlanData();
    game::FriendlyNPC::initFriendlyNPC();
    game::Event::initEventData(false);
    game::BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
}

class PlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::initHeadless();
        game::DataRegistry::loadAllTables();
        game::registerStoryServices();
    }
    void SetUp() override {
        engine::Random::seed(16);
        dropPlay();
        useNewGameRecords();
        startPlay();
    }
    void TearDown() override { dropPlay(); }

    // Sets an attribute to an exact stored value.
    static void setAttribute(const std::string& key, int value) {
        auto* p = game::Property::sharedProperty();
        p->addByKey(key, -game::PropertyMaxNumber);
        p->addByKey(key, value);
    }
    // Sets any key a condition can name to an exact stored value: an attribute, a main value, a
    // grade (within its cap), a story flag or a favour key ("<name>_FAttr", "<name>_GAttr").
    static void setStateKey(const std::string& key, int value) {
        if (game::Property::keyPosition(key)) {
            setAttribute(key, value);
        } else if (game::GameDataHandle::isStoredValueKey(key)) {
            game::GameDataHandle::setValueByKey(key, value - game::GameDataHandle::getValueByKey(key));
        } else if (auto flag = game::GameEvent::getEventByEventName(key)) {
            flag->setEventStatus(value);
        } else if (auto npc = key.size() > 6 ? game::FriendlyNPC::getFriendlyNPCByName(key.substr(0, key.size() - 6)) : nullptr) {
            if (key.ends_with("_FAttr")) npc->setFriendlyAttr(value);
            else if (key.ends_with("_GAttr")) npc->setSendGiftAttr(value);
        } else {
            ADD_FAILURE() << "no state under the key " << key;
        }
    }
    // Nothing worn: effective values are the stored ones.
    static void takeOffEverything() {
        game::BagsGoodsLayer::m_Clothes = nullptr;
        game::BagsGoodsLayer::m_Hair = nullptr;
        game::BagsGoodsLayer::m_NeckLace = nullptr;
        game::BagsGoodsLayer::m_Earrings = nullptr;
        game::BagsGoodsLayer::m_Weapon = nullptr;
        game::BagsGoodsLayer::m_Equip = nullptr;
    }
    static void setFlag(const char* name, int status) {
        auto e = game::GameEvent::getEventByEventName(name);
        ASSERT_TRUE(e) << name;
        e->setEventStatus(status);
    }
    static void setCrossPlayFlag(const std::string& name, int status) {
        auto e = game::OverallSituationEvent::getEventByEventName(name);
        ASSERT_TRUE(e) << name;
        e->setEventStatus(status);
    }
    template <class T>
    static std::vector<int> ids(const std::vector<std::shared_ptr<T>>& items) {
        std::vector<int> v;
        for (const auto& i : items) v.push_back(i->getID());
        return v;
    }
};

}  // namespace playtest
