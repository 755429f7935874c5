// The day's status remarks, on the shipped tables: their order in one day's list (illness, work
// advance, leaving home, a hidden work, special remarks), the lesson without money, the work
// reminder on its own day only, the leaving lines, hidden works at grade 15, the special
// remarks at their bounds (money, the troupe's remark) with their gift, and the reminder's
// three wordings.
#include <functional>
#include <set>

#include "model/play_fixture.h"
#include "story/daily_event.h"
#include "story/daily_status_lines.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "support/json_spot.h"

namespace {

using namespace game;

constexpr const char* kDaily = "json/data/daily.data";

// Every test starts from an empty plan record in month 3, and the helpers below put plans, money
// and grades straight into the shared model that DailyStatusLines reads.
class DailyStatusLinesTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        DayPlanRecord::current = std::make_shared<DayPlanRecord>();
        MainPersonInfo::sharedMainPersonInfo()->setMonth(3);
    }
    void TearDown() override {
        DayPlanRecord::current = nullptr;
        PlayTest::TearDown();
    }
    // MainPersonInfo::setMoney adds its argument to what she has, so the helper passes the
    // difference: with 1000 in hand, setMoney(12001) hands over 11001.
    static void setMoney(double to) {
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(to - info->getNumberMoney());
    }
    // Days count from 1 and sit at index day - 1. The resize also cuts the array, so days have to
    // be planned in rising order: planning day 6 after day 11 drops days 7 to 11. Days skipped on
    // the way up hold empty plans.
    static void planDay(int day, const SchedulePlan::Ptr& plan) {
        auto& applied = DayPlanRecord::current->everyDayPlanScheduleArray;
        applied.resize(size_t(day));
        applied[size_t(day) - 1] = plan;
    }
    // Looks among the works open to her; if the key is not there, it opens the work in m_WorkArray
    // and searches again. The key must be one that its opened flag brings into the list, for
    // nothing else ends the recursion.
    static SchedulePlan::Ptr work(const char* key) {
        for (const auto& p : SchedulePlan::getSchedulePlanArrayByType("work"))
            if (GameDataHandle::workKeys()[size_t(p->getID())] == std::string(key)) return p;
        SchedulePlan::m_WorkArray[size_t(GameDataHandle::workId(key))] = 1;
        return work(key);
    }
    // Opens the lesson before searching, and gives nullptr when no lesson has the id.
    static SchedulePlan::Ptr study(int id) {
        SchedulePlan::m_StudyArray[size_t(id)] = 1;
        for (const auto& p : SchedulePlan::getSchedulePlanArrayByType("study"))
            if (p->getID() == id) return p;
        return nullptr;
    }
    // The remarks of one day, as the texts of their lines.
    static std::vector<std::string> remarks(int day) {
        // Asking changes the model: once-only remarks set their event, the day's work advance is
        // used up and hidden works open. A second call for the same day can therefore give a
        // shorter list.
        DayLineList list;
        DailyStatusLines::addDayLines(day, list);
        std::vector<std::string> t;
        for (const auto& d : *list.lines) t.push_back(d->getTalk());
        return t;
    }
    // The talk texts of the named entries, joined in the order of the keys. A row without talk
    // gives an empty text and still counts as a line.
    static std::vector<std::string> entries(std::initializer_list<const char*> keys) {
        std::vector<std::string> t;
        for (const char* key : keys)
            for (const jhtest::Spot& row : jhtest::Spot(*DialogTables::entry(kDaily, key)).elements())
                t.push_back(row["talk"].textOr(""));
        return t;
    }
    // 0 until the event's remark has come, 1 afterwards.
    static int flag(const char* name) { return GameEvent::getEventByEventName(name)->getEventStatus(); }
};

