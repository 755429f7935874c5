// Shared set-up of the home screen's tests: the shipped tables once per binary, and for every
// test a fresh writable folder, the new-game records, no models or home singletons, empty
// links, a seeded generator and an empty stage. A play is started the way the program starts
// one: the slot save read by the loader's read (or the template of a new game), the models the
// main menu's continue or the new-game setup loads, then GameMainScene::create().
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/main_menu_stub.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "home/bags_goods_grid_layer.h"
#include "home/function_menu_links.h"
#include "home/game_main_background_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/game_main_scene.h"
#include "home/girl_layer.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "model/play_fixture.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/gem_lane_link.h"
#include "story/story_services.h"
#include "support/game_screen.h"
#include "support/json_spot.h"

namespace hometest {

// The play's models and the home screen's singletons, dropped as the return to the main menu
// drops them.
inline void dropPlay() {
    playtest::dropPlay();
    game::Girl::setWornClothesSource({});
    game::GirlLayer::purge();
    game::MainPersonInfoLayer::purge();
    game::GameMainBackgroundLayer::purge();
    game::GameMainFunctionMenuLayer::purge();
    game::BagsGoodsGridLayer::purge();
}

inline void clearLinks() {
    game::FunctionMenuLinks::createGoStreetLayer = nullptr;
    game::FunctionMenuLinks::createIllustratedLayer = nullptr;
    game::FunctionMenuLinks::createEndingListLayer = nullptr;
    game::FunctionMenuLinks::createSetupLayer = nullptr;
    game::FunctionMenuLinks::diamondShop = {};
    game::FunctionMenuLinks::createScheduleLayer = nullptr;
    game::FunctionMenuLinks::createBagsLayer = nullptr;
    game::HomeScreenLinks::runMonthEvent = nullptr;
    game::HomeScreenLinks::createPropertySheet = nullptr;
    game::GemLaneLink::initGemLaneSellPropArray = nullptr;
}

class HomeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        game::DataRegistry::loadAllTables();
        game::registerStoryServices();
    }
    void SetUp() override {
        // Other tests of this binary empty the home links; every test here starts with them.
        game::registerHomeServices();
        engine::Random::seed(18);
        engine::Device::setPlatform("");
        jhtest::resetStage();
        jhtest::freshWritableDir();
        dropPlay();
        clearLinks();
        playtest::useNewGameRecords();
        engine::logrec::clear();
        engine::AudioEngine::shared().clearCalls();
    }
    void TearDown() override {
        jhtest::resetStage();
        dropPlay();
        clearLinks();
        engine::Device::setPlatform("");
    }

    // The main menu's continue: the slot save read as the loader reads it, then the father, the
    // girl with her figure, the bag and the calendar, then the game scene.
    engine::Ptr<game::GameMainScene> continuePlay() {
        EXPECT_TRUE(game::LoadingLayer::readSlotSave());
        game::dropFunctionMenuSingleton();
        game::Father::sharedFather();
        game::Girl::sharedGirl()->initGirlData();
        game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl());
        game::BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
        game::MainPersonInfo::sharedMainPersonInfo()->initMainPersonInfoData();
        return enter(game::GameMainScene::create());
    }
    // The new-game confirmation and setup: the template, the story flags of a new game, the
    // names the setup gives, then the game scene.
    engine::Ptr<game::GameMainScene> newPlay() {
        game::common::useSlotSaveTemplate();
        game::Event::initEventData(true);
        game::dropFunctionMenuSingleton();
        game::Girl::sharedGirl()->setName("小满");
        game::Father::sharedFather()->setName("林大山");
        game::Father::sharedFather()->saveFatherData();
        return enter(game::GameMainScene::create());
    }
    // A fresh continued play whose first month has been played (the home guide seen).
    engine::Ptr<game::GameMainScene> homeScreen() {
        dropPlay();
        writeSlotSave(nullptr);
        return continuePlay();
    }
    // Writes a slot save made from the template, changed by `edit` (when given), with the first
    // month played.
    static void writeSlotSave(const std::function<void(jhtest::Spot record)>& edit);
    engine::Ptr<game::GameMainScene> enter(engine::Ptr<game::GameMainScene> s) {
        scene = s;
        if (scene) engine::Director::shared().replaceScene(scene);
        frame();
        return scene;
    }
    static void frame() { engine::Director::shared().step(1.0 / 60); }
    static void wait(double seconds) { engine::Director::shared().step(seconds); }

    static engine::Ptr<game::GameMainFunctionMenuLayer> menu() {
        return game::GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer();
    }
    static engine::Ptr<game::MainPersonInfoLayer> status() {
        return game::MainPersonInfoLayer::getSharedMainPersonInfoLayer();
    }
    // The control named so on the running scene (a failed look-up fails the test).
    static engine::Ptr<engine::Node> control(const std::string& name) {
        auto n = engine::findByName(name);
        EXPECT_TRUE(n) << name;
        return n;
    }
    static void tap(const std::string& name) {
        if (auto n = control(name)) engine::tapNode(n);
    }
    static bool logged(const std::string& part) {
        for (const auto& l : engine::logrec::lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The last background music asked for, and whether it loops.
    static std::pair<std::string, bool> lastMusic() {
        const auto& calls = engine::AudioEngine::shared().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->op == "playBackgroundMusic") return {it->path, it->loop};
        return {"", false};
    }

    engine::Ptr<game::GameMainScene> scene;
};

// Where screenshots go: $JH_SHOT_DIR, else the system's temporary folder.
inline std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("JH_SHOT_DIR");
    return std::string(dir ? dir : std::filesystem::temp_directory_path().string()) + "/" + name;
}

// The screen sizes every home test that looks at the whole screen runs at.
inline constexpr std::pair<int, int> kScreens[] = {{1136, 640}, {853, 640}};

// A screenshot named after what it shows and the screen size.
inline void shoot(const std::string& name, int w, int h) {
    std::string path = shotPath(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    ASSERT_TRUE(engine::Director::shared().screenshot(path));
    jhtest::expectReadableScreen(path);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// The control named so lies wholly on the screen.
inline void expectOnScreen(const std::string& name) {
    auto n = engine::findByName(name);
    ASSERT_TRUE(n) << name;
    auto r = n->worldBoundingBox();
    EXPECT_GE(r.minX(), 0) << name;
    EXPECT_LE(r.maxX(), game::WIDTH) << name;
    EXPECT_GE(r.minY(), 0) << name;
    EXPECT_LE(r.maxY(), game::HEIGHT) << name;
}
// The node lies wholly on the screen.
inline void expectOnScreen(const engine::Ptr<engine::Node>& n, const std::string& what) {
    ASSERT_TRUE(n) << what;
    engine::Rect r = engine::screenBox(n);
    EXPECT_GE(r.minX(), 0) << what;
    EXPECT_LE(r.maxX(), game::WIDTH) << what;
    EXPECT_GE(r.minY(), 0) << what;
    EXPECT_LE(r.maxY(), game::HEIGHT) << what;
}
// Two boxes on the screen run into each other.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace hometest
