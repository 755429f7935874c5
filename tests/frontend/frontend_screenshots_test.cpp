// Headless screenshots of the front end's screens at 1136 x 640 and 853 x 640: the main menu,
// the new-game prompt, two opening pages, both setup pages, the alert, both pickers, the
// confirmation, the settings panel's four pages and the return confirmation. Every control the
// player touches lies on the screen.
#include <filesystem>

#include "foundation/init_animate_scene.h"
#include "frontend/info_confirm_layer.h"
#include "frontend/init_anime_layer.h"
#include "frontend/main_set_layer.h"
#include "frontend/set_name_layer.h"
#include "frontend_fixture.h"

namespace {

using namespace engine;

// The size under test is kept in m_w and m_h, which shoot() puts in the file name; the test sets
// both before its first shot at a size.
class FrontEndScreenshotsTest : public fetest::FrontEndTest {
protected:
    // The test ends at the last size in the list, so 1136 x 640 is put back for whatever runs next
    // in the same process.
    void TearDown() override {
        FrontEndTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    // Runs a frame first so the picture shows the state after the last tap. The size in the name
    // keeps one pass from overwriting the other's file. A failed ASSERT leaves this helper, not
    // the test, so the walk goes on.
    void shoot(const std::string& name, const std::vector<const char*>& controls) {
        frame();
        std::string path = hometest::shotPath("frontend_" + name + "_" + std::to_string(m_w) + "x" + std::to_string(m_h) + ".png");
        ASSERT_TRUE(Director::shared().screenshot(path));
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        for (const char* c : controls) onScreen(c);
    }
    // Compares the world box with the design size, edges included: a control flush with the border
    // passes, one reaching a unit past it fails. A null control ends the check before its box is
    // read.
    static void onScreen(const std::string& name) {
        auto n = control(name);
        if (!n) return;
        auto r = n->worldBoundingBox();
        EXPECT_GE(r.minX(), 0) << name;
        EXPECT_LE(r.maxX(), game::WIDTH) << name;
        EXPECT_GE(r.minY(), 0) << name;
        EXPECT_LE(r.maxY(), game::HEIGHT) << name;
    }
    int m_w = 0, m_h = 0;
};

TEST_F(FrontEndScreenshotsTest, EveryNewScreenAtBothSizes) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        m_w = w;
        m_h = h;
        jhtest::useScreen(w, h);
        game::common::deleteSlotSave();  // the last size's play saved one
        showMainMenu();
        shoot("main_menu", {"newGame", "continueGame", "gallery", "endingList", "wardrobe", "achievements", "signIn",
                            "music", "switchAccount", "bindAccount"});
        tap("continueGame");
        shoot("main_menu_no_save", {});
        tap("newGame");
        shoot("restart", {"ok", "cancel"});

        auto opening = game::InitAnimateScene::create();
        Director::shared().replaceScene(opening);
        wait(0.6);
        shoot("opening_page1_typing", {"skip"});
        // Two taps on each of pages 1 to 5 bring the story to page 6, which is shot below.
        for (int page = 1; page <= 5; ++page) {
            auto p = findByName(game::InitAnimeLayer::page(page).className);
            ASSERT_TRUE(p);
            tapNode(p);
            tapNode(p);
        }
        wait(10);
        shoot("opening_page6", {"skip"});
        tap("skip");

        ASSERT_TRUE(game::SetFatherLayer::last());
        shoot("setup_father", {"nameBox", "dice", "month", "day", "next", "back"});
        // The comma makes this name unacceptable, so "next" raises the alert instead of leaving
        // the father's page. The same name without it goes through further down.
        game::SetFatherLayer::last()->getNameBox()->setText("王,守仁");
        tap("next");
        shoot("setup_alert", {"ok"});
        tap("ok");
        tap("month");
        shoot("picker_father", {"monthList", "dayList", "sure", "close"});
        tap("sure");
        game::SetFatherLayer::last()->getNameBox()->setText("王守仁");
        tap("next");
        tap("dice");
        shoot("setup_girl", {"nameBox", "dice", "month", "day", "zodiac", "next", "back"});
        tap("zodiac");
        shoot("picker_girl", {"monthList", "dayList", "zodiacList", "sure", "close"});
        tap("sure");
        tap("next");
        shoot("confirm", {"enter", "reset"});

        // Play is set up directly here; the confirmation's "enter" is not tapped.
        homeScreen();
        tap("other");
        // The extra 0.05 s lets the menu finish sliding before "settings" is tapped.
        wait(game::GameMainFunctionMenuLayer::SlideTime + 0.05);
        tap("settings");
        shoot("settings_options", {"options", "version", "credits", "help", "close", "musicSlider", "speedSlider",
                                   "switchAccount", "returnToMenu"});
        tap("version");
        shoot("settings_version", {});
        tap("credits");
        shoot("settings_credits", {});
        tap("help");
        shoot("settings_help", {"helpView"});
        tap("options");
        tap("returnToMenu");
        shoot("settings_return", {"ok", "cancel"});
        // Cancelling keeps the play in place, so it is dropped by hand before the next size starts
        // again from the main menu.
        tap("cancel");
        hometest::dropPlay();
    }
}

}  // namespace
