// The rest and the travel holiday inside a planned month: the plan screen's "other" tab, the
// real month run and the real day runner, with the links as start-up fills them. Each activity
// opens at drawing order 3 on the first day of its part, the run stands still and hidden while
// it plays, it resumes the run exactly once on every road, and the month runs on to its end.
#include "adventure/adventure_services.h"
#include "adventure/rest_layer.h"
#include "adventure/travel_holiday_layer.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "home/month_fixture.h"
#include "story/story_links.h"

namespace {

using namespace game;
using engine::Random;

class ActivityMonthTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        registerAdventureServices();
    }
    void TearDown() override {
        engine::NotificationCenter::shared().removeAllObservers(this);
        StoryLinks::createRestLayer = nullptr;
        StoryLinks::createTravelHolidayLayer = nullptr;
        StoryLinks::openAdventure = nullptr;
        MonthTest::TearDown();
    }

    // A continued play in year 8, month 3, a month whose days bring nothing of their own, with
    // all three other activities open; the month's notifications counted from here.
    void quietPlayWithEveryActivity() {
        hometest::dropPlay();
        writeSlotSave([](jhtest::Spot record) {
            record["mainData"]["month"] = 3;
            record["other"].setJson("[1, 1, 1]");
        });
        continuePlay();
        pauses = executes = 0;
        engine::NotificationCenter::shared().addObserver(this, PAUSE_EVENT, [this] { ++pauses; });
        engine::NotificationCenter::shared().addObserver(this, EXECUTE_EVENT, [this] { ++executes; });
    }
    // The plan: the other tab's buttons 1 (rest) and 2 (travel) in the three slots.
    void planOthers(const std::vector<int>& otherIds) {
        openPlan();
        tap("others");
        for (int id : otherIds) tap("activity" + std::to_string(id + 1));
    }
    static engine::Ptr<engine::Node> activity() {
        auto scene = engine::Director::shared().getRunningScene();
        auto rest = engine::findByName(scene, "RestLayer");
        return rest ? rest : engine::findByName(scene, "TravelHolidayLayer");
    }
    // Frames until an activity is up or the month is done, reading what the days bring up on
    // the way; true when one is up.
    static bool runToNextActivity() {
        for (int i = 0; i < 5000 && !activity(); ++i) {
            if (run()->isFinished()) return false;
            if (dialogueBox()) readOne();
            frame();
        }
        return activity() != nullptr;
    }
    static void readOne() {
        auto box = dialogueBox();
        for (int t = 0; t < 400 && !box->isTextComplete(); ++t) frame();
        engine::tapNode(engine::findByName(box, "tapStrip"));
        frame();
    }
    // Reads the boxes up to a question or the last one, letting no day pass after it.
    static void readWithoutWaiting() {
        for (int guard = 0; guard < 60 && dialogueBox() && !engine::findByName("ChoiceOverlay"); ++guard) readOne();
    }
    // Seeds the generator with the first seed from which the draw comes out as wanted.
    static void seedWhere(const std::function<bool()>& draw) {
        for (uint32_t s = 1; s < 10000; ++s) {
            Random::seed(s);
            if (draw()) {
                Random::seed(s);
                return;
            }
        }
        FAIL() << "no seed gives that draw";
    }
    static void seedRequest(bool comes) {
        seedWhere([comes] { return (Random::upTo(RestLayer::RequestOneIn) == RestLayer::RequestOneIn) == comes; });
    }
    static void seedTrip(bool comes) {
        seedWhere([comes] { return (Random::range(0, 9) != 0) == comes; });
    }
    int pauses = 0, executes = 0;
};

