// Shared set-up of the dialogue tests: the shipped tables once, fresh models and story flags
// for every test, a seeded generator, a small daily table of fixture scenes in place of the
// shipped one, and the home screen's links.
#pragma once

#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "model/friendly_npc.h"
#include "model/household_fixture.h"
#include "story/dialog.h"
#include "story/dialog_tables.h"
#include "story/event.h"

namespace dtest {

inline constexpr const char* kDaily = "json/data/daily.data";

// Scenes in the table's own form, one for each thing a test asks of the builders.
inline game::Json fixtureDaily() {
    return game::Json::parse(R"({
      "threeLines": [
        {"id": 33, "expression": 0, "talk": "正月里，京城的街上张灯结彩。", "bg": "images/gameScene/ChangJing_1_1.png", "inset": ""},
        {"id": 0, "expression": 1, "talk": "爹爹，girlName想去看花灯！", "bg": "", "inset": "images/event/HuaDeng.png"},
        {"id": 49, "expression": 0, "talk": "嘻嘻，我也去！", "bg": "", "inset": "", "music": ["soundEffect", 3]}
      ],
      "pictures": [
        {"id": 2, "expression": 0, "talk": "老爷，饭菜备好了。", "bg": "images/gameScene/ChangJing_9.png", "inset": "images/event/A.png"},
        {"id": 0, "expression": 0, "talk": "来啦！", "bg": "", "inset": ""},
        {"id": 3, "expression": 2, "talk": "慢些吃。"}
      ],
      "alternatives": [
        [{"id": 2, "expression": 0, "talk": "甲一", "bg": "", "inset": ""}],
        [{"id": 2, "expression": 0, "talk": "乙一", "bg": "", "inset": ""}, {"id": 0, "expression": 0, "talk": "乙二", "bg": "", "inset": ""}],
        [{"id": 2, "expression": 0, "talk": "丙一", "bg": "", "inset": ""}, {"id": 0, "expression": 0, "talk": "丙二", "bg": "", "inset": ""}, {"id": 3, "expression": 0, "talk": "丙三", "bg": "", "inset": ""}]
      ],
      "factionTalk": [
        [{"id": [62, 77, 63], "expression": 0, "talk": "听说tempFactionName最近风头正劲。", "bg": "", "inset": "images/event/B.png"},
         {"id": [60], "expression": 0, "talk": "哼，走着瞧。", "bg": "", "inset": ""}]
      ],
      "oneLine": {"id": 10, "expression": 1, "talk": "令爱近来可好？", "bg": "", "inset": ""},
      "marks": [
        {"id": 0, "expression": 0, "talk": "girlName有girlMoney两银子，tempFactionName\\最厉害。", "bg": "", "inset": ""}
      ]
    })");
}

class DialogueTest : public hhtest::HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        savedDaily = game::DataRegistry::DailyTxt;
        game::DataRegistry::DailyTxt = std::make_shared<const game::Json>(fixtureDaily());
        game::DialogTables::reset();
        game::DataRegistry::RecordTxt = game::DataRegistry::recordTemplate();
        game::Event::initEventData(true);
        game::FriendlyNPC::releaseFriendlyNPCData();
        game::FriendlyNPC::initFriendlyNPC();
        engine::logrec::clear();
    }
    void TearDown() override {
        game::FriendlyNPC::releaseFriendlyNPCData();
        game::Event::releaseEventData();
        game::DialogTables::reset();
        game::DataRegistry::DailyTxt = savedDaily;
        HouseholdTest::TearDown();
    }
    static void setCalendar(int year, int month) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    static std::vector<std::string> talks(const game::DialogList& lines) {
        std::vector<std::string> t;
        for (const auto& d : *lines) t.push_back(d->getTalk());
        return t;
    }

    game::DataTable savedDaily;
};

}  // namespace dtest
