// The day outcome rules of the month run, seeded: which slot a day takes, the rest, travel,
// adventure and left-home days, the weekly rest day, work, temple and lesson days while well,
// ill or rebellious, a lesson without money, pay and fatigue as the ceiling of the double
// products, experience at and below the cap, the work-advance days, the row colours, and two
// slots of one activity keeping both their gains.
#include <cmath>
#include <set>

#include "engine/random.h"
#include "home/month_fixture.h"
#include "model/property.h"

namespace {

using namespace game;
using engine::Color3B;
using engine::Ptr;

class DayOutcomeTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        homeScreen();
        household()->setInitFatigue(50);
    }
    static MainPersonInfo* household() { return MainPersonInfo::sharedMainPersonInfo(); }
    static Property* property() { return Property::sharedProperty(); }
    static SchedulePlan::Ptr activity(const std::string& type, int id) {
        if (type == "study") SchedulePlan::m_StudyArray[size_t(id)] = 1;
        if (type == "other") SchedulePlan::m_OtherArray[size_t(id)] = 1;
        for (const auto& p : SchedulePlan::getSchedulePlanArrayByType(type))
            if (p->getID() == id) return p;
        ADD_FAILURE() << "no " << type << " " << id;
        return nullptr;
    }
    // A run of the three activities on the scene; the diet scene's line is left unread.
    Ptr<ScheduleDailyLayer> makeRun(SchedulePlan::Ptr a, SchedulePlan::Ptr b, SchedulePlan::Ptr c) {
        auto r = ScheduleDailyLayer::create({{"1", a}, {"2", b ? b : a}, {"3", c ? c : a}});
        scene->addChild(r, 3);
        return r;
    }
    static SchedulePlanText::Ptr day(const Ptr<ScheduleDailyLayer>& r, int d) {
        r->setCurDay(d);
        r->createScheduleEveryDayData();
        return r->getSchedulePlanTextArray().back();
    }
    static int weekday(int d) { return (household()->getFirstWeekday() + d) % 7; }
    // The first day index from `from` on that is (or is not) the weekly rest day.
    static int dayFrom(int from, bool restDay) {
        for (int d = from; d < from + 7; ++d)
            if ((weekday(d) == 0) == restDay) return d;
        return -1;
    }
    static bool isIn(const std::string& text, const jhtest::Spot& list) {
        for (const auto& s : list.elements())
            if (s.isString() && s.asText() == text) return true;
        return false;
    }
    static int statusCode(const std::string& nameText, const std::string& activityName) {
        for (int code = 0; code < 5; ++code)
            if (nameText == activityName + ":" + stringAt("status", size_t(code))) return code;
        return -1;
    }
    static void makeIll() {
        household()->setIsHealing(false);
        household()->setGirlIll();
    }
};

