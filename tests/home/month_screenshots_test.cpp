// Headless screenshots of the month's screens at 1136 x 640 and 853 x 640: the plan screen
// with its chooser in each view, the month run half way and at its end, the attribute sheet
// and the kitchen; every control the player touches lies on the screen.
#include <filesystem>

#include "home/month_fixture.h"

namespace {

using namespace game;

class MonthScreenshotsTest : public monthtest::MonthTest {
protected:
    void TearDown() override {
        MonthTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
    static void shoot(const std::string& name, int w, int h) {
        std::string path = hometest::shotPath(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_TRUE(engine::Director::shared().screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    static void onScreen(const std::string& name) {
        auto n = control(name);
        if (!n) return;
        auto r = engine::screenBox(n);
        EXPECT_GE(r.minX(), 0) << name;
        EXPECT_LE(r.maxX(), WIDTH) << name;
        EXPECT_GE(r.minY(), 0) << name;
        EXPECT_LE(r.maxY(), HEIGHT) << name;
    }
};

TEST_F(MonthScreenshotsTest, ThePlanTheRunTheSheetAndTheKitchen) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        homeScreen();
        openPlan();
        fillWorks(1, 3, 3);
        wait(0.1);
        shoot("plan_screen", w, h);
        for (const char* name : {"slot1", "slot2", "slot3", "works", "lessons", "others", "switchView", "close", "clear",
                                 "confirm", "lastMonth", "activity1", "activity5"})
            onScreen(name);
        tap("switchView");
        wait(0.1);
        shoot("plan_screen_pay", w, h);
        tap("switchView");
        wait(0.1);
        shoot("plan_screen_grade", w, h);

        startRun();
        wait(1.4);
        shoot("month_run", w, h);
        ASSERT_TRUE(runToMonthEnd());
        shoot("month_run_end", w, h);
        onScreen("confirm");
        tap("confirm");
        frame();

        tap("portrait");
        wait(0.1);
        shoot("attribute_sheet", w, h);
        for (const char* name : {"diet0", "diet1", "diet2", "diet3", "close"}) onScreen(name);
        tap("diet0");
        wait(0.5);
        shoot("kitchen", w, h);
        playThroughDialogue();
    }
}

}  // namespace
