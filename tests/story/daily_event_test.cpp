// The day runner, with scene doubles that keep the links' contract: a full day plays the
// father's birthday, the girl's birthday, a chain scene, the day's lines and a festival in that
// order and ends with one EXECUTE_EVENT (the festival's); a quiet day posts nothing; the
// festival flags; the blocks of days 1, 11 and 21 and the dragon-boat flag; what an empty link
// does; a father's birthday that meets a girl's birthday already played; and no call-back
// reaching a runner whose day is over.
#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "adventure/adventure_services.h"
#include "model/father.h"
#include "model/play_fixture.h"
#include "story/daily_event.h"
#include "story/event.h"
#include "story/runner_fixture.h"
#include "support/game_screen.h"

namespace {

using namespace game;
using runnertest::box;
using runnertest::entryTexts;
using runnertest::readChain;

constexpr const char* kDaily = "json/data/daily.data";

class DailyEventTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        scene = runnertest::emptyStage();
        happenings.listen();
        doubles.happenings = &happenings;
        runnertest::clearSceneLinks();
        doubles.fillAll(DailyEvent::launchSceneNames());
        DayPlanRecord::current = std::make_shared<DayPlanRecord>();
        // Birthdays out of the way unless a test moves them.
        setBirthdays({12, 28}, {12, 27});
        Girl::sharedGirl()->setName("小桃");
        setAttribute("affine", 0);
        engine::logrec::clear();
    }
    void TearDown() override {
        happenings.stop();
        runnertest::clearSceneLinks();
        DayPlanRecord::current = nullptr;
        jhtest::resetStage();
        PlayTest::TearDown();
    }
    struct MonthDay {
        int month, day;
    };
    static void setBirthdays(MonthDay father, MonthDay girl) {
        Father::sharedFather()->setMonth(father.month);
        Father::sharedFather()->setDay(father.day);
        Girl::sharedGirl()->setMonth(girl.month);
        Girl::sharedGirl()->setDay(girl.day);
    }
    static void setCalendar(int year, int month) {
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    // The month's days so far, each with the activity given (the day's number is its place).
    static void planDays(int days, const SchedulePlan::Ptr& plan) {
        auto& applied = DayPlanRecord::current->everyDayPlanScheduleArray;
        applied.clear();
        for (int d = 1; d <= days; ++d) applied.push_back(plan);
    }
    static int flag(const char* name) { return GameEvent::getEventByEventName(name)->getEventStatus(); }

    engine::Ptr<engine::Scene> scene;
    runnertest::Happenings happenings;
    runnertest::SceneDoubles doubles;
};

TEST_F(DailyEventTest, AFullDayPlaysItsStepsInOrderAndTheFestivalResumesTheMonth) {
    // Year 9, the Mid-Autumn day: both birthdays, the undated steward's dish and a remark.
    setCalendar(9, 8);
    setBirthdays({8, 15}, {8, 15});
    setAttribute("affine", 121);
    setStateKey("pengren", 16);
    MainPersonInfo::sharedMainPersonInfo()->setMoney(12001 - MainPersonInfo::sharedMainPersonInfo()->getNumberMoney());
    planDays(15, SchedulePlan::getOtherSchedulePlanById(0));

    DailyEvent::executeEvent(9, 8, 15);
    EXPECT_EQ(flag(First_Father_Birthday_2), 1);
    EXPECT_EQ(readChain(), entryTexts(kDaily, {"fatherBirthday2"}));
    // The girl's birthday controller is kept by the runner, not added to the scene.
    auto birthday = doubles.lastHandingBack();
    ASSERT_TRUE(birthday);
    EXPECT_EQ(birthday->name, "GirlBirthdayLayer");
    EXPECT_FALSE(birthday->getParent());
    EXPECT_EQ(flag(First_Girl_Birthday_2), 1);
    birthday->end();

    auto dish = doubles.lastHandingBack();
    ASSERT_EQ(dish->name, "StewardFoodLayer");
    EXPECT_EQ(dish->getParent(), scene.get());
    EXPECT_EQ(dish->getZOrder(), 3);
    EXPECT_EQ(flag(First_Steward_Food_2), 1);
    EXPECT_FALSE(box());
    dish->end();

    // The day's box opens only after the scene ended; the remark comes first in it.
    auto lines = readChain();
    auto remark = entryTexts(kDaily, {"specialYQL"});
    ASSERT_GE(lines.size(), remark.size());
    EXPECT_TRUE(std::equal(remark.begin(), remark.end(), lines.begin()));

    auto quiz = doubles.lastScreen();
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->name, "QuestionLayer");
    EXPECT_EQ(quiz->getZOrder(), 3);
    EXPECT_EQ(flag(First_Mid_Autumn_2), 2);
    EXPECT_EQ(happenings.count("execute"), 0) << "the quiz has the month now";
    EXPECT_FALSE(DailyEvent::getRunningDailyEvent());
    quiz->end();

    const std::vector<std::string> expected = {"pause", "pause", "open GirlBirthdayLayer", "open StewardFoodLayer",
                                               "pause", "pause", "open QuestionLayer", "pause", "execute"};
    EXPECT_EQ(happenings.log, expected);
}