TEST_F(DayOutcomeTest, EachDayTakesTheActivityOfItsTenDaySlot) {
    auto rest = activity("other", 0), travel = activity("other", 1), adventure = activity("other", 2);
    auto r = makeRun(rest, travel, adventure);
    struct Case {
        int d;
        SchedulePlan::Ptr plan;
        const char* name;
        Color3B colour;
    };
    const Case cases[] = {
        {0, rest, "休息:自由活动", {255, 255, 0}},      {9, rest, "休息:自由活动", {255, 255, 0}},
        {10, travel, "度假:旅游度假", {255, 102, 255}}, {19, travel, "度假:旅游度假", {255, 102, 255}},
        {20, adventure, "冒险:外出冒险", {0, 0, 0}},     {29, adventure, "冒险:外出冒险", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const double fatigue = household()->getNumberFatigue();
        auto row = day(r, c.d);
        EXPECT_EQ(r->getScheduleEveryDayPlanArray().back(), c.plan);
        EXPECT_EQ(row->getNameStatusStr(), c.name);
        EXPECT_EQ(row->getNameStatusColor(), c.colour);
        EXPECT_EQ(row->getFrame(), c.plan->getFrame());
        EXPECT_EQ(row->getMonthDayStr(), "一月" + stringAt("days", size_t(c.d)));
        EXPECT_EQ(row->getResultStr(), "");
        const double drop = fatigue - household()->getNumberFatigue();
        if (c.plan == travel) {
            EXPECT_GE(drop, 9);
            EXPECT_LE(drop, 13);
        } else if (c.plan == adventure) {
            EXPECT_EQ(drop, 0);
        }
        household()->setInitFatigue(50);
    }
    // The weekly rest day means nothing to the other pursuits.
    auto row = day(r, dayFrom(0, true));
    EXPECT_EQ(row->getNameStatusStr(), "休息:自由活动");
}

TEST_F(DayOutcomeTest, RestWhileWellDropsFiveToEightAndAnyDropAboveFiveRaisesTreason) {
    auto r = makeRun(activity("other", 0), nullptr, nullptr);
    std::set<int> drops;
    for (int i = 0; i < 40; ++i) {
        household()->setInitFatigue(100);
        const int treason = property()->getTreason();
        day(r, i % 10);
        const int drop = int(100 - household()->getNumberFatigue());
        EXPECT_GE(drop, 5);
        EXPECT_LE(drop, 8);
        EXPECT_EQ(property()->getTreason() - treason, drop == 5 ? 0 : 1) << drop;
        drops.insert(drop);
    }
    EXPECT_EQ(drops, (std::set<int>{5, 6, 7, 8}));
}

TEST_F(DayOutcomeTest, IllRestBelowOrAt175ChangesNoFatigueAndAbove175DropsOneOrTwo) {
    makeIll();
    auto r = makeRun(activity("other", 0), nullptr, nullptr);
    for (double start : {175.0, 176.0, 176.0, 176.0, 176.0}) {
        SCOPED_TRACE(start);
        household()->setInitFatigue(start);
        auto row = day(r, 1);
        EXPECT_EQ(row->getNameStatusStr(), "休息,卧床休息");
        const double drop = start - household()->getNumberFatigue();
        if (start <= 175) {
            EXPECT_EQ(drop, 0);
        } else {
            EXPECT_TRUE(drop == 1 || drop == 2) << drop;
        }
    }
}

TEST_F(DayOutcomeTest, TheWeeklyRestDayOfAWorkOrLesson) {
    auto r = makeRun(activity("work", 2), activity("study", 0), nullptr);
    const int restDay = dayFrom(0, true);
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* name;
        const char* sentence;  // nullptr: one of the weekend sentences
    };
    const Case cases[] = {
        {"well", [] {}, "周末:休息一天", nullptr},
        // Treason above 180 without the rebellious draw (evil 20 or less keeps it off).
        {"wild", [] { property()->setTreason(190); }, "周末：休息疯玩", "不像话，周末连个人影都看不到。"},
        {"ill", [] { makeIll(); }, "周末：生病卧床", "卧床休息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        household()->setInitFatigue(60);
        const double money = household()->getNumberMoney();
        const int exp = SchedulePlan::m_WorkExpArray[2];
        auto row = day(r, restDay);
        EXPECT_EQ(row->getNameStatusStr(), c.name);
        if (c.sentence) {
            EXPECT_EQ(row->getResultStr(), c.sentence);
        } else {
            EXPECT_TRUE(isIn(row->getResultStr(), stringsOf("weekend"))) << row->getResultStr();
        }
        EXPECT_EQ(row->getNameStatusColor(), Color3B(255, 255, 0));
        const double drop = 60 - household()->getNumberFatigue();
        EXPECT_GE(drop, 3);
        EXPECT_LE(drop, 5);
        EXPECT_EQ(household()->getNumberMoney(), money);
        EXPECT_EQ(SchedulePlan::m_WorkExpArray[2], exp);
    }
    // Treason above 180 and not rebellious: an ordinary working day.
    household()->setIsHealing(true);
    household()->setInitFatigue(60);
    ASSERT_FALSE(household()->getIsIll());
    ASSERT_FALSE(property()->getisTreason());
    auto row = day(r, dayFrom(0, false));
    EXPECT_GE(statusCode(row->getNameStatusStr(), "客栈"), 0) << row->getNameStatusStr();
}

TEST_F(DayOutcomeTest, WorkTempleAndLessonDaysWhileWellIllOrRebellious) {
    struct Case {
        const char* what;
        const char* type;
        int id;
        bool ill, rebellious;
        const char* name;      // nullptr: the activity with one of the five status words
        const char* sentences;
        int code;              // -1: by the status word
    };
    const Case cases[] = {
        {"work", "work", 2, false, false, nullptr, "work", -1},
        {"ill work", "work", 2, true, false, "客栈:生病", "fallIll", 0},
        {"rebellious work", "work", 2, false, true, "客栈:没去工作", "studyBad", 0},
        {"lesson", "study", 0, false, false, nullptr, "study", -1},
        {"ill lesson", "study", 0, true, false, "书画课:生病", "fallIll", 0},
        {"rebellious lesson", "study", 0, false, true, "书画课:没去工作", "studyBad", 0},
        {"temple", "work", 3, false, false, "寺庙:表现平平", "temple", 2},
        {"temple, ill", "work", 3, true, false, "寺庙:表现平平", "temple", 2},
        {"temple, rebellious", "work", 3, false, true, "寺庙:表现平平", "temple", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        homeScreen();
        household()->setInitFatigue(50);
        // Room for the temple's changes, without the rebellious draw (evil 20 or less).
        property()->setTreason(50);
        property()->setEvil(10);
        if (c.ill) makeIll();
        if (c.rebellious) {
            // The daily roll draws the rebellious state from 0 to evil; fatigue stays at 100 or
            // below so that she does not leave home.
            property()->setEvil(999);
            property()->setTreason(999);
        }
        auto plan = activity(c.type, c.id);
        auto r = makeRun(plan, nullptr, nullptr);
        const int d = dayFrom(1, false);
        const double money = household()->getNumberMoney(), fatigue = household()->getNumberFatigue();
        const int treason = property()->getTreason(), evil = property()->getEvil(), morality = property()->getMorality();
        const int exp = plan->getExp();
        if (c.rebellious) {
            // Seeded: the roll comes out rebellious for this day.
            engine::Random::seed(5);
        }
        auto row = day(r, d);
        if (c.rebellious && c.id != 3) {
            ASSERT_TRUE(property()->getisTreason());
        }
        const int code = c.code >= 0 ? c.code : statusCode(row->getNameStatusStr(), plan->getName());
        ASSERT_GE(code, 0) << row->getNameStatusStr();
        if (c.name) {
            EXPECT_EQ(row->getNameStatusStr(), c.name);
        }
        const jhtest::Spot sentences = c.code < 0 ? stringsOf(c.sentences)[size_t(code)] : stringsOf(c.sentences);
        EXPECT_TRUE(isIn(row->getResultStr(), sentences)) << row->getResultStr();
        EXPECT_EQ(row->getNameStatusColor(), ScheduleDailyLayer::getFontColorByStatus(code));
        auto change = DayOutcomeRules::payAndFatigueByStatus(plan->getSalary(), plan->getExpend(), plan->getGrade(), code);
        EXPECT_EQ(household()->getNumberMoney() - money, change.money);
        EXPECT_EQ(household()->getNumberFatigue() - fatigue, change.fatigue);
        EXPECT_EQ(plan->getExp() - exp, (code + 1) / 2);
        const bool temple = c.id == 3 && std::string(c.type) == "work";
        EXPECT_EQ(property()->getTreason() - treason, temple ? -2 : 0);
        EXPECT_EQ(property()->getEvil() - evil, temple ? -1 : 0);
        EXPECT_EQ(property()->getMorality() - morality, temple ? 1 : 0);
        if (c.ill) {
            EXPECT_EQ(change.money, temple ? 1 : 0);
            EXPECT_EQ(change.fatigue, temple ? 2 : std::ceil(1.8 * plan->getExpend()));
        }
    }
}

TEST_F(DayOutcomeTest, ALessonWithoutMoneyBecomesARestDay) {
    auto lesson = activity("study", 0);
    auto r = makeRun(lesson, nullptr, nullptr);
    const int d = dayFrom(1, false);
    household()->setMoney(-household()->getNumberMoney() - 1);  // -1
    household()->setInitFatigue(60);
    auto row = day(r, d);
    EXPECT_EQ(row->getNameStatusStr(), "休息:自由活动");
    EXPECT_EQ(row->getNameStatusColor(), Color3B(255, 255, 0));
    EXPECT_EQ(row->getFrame(), 60);
    EXPECT_EQ(household()->getNumberMoney(), -1);
    EXPECT_LE(household()->getNumberFatigue(), 55);
    auto applied = r->getScheduleEveryDayPlanArray().back();
    EXPECT_EQ(applied->getPlanType(), "other");
    EXPECT_EQ(applied->getID(), 0);
    // With money exactly 0 the lesson goes ahead.
    household()->setMoney(1);
    row = day(r, d);
    EXPECT_GE(statusCode(row->getNameStatusStr(), "书画课"), 0) << row->getNameStatusStr();
    EXPECT_EQ(r->getScheduleEveryDayPlanArray().back(), lesson);
    EXPECT_LT(household()->getNumberMoney(), 0);
}

TEST_F(DayOutcomeTest, TheGirlAwayFromHomeTurnsEveryDayIntoALeftHomeDay) {
    property()->setEvil(150);
    property()->setTreason(250);
    household()->setInitFatigue(120);
    property()->setisLeaveHome(true);
    auto r = makeRun(activity("work", 2), nullptr, nullptr);
    for (int d : {4, 5, 6}) {
        SCOPED_TRACE(d);
        const double fatigue = household()->getNumberFatigue();
        const int treason = property()->getTreason(), evil = property()->getEvil();
        auto row = day(r, d);
        EXPECT_EQ(row->getNameStatusStr(), "离家出走");
        EXPECT_EQ(row->getNameStatusColor(), Color3B(255, 102, 102));
        EXPECT_EQ(row->getFrame(), 63);
        EXPECT_EQ(property()->getLeaveHomeDay(), 5);
        const bool wandered = property()->getTreason() == treason + 1 && property()->getEvil() == evil + 1;
        const bool rested = household()->getNumberFatigue() == fatigue - 2;
        EXPECT_NE(wandered, rested);
    }
    // Every row shows the left-home picture while she is away.
    auto cells = engine::findAllByName(r, "dayPicture");
    ASSERT_FALSE(cells.empty());
    for (const auto& c : cells)
        EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(c)->getSource(), "images/Schedule/Event/event_63.png");
}

TEST_F(DayOutcomeTest, PayAndFatigueAreTheCeilingsOfTheDoubleProducts) {
    struct Case {
        int salary;
        double expend;
        int grade;
        int code;
        double money, fatigue;
    };
    const Case cases[] = {
        {10, 2.5, 0, 0, 0, 5},       // 1.8 x 2.5 = 4.5
        {10, 2.5, 0, 1, 5, 4},       // 1.5 x 2.5 = 3.75
        {10, 2.5, 0, 2, 10, 4},      // 1.3 x 2.5 = 3.25
        {10, 50, 0, 3, 14, 56},      // 1.1 x 50 comes out just above 55
        {-45, 1, 0, 3, -62, 2},      // 1.4 x -45 just above -63
        {10, 2.5, 0, 4, 16, 3},
        {4, 1, 1, 2, 6, 2},          // grades 1 to 10 add 2
        {4, 1, 10, 2, 6, 2},
        {4, 1, 11, 2, 8, 2},         // 11 to 20 add 4
        {-12, 1, 0, 1, -6, 2},
        {-12, 1, 0, 3, -16, 2},      // 1.4 x -12 = -16.8 rounds towards zero
        {-12, 1, 0, 4, -19, 1},      // 1.6 x -12 = -19.2
        {3, 0, 0, 4, 5, 0},          // 1.6 x 3 = 4.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.salary) + " " + std::to_string(c.grade) + " " + std::to_string(c.code));
        auto change = DayOutcomeRules::payAndFatigueByStatus(c.salary, c.expend, c.grade, c.code);
        EXPECT_EQ(change.money, c.money);
        EXPECT_EQ(change.fatigue, c.fatigue);
        household()->setInitFatigue(50);
        const double money = household()->getNumberMoney();
        DayOutcomeRules::salaryFatigueByStatus(c.salary, c.expend, c.grade, c.code);
        EXPECT_EQ(household()->getNumberMoney() - money, c.money);
        EXPECT_EQ(household()->getNumberFatigue() - 50, c.fatigue);
    }
}

TEST_F(DayOutcomeTest, TheRollsBandsAndTheRowColours) {
    // With n = 1 the draw is 0, so the grade alone is r.
    const std::pair<int, int> bands[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {49, 2}, {50, 3}, {74, 3}, {75, 4}, {200, 4}};
    for (auto [r, code] : bands) EXPECT_EQ(DayOutcomeRules::scheduleStatus(1, r), code) << r;
    const std::pair<int, Color3B> colours[] = {{0, {255, 51, 0}},  {1, {255, 102, 0}},   {2, {255, 153, 0}},
                                               {3, {255, 204, 0}}, {4, {255, 255, 0}},   {5, {255, 102, 102}},
                                               {6, {255, 255, 0}}, {7, {255, 102, 255}}, {-1, {0, 0, 0}}};
    for (auto [code, colour] : colours) EXPECT_EQ(ScheduleDailyLayer::getFontColorByStatus(code), colour) << code;
}

TEST_F(DayOutcomeTest, ExperienceStopsAtTheCapAndAWorkAtGradeTenMarksItsDay) {
    // At its cap: pay and fatigue, no experience, no level-up, no mark.
    SchedulePlan::m_WorkGradeArray[0] = 30;
    auto capped = activity("work", 0);
    ASSERT_EQ(capped->getGrade(), capped->getUpperLimit());
    auto r = makeRun(capped, nullptr, nullptr);
    for (int d = 0; d < 10; ++d) {
        auto row = day(r, d);
        EXPECT_EQ(row->getUpgrade(), "");
        EXPECT_EQ(row->getAddInfoStr(), "");
    }
    EXPECT_EQ(SchedulePlan::m_WorkGradeArray[0], 30);
    EXPECT_EQ(SchedulePlan::m_WorkExpArray[0], 0);
    EXPECT_TRUE(r->getWorkAdvanced().empty());
    EXPECT_GT(household()->getNumberMoney(), 1500 - 1);

    // A work reaching grade 10 marks its day; a lesson reaching it marks nothing.
    for (const char* type : {"work", "study"}) {
        SCOPED_TRACE(type);
        homeScreen();
        auto& grades = std::string(type) == "work" ? SchedulePlan::m_WorkGradeArray : SchedulePlan::m_StudyGradeArray;
        auto& exps = std::string(type) == "work" ? SchedulePlan::m_WorkExpArray : SchedulePlan::m_StudyExpArray;
        grades[2] = 9;
        exps[2] = SchedulePlan::expNeeded(9) - 1;
        auto plan = activity(type, 2);
        auto run = makeRun(plan, nullptr, nullptr);
        int levelDay = -1;
        for (int d = 0; d < 10 && levelDay < 0; ++d) {
            auto row = day(run, d);
            if (row->getUpgrade().empty()) continue;
            levelDay = d;
            EXPECT_EQ(row->getUpgrade(), "升级了");
            EXPECT_EQ(row->getAddInfoStr(), plan->getAddInfoStr());
            EXPECT_EQ(row->getupgradeColor(), Color3B(0, 204, 255));
        }
        ASSERT_GE(levelDay, 0);
        EXPECT_EQ(grades[2], 10);
        EXPECT_LE(exps[2], 1);  // what the level-up day earned beyond the grade's need
        if (std::string(type) == "work") {
            EXPECT_EQ(run->getWorkAdvanced(), std::vector<int>{levelDay + 1});
        } else {
            EXPECT_TRUE(run->getWorkAdvanced().empty());
        }
    }
}

TEST_F(DayOutcomeTest, TwoSlotsOfOneActivityKeepBothTheirGains) {
    // Two records of the inn, one from each of two choosers, and a third slot of rest.
    SchedulePlan::m_WorkUpperLimitArray[2] = 100;
    auto first = activity("work", 2), second = activity("work", 2);
    ASSERT_NE(first, second);
    auto r = makeRun(first, second, activity("other", 0));
    // What the days earned, from their rows: each working day's status word gives its code.
    int gained = 0;
    for (int d = 0; d < 20; ++d) {
        household()->setInitFatigue(50);
        auto row = day(r, d);
        const int code = statusCode(row->getNameStatusStr(), "客栈");
        if (code >= 0) gained += (code + 1) / 2;
    }
    ASSERT_GT(gained, 0);
    // The progress holds all of it.
    int grade = 0, exp = 0;
    for (int left = gained; left > 0; --left) {
        ++exp;
        if (exp >= SchedulePlan::expNeeded(grade)) {
            exp -= SchedulePlan::expNeeded(grade);
            ++grade;
        }
    }
    EXPECT_EQ(SchedulePlan::m_WorkGradeArray[2], grade);
    EXPECT_EQ(SchedulePlan::m_WorkExpArray[2], exp);
    // The record the second slot ran is the one the day runner reads for its days.
    EXPECT_EQ(r->getScheduleEveryDayPlanArray()[19]->getGrade(), grade);
}

}  // namespace

namespace {

// A grade at the end of int (a save from elsewhere; the save readers hold grades to 1000) still
// rolls the best result and pays by its steps of ten, without overflowing the sums.
TEST_F(DayOutcomeTest, AGradeAtTheEndOfIntStillRollsAndPaysWithoutOverflow) {
    for (int n : {1, 60, 100}) EXPECT_EQ(DayOutcomeRules::scheduleStatus(n, 2147483647), 4) << n;
    EXPECT_EQ(DayOutcomeRules::scheduleStatus(100, -2147483647 - 1), 0);
    auto change = DayOutcomeRules::payAndFatigueByStatus(4, 1, 2147483647, 2);
    EXPECT_EQ(change.money, 4 + 2 * 214748365.0);
    change = DayOutcomeRules::payAndFatigueByStatus(4, 1, 2147483647, 4);
    EXPECT_EQ(change.money, std::ceil(1.6 * (4 + 2 * 214748365.0)));
}

}  // namespace
