// Shared set-up of the month's tests: a continued play's home screen with the plan screen, the
// attribute sheet and the day runner's stand-ins as the program registers them, and the steps a
// player takes through a month: open the plan, fill it, confirm, read the diet line, let the
// days run and confirm the month.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>
#include <string>

#include "engine/label.h"
#include "engine/notifications.h"
#include "engine/user_defaults.h"
#include "foundation/option_services.h"
#include "home/first_time_guides.h"
#include "home/home_fixture.h"
#include "home/kitchen_layer.h"
#include "home/property_layer.h"
#include "home/schedule_daily_layer.h"
#include "home/schedule_layer.h"
#include "home/schedule_plan_layer.h"
#include "story/dialog_box_layer.h"

namespace monthtest {

class MonthTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The plan screen and the attribute sheet as start-up registers them (the home
        // fixture empties every link).
        game::registerHomeServices();
        engine::UserDefault::shared().setBoolForKey(game::SchduleGuideLayer::UserDefaultKey, false);
        engine::UserDefault::shared().setBoolForKey(game::PropsGuid::UserDefaultKey, false);
        engine::NotificationCenter::shared().clear();
        game::DayPlanRecord::current = nullptr;
    }
    void TearDown() override {
        HomeTest::TearDown();
        engine::NotificationCenter::shared().clear();
        game::DayPlanRecord::current = nullptr;
    }

    template <class T>
    static engine::Ptr<T> find(const std::string& name) {
        return std::dynamic_pointer_cast<T>(engine::findByName(name));
    }
    static engine::Ptr<game::ScheduleLayer> planScreen() { return find<game::ScheduleLayer>("ScheduleLayer"); }
    static engine::Ptr<game::SchedulePlanLayer> chooser() { return find<game::SchedulePlanLayer>("SchedulePlanLayer"); }
    static engine::Ptr<game::ScheduleDailyLayer> run() { return find<game::ScheduleDailyLayer>("ScheduleDailyLayer"); }
    static engine::Ptr<game::DialogBoxLayer> dialogueBox() {
        auto all = engine::findAllByClass(engine::Director::shared().getRunningScene(), "DialogBoxLayer");
        return all.empty() ? nullptr : std::static_pointer_cast<game::DialogBoxLayer>(all.back());
    }
    // Taps through every line of the dialogue on the scene, each once it is typed out.
    static int playThroughDialogue() {
        int lines = 0;
        for (int guard = 0; guard < 50; ++guard) {
            auto box = dialogueBox();
            if (!box) break;
            for (int t = 0; t < 400 && !box->isTextComplete(); ++t) wait(0.05);
            auto strip = engine::findByName(box, "tapStrip");
            EXPECT_TRUE(strip);
            if (!strip) break;
            engine::tapNode(strip);
            ++lines;
            frame();
        }
        return lines;
    }
    // The texts on the tip bars now on the running scene, oldest first.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const auto& bar : engine::findAllByName(engine::Director::shared().getRunningScene(),
                                                     game::OptionServices::TooltipName))
            for (const auto& c : bar->getChildren())
                if (auto label = std::dynamic_pointer_cast<engine::Label>(c)) out.push_back(label->getString());
        return out;
    }
    // The texts of the schedule strings.
    static const nlohmann::json& strings() { return *game::DataRegistry::SchedulestringsTxt; }
    static std::string stringAt(const char* key, size_t i);
    // The schedule strings' entry of that key.
    static jhtest::Spot stringsOf(const char* key) { return jhtest::Spot(strings())[key]; }

    // The home screen's plan screen, opened by its button.
    engine::Ptr<game::ScheduleLayer> openPlan() {
        tap("schedule");
        frame();
        return planScreen();
    }
    // The plan filled with the activities of the chooser's buttons k1, k2, k3 of the work tab.
    void fillWorks(int k1, int k2, int k3) {
        for (int k : {k1, k2, k3}) tap("activity" + std::to_string(k));
    }
    // Confirms the plan and reads the diet line; the run is then ticking.
    engine::Ptr<game::ScheduleDailyLayer> startRun() {
        tap("confirm");
        frame();
        auto r = run();
        EXPECT_TRUE(r);
        EXPECT_EQ(playThroughDialogue(), 1);
        return r;
    }
    // Lets the days run until the confirm button shows (at most `limit` seconds), reading
    // whatever the days bring up on the way.
    static bool runToMonthEnd(double limit = 60) {
        for (double t = 0; t < limit; t += 0.05) {
            if (auto r = run(); r && r->isFinished()) return true;
            if (dialogueBox()) playThroughDialogue();
            wait(0.05);
        }
        return false;
    }
    // A continued play standing at year 8, month 3: a month whose days bring no remark, story
    // beat or scene, so that its run ticks without a pause.
    engine::Ptr<game::GameMainScene> quietHomeScreen();
};

}  // namespace monthtest
