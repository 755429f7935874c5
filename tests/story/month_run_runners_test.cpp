// The runners inside the real month run: a day whose story beat pauses the run and whose
// box, once read, resumes it with one EXECUTE_EVENT; and a month's end whose confirm starts the
// next month's runner with its season banner, its lines and the lessons it opens.
#include "home/month_fixture.h"
#include "model/schedule_plan.h"
#include "plot/plot_services.h"
#include "story/runner_fixture.h"

namespace {

using namespace game;
using runnertest::entryTexts;
using runnertest::readChain;

class MonthRunRunnersTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        registerPlotServices();  // the ending check and the season banner, as start-up fills them
        happenings.listen();
    }
    void TearDown() override {
        happenings.stop();
        MonthTest::TearDown();
    }
    runnertest::Happenings happenings;
};

TEST_F(MonthRunRunnersTest, ADayWithABeatPausesTheRunAndItsBoxResumesIt) {
    homeScreen();  // year 8, month 1: the neighbour's dumplings come on day 6
    Girl::sharedGirl()->setName("小桃");
    openPlan();
    fillWorks(1, 1, 1);
    auto r = startRun();
    happenings.log.clear();
    for (int i = 0; i < 400 && !dialogueBox(); ++i) frame();
    ASSERT_TRUE(dialogueBox());
    EXPECT_EQ(r->getCurDay(), 6);
    EXPECT_FALSE(r->isTicking());
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(happenings.log, (std::vector<std::string>{"pause"}));
    auto sendMeal = entryTexts("json/data/daily.data", {"sendMeal"});
    auto shown = readChain();
    ASSERT_GE(shown.size(), sendMeal.size());
    EXPECT_TRUE(std::equal(sendMeal.begin(), sendMeal.end(), shown.begin()));
    EXPECT_EQ(happenings.log, (std::vector<std::string>{"pause", "execute"}));
    EXPECT_TRUE(r->isTicking());
    EXPECT_TRUE(r->isVisible());
    for (int i = 0; i < 100 && r->getCurDay() == 6; ++i) frame();
    EXPECT_EQ(r->getCurDay(), 7);
}

TEST_F(MonthRunRunnersTest, TheMonthsConfirmStartsTheNextMonthsRunner) {
    quietHomeScreen();  // year 8, month 3; April opens the lessons
    openPlan();
    fillWorks(1, 1, 1);
    startRun();
    ASSERT_TRUE(runToMonthEnd());
    EXPECT_TRUE(happenings.log.empty() || happenings.log.back() == "execute");
    tap("confirm");
    frame();
    auto banner = engine::findByName("SeasonLayer");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(readChain(), entryTexts("json/data/monthEvent.data", {"summer", "openCourses"}));
    for (int open : SchedulePlan::m_StudyArray) EXPECT_EQ(open, 1);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getRealMonth(), 4);
}

}  // namespace
