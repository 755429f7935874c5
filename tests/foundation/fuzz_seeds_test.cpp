// The save readers' fuzz seeds (tests/fuzz/corpus/save_readers/) are files the game writes: a
// global record as a first launch writes it, a new game's slot save, and a slot save and a
// global record after some play, each also as the record text inside it. They are made here,
// with the game's own writers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/crypto.h"
#include "engine/files.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/event.h"
#include "story/game_event.h"
#include "support/test_env.h"

namespace {

namespace common = game::common;

const std::string kCorpus = std::string(JH_SOURCE_DIR) + "/tests/fuzz/corpus/save_readers/";

std::string fileText(const std::string& path) {
    auto text = engine::FileUtils::shared().readFile(path);
    return text ? *text : std::string();
}

// A few months of a play, saved the way the whole-game save does it.
void playAndSave() {
    engine::Random::seed(2026);
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    game::Event::initEventData(true);
    auto* girl = game::Girl::sharedGirl();
    girl->setName("林小婉");
    girl->setDay(12);
    girl->setMonth(3);
    girl->setAnimal(5);
    game::Father::sharedFather()->setName("林守诚");
    auto* info = game::MainPersonInfo::sharedMainPersonInfo();
    info->setYear(9);
    info->setMonth(104);
    info->setMoney(1234);
    info->setFatigue(37);
    info->setReputation(18);
    auto* attributes = game::Property::sharedProperty();
    attributes->setCharm(45);
    attributes->setWit(61);
    attributes->setCourage(12);
    game::SchedulePlan::initSchedulePlanData();
    game::SchedulePlan::m_WorkExpArray[2] = 14;
    game::FriendlyNPC::initFriendlyNPC();
    if (auto npc = game::FriendlyNPC::getFriendlyNPCByName("墩儿")) npc->setFriendlyAttr(25);
    for (size_t i : {3u, 40u, 212u}) game::GameEvent::m_GameEventArray()[i]->setEventStatus(1);

    game::Event::saveEventData();
    game::Father::sharedFather()->saveFatherData();
    game::FriendlyNPC::saveFriendlyNPCData();
    girl->saveGirlData();
    info->saveMainPersonInfoData();
    attributes->savePropertyData();
    game::SchedulePlan::saveSchedulePlanData();
    common::SaveUserData();

    jhtest::currentRecord()["UUID"] = "3f9a0c1e";
    game::Event::copyOverallSituationEventToRecord();
    common::SaveUserRecordData();

    game::Girl::purge();
    game::Father::purge();
    game::MainPersonInfo::purge();
    game::Property::purge();
    game::SchedulePlan::releaseSchedulePlanData();
    game::FriendlyNPC::releaseFriendlyNPCData();
    game::Event::releaseEventData();
}

std::map<std::string, std::string> seedsAsTheGameWritesThem() {
    std::map<std::string, std::string> seeds;
    const uint8_t key = common::recordXorKey();
    auto add = [&](const std::string& name, const std::string& text, bool global) {
        seeds[name + ".lua"] = text;
        auto record = global ? jhtest::decodedGlobalRecord(text, key) : jhtest::decodedSlotSave(text);
        seeds[name + ".json"] = record ? record->dump() : std::string();
    };
    jhtest::freshWritableDir();
    common::loadGlobalRecordAtStartup();  // a first launch writes the template
    add("global_record_first_launch", fileText(common::globalRecordPath()), true);
    common::useSlotSaveTemplate();
    common::SaveUserData();
    add("slot_save_new_game", fileText(common::slotSavePath()), false);
    playAndSave();
    add("slot_save_played", fileText(common::slotSavePath()), false);
    add("global_record_played", fileText(common::globalRecordPath()), true);
    return seeds;
}

// The checked-in seeds are whole files of the game: each decodes to the record beside it.
// (JH_WRITE_FUZZ_SEEDS=DIR writes the files the game writes now into DIR instead: the
// corpus folder after a change of the save format, or a folder of fresh seeds for a run.)
TEST(FuzzSeedsTest, TheSaveSeedsAreFilesTheGameWrites) {
    jhtest::initHeadless();
    auto seeds = seedsAsTheGameWritesThem();
    ASSERT_EQ(seeds.size(), 8u);
    for (const auto& [name, text] : seeds) EXPECT_FALSE(text.empty()) << name;
    EXPECT_NE(seeds["slot_save_played.json"], seeds["slot_save_new_game.json"]) << "the played save is a play";
    if (const char* dir = std::getenv("JH_WRITE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(dir);
        for (const auto& [name, text] : seeds)
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary | std::ios::trunc) << text;
        GTEST_SKIP() << "seeds written to " << dir;
    }
    const uint8_t key = common::recordXorKey();
    for (const auto& [name, text] : seeds) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".lua") != 0) continue;
        SCOPED_TRACE(name);
        const std::string kept = fileText(kCorpus + name);
        bool global = name.rfind("global_record", 0) == 0;
        auto record = global ? jhtest::decodedGlobalRecord(kept, key) : jhtest::decodedSlotSave(kept);
        ASSERT_TRUE(record) << "missing or not whole";
        EXPECT_EQ(record->dump(), jhtest::canonicalJson(fileText(kCorpus + name.substr(0, name.size() - 4) + ".json")));
    }
}

// The table loader's checked-in inputs (tests/fuzz/corpus/table_loader/) are ones that once
// got past it: its first line names the module, the rest is the table. Each is refused as a
// bad table, naming the file, as start-up refuses one.
TEST(FuzzSeedsTest, TheTableLoadersInputsThatOnceBrokeItAreRefusedNamingTheFile) {
    jhtest::useSourceResources();
    const std::string dir = std::string(JH_SOURCE_DIR) + "/tests/fuzz/corpus/table_loader/";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++inputs;
        const std::string input = fileText(entry.path().string());
        const size_t lineEnd = input.find('\n');
        ASSERT_NE(lineEnd, std::string::npos);
        const std::string module = input.substr(0, lineEnd);
        const std::string path = "jsondata/" + module + ".json";
        try {
            game::readDataTable(module, std::string_view(input).substr(lineEnd + 1), path);
            ADD_FAILURE() << "taken";
        } catch (const game::DataTableError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("data table does not parse: " + path + ":", 0), 0u) << what;
            EXPECT_EQ(what.find("[json.exception"), std::string::npos) << what;
        }
    }
    EXPECT_GE(inputs, 5);
}

}  // namespace
