// The day outcome as the model works it out, with no month-run screen: for one day of three
// slot activities, the row it returns (the date and weekday texts, the name and status, the
// result, the level-up texts, the picture), the activity really done, the status code and the
// work-advance mark; and a day index outside the month held to its first or last day.
#include <functional>

#include "model/day_outcome.h"
#include "model/household_fixture.h"
#include "model/schedule_plan.h"
#include "model/schedule_words.h"
#include "support/json_spot.h"

namespace {

using namespace game;

class DayOutcomeRulesTest : public hhtest::HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        SchedulePlan::releaseSchedulePlanData();
        SchedulePlan::initSchedulePlanData();
        household()->setInitFatigue(50);
        words = std::make_shared<const ScheduleWords>(ScheduleWords::table());
    }
    void TearDown() override {
        SchedulePlan::releaseSchedulePlanData();
        HouseholdTest::TearDown();
    }
    static MainPersonInfo* household() { return MainPersonInfo::sharedMainPersonInfo(); }
    static Property* property() { return Property::sharedProperty(); }
    static SchedulePlan::Ptr activity(const std::string& type, int id) {
        if (type == "other") return SchedulePlan::getOtherSchedulePlanById(id);
        auto& open = type == "work" ? SchedulePlan::m_WorkArray : SchedulePlan::m_StudyArray;
        open[size_t(id)] = 1;
        for (const auto& p : SchedulePlan::getSchedulePlanArrayByType(type))
            if (p->getID() == id) return p;
        ADD_FAILURE() << "no " << type << " " << id;
        return nullptr;
    }
    // The first day index of the slot starting at `from` that is (or is not) the weekly rest day.
    static int dayFrom(int from, bool restDay) {
        for (int d = from; d < from + 7; ++d)
            if (((household()->getFirstWeekday() + d) % 7 == 0) == restDay) return d;
        return -1;
    }
    // The texts as the table holds them.
    static jhtest::Spot strings(const char* key) { return jhtest::Spot(*DataRegistry::SchedulestringsTxt)[key]; }
    static std::string stringAt(const char* key, size_t i) { return strings(key)[i].asText(); }
    static bool isIn(const std::string& text, const jhtest::Spot& list) {
        for (const auto& s : list.elements())
            if (s.isString() && s.asText() == text) return true;
        return false;
    }

    std::shared_ptr<const ScheduleWords> words;
};

