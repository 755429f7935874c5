/*
 * Checks the month plan's progress: static lists of open flags, grades, experience and caps,
 * indexed by activity id, and the records built from them. Initialising fills the lists from the
 * current save slot, building a record copies the values of its id, and a level-up on a record
 * changes the shared attributes and the caps in the lists. The tests write straight into the lists
 * and then build records, since a record built earlier keeps its old values. The later tests
 * follow the same lists, and last month's choices, into the slot and back, damaged input included.
 */
#include "model/schedule_plan.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "model/property.h"
#include "support/test_env.h"

using jhtest::Spot;
using game::SchedulePlan;

namespace {

// Gives each test fresh lists loaded from the slot template. The slot has to be in place before
// the lists are initialised, because they are read from it.
class SchedulePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initHeadless();
        game::DataRegistry::loadAllTables();
        engine::Random::seed(9);
        jhtest::setCurrentSlot(jhtest::slotTemplate());
        // Initialising leaves a list that is already held as it is, so the lists are emptied
        // first. Without this, values left by earlier code in the same process would win over the
        // template.
        SchedulePlan::releaseSchedulePlanData();
        SchedulePlan::initSchedulePlanData();
    }
    // The lists and the shared attributes are static and outlive the fixture, so both are dropped
    // here and the next test does not inherit them.
    void TearDown() override {
        SchedulePlan::releaseSchedulePlanData();
        game::Property::purge();
    }
    // Builds the records of the type and picks one by id, not by position, as closed activities
    // are absent from the list. A closed or unknown id gives nullptr. Two calls give two separate
    // records, which the cap tests rely on.
    static SchedulePlan::Ptr record(const std::string& type, int id) {
        for (auto& p : SchedulePlan::getSchedulePlanArrayByType(type))
            if (p->getID() == id) return p;
        return nullptr;
    }
};

TEST_F(SchedulePlanTest, ExperienceNeededByGrade) {
    // The cases fit 4 plus a fifth of the grade rounded up: grade 5 needs 4 + 1 = 5, grade 6 needs
    // 4 + 2 = 6, and grade 31 needs 4 + 7 = 11. The pairs sit on both sides of a step, where a
    // wrong rounding would show.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 5}, {5, 5}, {6, 6}, {11, 7}, {15, 7}, {26, 10}, {30, 10}, {31, 11}};
    for (auto [grade, need] : cases) EXPECT_EQ(SchedulePlan::expNeeded(grade), need) << "grade " << grade;
}

