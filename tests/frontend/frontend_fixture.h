// Shared set-up of the front end's screen tests, on the home screen's: the shipped tables once
// per binary, a fresh writable folder (and with it fresh user defaults), the new-game records,
// no models or home singletons, a seeded generator and an empty stage; the front end's screens
// registered as the program registers them, and the main menu's later screens not built.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/testing.h"
#include "engine/touch.h"
#include "foundation/common.h"
#include "foundation/login_service.h"
#include "foundation/save_data.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "frontend/start_up_screens.h"
#include "home/home_fixture.h"

namespace fetest {

class FrontEndTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        game::registerStartUpScreens();
        clearMainMenuLinks();
        game::common::NATIVE_DATA_ERROR = false;
    }
    void TearDown() override {
        HomeTest::TearDown();
        clearMainMenuLinks();
        game::LoginService::loginPlatform = nullptr;
        game::LoginService::loginServer = nullptr;
        game::common::NATIVE_DATA_ERROR = false;
    }
    static void clearMainMenuLinks() {
        game::MainMenuLinks::createIllustratedLayer = nullptr;
        game::MainMenuLinks::createEndingListLayer = nullptr;
        game::MainMenuLinks::createDressingRoomLayer = nullptr;
        game::MainMenuLinks::createAchieveLayer = nullptr;
        game::MainMenuLinks::createAttendanceLayer = nullptr;
    }

    // A scene of its own holding a new main menu, as the loader leaves it.
    engine::Ptr<game::MainMenuLayer> showMainMenu() {
        auto s = engine::Scene::create();
        s->setName("MainMenuScene");
        auto menu = game::MainMenuLayer::create();
        s->addChild(menu);
        engine::Director::shared().replaceScene(s);
        frame();
        return menu;
    }
    static engine::Ptr<engine::Node> running() { return engine::Director::shared().getRunningScene(); }
    // A finger down, and later up, at a node's centre (a tap is both at once).
    static void touchDown(const engine::Ptr<engine::Node>& n, int id = 900) {
        auto r = n->worldBoundingBox();
        engine::TouchDispatcher::shared().touchBegan(id, {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    }
    static void touchUp(const engine::Ptr<engine::Node>& n, int id = 900) {
        auto r = n->worldBoundingBox();
        engine::TouchDispatcher::shared().touchEnded(id, {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    }
    static std::string labelText(const std::string& name) {
        auto l = std::dynamic_pointer_cast<engine::Label>(engine::findByName(name));
        return l ? l->getString() : std::string("(no label ") + name + ")";
    }
    // A screenshot of the running scene under the shot folder, and each named control (the
    // topmost showing one) wholly on the screen.
    static void shootWithControls(const std::string& file, const std::vector<std::string>& controls) {
        engine::Director::shared().step(1.0 / 60);
        std::string path = hometest::shotPath(file);
        ASSERT_TRUE(engine::Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        for (const auto& c : controls) {
            auto n = engine::findShowing(c);
            ASSERT_TRUE(n) << c;
            engine::Rect r = n->worldBoundingBox();
            EXPECT_GE(r.minX(), 0) << c;
            EXPECT_LE(r.maxX(), game::WIDTH) << c;
            EXPECT_GE(r.minY(), 0) << c;
            EXPECT_LE(r.maxY(), game::HEIGHT) << c;
        }
    }
    static bool slotFileExists() { return engine::FileUtils::shared().exists(game::common::slotSavePath()); }
};

}  // namespace fetest
