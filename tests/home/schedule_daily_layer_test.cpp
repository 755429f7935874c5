// The month run on a continued play's home screen: the diet scene's charge and line, one day
// per tick of the day ticker at the game speed, the pause and execute notifications (a second
// execute starts nothing), the confirm button one tick after day 30, the figures' colours, and
// the month's end: calendar, home screen, month runner, diet effects, renewals and season.
#include <map>

#include "engine/label.h"
#include "engine/testing.h"
#include "foundation/music.h"
#include "home/schedule_info_cell.h"
#include "home/month_fixture.h"
#include "model/goods/food.h"
#include "model/goods/prop.h"
#include "model/property.h"
#include "story/event.h"
#include "story/game_event.h"

namespace {

using namespace game;
using engine::Color3B;
using engine::NotificationCenter;
using engine::Ptr;

class ScheduleDailyLayerTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        quietHomeScreen();
    }
    static MainPersonInfo* household() { return MainPersonInfo::sharedMainPersonInfo(); }
    // Frames until the run's day count moves on (at most `limit`).
    static int framesToNextDay(int limit = 100) {
        const int day = run()->getCurDay();
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (run()->getCurDay() != day) return n;
        }
        return -1;
    }
    static std::pair<std::string, bool> musicNow() { return lastMusic(); }
    static std::string music(int id) { return *common::getMusicPath("music", id); }
};

TEST_F(ScheduleDailyLayerTest, AWholeMonthRunsOneDayATickAtTheGameSpeed) {
    struct Case {
        double speed;
        double interval;
    };
    const Case cases[] = {{3, 0.09}, {7.5, 0.225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        quietHomeScreen();
        OptionServices::setGameSpeed(c.speed);
        const double money = household()->getNumberMoney();
        openPlan();
        fillWorks(1, 1, 3);
        tap("confirm");
        frame();
        auto r = run();
        ASSERT_TRUE(r);
        // The diet scene: the food charged before the first day, this diet's line, the last
        // month stored, the panel hidden and waiting.
        EXPECT_EQ(household()->getNumberMoney(), money - 120);
        EXPECT_EQ(r->getMoneyLabel()->getString(), std::to_string(int(money) - 120));
        EXPECT_EQ(r->getMoneyLabel()->getColor(), Color3B(255, 255, 255));
        EXPECT_TRUE(jhtest::currentSlot()["lastMonth"].is(R"([["work",0],["work",0],["work",2]])"));
        EXPECT_EQ(musicNow(), std::make_pair(music(2), false));
        EXPECT_FALSE(r->isVisible());
        EXPECT_FALSE(r->isTicking());
        ASSERT_TRUE(dialogueBox());
        EXPECT_NE(dialogueBox()->getShownText().find("荤素搭配"), std::string::npos);
        EXPECT_FALSE(GirlLayer::getSharedGirlLayer()->isVisible());
        wait(5);
        EXPECT_EQ(r->getCurDay(), 0);

        // The line read: the days run, one a tick.
        EXPECT_EQ(playThroughDialogue(), 1);
        EXPECT_TRUE(r->isVisible());
        EXPECT_TRUE(r->isTicking());
        EXPECT_EQ(musicNow(), std::make_pair(music(0), false));
        int frames = 0;
        for (int day = 1; day <= DAY_COUNT; ++day) {
            int n = framesToNextDay();
            ASSERT_GT(n, 0);
            frames += n;
            EXPECT_EQ(r->getSchedulePlanTextArray().size(), size_t(day));
            ASSERT_TRUE(DayPlanRecord::current);
            EXPECT_EQ(DayPlanRecord::current->everyDayPlanScheduleArray.size(), size_t(day));
            EXPECT_EQ(DayPlanRecord::current, r->getDayPlanRecord());
            EXPECT_EQ(DayPlanRecord::current->planOfDay(day), r->getScheduleEveryDayPlanArray().back());
            EXPECT_EQ(r->getMoneyLabel()->getColor(), ScheduleDailyLayer::moneyColor(household()->getNumberMoney()));
        }
        EXPECT_NEAR(frames / 60.0, DAY_COUNT * c.interval, 1.5 / 60);
        EXPECT_TRUE(DayPlanRecord::current->planOfDay(11)->getID() == 0);
        EXPECT_TRUE(DayPlanRecord::current->planOfDay(30)->getID() == 2);
        // Day 30 done: the confirm button one tick later.
        EXPECT_FALSE(r->isFinished());
        int n = 0;
        while (!r->isFinished() && n < 100) {
            frame();
            ++n;
        }
        EXPECT_NEAR(n / 60.0, c.interval, 1.5 / 60);
        EXPECT_FALSE(r->isTicking());
        EXPECT_TRUE(engine::findShowing("confirm"));
        tap("confirm");
        frame();
        EXPECT_FALSE(run());
        EXPECT_EQ(household()->getRealMonth(), 4);
        // The month runner's lines of April, then the home screen.
        playThroughDialogue();
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_TRUE(status()->isVisible());
    }
}

// The day list keeps its rows: a day that stays in view after the next one comes in is the
// same row, its texts not set again; every row in view shows its own day's texts, also one
// taken back from a day that scrolled away.
TEST_F(ScheduleDailyLayerTest, ADayStillInViewKeepsItsRowAndEveryRowShowsItsOwnDay) {
    quietHomeScreen();
    OptionServices::setGameSpeed(3);
    openPlan();
    fillWorks(1, 1, 3);
    tap("confirm");
    frame();
    ASSERT_TRUE(run());
    playThroughDialogue();
    auto r = run();
    struct Shown {
        Ptr<ScheduleInfoCell> cell;
        uint64_t renders;
    };
    auto rowsInView = [&] {
        std::map<const SchedulePlanText*, Shown> rows;
        for (const auto& n : engine::findAllByClass(r, "ScheduleInfoCell")) {
            auto cell = std::dynamic_pointer_cast<ScheduleInfoCell>(n);
            const auto& day = cell->getRow();
            const std::pair<const char*, std::string> texts[] = {{"date", day->getMonthDayStr()},
                                                                 {"weekday", day->getWeekdayStr()},
                                                                 {"nameStatus", day->getNameStatusStr()},
                                                                 {"result", day->getResultStr()},
                                                                 {"upgrade", day->getUpgrade()},
                                                                 {"effect", day->getAddInfoStr()}};
            uint64_t renders = 0;
            for (const auto& [name, text] : texts) {
                auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(cell, name));
                if (!label) {
                    EXPECT_TRUE(text.empty()) << name;  // made when it first has something to say
                    continue;
                }
                EXPECT_EQ(label->isVisible() ? label->getString() : std::string(), text) << name;
                renders += label->getRenderCount();
            }
            rows[day.get()] = {cell, renders};
        }
        return rows;
    };
    auto before = rowsInView();
    int kept = 0;
    for (int day = 1; day <= 12; ++day) {
        ASSERT_GT(framesToNextDay(), 0);
        auto now = rowsInView();
        EXPECT_FALSE(now.empty());
        for (const auto& [row, shown] : now) {
            auto was = before.find(row);
            if (was == before.end()) continue;
            ++kept;
            EXPECT_EQ(shown.cell, was->second.cell) << "day " << day;
            EXPECT_EQ(shown.renders, was->second.renders) << "day " << day;
        }
        before = std::move(now);
    }
    EXPECT_GT(kept, 12);
}