TEST_F(SchedulePlanTest, LevelUpCarriesSurplusOneGradePerCall) {
    // One call of setExp: the experience added, whether it returns true for a level-up, and the
    // grade and experience left afterwards.
    struct Step {
        int exp;
        bool up;
        int grade, left;
    };
    // setExp adds to what the record holds and pays for at most one grade. With 10 at grade 0 the
    // price is 4, leaving 6; a call with 0 then pays 5 for grade 2 and leaves 1, and the next call
    // with 0 falls short. A caller with a large gain has to keep calling with 0 until it returns
    // false.
    const std::vector<std::vector<Step>> cases = {
        {{2, false, 0, 2}, {2, true, 1, 0}},
        {{10, true, 1, 6}, {0, true, 2, 1}, {0, false, 2, 1}},
        {{20, true, 1, 16}, {0, true, 2, 11}, {0, true, 3, 6}, {0, true, 4, 1}, {0, false, 4, 1}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // A new record for each case, because the steps of a case build on each other within one
        // record.
        auto p = record("work", 3);  // temple: grade 0, experience 0
        ASSERT_TRUE(p);
        for (size_t s = 0; s < cases[c].size(); ++s) {
            const Step& st = cases[c][s];
            EXPECT_EQ(p->setExp(st.exp), st.up) << "case " << c << " step " << s;
            EXPECT_EQ(p->getGrade(), st.grade) << "case " << c << " step " << s;
            EXPECT_EQ(p->getExp(), st.left) << "case " << c << " step " << s;
        }
        // The record is a copy: the progress of the play is the month run's to write.
        EXPECT_EQ(SchedulePlan::getWorkGrade(3), 0);
    }
}

TEST_F(SchedulePlanTest, HouseworkLevelUpAppliesEffectsThroughClampingSetters) {
    auto* prop = game::Property::sharedProperty();
    // charm 3 falls to 0, affine 990 stops at 999, physical power 100 gains 8.
    prop->setCharm(-999), prop->setCharm(3);
    // The setters add their argument to the value and clamp the result, so -999 first empties the
    // attribute whatever it held, and the second call then sets the starting value.
    prop->setAffine(-999), prop->setAffine(990);
    prop->setPhysicalpower(-999), prop->setPhysicalpower(100);
    auto p = record("work", 0);
    ASSERT_TRUE(p);
    // The text shows the same amounts that the level-up below applies: 990 + 14 = 1004 is cut to
    // 999, 3 - 6 = -3 is raised to 0, and 100 + 8 = 108 stays in range.
    EXPECT_EQ(p->getAddInfoStr(), "亲和+14,体力+8,魅力-6");
    // Exactly the price of grade 0, so this one call levels up and applies the effects.
    ASSERT_TRUE(p->setExp(4));
    EXPECT_EQ(prop->getCharm(), 0);
    EXPECT_EQ(prop->getAffine(), 999);
    EXPECT_EQ(prop->getPhysicalpower(), 108);
    // Keys the attribute setters do not take are ignored.
    int combat = prop->getActualCombat();
    SchedulePlan::addProperty("actualCombat", 50);
    SchedulePlan::addProperty("money", 50);
    EXPECT_EQ(prop->getActualCombat(), combat);
}

TEST_F(SchedulePlanTest, EveryLinkRaisesItsWorkCapAtEachLevelUp) {
    // Records are built for open activities alone, so each flag is set to bring the links of
    // closed works and lessons into the loop too.
    for (auto& v : SchedulePlan::m_StudyArray) v = 1;
    for (auto& v : SchedulePlan::m_WorkArray) v = 1;
    int linksSeen = 0;
    for (const char* type : {"work", "study"}) {
        for (auto& p : SchedulePlan::getSchedulePlanArrayByType(type)) {
            if (p->getRelevancyArray().empty()) continue;
            // A copy taken anew for each record, since level-ups earlier in the loop have already
            // raised some caps.
            auto capsBefore = SchedulePlan::m_WorkUpperLimitArray;
            int linkedId = p->getRelevancyArray().front()->getWorkId();
            // Built before the level-up on purpose: it has to go on showing the old cap, while a
            // record built afterwards shows the raised one.
            auto builtBefore = record("work", linkedId);
            // The full price of the next grade is enough for a level-up whatever experience the
            // record holds, and one call gives no more than one, so each link adds its amount
            // once.
            ASSERT_TRUE(p->setExp(SchedulePlan::expNeeded(p->getGrade())));
            auto expected = capsBefore;
            // Added up rather than assigned, so two links of one record to the same work would
            // both count.
            for (auto& link : p->getRelevancyArray()) expected[size_t(link->getWorkId())] += link->getAddGrade();
            EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray, expected) << type << " " << p->getID();
            EXPECT_EQ(builtBefore->getUpperLimit(), capsBefore[size_t(linkedId)]) << "a built record keeps its cap";
            EXPECT_EQ(record("work", linkedId)->getUpperLimit(), expected[size_t(linkedId)]);
            ++linksSeen;
        }
    }
    // Without this count the test would pass with nothing checked if no record had a link.
    EXPECT_GT(linksSeen, 0);
    // A link [7, 5] raises the market's cap by 5 at each level-up; a record built before keeps 30.
    SchedulePlan::m_WorkUpperLimitArray[7] = 30;
    // Built after the cap is set to 30 and before the link is used, so that 30 is the value it
    // copies.
    auto market = record("work", 7);
    auto link = game::RelevancyWork::create(7, 5);
    for (int cap : {35, 40}) {
        link->addGradeUpperLimit();
        EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray[7], cap);
    }
    EXPECT_EQ(market->getUpperLimit(), 30);
    // A level-up without links leaves every cap alone.
    auto caps = SchedulePlan::m_WorkUpperLimitArray;
    ASSERT_TRUE(record("work", 0)->setExp(4));
    EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray, caps);
}