TEST_F(DailyStatusLinesTest, OneDaysRemarksComeInTheirOrder) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setFatigue(400);  // worn out: she falls ill, still healing
    ASSERT_TRUE(info->getIsIll());
    ASSERT_TRUE(info->getIsHealing());
    auto inn = work("kezhan");
    SchedulePlan::setWorkGrade(inn->getID(), 10);
    // Looked up again so that the plan put on day 11 is one fetched after the grade became 10.
    inn = work("kezhan");
    planDay(11, inn);
    DayPlanRecord::current->workAdvanced = {11};
    Property::sharedProperty()->setisLeaveHome(true);
    // The leaving is recorded on the very day asked for, which selects leaveHome and not the later
    // reminder leaveHome2.
    Property::sharedProperty()->setLeaveHomeDay(11);
    setStateKey("caiyao", 15);
    // One above 12000, the least whole sum that brings specialYQL.
    setMoney(12001);
    setAttribute("treason", 280);
    setAttribute("evil", 141);

    auto got = remarks(11);
    // The next lines index just behind the illness lines, so a list that is too short has to stop
    // the test here.
    ASSERT_GT(got.size(), 2u);
    std::vector<std::string> expected = entries({"illHint"});
    // The wording is drawn from three, so the text that came is taken over as it is, and only the
    // work's name in it is checked further down.
    expected.push_back(got[expected.size()]);  // the reminder, a line of the girl
    for (const auto& t : entries({"leaveHome", "First_Open_ZhenSuo", "specialYQL", "specialBZSM1", "specialBZSM2",
                                  "specialBZSM3"}))
        expected.push_back(t);
    EXPECT_EQ(got, expected);
    EXPECT_NE(got[entries({"illHint"}).size()].find("客栈"), std::string::npos);
    EXPECT_FALSE(info->getIsHealing()) << "she stays ill until a cure";
    // The reminder uses up its day, which is one reason the second call below no longer gives it.
    EXPECT_TRUE(DayPlanRecord::current->workAdvanced.empty());
    EXPECT_EQ(SchedulePlan::m_WorkArray[size_t(GameDataHandle::workId("zhensuo"))], 1);
    EXPECT_EQ(GameDataHandle::getValueByKey("zhensuo"), 0) << "opened, not raised";
    // The once-only remarks do not come again; the leaving line is no once-only remark.
    EXPECT_EQ(remarks(11), entries({"leaveHome"}));
}

TEST_F(DailyStatusLinesTest, TheWorkReminderComesOnItsOwnDayOnly) {
    auto inn = work("kezhan");
    SchedulePlan::setWorkGrade(inn->getID(), 10);
    inn = work("kezhan");
    // All twenty days hold the same work at grade 10, so only workAdvanced can tell the days
    // apart.
    for (int d = 1; d <= 20; ++d) planDay(d, inn);
    // Both days are asked for in one loop, so the reminder of day 4 must leave day 17 in the
    // record.
    DayPlanRecord::current->workAdvanced = {4, 17};
    std::set<int> reminded;
    for (int d = 1; d <= 20; ++d)
        if (!remarks(d).empty()) reminded.insert(d);
    EXPECT_EQ(reminded, (std::set<int>{4, 17}));
    // A grade that stands at a multiple of 10 without a rise that day says nothing.
    DayPlanRecord::current->workAdvanced = {};
    EXPECT_TRUE(remarks(5).empty());
    // A lesson at grade 10 is no work.
    SchedulePlan::setStudyGrade(0, 10);
    // This shortens the plan to six days, with the lesson as the last. Day 6 is then marked as an
    // advance, so that the kind of plan alone must keep the reminder away.
    planDay(6, study(0));
    DayPlanRecord::current->workAdvanced = {6};
    EXPECT_TRUE(remarks(6).empty());
}

TEST_F(DailyStatusLinesTest, TheReminderHasThreeWordings) {
    auto inn = work("kezhan");
    std::set<std::string> wordings;
    // If the wordings come up evenly, the chance that 60 draws miss one of them is under one in a
    // billion. The set drops repeats, and comparing it whole also rules out a fourth wording among
    // the draws.
    for (int i = 0; i < 60; ++i) wordings.insert(DailyEvent::getWorkAdvanceRemindTalkStr(*inn));
    EXPECT_EQ(wordings, (std::set<std::string>{"不断工作, 客栈 工作升阶了。", "好棒！ 客栈 工作升阶了。",
                                               "客栈 掌柜非常满意我的工作，工作等级提升了一阶。"}));
}