TEST_F(ScheduleDailyLayerTest, APauseStopsTheTickerAndAnExecuteRestartsItAtTheSpeedThenSet) {
    openPlan();
    fillWorks(1, 1, 1);
    auto r = startRun();
    for (int i = 0; i < 3; ++i) framesToNextDay();
    NotificationCenter::shared().post(PAUSE_EVENT);
    EXPECT_FALSE(r->isVisible());
    EXPECT_FALSE(r->isTicking());
    EXPECT_EQ(musicNow(), std::make_pair(music(2), false));
    wait(3);
    EXPECT_EQ(r->getCurDay(), 3);

    OptionServices::setGameSpeed(12);
    NotificationCenter::shared().post(EXECUTE_EVENT);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(musicNow(), std::make_pair(music(0), false));
    EXPECT_NEAR(framesToNextDay() / 60.0, 0.36, 1.5 / 60);
    // A second execute while the days run starts nothing: the same one ticker at its speed.
    OptionServices::setGameSpeed(3);
    engine::AudioEngine::shared().clearCalls();
    NotificationCenter::shared().post(EXECUTE_EVENT);
    EXPECT_TRUE(engine::AudioEngine::shared().calls().empty());
    EXPECT_NEAR(framesToNextDay() / 60.0, 0.36, 1.5 / 60);
    EXPECT_NEAR(framesToNextDay() / 60.0, 0.36, 1.5 / 60);

    // A pause posted as day 30 ends: the confirm button comes one tick after the execute.
    while (r->getCurDay() < DAY_COUNT) frame();
    NotificationCenter::shared().post(PAUSE_EVENT);
    wait(2);
    EXPECT_FALSE(r->isFinished());
    NotificationCenter::shared().post(EXECUTE_EVENT);
    int n = 0;
    while (!r->isFinished() && n < 100) {
        frame();
        ++n;
    }
    EXPECT_NEAR(n / 60.0, 0.09, 1.5 / 60);
    // The finished month ignores a stray execute, beyond showing its panel.
    NotificationCenter::shared().post(PAUSE_EVENT);
    NotificationCenter::shared().post(EXECUTE_EVENT);
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(r->isTicking());
    EXPECT_EQ(engine::findAllByName(r, "confirm").size(), 1u);
}