TEST_F(ActivityMonthTest, EachActivityOpensOnItsPartsFirstDayAndTheMonthRunsOnToItsEnd) {
    // One ten-day part: the activity (0 rest, 1 travel), what comes just before the runner
    // opens it, and the answer given when a question comes (none when none should).
    struct Part {
        int otherId;
        std::function<void()> prepare;
        const char* answer;
    };
    struct Month {
        const char* what;
        std::vector<Part> parts;
    };
    const Month months[] = {
        {"a request given, a trip answered, a rest without a request",
         {{0, [] { seedRequest(true); }, "pay"}, {1, [] { seedTrip(true); }, "choice2"}, {0, [] { seedRequest(false); }, nullptr}}},
        {"a missed trip, the trip on the next travel, a sightseeing trip once it has played",
         {{1, [] { seedTrip(false); }, nullptr}, {1, [] { seedTrip(true); }, "choice1"}, {1, [] {}, nullptr}}},
        {"a refused request, a rest without money, an ill girl's rest",
         {{0, [] { seedRequest(true); }, "notPay"},
          {0, [] { MainPersonInfo::sharedMainPersonInfo()->setMoney(-MainPersonInfo::sharedMainPersonInfo()->getNumberMoney()); }, nullptr},
          {0, [] { MainPersonInfo::sharedMainPersonInfo()->setGirlIll(); }, nullptr}}},
    };
    for (const Month& month : months) {
        SCOPED_TRACE(month.what);
        quietPlayWithEveryActivity();
        std::vector<int> ids;
        for (const Part& p : month.parts) ids.push_back(p.otherId);
        planOthers(ids);
        auto r = startRun();
        ASSERT_TRUE(r);
        // The runner opens the activity through the link start-up filled; the test only seeds
        // the generator just before, and counts the month's notifications from there.
        const Part* next = nullptr;
        int pausesBefore = 0, executesBefore = 0;
        auto opening = [&](const StoryLinks::MonthScreen& link) {
            return [&, link] {
                next->prepare();
                pausesBefore = pauses;
                executesBefore = executes;
                return link();
            };
        };
        StoryLinks::createRestLayer = opening(StoryLinks::createRestLayer);
        StoryLinks::createTravelHolidayLayer = opening(StoryLinks::createTravelHolidayLayer);

        for (size_t k = 0; k < month.parts.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "part " << k + 1);
            next = &month.parts[k];
            ASSERT_TRUE(runToNextActivity());
            EXPECT_EQ(r->getCurDay(), int(k) * 10 + 1);
            EXPECT_STREQ(activity()->className(), next->otherId == 0 ? "RestLayer" : "TravelHolidayLayer");
            EXPECT_EQ(activity()->getZOrder(), 3);
            // The run stands still behind it.
            EXPECT_EQ(pauses, pausesBefore + 1);
            EXPECT_FALSE(r->isTicking());
            EXPECT_FALSE(r->isVisible());
            wait(2);
            EXPECT_EQ(r->getCurDay(), int(k) * 10 + 1);

            readWithoutWaiting();
            const bool asked = engine::findByName("ChoiceOverlay") != nullptr;
            EXPECT_EQ(asked, next->answer != nullptr);
            if (asked && next->answer) {
                tap(next->answer);
                frame();
                readWithoutWaiting();
            }
            // Gone, and the run resumed once.
            EXPECT_FALSE(activity());
            EXPECT_FALSE(dialogueBox());
            EXPECT_EQ(executes, executesBefore + 1);
            EXPECT_TRUE(r->isTicking());
            EXPECT_TRUE(r->isVisible());
        }
        ASSERT_TRUE(runToMonthEnd());
        EXPECT_FALSE(activity());
        EXPECT_EQ(r->getCurDay(), DAY_COUNT);
        // Every pause of the month answered by one resume, besides the diet scene's start.
        EXPECT_EQ(executes, pauses + 1);
        for (int day : {1, 11, 21}) EXPECT_EQ(DayPlanRecord::current->planOfDay(day)->getPlanType(), "other");
        // The links as start-up fills them, before the wrappers' locals go.
        registerAdventureServices();
    }
}

}  // namespace