TEST_F(SchedulePlanTest, GradeChangesHoldAtTheirCaps) {
    // setWorkGrade adds to the grade and holds the sum at the cap in the list: 25 + 10 = 35 stops
    // at 30. With the cap moved to 35, 30 + 3 = 33 passes, and 33 - 40 gives -7.
    SchedulePlan::m_WorkGradeArray[7] = 25;
    SchedulePlan::setWorkGrade(7, 10);
    EXPECT_EQ(SchedulePlan::getWorkGrade(7), 30);
    SchedulePlan::m_WorkUpperLimitArray[7] = 35;
    SchedulePlan::setWorkGrade(7, 3);
    EXPECT_EQ(SchedulePlan::getWorkGrade(7), 33);
    SchedulePlan::setWorkGrade(7, -40);
    EXPECT_EQ(SchedulePlan::getWorkGrade(7), -7) << "no floor";

    struct Case {
        int start;
        std::string amount;
        int expected;
    };
    // The amount may come as text. Spaces around the number are accepted, text without a number
    // adds nothing, and 98 + 5 = 103 stops at 100.
    const Case cases[] = {{10, "5", 15}, {10, " 5 ", 15}, {10, "-3", 7}, {98, "5", 100}, {10, "abc", 10}, {10, "", 10}};
    for (const auto& c : cases) {
        SchedulePlan::m_StudyGradeArray[4] = c.start;
        SchedulePlan::setStudyGrade(4, c.amount);
        EXPECT_EQ(SchedulePlan::getStudyGrade(4), c.expected) << "\"" << c.amount << "\"";
    }
    // The overload taking a number holds at the same 100, also when the grade already stands
    // there.
    SchedulePlan::m_StudyGradeArray[4] = 98;
    SchedulePlan::setStudyGrade(4, 5);
    EXPECT_EQ(SchedulePlan::getStudyGrade(4), 100);
    SchedulePlan::setStudyGrade(4, 50);
    EXPECT_EQ(SchedulePlan::getStudyGrade(4), 100);
    // Ids without a row change nothing and read 0.
    SchedulePlan::setWorkGrade(29, 5);
    // The work lists cover ids 0 to 28, so 29 is the first id past their end, and -1 lies before
    // the start of the lesson lists.
    SchedulePlan::setStudyGrade(-1, 5);
    EXPECT_EQ(SchedulePlan::getWorkGrade(29), 0);
}

TEST_F(SchedulePlanTest, RecordsOfATypeFollowOpenFlagsAndProgress) {
    SchedulePlan::m_WorkGradeArray[2] = 12;
    SchedulePlan::m_WorkExpArray[2] = 3;
    SchedulePlan::m_WorkUpperLimitArray[2] = 34;
    auto works = SchedulePlan::getSchedulePlanArrayByType("work");
    // A new game has works 0 to 4 open, so position and id agree here and works[2] is id 2.
    // Opening or closing a work before this point would shift the positions.
    ASSERT_EQ(works.size(), 5u);
    EXPECT_EQ(works[2]->getName(), "客栈");
    EXPECT_EQ(works[2]->getGrade(), 12);
    EXPECT_EQ(works[2]->getExp(), 3);
    EXPECT_EQ(works[2]->getUpperLimit(), 34);
    EXPECT_DOUBLE_EQ(works[2]->getExpend(), 2.5);
    EXPECT_EQ(works[2]->getSalary(), 15);
    EXPECT_EQ(works[2]->getPlanType(), "work");
    EXPECT_NE(works[2], SchedulePlan::getSchedulePlanArrayByType("work")[2]) << "each call builds new records";

    // A new game has no open lesson, and an unknown type gives an empty list rather than an error.
    EXPECT_TRUE(SchedulePlan::getSchedulePlanArrayByType("study").empty());
    EXPECT_TRUE(SchedulePlan::getSchedulePlanArrayByType("holiday").empty());
    SchedulePlan::m_StudyArray[6] = 1;
    SchedulePlan::m_StudyGradeArray[6] = 40;
    auto lessons = SchedulePlan::getSchedulePlanArrayByType("study");
    ASSERT_EQ(lessons.size(), 1u);
    // The one open lesson stands at position 0 although its id is 6: a position in the list must
    // not be used as an id.
    EXPECT_EQ(lessons[0]->getID(), 6);
    EXPECT_EQ(lessons[0]->getGrade(), 40);
    EXPECT_EQ(lessons[0]->getUpperLimit(), 50) << "a lesson's cap is its row's";

    // The list has flags for ids 0 to 2. Id 3 has none, so it does not appear here even with each
    // flag set.
    SchedulePlan::m_OtherArray = {1, 1, 1};
    auto others = SchedulePlan::getSchedulePlanArrayByType("other");
    ASSERT_EQ(others.size(), 3u) << "running away is never offered";
    EXPECT_EQ(others[2]->getName(), "外出冒险");
    EXPECT_EQ(others[2]->getUpperLimit(), 1000);
    EXPECT_EQ(others[2]->getAddInfoStr(), "");
}

