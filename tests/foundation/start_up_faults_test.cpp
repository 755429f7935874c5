// Start-up against damaged resources and leftovers: a save template of the wrong form stops it
// before any save is read or written, a table of the wrong form stops the loader naming the
// file and the field, and the temporaries of killed writes are removed; hostile files in the
// data folder (settings that do not parse or hold a wrong key, FIFOs and huge files in place of
// the game's four files) are told and set aside while the real program goes on to play. Each test that swaps a
// template or a table runs in a fresh process, where nothing has been parsed yet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "foundation/show_logo_scene.h"
#include "support/program_run.h"
#include "support/test_env.h"

namespace {

using engine::Director;
namespace fs = std::filesystem;
namespace common = game::common;

void writeAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readAll(const std::string& path) {
    auto text = engine::FileUtils::shared().readFile(path);
    return text ? *text : std::string("<none>");
}

// A resource folder searched first, holding one replaced table.
void replaceTable(const std::string& module, const std::string& text) {
    std::string dir = jhtest::makeTempDir("jhres");
    fs::create_directories(dir + "/jsondata");
    writeAll(dir + "/jsondata/" + module + ".json", text);
    engine::FileUtils::shared().addSearchPath(dir, true);
}

// In the child: the result line the parent matches, then the exit.
[[noreturn]] void report(bool ok, const std::string& text) {
    std::fprintf(stderr, "%s|%s\n", ok ? "held" : "broke", text.c_str());
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

// The writable directory's file names and contents.
std::map<std::string, std::string> writableFiles() {
    std::map<std::string, std::string> out;
    auto& files = engine::FileUtils::shared();
    for (const auto& name : files.list(files.getWritablePath())) out[name] = readAll(files.getWritablePath() + name);
    return out;
}

// The logo scene is where start-up reads the saves; with a template that is not of its form it
// must stop, naming the file, and leave the player's files exactly as they were.
void startWithTemplate(const std::string& module, const std::string& text, const std::string& expected) {
    jhtest::initHeadless();
    jhtest::freshWritableDir();
    writeAll(common::globalRecordPath(), "a damaged record the player may still want");
    writeAll(common::slotSavePath(), common::encodeSlotSave(jhtest::Doc::parse(R"({"curScene": 3})").raw()));
    auto before = writableFiles();
    replaceTable(module, text);
    std::string error = "start-up went on";
    try {
        game::ShowLogoScene::createScene();
    } catch (const game::DataTableError& e) {
        error = e.what();
    }
    bool untouched = writableFiles() == before;
    report(untouched && error.find(expected) != std::string::npos,
           error + (untouched ? "" : " (the writable directory changed)"));
}

TEST(StartUpFaultsDeathTest, AGlobalRecordTemplateThatIsNoRecordStopsStartUpBeforeTheDamagedRecordIsTouched) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startWithTemplate("Record", R"("记录")", "jsondata/Record.json is not of its form: the table must be a record"),
                ::testing::ExitedWithCode(0), "held\\|data table jsondata/Record\\.json");
}

TEST(StartUpFaultsDeathTest, ASlotSaveTemplateWithoutAKeyItsReadersTakeStopsStartUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Read past the registry, which would keep the shipped template for the process.
    auto templ = [] {
        jhtest::Doc t = jhtest::Doc::parse(readAll(std::string(JH_SOURCE_DIR) + "/res/jsondata/default.json"));
        t.root().erase("mainData");
        return t.dump();
    };
    EXPECT_EXIT(startWithTemplate("default", templ(), "jsondata/default.json is not of its form: the table has no field \"mainData\""),
                ::testing::ExitedWithCode(0), "held\\|");
}

