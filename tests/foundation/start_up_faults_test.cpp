// Start-up against damaged resources and leftovers: a save template of the wrong form stops it
// before any save is read or written, a table of the wrong form stops the loader naming the
// file and the field, and the temporaries of killed writes are removed. Each test that swaps a
// template or a table runs in a fresh process, where nothing has been parsed yet.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/save_data.h"
#include "foundation/show_logo_scene.h"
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
    writeAll(common::slotSavePath(), common::encodeSlotSave({{"curScene", 3}}));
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
        game::Json t = game::Json::parse(readAll(std::string(JH_SOURCE_DIR) + "/res/jsondata/default.json"));
        t.erase("mainData");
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

}  // namespace