TEST_F(DayOutcomeRulesTest, TheRowTheActivityTheCodeAndTheMarkOfADay) {
    constexpr int AnyGrade = 100;
    struct Case {
        const char* what;
        const char* type;  // the planned activity
        int id;
        std::function<void()> setUp;
        bool restDay;           // the weekly rest day, else another day of the first slot
        const char* appliedType;  // the activity really done
        int appliedId;
        int code;               // AnyGrade: any of the five grades, their status word in the name
        const char* name;       // nullptr: the activity's name with the status word of the code
        const char* results;    // the sentence list the result is drawn from; nullptr: no result
        bool upgrade;           // the level-up texts are set
        bool workAdvanced;
    };
    const Case cases[] = {
        {"rest", "other", 0, [] {}, false, "other", 0, DayOutcome::Rest, "休息:自由活动", nullptr, false, false},
        {"travel", "other", 1, [] {}, false, "other", 1, DayOutcome::TravelHoliday, "度假:旅游度假", nullptr, false, false},
        {"adventure", "other", 2, [] {}, false, "other", 2, DayOutcome::NoGrade, "冒险:外出冒险", nullptr, false, false},
        {"lesson without money", "study", 0, [] { household()->setMoney(-household()->getNumberMoney() - 1); }, false,
         "other", 0, DayOutcome::Rest, "休息:自由活动", nullptr, false, false},
        {"away from home", "work", 2, [] { property()->setisLeaveHome(true); }, false, "other", 3, DayOutcome::LeftHome,
         "离家出走", nullptr, false, false},
        {"a work's rest day", "work", 2, [] {}, true, "work", 2, DayOutcome::Rest, "周末:休息一天", "weekend", false, false},
        {"temple", "work", 3, [] {}, false, "work", 3, DayOutcome::Average, "寺庙:表现平平", "temple", false, false},
        {"ill at work", "work", 2, [] {
             household()->setIsHealing(false);
             household()->setGirlIll();
         }, false, "work", 2,
         DayOutcome::Worst, "客栈:生病", "fallIll", false, false},
        {"work", "work", 2, [] {}, false, "work", 2, AnyGrade, nullptr, "work", false, false},
        // One grade short of 30 and one point short of it: any result above the worst (all of
        // them, at that grade) raises the work to a multiple of ten.
        {"work to grade 30", "work", 2,
         [] {
             SchedulePlan::m_WorkGradeArray[2] = 29;
             SchedulePlan::m_WorkExpArray[2] = SchedulePlan::expNeeded(29) - 1;
         },
         false, "work", 2, AnyGrade, nullptr, "work", true, true},
        // A lesson reaching a multiple of ten levels up without the work's mark.
        {"lesson to grade 20", "study", 2,
         [] {
             SchedulePlan::m_StudyGradeArray[2] = 19;
             SchedulePlan::m_StudyExpArray[2] = SchedulePlan::expNeeded(19) - 1;
         },
         false, "study", 2, AnyGrade, nullptr, "study", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hhtest::purgeModels();
        hhtest::useTemplateRecord();
        SchedulePlan::releaseSchedulePlanData();
        SchedulePlan::initSchedulePlanData();
        household()->setInitFatigue(50);
        c.setUp();
        auto planned = activity(c.type, c.id);
        ASSERT_TRUE(planned);
        std::vector<SchedulePlan::Ptr> slots = {planned, activity("other", 0), activity("other", 0)};
        DayOutcomeRules rules(slots, words);
        const int d = dayFrom(1, c.restDay);
        const DayOutcome day = rules.playDay(d, "三月初五");

        ASSERT_TRUE(day.applied);
        EXPECT_EQ(day.applied->getPlanType(), c.appliedType);
        EXPECT_EQ(day.applied->getID(), c.appliedId);
        if (c.code != AnyGrade) {
            EXPECT_EQ(day.code, c.code);
        } else {
            EXPECT_GE(day.code, DayOutcome::Worst);
            EXPECT_LE(day.code, DayOutcome::Best);
            if (c.upgrade) {
                EXPECT_GE(day.code, 1);
            }
        }
        EXPECT_EQ(day.workAdvanced, c.workAdvanced);
        ASSERT_TRUE(day.row);
        EXPECT_EQ(day.row->getMonthDayStr(), "三月初五");
        EXPECT_EQ(day.row->getWeekdayStr(), household()->getWeekdayStr());
        EXPECT_EQ(day.row->getFrame(), day.applied->getFrame());
        const std::string name =
            c.name ? c.name : day.applied->getName() + ":" + stringAt("status", size_t(std::max(day.code, 0)));
        EXPECT_EQ(day.row->getNameStatusStr(), name);
        if (!c.results) {
            EXPECT_EQ(day.row->getResultStr(), "");
        } else if (c.code == AnyGrade) {
            EXPECT_TRUE(isIn(day.row->getResultStr(), strings(c.results)[size_t(day.code)])) << day.row->getResultStr();
        } else {
            EXPECT_TRUE(isIn(day.row->getResultStr(), strings(c.results))) << day.row->getResultStr();
        }
        EXPECT_EQ(day.row->getUpgrade(), c.upgrade ? "升级了" : "");
        EXPECT_EQ(day.row->getAddInfoStr(), c.upgrade ? day.applied->getAddInfoStr() : "");
        if (std::string(c.what) == "away from home") {
            EXPECT_EQ(property()->getLeaveHomeDay(), d + 1);
        }
    }
}

TEST_F(DayOutcomeRulesTest, ADayIndexOutsideTheMonthIsHeldToItsFirstOrLastDay) {
    std::vector<SchedulePlan::Ptr> slots = {activity("other", 0), activity("other", 1), activity("other", 2)};
    DayOutcomeRules rules(slots, words);
    const std::pair<int, int> cases[] = {{-4, 0}, {0, 0}, {29, 2}, {35, 2}};
    for (auto [day, slot] : cases) {
        SCOPED_TRACE(day);
        const DayOutcome outcome = rules.playDay(day, "");
        EXPECT_EQ(outcome.applied, slots[size_t(slot)]);
        // The weekday is that of the day held to.
        EXPECT_EQ(household()->getWeekday(), (household()->getFirstWeekday() + (slot == 0 ? 0 : 29)) % 7);
    }
}

}  // namespace