TEST_F(SchedulePlanTest, OtherActivityById) {
    struct Case {
        int id;
        const char* name;
        int frame;
    };
    const Case cases[] = {{0, "休息", 60}, {1, "旅游度假", 61}, {2, "外出冒险", 62}, {3, "离家出走", 63}};
    for (const auto& c : cases) {
        // The lookup by id does not depend on the open flags: id 3 has no flag and still gives a
        // record.
        auto p = SchedulePlan::getOtherSchedulePlanById(c.id);
        ASSERT_TRUE(p) << c.id;
        EXPECT_EQ(p->getID(), c.id);
        EXPECT_EQ(p->getName(), c.name);
        EXPECT_EQ(p->getFrame(), c.frame);
        EXPECT_EQ(p->getPlanType(), "other");
        EXPECT_EQ(p->getUpperLimit(), 1000);
        EXPECT_EQ(p->getGrade(), 0);
        EXPECT_EQ(p->getExp(), 0);
        EXPECT_EQ(p->getSalary(), 0);
        EXPECT_DOUBLE_EQ(p->getExpend(), 0);
        EXPECT_EQ(p->getAddInfoStr(), "");
        EXPECT_TRUE(p->getAddArray().empty());
    }
    // The ids on either side of the range 0 to 3 give an empty pointer, so a caller has to check
    // before use.
    EXPECT_FALSE(SchedulePlan::getOtherSchedulePlanById(4));
    EXPECT_FALSE(SchedulePlan::getOtherSchedulePlanById(-1));
}

TEST_F(SchedulePlanTest, LastMonthRestoresOpenActivitiesById) {
    // The open flags of the other activities, the ids of the open lessons, the saved list as JSON
    // pairs of type and id, and the pairs that should come back.
    struct Case {
        const char* what;
        std::vector<int> other;
        std::vector<int> openLessons;
        const char* lastMonth;
        std::vector<std::pair<std::string, int>> expected;
    };
    // Entries are matched by id against what is open now; those that fail are dropped and the rest
    // keep their order. In the damaged case the entries fail in turn for a missing id, not being a
    // pair, a type that is a number, an id given as text and an unknown type, which leaves work 1.
    const std::vector<Case> cases = {
        {"holiday open", {1, 1, 0}, {}, R"([["other",1]])", {{"other", 1}}},
        {"closed lesson", {1, 0, 0}, {}, R"([["study",5],["work",2]])", {{"work", 2}}},
        {"open lesson", {1, 0, 0}, {5}, R"([["study",5]])", {{"study", 5}}},
        // Open flags that are not a prefix: the adventure is second in the open list.
        {"adventure, holiday closed", {1, 0, 1}, {}, R"([["other",2]])", {{"other", 2}}},
        {"closed holiday", {1, 0, 1}, {}, R"([["other",1]])", {}},
        {"rest only", {1, 0, 0}, {}, R"([["other",0],["other",0]])", {{"other", 0}, {"other", 0}}},
        {"closed work", {1, 0, 0}, {}, R"([["work",9],["work",4]])", {{"work", 4}}},
        {"damaged entries", {1, 0, 0}, {}, R"([["work"],"x",[3,1],["other","0"],["play",1],["work",1]])",
         {{"work", 1}}},
    };
    for (const auto& c : cases) {
        SchedulePlan::m_OtherArray = c.other;
        // The lists carry over from case to case, so a lesson opened by one case is closed again
        // before the next.
        for (auto& v : SchedulePlan::m_StudyArray) v = 0;
        for (int l : c.openLessons) SchedulePlan::m_StudyArray[size_t(l)] = 1;
        jhtest::currentSlot()["lastMonth"].setJson(c.lastMonth);
        auto got = SchedulePlan::lastMonthSchdulePlan();
        std::vector<std::pair<std::string, int>> pairs;
        // Compared as type and id, because the call returns new records whose pointers would match
        // nothing.
        for (auto& p : got) pairs.emplace_back(p->getPlanType(), p->getID());
        EXPECT_EQ(pairs, c.expected) << c.what;
    }
    jhtest::currentSlot().erase("lastMonth");
    EXPECT_TRUE(SchedulePlan::lastMonthSchdulePlan().empty());
}

