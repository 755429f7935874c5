// Shared set-up of the rest's and the travel holiday's tests: the adventure's play, the
// activity opened as the day runner opens it (added to the running scene at drawing order 3),
// the lines of an entry as the box shows them, the choice's buttons, and a planned month played
// by the real month run with a stand-in for the day runner's start of a ten-day block.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adventure/rest_layer.h"
#include "adventure/travel_holiday_layer.h"
#include "adventure_fixture.h"
#include "engine/label.h"
#include "home/schedule_daily_layer.h"
#include "model/schedule_plan.h"
#include "story/dialog_tables.h"

namespace advtest {

class ActivityTest : public AdventureTest {
protected:
    static constexpr int RunnerOrder = 3;

    // The activity the day runner opens for a plan part, as its link makes it.
    static Ptr<engine::Node> makeActivity(int otherId) {
        if (otherId == 0) return game::RestLayer::create();
        if (otherId == 1) return game::TravelHolidayLayer::create();
        return nullptr;
    }
    // Opens it as the runner does: made (it pauses the month and puts its dialogue up), then
    // added at order 3.
    template <class Layer>
    Ptr<Layer> open() {
        auto layer = std::dynamic_pointer_cast<Layer>(makeActivity(std::is_same_v<Layer, game::RestLayer> ? 0 : 1));
        if (layer) scene->addChild(layer, RunnerOrder);
        return layer;
    }
    // A new play on an empty stage, the month's notifications counted from 0.
    void newPlayOnAFreshStage() {
        dropPlayAndStartAgain();
        freshStage();
        ticker.pauses = ticker.executes = 0;
        ticker.running = true;
    }
    bool activityOnScene() const {
        return engine::findByName(scene, "RestLayer") || engine::findByName(scene, "TravelHolidayLayer");
    }

    // The lines of an entry as the box shows them, the girl's name in place.
    static std::string onScreen(std::string talk) {
        talk = game::withLineBreaks(talk);
        const std::string mark = "girlName", name = game::Girl::sharedGirl()->getName();
        for (size_t at = talk.find(mark); at != std::string::npos; at = talk.find(mark, at + name.size()))
            talk.replace(at, mark.size(), name);
        return talk;
    }
    static std::vector<std::string> linesOf(const char* file, const std::string& key) {
        std::vector<std::string> v;
        if (const game::Json* entry = game::DialogTables::entry(file, key))
            for (const auto& row : *entry) v.push_back(onScreen(row["talk"].get<std::string>()));
        return v;
    }
    static std::vector<std::string> dailyLines(const std::string& key) { return linesOf(game::DailyDataFile, key); }
    static std::vector<std::string> travelLines(const std::string& key) {
        return linesOf(game::TravelHoliday::FileName, key);
    }
    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // The labels of the choice's buttons, top to bottom, with their node names.
    std::vector<std::pair<std::string, std::string>> choiceButtons() const {
        std::vector<std::pair<std::string, std::string>> v;
        auto overlay = engine::findByName(scene, "ChoiceOverlay");
        auto menu = overlay ? engine::findByName(overlay, "choiceMenu") : nullptr;
        if (!menu) return v;
        auto items = menu->getChildren();
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a->getPosition().y > b->getPosition().y; });
        for (const auto& item : items) {
            auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(item, "choiceLabel"));
            v.push_back({item->getName(), label ? label->getString() : ""});
        }
        return v;
    }
    // Taps the question's box where a player would; the choice over it takes the touch.
    void tapTheQuestion() {
        auto box = topBox();
        ASSERT_TRUE(box);
        shownText();
        engine::tapNode(engine::findByName(box, "tapStrip"));
        wait(1);
    }

    // Where a month's run stands.
    struct MonthRun {
        Ptr<game::ScheduleDailyLayer> run;
        std::vector<int> openedOn;  // the days on which an activity opened
        int lastDay = 0;
    };
    // Plans the three parts and starts the real month run: the diet line read, the days
    // ticking.
    MonthRun startMonth(const std::vector<game::SchedulePlan::Ptr>& parts) {
        MonthRun m;
        m.run = game::ScheduleDailyLayer::create({{"1", parts.at(0)}, {"2", parts.at(1)}, {"3", parts.at(2)}});
        EXPECT_TRUE(m.run);
        if (!m.run) return m;
        scene->addChild(m.run, RunnerOrder);
        // The diet line, read without letting any day pass.
        EXPECT_FALSE(read().empty());
        EXPECT_FALSE(topBox());
        EXPECT_TRUE(m.run->isTicking());
        EXPECT_EQ(m.run->getCurDay(), 0);
        return m;
    }
    // Lets the days run, frame by frame, standing in for the day runner's share: on day 1, 11
    // or 21 a part that holds rest or the travel holiday opens it and the day counts as handled.
    // Returns when an activity has opened or the month is done (false then). beforeOpening
    // runs just before the activity is made (a test seeds the generator there).
    bool runToNextActivity(MonthRun& m, const std::function<void(int day)>& beforeOpening = {}) {
        for (int guard = 0; guard < 20000 && !m.run->isFinished(); ++guard) {
            frame();
            const int day = m.run->getCurDay();
            if (day == m.lastDay) continue;
            m.lastDay = day;
            if (day != 1 && day != 11 && day != 21) continue;
            auto plan = game::DayPlanRecord::current ? game::DayPlanRecord::current->planOfDay(day) : nullptr;
            if (!plan || plan->getPlanType() != "other") continue;
            if (beforeOpening) beforeOpening(day);
            if (auto activity = makeActivity(plan->getID())) {
                scene->addChild(activity, RunnerOrder);
                m.openedOn.push_back(day);
                return true;
            }
        }
        return false;
    }
};

}  // namespace advtest