TEST(StartUpFaultsDeathTest, ATableOfTheWrongFormStopsTheLoaderNamingFileAndField) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            jhtest::initHeadless();
            replaceTable("gostreetstrings", R"({"streetArray": "东街"})");
            auto scene = engine::Scene::create();
            Director::shared().replaceScene(scene);
            scene->addChild(game::LoadingLayer::create());
            Director::shared().step(3.0);
            const std::string& error = game::LoadingLayer::m_loadError;
            report(engine::findByName(scene, "MainMenuLayer") == nullptr && engine::findByName(scene, "loadError") &&
                       error.find("json.exception") == std::string::npos,
                   error);
        },
        ::testing::ExitedWithCode(0),
        "held\\|data table jsondata/gostreetstrings\\.json is not of its form: streetArray must be a list, not the "
        "text \"东街\"");
}

// A number beyond the double range is a table that does not parse, named as any other.
TEST(StartUpFaultsDeathTest, ATableWithANumberBeyondTheDoubleRangeStopsTheLoaderNamingTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            jhtest::initHeadless();
            replaceTable("gostreetstrings", "{\"streetArray\": [\n  1e400]}");
            auto scene = engine::Scene::create();
            Director::shared().replaceScene(scene);
            scene->addChild(game::LoadingLayer::create());
            Director::shared().step(3.0);
            const std::string& error = game::LoadingLayer::m_loadError;
            report(engine::findByName(scene, "MainMenuLayer") == nullptr && engine::findByName(scene, "loadError") &&
                       error.find("json.exception") == std::string::npos,
                   error);
        },
        ::testing::ExitedWithCode(0),
        "held\\|data table does not parse: jsondata/gostreetstrings\\.json:2:[0-9]+: number overflow parsing '1e400'");
}

TEST(StartUpFaultsTest, StrayTemporariesOfTheGamesOwnFilesAreRemovedAtStartUp) {
    jhtest::initHeadless();
    std::string dir = jhtest::freshWritableDir();
    const char* const strays[] = {".user_1_0.lua.tmp-a1B2c3", ".userRecord_1_0.lua.tmp-ZZZZZZ",
                                  ".UserDefault.json.tmp-000000", ".device_id.tmp-q9Xw2e"};
    // Not leftovers of the game's own writes: another program's, a name of another shape, the
    // files themselves.
    const char* const kept[] = {".notes.txt.tmp-a1B2c3", ".user_1_0.lua.tmp-ab", "user_1_0.lua.tmp-a1B2c3",
                                ".user_1_0.lua.tmp-a1B2c3.bak"};
    for (const char* name : strays) writeAll(dir + name, "half a save");
    for (const char* name : kept) writeAll(dir + name, "keep");
    engine::logrec::clear();

    auto logo = game::ShowLogoScene::createScene();
    ASSERT_TRUE(logo);
    for (const char* name : strays) EXPECT_FALSE(fs::exists(dir + name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir + name)) << name;
    EXPECT_TRUE(engine::logrec::contains("removed 4 stray temporary files of interrupted writes in " + dir));
    jhtest::resetStage();
}

// Script lines with times counted on from the step before ("+0.2 tap @x").
std::string timed(const std::vector<std::string>& steps) {
    std::string out;
    double t = 0;
    for (std::string step : steps) {
        if (step[0] == '+') {
            size_t blank = step.find(' ');
            t += std::stod(step.substr(1, blank - 1));
            step = step.substr(blank + 1);
        }
        out += std::to_string(t) + " " + step + "\n";
    }
    return out;
}