TEST_F(SchedulePlanTest, LastMonthWrittenAndReadBack) {
    auto works = SchedulePlan::getSchedulePlanArrayByType("work");
    auto rest = SchedulePlan::getOtherSchedulePlanById(0);
    // Goes into the current slot at once, without a call to save the progress lists. Repeats are
    // kept, as each entry stands for one place in the plan.
    SchedulePlan::setLastMonthSchdulePlan({works[4], rest, works[4]});
    const Spot lastMonth = jhtest::currentSlot()["lastMonth"];
    EXPECT_TRUE(lastMonth.is(R"([["work",4],["other",0],["work",4]])")) << lastMonth.dump();
    auto back = SchedulePlan::lastMonthSchdulePlan();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]->getName(), "耕种");
    EXPECT_EQ(back[1]->getName(), "休息");
    // The pointers are compared: experience given through the first entry is also seen through the
    // third, so the repeats progress together.
    EXPECT_EQ(back[0], back[2]) << "repeated entries share one record";
}

TEST_F(SchedulePlanTest, ProgressSavesAtFullLengthsAndLoadsBack) {
    SchedulePlan::m_WorkArray[12] = 1;
    SchedulePlan::m_WorkGradeArray[12] = 15;
    SchedulePlan::m_WorkExpArray[12] = 4;
    SchedulePlan::m_WorkUpperLimitArray[5] = 41;
    SchedulePlan::m_StudyArray[19] = 1;
    SchedulePlan::m_StudyGradeArray[19] = 44;
    SchedulePlan::m_StudyExpArray[19] = 9;
    SchedulePlan::m_OtherArray = {1, 0, 1};
    SchedulePlan::saveSchedulePlanData();
    const jhtest::Doc saved(game::DataRegistry::DefaultTxt);
    const std::pair<const char*, size_t> lengths[] = {{"work", 29},       {"workGrade", 29}, {"workExp", 29},
                                                      {"workUpperLimit", 29}, {"study", 20},     {"studyGrade", 20},
                                                      {"studyExp", 20},   {"other", 3}};
    // The lists are written whole, with one entry per id, though a single work and a single lesson
    // were touched.
    for (auto [key, n] : lengths) EXPECT_EQ(saved[key].size(), n) << key;

    // Emptied first, so that the values checked below must come from the save and not from memory.
    SchedulePlan::releaseSchedulePlanData();
    EXPECT_TRUE(SchedulePlan::m_WorkArray.empty());
    SchedulePlan::initSchedulePlanData();
    EXPECT_EQ(SchedulePlan::m_WorkGradeArray[12], 15);
    EXPECT_EQ(SchedulePlan::m_WorkExpArray[12], 4);
    EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray[5], 41);
    EXPECT_EQ(SchedulePlan::m_StudyGradeArray[19], 44);
    EXPECT_EQ(SchedulePlan::m_StudyExpArray[19], 9);
    EXPECT_EQ(SchedulePlan::m_OtherArray, (std::vector<int>{1, 0, 1}));
    // A held list is not loaded again.
    jhtest::currentSlot()["workGrade"][12] = 1;
    // The slot now says 1, but the list is still held, so the 15 in memory stays. Switching slots
    // therefore needs a release before the lists are initialised.
    SchedulePlan::initSchedulePlanData();
    EXPECT_EQ(SchedulePlan::m_WorkGradeArray[12], 15);
}