TEST_F(DailyStatusLinesTest, LeavingHomeLines) {
    auto* property = Property::sharedProperty();
    property->setisLeaveHome(true);
    struct Case {
        int leftOn, day;
        const char* entry;  // nullptr: nothing
    };
    // Blocks start on days 1, 11 and 21. The day of leaving goes before the block rule: 21
    // recorded and 21 asked gives leaveHome, while 3 recorded and 21 asked gives leaveHome2.
    const Case cases[] = {
        {0, 11, "leaveHome2"},  // away on the day she left, a block's first day: the reminder
        {0, 12, nullptr},
        {3, 3, "leaveHome"},  // the day the leaving was recorded
        {3, 4, nullptr},
        {3, 21, "leaveHome2"},
        {21, 21, "leaveHome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftOn) + " " + std::to_string(c.day));
        property->setLeaveHomeDay(c.leftOn);
        // The list is built here and not through remarks(), because linesAdded and the background
        // are checked too.
        DayLineList list;
        DailyStatusLines::addDayLines(c.day, list);
        if (!c.entry) {
            EXPECT_FALSE(list.linesAdded);
            continue;
        }
        std::vector<std::string> got;
        for (const auto& d : *list.lines) got.push_back(d->getTalk());
        EXPECT_EQ(got, entries({c.entry}));
        // The away reminder plays over the season's street.
        bool street = std::string(c.entry) == "leaveHome2";
        EXPECT_EQ(list.lines->front()->getBackground(), street ? Dialog::seasonBackground() : "");
    }
    property->setisLeaveHome(false);
    // Day 11 matches both the recorded day and a block's first day, so only the cleared leave-home
    // state can keep the list empty.
    property->setLeaveHomeDay(11);
    EXPECT_TRUE(remarks(11).empty());
}

TEST_F(DailyStatusLinesTest, ALessonWithoutMoneyStopsOnABlocksFirstDay) {
    // A purse of -1 is also under the 300 that brings specialQFL. With its event already set,
    // stopClass stands alone in the list of day 1.
    GameEvent::getEventByEventName(Special_QFL)->setEventStatus(1);  // the relief rice came before
    setMoney(-1);
    planDay(1, study(3));
    planDay(2, study(3));
    // Day 11 starts a block, but its plan is no lesson, so the empty purse goes unmentioned.
    planDay(11, SchedulePlan::getOtherSchedulePlanById(0));  // the ticker's rest in its place
    EXPECT_EQ(remarks(1), entries({"stopClass"}));
    EXPECT_TRUE(remarks(2).empty());
    EXPECT_TRUE(remarks(11).empty());
    // The bound is below zero: with exactly 0 the lesson goes on.
    setMoney(0);
    EXPECT_TRUE(remarks(1).empty());
}

TEST_F(DailyStatusLinesTest, HiddenWorksOpenAtGrade15InTableOrder) {
    setStateKey("caiyao", 14);
    EXPECT_TRUE(remarks(5).empty());
    setStateKey("caiyao", 15);
    // Two works reach the grade on the same day, and both open in one call.
    setStateKey("simiao", 15);
    DayLineList list;
    DailyStatusLines::addDayLines(5, list);
    std::vector<std::string> got;
    for (const auto& d : *list.lines) got.push_back(d->getTalk());
    EXPECT_EQ(got, entries({"First_Open_ZhenSuo", "First_Open_FaShiZhuShou"}));
    EXPECT_EQ(list.lines->front()->getBackground(), Dialog::seasonBackground());
    EXPECT_EQ(flag(First_Open_ZhenSuo), 1);
    EXPECT_EQ(flag(First_Open_FaShiZhuShou), 1);
    EXPECT_EQ(SchedulePlan::m_WorkArray[size_t(GameDataHandle::workId("fashizhushou"))], 1);
    // The grade behind this work was not touched, so its event must stay unset.
    EXPECT_EQ(flag(First_Open_SiShu), 0);
}

TEST_F(DailyStatusLinesTest, SpecialRemarksAtTheirBounds) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* entry;  // nullptr: nothing
    };
    // The cases run in order on one model and build on each other: the music grade of 30 and the
    // leadership of 500 stay set for the case that follows them. A remark that has come once
    // cannot come again, so each silent bound stands before the value that brings the remark.
    const Case cases[] = {
        {"money 12000", [] { setMoney(12000); }, nullptr},
        {"money 12000.5", [] { setMoney(12000.5); }, nullptr},
        {"money 12001", [] { setMoney(12001); }, "specialYQL"},
        {"money 300", [] { setMoney(300); }, nullptr},
        {"money 299", [] { setMoney(299); }, "specialQFL"},
        // The troupe's remark: the music lesson at 30 and the troupe above 45.
        {"music 30, troupe 45",
         [] {
             setMoney(1000);
             setStateKey("yinyue", 30);
             SchedulePlan::m_WorkUpperLimitArray[5] = 100;
             setStateKey("xiban", 45);
         },
         nullptr},
        {"music 30, troupe 46", [] { setStateKey("xiban", 46); }, "specialHGZY"},
        {"leadership 500, scheming 450",
         [] {
             setAttribute("leadership", 500);
             setAttribute("scheming", 450);
         },
         nullptr},
        {"leadership 500, scheming 451", [] { setAttribute("scheming", 451); }, "specialHZW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The change comes before the remarks are asked for, and only what this step newly allows
        // may appear.
        c.set();
        auto got = remarks(7);
        if (c.entry) {
            EXPECT_EQ(got, entries({c.entry}));
        } else {
            EXPECT_TRUE(got.empty());
        }
    }
    EXPECT_EQ(flag(Special_QFL), 1);
    // Counted after the last case, so a second gift from any of the later calls would show up as
    // 2.
    int rice = 0;
    for (const auto& p : BagsGoodsLayer::m_PropArray)
        if (p->getGoodsType() == "groceries" && p->getID() == 177) ++rice;
    EXPECT_EQ(rice, 1) << "the relief rice, once";
}

}  // namespace