// Settings the game cannot use leave start-up going under --strict: told, named, skipped or
// the default used.
TEST(StartUpFaultsTest, SettingsThatDoNotParseOrHoldAWrongKeyAreToldAndStartUpGoesOn) {
#ifndef JINGHUA_BIN
    GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    struct Case {
        const char* settings;
        const char* told;
    };
    const Case cases[] = {
        {"{\"Big\": 1e400}", "settings file does not parse, it is ignored: "},
        {"{\"RecordXorKey\": 256}", "RecordXorKey must be a whole number 0 to 255 that turns no Base64 character into "
                                   "a line end, not the number 256 (settings.json); the default 167 is used"},
        {"{\"RecordXorKey\": -1}", "not the number -1 (settings.json); the default 167 is used"},
        {"{\"RecordXorKey\": \"167\"}", "not the text \"167\" (settings.json); the default 167 is used"},
        {"{\"RecordXorKey\": 167.5}", "not the number 167.5 (settings.json); the default 167 is used"},
        {"{\"RecordXorKey\": null}", "RecordXorKey is missing (settings.json); the default 167 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        jhtest::ProgramOptions options = jhtest::withArgs("--strict", false);
        options.settings = c.settings;
        auto run = jhtest::runProgram(
            timed({"until @guestLogin", "tap @guestLogin", "until @MainMenuLayer", "+0.2 tree @/menu.json", "quit"}), options);
        EXPECT_EQ(run.status, 0) << run.log();
        EXPECT_NE(run.log().find(c.told), std::string::npos) << run.log();
        EXPECT_TRUE(jhtest::findNamed(jhtest::readTree(run.file("menu.json")), "MainMenuLayer"));
        auto record = jhtest::decodedGlobalRecord(readAll(run.file("data/userRecord_1_0.lua")), 167);
        EXPECT_TRUE(record) << "the record is written with the default key";
    }
}

// A FIFO, a huge file or a link to an endless device in place of each of the game's four files
// (settings, global record, user defaults, slot save): the real program neither waits on it nor
// reads it; it tells each, sets the three it writes aside, and plays on from their templates:
// the main menu, the lost save told on continue, a new game into the game scene.
TEST(StartUpFaultsTest, WhatIsNoRegularFileInPlaceOfTheGamesFourFilesIsSetAsideAndPlayGoesOn) {
#ifndef JINGHUA_BIN
    GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    const char* const kept[] = {"userRecord_1_0.lua", "UserDefault.json", "user_1_0.lua"};
    for (jhtest::NotAFile kind : jhtest::kNotAFile) {
        SCOPED_TRACE(jhtest::describe(kind));
        const std::string data = jhtest::makeTempDir("jhhostile");
        for (const char* name : kept) jhtest::putInPlace(data + "/" + name, kind);
        jhtest::putInPlace(data + "/settings.json", kind);
        auto run = jhtest::runProgram(
            timed({"until @guestLogin", "tap @guestLogin", "until @MainMenuLayer", "+0.2 tap @continueGame",
                   "+0.3 tree @/menu.json", "+0.2 tap @newGame", "until @RestartLayer", "tap @ok",
                   "until @InitAnimeFirstLayer", "+0.4 tap @skip", "until @SetFatherLayer", "tap @next",
                   "until @SetGirlLayer", "tap @next", "until @InfoConfirmLayer", "tap @enter", "until @GameMainScene",
                   "+0.5 quit"}),
            jhtest::withArgs("--strict --data-dir '" + data + "'", false));
        const std::string log = run.log();
        ASSERT_EQ(run.status, 0) << log;
        EXPECT_NE(log.find("settings file " + data + "/settings.json "), std::string::npos) << log;
        for (const char* name : kept) {
            SCOPED_TRACE(name);
            const std::string path = data + "/" + name;
            EXPECT_TRUE(log.find(path + " is ") != std::string::npos || log.find(path + " holds ") != std::string::npos)
                << log;
            // Kept aside as it was; the game's own file in its place.
            EXPECT_EQ(fs::symlink_status(path + ".damaged").type(),
                      kind == jhtest::NotAFile::Fifo         ? fs::file_type::fifo
                      : kind == jhtest::NotAFile::DeviceLink ? fs::file_type::symlink
                                                             : fs::file_type::regular);
            if (std::string(name) != "user_1_0.lua") {
                EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
            }
        }
        // The lost save was told on continue, as a damaged one is.
        EXPECT_NE(log.find("存档读取失败，重新读取初始化"), std::string::npos);
        EXPECT_TRUE(jhtest::findNamed(jhtest::readTree(run.file("menu.json")), "MainMenuLayer"));
        EXPECT_TRUE(jhtest::decodedGlobalRecord(readAll(data + "/userRecord_1_0.lua"), 167));
    }
}

}  // namespace
