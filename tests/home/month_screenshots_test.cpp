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
};

TEST_F(MonthScreenshotsTest, ThePlanTheRunTheSheetAndTheKitchen) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        quietHomeScreen();
        openPlan();
        fillWorks(1, 3, 3);
        wait(0.1);
        hometest::shoot("plan_screen", w, h);
        for (const char* name : {"slot1", "slot2", "slot3", "works", "lessons", "others", "switchView", "close", "clear",
                                 "confirm", "lastMonth", "activity1", "activity5"})
            hometest::expectOnScreen(name);
        tap("switchView");
        wait(0.1);
        hometest::shoot("plan_screen_pay", w, h);
        tap("switchView");
        wait(0.1);
        hometest::shoot("plan_screen_grade", w, h);

        startRun();
        wait(1.4);
        hometest::shoot("month_run", w, h);
        ASSERT_TRUE(runToMonthEnd());
        hometest::shoot("month_run_end", w, h);
        hometest::expectOnScreen("confirm");
        tap("confirm");
        frame();
        playThroughDialogue();  // the new month's lines

        tap("portrait");
        wait(0.1);
        hometest::shoot("attribute_sheet", w, h);
        for (const char* name : {"diet0", "diet1", "diet2", "diet3", "close"}) hometest::expectOnScreen(name);
        tap("diet0");
        wait(0.5);
        hometest::shoot("kitchen", w, h);
        playThroughDialogue();
    }
}

}  // namespace