TEST_F(ScheduleDailyLayerTest, TheFiguresAreColouredByTheirValues) {
    struct Case {
        double value;
        Color3B money;
        Color3B fatigue;
    };
    const Color3B red{255, 0, 0}, orange{255, 97, 0}, green{0, 255, 0};
    const Case cases[] = {
        {-1, red, green}, {0, red, green},  {1, orange, green}, {69, orange, green},  {70, orange, orange},
        {129, orange, orange}, {130, orange, red}, {1000, orange, red}, {1001, green, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ScheduleDailyLayer::moneyColor(c.value), c.money);
        EXPECT_EQ(ScheduleDailyLayer::fatigueColor(c.value), c.fatigue);
    }
    // On the panel after a day: both figures as the household stands.
    household()->setInitFatigue(128);
    openPlan();
    fillWorks(1, 1, 1);
    auto r = startRun();
    EXPECT_EQ(r->getFatigueLabel()->getColor(), Color3B(255, 255, 255));
    framesToNextDay();
    EXPECT_EQ(r->getFatigueLabel()->getString(), std::to_string(int(household()->getNumberFatigue())));
    EXPECT_EQ(r->getFatigueLabel()->getColor(), ScheduleDailyLayer::fatigueColor(household()->getNumberFatigue()));
    EXPECT_EQ(r->getMoneyLabel()->getColor(), green);
}

TEST_F(ScheduleDailyLayerTest, AnIllDayCountsTowardsTheEnding) {
    household()->setIsHealing(false);
    household()->setGirlIll();
    auto count = GameEvent::getEventByEventName(Girl_Ill_Count);
    ASSERT_TRUE(count);
    count->setEventStatus(118);
    openPlan();
    fillWorks(1, 1, 1);
    startRun();
    for (int i = 0; i < 3; ++i) framesToNextDay();
    EXPECT_EQ(count->getEventStatus(), 121);
}

TEST_F(ScheduleDailyLayerTest, TheMonthsConfirmBringsTheNewMonthHome) {
    // December of year 9, with a month runner that opens its own dialogue.
    household()->setYear(9);
    household()->setMonth(12);
    std::vector<std::pair<int, int>> runs;
    int physicalpowerAtRunner = -1;
    HomeScreenLinks::runMonthEvent = [&] {
        runs.emplace_back(household()->getNumberYear(), household()->getRealMonth());
        auto box = DialogBoxLayer::create_A(Dialog::create("json/data/daily.data", "monthDiet")->getDialogs_A(), {WIDTH / 2, 0});
        engine::Director::shared().getRunningScene()->addChild(box, DialogBoxZ);
        physicalpowerAtRunner = Property::sharedProperty()->getPhysicalpower();
    };
    Food::foodIsChange = false;
    Prop::m_GroceriesIsChange = false;
    GameMainBackgroundLayer::sharedGameMainBackgroundLayer()->setSeasonByMonth(12);
    openPlan();
    fillWorks(1, 1, 1);
    auto r = startRun();
    ASSERT_TRUE(runToMonthEnd());
    const int physicalpower = Property::sharedProperty()->getPhysicalpower();
    const int weight = household()->getNumberWeight();
    GirlLayer::getSharedGirlLayer()->setZOrder(6);
    tap("confirm");
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{10, 1}}));
    EXPECT_EQ(lastMusic(), std::make_pair(music(8), true));
    // The diet's effects came after the runner was asked, before its dialogue was read.
    EXPECT_EQ(physicalpowerAtRunner, physicalpower);
    EXPECT_EQ(Property::sharedProperty()->getPhysicalpower(), physicalpower + 3);
    EXPECT_EQ(household()->getNumberWeight(), weight + 1);
    EXPECT_TRUE(dialogueBox());
    EXPECT_TRUE(Food::foodIsChange);
    EXPECT_TRUE(Prop::m_GroceriesIsChange);
    EXPECT_EQ(GameMainBackgroundLayer::getSharedGameMainBackgroundLayer()->getCurrentSeason(),
              GameMainBackgroundLayer::Season::Spring);
    auto girl = GirlLayer::getSharedGirlLayer();
    EXPECT_EQ(girl->getZOrder(), 1);
    frame();
    EXPECT_FALSE(run());
    // Its observers went with it.
    EXPECT_EQ(NotificationCenter::shared().observerCount(EXECUTE_EVENT), 0u);
    EXPECT_EQ(NotificationCenter::shared().observerCount(PAUSE_EVENT), 0u);
}

}  // namespace