TEST_F(SchedulePlanTest, DamagedProgressListsLoadAsFarAsTheyFit) {
    // A view into the slot and not a copy: what is written through it is what the load reads, and
    // the save at the end shows through it too.
    const Spot r = jhtest::currentSlot();
    r["work"].setJson(R"([0, 1, "x"])");
    r["workUpperLimit"].setJson(R"([31, null])");
    r["study"] = "all";
    r["studyGrade"].setJson("[]");
    // Forty entries for twenty lessons: the load takes the first 20, so the last one held is 19.
    for (int i = 0; i < 40; ++i) r["studyGrade"].push(i);
    r.erase("other");
    SchedulePlan::releaseSchedulePlanData();
    SchedulePlan::initSchedulePlanData();
    // The saved list had three entries, but the loaded one has its full 29. The entries it lacks
    // keep their new-game values, such as 0 for work 5.
    ASSERT_EQ(SchedulePlan::m_WorkArray.size(), 29u);
    EXPECT_EQ(SchedulePlan::m_WorkArray[0], 0);
    EXPECT_EQ(SchedulePlan::m_WorkArray[1], 1);
    EXPECT_EQ(SchedulePlan::m_WorkArray[2], 1) << "a value of the wrong type keeps the new-game flag";
    EXPECT_EQ(SchedulePlan::m_WorkArray[5], 0);
    EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray[0], 31);
    EXPECT_EQ(SchedulePlan::m_WorkUpperLimitArray[1], 30);
    // A text in place of a list is passed over as a whole and leaves the 20 new-game zeros.
    EXPECT_EQ(SchedulePlan::m_StudyArray, std::vector<int>(20, 0));
    ASSERT_EQ(SchedulePlan::m_StudyGradeArray.size(), 20u);
    EXPECT_EQ(SchedulePlan::m_StudyGradeArray[19], 19);
    EXPECT_EQ(SchedulePlan::m_OtherArray, (std::vector<int>{1, 0, 0}));
    SchedulePlan::saveSchedulePlanData();
    // Saving replaces the overlong list, so the slot is back to one entry per lesson.
    EXPECT_EQ(r["studyGrade"].size(), 20u);
}

TEST_F(SchedulePlanTest, DiaryLineAndDateText) {
    auto t = game::SchedulePlanText::create("三月廿十日", "日曜日", "家务:表现良好", "结果", "", "", 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getUpgrade(), "");
    EXPECT_EQ(t->getAddInfoStr(), "");
    EXPECT_EQ(t->getNameStatusStr(), "家务:表现良好");
    // The line starts with default colours, white for the result and one shared blue for the two
    // gain texts; the status colour is changed through its setter.
    EXPECT_EQ(t->getresultColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(t->getupgradeColor(), (engine::Color3B{0, 204, 255}));
    EXPECT_EQ(t->getaddInfoColor(), (engine::Color3B{0, 204, 255}));
    t->setNameStatusColor({255, 51, 0});
    EXPECT_EQ(t->getNameStatusColor(), (engine::Color3B{255, 51, 0}));

    struct Case {
        int month, day;
        const char* text;
    };
    // Days 1 to 10 carry 初 and day 20 is written 廿十. Month 13 or day 0 gives an empty text as a
    // whole, even though the other number is good.
    const Case cases[] = {{3, 20, "三月廿十日"}, {1, 1, "一月初一日"}, {12, 30, "十二月三十日"},
                          {11, 19, "十一月十九日"}, {13, 1, ""}, {3, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(game::SchedulePlanText::dateText(c.month, c.day), c.text) << c.month << "/" << c.day;
}

}  // namespace
