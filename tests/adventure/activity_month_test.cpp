// The rest and the travel holiday inside a planned month played by the real month run, with a
// stand-in for the day runner's start of a ten-day block: each opens at drawing order 3 on day
// 1, 11 or 21, the run stands still and hidden while it plays, it resumes the run exactly once
// on every road, and the month runs on to its end.
#include "activity_fixture.h"
#include "engine/random.h"

namespace {

using namespace game;
using advtest::ActivityTest;
using engine::Random;

class ActivityMonthTest : public ActivityTest {
protected:
    // One ten-day part: the activity (0 rest, 1 travel), what the test does just before the
    // runner opens it, and the answer it gives when a question comes (none when none should).
    struct Part {
        int otherId;
        std::function<void()> prepare;
        const char* answer;
    };
    // Reads the boxes up to a question or the last one, letting no day pass after it.
    void readWithoutWaiting() {
        for (int i = 0; i < 60 && topBox() && !choiceUp(); ++i) read();
    }
    static void seedRequest(bool comes) {
        seedWhere([comes] { return (Random::upTo(RestLayer::RequestOneIn) == RestLayer::RequestOneIn) == comes; });
    }
    static void seedTrip(bool comes) {
        seedWhere([comes] { return (Random::range(0, 9) != 0) == comes; });
    }
};

TEST_F(ActivityMonthTest, EachActivityOpensOnItsPartsFirstDayAndTheMonthRunsOnToItsEnd) {
    struct Month {
        const char* what;
        int year, month;
        std::vector<Part> parts;
    };
    const Month months[] = {
        {"a request given, a trip answered, a rest without a request", 9, 5,
         {{0, [] { seedRequest(true); }, "pay"}, {1, [] { seedTrip(true); }, "choice2"}, {0, [] { seedRequest(false); }, nullptr}}},
        {"a missed trip, the trip on the next travel, an ill girl's rest", 11, 10,
         {{1, [] { seedTrip(false); }, nullptr},
          {1, [] { seedTrip(true); }, "choice1"},
          {0, [] { MainPersonInfo::sharedMainPersonInfo()->setGirlIll(); }, nullptr}}},
        {"year 14's sightseeing, a refused request, no money", 14, 1,
         {{1, [] {}, nullptr}, {0, [] { seedRequest(true); }, "notPay"},
          {0, [] { setMoneyTo(0); }, nullptr}}},
    };
    for (const Month& month : months) {
        SCOPED_TRACE(month.what);
        newPlayOnAFreshStage();
        setCalendar(month.year, month.month);
        std::vector<SchedulePlan::Ptr> plans;
        for (const Part& p : month.parts) plans.push_back(SchedulePlan::getOtherSchedulePlanById(p.otherId));
        auto m = startMonth(plans);
        ASSERT_TRUE(m.run);

        for (size_t k = 0; k < month.parts.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "part " << k + 1);
            const Part& part = month.parts[k];
            const int pauses = ticker.pauses, executes = ticker.executes;
            ASSERT_TRUE(runToNextActivity(m, [&part](int) { part.prepare(); }));
            EXPECT_EQ(m.openedOn.back(), int(k) * 10 + 1);
            // The run stands still behind the activity.
            EXPECT_EQ(ticker.pauses, pauses + 1);
            EXPECT_FALSE(m.run->isTicking());
            EXPECT_FALSE(m.run->isVisible());
            auto activity = engine::findByName(scene, part.otherId == 0 ? "RestLayer" : "TravelHolidayLayer");
            ASSERT_TRUE(activity);
            EXPECT_EQ(activity->getZOrder(), 3);
            wait(2);
            EXPECT_EQ(m.run->getCurDay(), int(k) * 10 + 1);

            readWithoutWaiting();
            EXPECT_EQ(choiceUp(), part.answer != nullptr);
            if (part.answer) {
                tapNamed(part.answer);
                readWithoutWaiting();
            }
            // Closed: gone, and the run resumed once.
            EXPECT_FALSE(activityOnScene());
            EXPECT_FALSE(topBox());
            EXPECT_EQ(ticker.executes, executes + 1);
            EXPECT_TRUE(m.run->isTicking());
            EXPECT_TRUE(m.run->isVisible());
        }
        EXPECT_FALSE(runToNextActivity(m));
        EXPECT_TRUE(m.run->isFinished());
        EXPECT_EQ(m.run->getCurDay(), DAY_COUNT);
        EXPECT_EQ(m.openedOn, (std::vector<int>{1, 11, 21}));
        EXPECT_EQ(DayPlanRecord::current->everyDayPlanScheduleArray.size(), size_t(DAY_COUNT));
        m.run->removeFromParent();
    }
}

}  // namespace