TEST_F(DailyEventTest, AQuietDayPostsNothingAndKeepsNoRunner) {
    setCalendar(8, 3);
    planDays(17, SchedulePlan::getSchedulePlanArrayByType("work").front());
    DailyEvent::executeEvent(8, 3, 17);
    EXPECT_TRUE(happenings.log.empty());
    EXPECT_FALSE(box());
    EXPECT_FALSE(DailyEvent::getRunningDailyEvent());
}

TEST_F(DailyEventTest, AFestivalFlagBecomesItsYearsNumberAndOpensOnlyFromZero) {
    struct Case {
        int year, month, day;
        const char* flag;
        int before;
        const char* opens;  // nullptr: nothing
        int order;
    };
    const Case cases[] = {
        {8, 8, 15, First_Mid_Autumn_1, 0, "QuestionLayer", 3},
        {11, 9, 9, First_Chong_Yang_4, 0, "CompetitionLayer", DialogBoxZ},
        {13, 12, 30, First_NewYear_6, 0, "NewYearLayer", 3},
        // Already played (a reloaded save of that day): nothing opens, the flag is still k.
        {10, 9, 9, First_Chong_Yang_3, 1, nullptr, 0},
        {12, 12, 30, First_NewYear_5, 7, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        setCalendar(c.year, c.month);
        GameEvent::getEventByEventName(c.flag)->setEventStatus(c.before);
        size_t made = doubles.screens.size();
        happenings.log.clear();
        DailyEvent::executeEvent(c.year, c.month, c.day);
        bool hadLines = !readChain().empty();
        EXPECT_EQ(flag(c.flag), c.year - 7);
        std::vector<std::string> expected;
        if (hadLines) expected.push_back("pause");
        if (c.opens) {
            ASSERT_EQ(doubles.screens.size(), made + 1);
            EXPECT_EQ(doubles.lastScreen()->name, c.opens);
            EXPECT_EQ(doubles.lastScreen()->getZOrder(), c.order);
            EXPECT_EQ(happenings.count("execute"), 0);
            doubles.lastScreen()->end();
            for (std::string e : {"open " + std::string(c.opens), std::string("pause")}) expected.push_back(e);
        } else {
            EXPECT_EQ(doubles.screens.size(), made);
        }
        if (c.opens || hadLines) expected.push_back("execute");
        EXPECT_EQ(happenings.log, expected);
    }
}

TEST_F(DailyEventTest, TheDragonBoatFlagFollowsTheAdventuresFirstDay) {
    // The adventure's own entry opens the map, as start-up registers it.
    registerAdventureServices();
    struct Case {
        int month, day;
        int flag;
    };
    const Case cases[] = {{5, 1, 1}, {5, 11, 0}, {5, 21, 0}, {6, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        setCalendar(9, c.month);
        GameEvent::getEventByEventName(Every_Year_DuanWuJie)->setEventStatus(1 - c.flag);
        planDays(c.day, SchedulePlan::getOtherSchedulePlanById(2));
        happenings.log.clear();
        DailyEvent::executeEvent(9, c.month, c.day);
        readChain();
        EXPECT_EQ(flag(Every_Year_DuanWuJie), c.flag);
        // The month is paused for the map, which is tagged and resumes it itself.
        auto map = scene->getChildByTag(RiskMapLayerTag);
        ASSERT_TRUE(map);
        EXPECT_STREQ(map->className(), "RiskMapLayer");
        EXPECT_EQ(map->getZOrder(), 3);
        ASSERT_FALSE(happenings.log.empty());
        EXPECT_EQ(happenings.log.back(), "pause");
        EXPECT_EQ(happenings.count("execute"), 0);
        EXPECT_FALSE(DailyEvent::getRunningDailyEvent());
        map->removeFromParent();
    }
}

TEST_F(DailyEventTest, AnAdventureWhoseMapDoesNotOpenLeavesTheResumeToTheRunner) {
    StoryLinks::openAdventure = [](int, int) { engine::NotificationCenter::shared().post(PAUSE_EVENT); };
    setCalendar(9, 3);
    planDays(21, SchedulePlan::getOtherSchedulePlanById(2));
    DailyEvent::executeEvent(9, 3, 11);
    readChain();
    EXPECT_EQ(happenings.count("execute"), 1);
    EXPECT_EQ(happenings.log.back(), "execute");
    // The double opens a map and leaves the resume to it.
    doubles.fillAll(DailyEvent::launchSceneNames());
    happenings.log.clear();
    DailyEvent::executeEvent(9, 3, 21);
    readChain();
    ASSERT_EQ(doubles.adventures.size(), 1u);
    EXPECT_EQ(doubles.adventures[0], std::make_pair(3, 21));
    EXPECT_EQ(happenings.count("execute"), 0);
    doubles.lastScreen()->end();
    EXPECT_EQ(happenings.count("execute"), 1);
}

TEST_F(DailyEventTest, BlocksOpenOnTheirFirstDayAfterTheDaysBox) {
    setCalendar(9, 3);
    struct Case {
        int id, day;
        const char* opens;
    };
    const Case cases[] = {{0, 1, "RestLayer"}, {1, 11, "TravelHolidayLayer"}, {0, 21, "RestLayer"}, {0, 12, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        planDays(c.day, SchedulePlan::getOtherSchedulePlanById(c.id));
        size_t made = doubles.screens.size();
        DailyEvent::executeEvent(9, 3, c.day);
        readChain();
        if (!c.opens) {
            EXPECT_EQ(doubles.screens.size(), made);
            continue;
        }
        ASSERT_EQ(doubles.screens.size(), made + 1);
        EXPECT_EQ(doubles.lastScreen()->name, c.opens);
        EXPECT_EQ(doubles.lastScreen()->getZOrder(), 3);
        doubles.lastScreen()->end();
    }
    // A study day that began without money runs as rest: the rest screen opens on day 1, after
    // the day's box (the remark that money ran low), and the runner posts no resume of its own.
    happenings.log.clear();
    MainPersonInfo::sharedMainPersonInfo()->setMoney(299 - MainPersonInfo::sharedMainPersonInfo()->getNumberMoney());
    planDays(1, SchedulePlan::getOtherSchedulePlanById(0));
    DailyEvent::executeEvent(9, 4, 1);
    EXPECT_TRUE(box());
    readChain();
    ASSERT_EQ(doubles.lastScreen()->name, "RestLayer");
    doubles.lastScreen()->end();
    EXPECT_EQ(happenings.log, (std::vector<std::string>{"pause", "open RestLayer", "pause", "execute"}));
}

TEST_F(DailyEventTest, TwoChainScenesOfOneDayOpenOneAfterTheOtherBeforeTheBox) {
    // The merchant of 8/11/4 and the undated steward's dish on the same day.
    setCalendar(8, 11);
    setAttribute("affine", 121);
    setStateKey("pengren", 16);
    MainPersonInfo::sharedMainPersonInfo()->setMoney(299 - MainPersonInfo::sharedMainPersonInfo()->getNumberMoney());
    DailyEvent::executeEvent(8, 11, 4);
    ASSERT_EQ(doubles.lastHandingBack()->name, "MeetBusinessmanLayer");
    EXPECT_EQ(flag(First_Meet_Businessman_1), 1);
    doubles.lastHandingBack()->end();
    ASSERT_EQ(doubles.lastHandingBack()->name, "StewardFoodLayer");
    EXPECT_FALSE(box());
    doubles.lastHandingBack()->end();
    EXPECT_TRUE(box());
    readChain();
    EXPECT_EQ(happenings.log, (std::vector<std::string>{"open MeetBusinessmanLayer", "pause", "open StewardFoodLayer",
                                                        "pause", "pause", "execute"}));
}

TEST_F(DailyEventTest, EmptyLinksLetTheDayGoOnWithTheOneResumeItOwes) {
    runnertest::clearSceneLinks();
    // The merchant's day with a remark and the start of an adventure: the scene and the map are
    // taken as played, the box still plays, and the runner resumes the month once.
    setCalendar(8, 11);
    MainPersonInfo::sharedMainPersonInfo()->setMoney(299 - MainPersonInfo::sharedMainPersonInfo()->getNumberMoney());
    planDays(1, SchedulePlan::getOtherSchedulePlanById(2));
    DailyEvent::executeEvent(8, 11, 1);
    readChain();
    EXPECT_EQ(happenings.log, (std::vector<std::string>{"pause", "execute"}));
    happenings.log.clear();
    DailyEvent::executeEvent(8, 11, 4);
    EXPECT_EQ(flag(First_Meet_Businessman_1), 1);
    EXPECT_TRUE(happenings.log.empty()) << "nothing else was due that day";
    // A birthday without its scene goes on to the day's pass.
    setBirthdays({12, 28}, {11, 5});
    DailyEvent::executeEvent(8, 11, 5);
    EXPECT_EQ(flag(First_Girl_Birthday_1), 1);
    EXPECT_TRUE(happenings.log.empty());
}

TEST_F(DailyEventTest, AFathersBirthdayMeetingAGirlsBirthdayAlreadyPlayedStillResumes) {
    setCalendar(9, 6);
    setBirthdays({6, 7}, {6, 7});
    GameEvent::getEventByEventName(First_Girl_Birthday_2)->setEventStatus(1);
    DailyEvent::executeEvent(9, 6, 7);
    auto shown = readChain();
    auto father = entryTexts(kDaily, {"fatherBirthday2"});
    ASSERT_GE(shown.size(), father.size());
    EXPECT_TRUE(std::equal(father.begin(), father.end(), shown.begin()));
    EXPECT_TRUE(doubles.handingBack.empty());
    EXPECT_EQ(happenings.count("execute"), 1);
    EXPECT_EQ(happenings.log.back(), "execute");
    EXPECT_FALSE(DailyEvent::getRunningDailyEvent());
}

TEST_F(DailyEventTest, NoCallBackReachesARunnerWhoseDayIsOver) {
    setCalendar(9, 1);
    DailyEvent::executeEvent(9, 1, 11);  // the bullied girl's scene
    auto scene1 = doubles.lastHandingBack();
    ASSERT_EQ(scene1->name, "GirlBulliedLayer");
    ASSERT_TRUE(DailyEvent::getRunningDailyEvent());
    scene1->end();
    readChain();  // whatever the day's lines were
    EXPECT_EQ(happenings.count("execute"), 1);
    // The runner let go of itself; the scene's weak hold now finds no one.
    EXPECT_FALSE(DailyEvent::getRunningDailyEvent());
    EXPECT_TRUE(scene1->opener.expired());
    happenings.log.clear();
    scene1->end();
    EXPECT_TRUE(happenings.log.empty());

    // A runner kept alive past its day by someone else ignores a late hand-back.
    setBirthdays({1, 12}, {12, 27});
    DailyEvent::executeEvent(9, 1, 12);
    auto runner = DailyEvent::getRunningDailyEvent();
    ASSERT_TRUE(runner);
    readChain();
    EXPECT_EQ(happenings.count("execute"), 1);
    auto before = happenings.log;
    runner->getBackAction();
    EXPECT_EQ(happenings.log, before);
}

TEST_F(DailyEventTest, TheLaunchChainNamesItsScenesOnce) {
    const std::vector<std::string> expected = {
        "MeetBusinessmanLayer", "XiangChuQuLayer", "GirlBulliedLayer", "LongNvLayer", "LongNvWishLayer",
        "CJLAppointmentLayer", "CJLDrunkLayer", "StewardFoodLayer", "FirstTimeMeetingEmperorLayer",
        "ThirdTimeMeetingEmperorLayer", "CooperationZhouLayer", "BullyYLCLayer", "DrowCucumberDashenLayer",
        "PickMoneyOnStreetLayer", "LiGoFindingDerLayer", "StewardPickUpBallLayer", "MSJLadyTogetherLayer",
        "FortunetellingLayer", "FindDerClothOnStreetLayer"};
    EXPECT_EQ(DailyEvent::launchSceneNames(), expected);
    // The appointment scene sits under the home layers; the others over them.
    setCalendar(10, 7);
    FriendlyNPC::getFriendlyNPCByName(Chen_Jialuo)->setFriendlyAttr(4);
    DailyEvent::executeEvent(10, 7, 7);
    ASSERT_EQ(doubles.lastHandingBack()->name, "CJLAppointmentLayer");
    EXPECT_EQ(doubles.lastHandingBack()->getZOrder(), 0);
}

}  // namespace
