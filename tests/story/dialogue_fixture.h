// Shared set-up of the dialogue tests: the shipped tables once, fresh models and story flags
// for every test, a seeded generator, a small daily table of fixture scenes in place of the
// shipped one, and the home screen's links.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "model/friendly_npc.h"
#include "model/household_fixture.h"
#include "story/dialog.h"
#include "story/dialog_tables.h"
#include "story/event.h"

namespace dtest {

inline constexpr const char* kDaily = "json/data/daily.data";

// Scenes in the table's own form, one for each thing a test asks of the builders, as JSON text.
std::string_view fixtureDaily();
// Makes them the daily table.
void useFixtureDaily();

class DialogueTest : public hhtest::HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        savedDaily = game::DataRegistry::DailyTxt;
        useFixtureDaily();
        game::DialogTables::reset();
        game::common::useGlobalRecordTemplate();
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
