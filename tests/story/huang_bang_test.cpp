// The imperial notices on the shipped table: the draw by the year's rank, the open notice's
// record, conditions at their minimum, the reward, and a table with a rank left empty or rows
// out of place, which the draw and the record survive.
#include <map>
#include <set>
#include <string_view>

#include "engine/log.h"
#include "model/play_fixture.h"
#include "story/event.h"
#include "story/huang_bang.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using jhtest::Spot;

// Follows an imperial notice from the yearly draw to its reward. The draw picks an id among the
// rows of the year's rank, the Every_Year_HuangBang flag holds the id of the open notice, and
// create() turns that flag into a record whose conditions and reward work on the player's state.
// The tests set the flag by hand with open(), so the draw and the record are checked apart. A test
// that needs another table swaps the shared one through useTable, and TearDown puts it back.
class HuangBangTest : public playtest::PlayTest {
protected:
    void TearDown() override {
        if (saved) DataRegistry::HuangBangTxt = saved;
        PlayTest::TearDown();
    }
    static Spot rows() { return Spot(*DataRegistry::HuangBangTxt)["huangbang"]; }
    static void open(int id) { GameEvent::getEventByEventName(Every_Year_HuangBang)->setEventStatus(id); }
    void useTable(std::string_view table) {
        // Only the first call keeps the table. One test swaps twice, and saving again would make
        // TearDown restore a test table for the tests that follow.
        if (!saved) saved = DataRegistry::HuangBangTxt;
        jhtest::setTable(DataRegistry::HuangBangTxt, table);
    }
    DataTable saved;
};

TEST_F(HuangBangTest, TheDrawTakesEveryNoticeOfTheYearsRankAndNoOther) {
    const std::pair<int, int> years[] = {{8, 0}, {9, 0}, {10, 1}, {11, 1}, {12, 2}, {13, 2}};
    for (auto [year, rank] : years) {
        SCOPED_TRACE(year);
        MainPersonInfo::sharedMainPersonInfo()->setYear(year);
        EXPECT_EQ(HuangBang::rankOfYear(year), rank);
        std::set<int> ofRank, drawn;
        for (const Spot& r : rows().elements())
            if (r["rank"].asInt() == rank) ofRank.insert(int(r["id"].asInt()));
        // Drawing 400 times gives each notice of the rank ample chance to turn up. Comparing the
        // sets then works both ways: a missing id was never drawn, an extra one has the wrong
        // rank.
        for (int i = 0; i < 400; ++i) drawn.insert(HuangBang::getRandomHuangIdBangByRank());
        EXPECT_EQ(drawn, ofRank);
    }
}

TEST_F(HuangBangTest, TheOpenNoticeIsTheRowAtItsIdAndHoldsFromItsMinimum) {
    // -1 means that no notice is open. 0 is a real id, the first row, so the flag can't be tested
    // for zero to see if one is open.
    open(-1);
    EXPECT_FALSE(HuangBang::create());
    open(0);
    auto notice = HuangBang::create();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getID(), 0);
    EXPECT_EQ(notice->getRank(), 0);
    EXPECT_EQ(notice->getInfo(), rows()[0]["info"].asText());
    ASSERT_EQ(notice->getConditionArray().size(), 2u);
    EXPECT_EQ(notice->getConditionArray()[1]->getName(), "physicalpower");
    EXPECT_EQ(notice->getConditionArray()[1]->getConditionValue(), 120);
    takeOffEverything();
    setStateKey("yixue", 5);
    setAttribute("physicalpower", 119);
    EXPECT_FALSE(notice->isMeetConditions());
    setAttribute("physicalpower", 120);
    EXPECT_TRUE(notice->isMeetConditions());
    // physicalpower still meets its 120, so this failure comes from yixue alone, at 4 where 5 was
    // enough. All conditions have to hold, each from its minimum up.
    setStateKey("yixue", 4);
    EXPECT_FALSE(notice->isMeetConditions());
}

TEST_F(HuangBangTest, TheRewardIsPaidThroughTheStateKeys) {
    open(5);
    auto notice = HuangBang::create();
    ASSERT_TRUE(notice);
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // The starting amounts are read before paying, and the reward is checked as a difference, so
    // the test doesn't depend on what a new play begins with.
    double money = info->getNumberMoney();
    int reputation = info->getNumberReputation();
    size_t props = BagsGoodsLayer::m_PropArray.size();
    notice->huangBangadd();
    EXPECT_DOUBLE_EQ(info->getNumberMoney(), money + 800);
    EXPECT_EQ(info->getNumberReputation(), reputation + 50);
    ASSERT_EQ(BagsGoodsLayer::m_PropArray.size(), props + 1);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getGoodsType(), "treasures");
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getID(), 216);
    // A notice without conditions is always met.
    useTable(R"({"huangbang": [{"id": 0, "rank": 0, "info": "皇榜", "condition": [], "add": []}]})");
    open(0);
    EXPECT_TRUE(HuangBang::create()->isMeetConditions());
}

TEST_F(HuangBangTest, ATableWithARankLeftEmptyOrRowsOutOfPlaceIsSurvived) {
    useTable(R"({"huangbang": [
        {"id": 0, "rank": 0, "info": "甲", "condition": [], "add": []},
        {"id": 7, "rank": 2, "info": "乙", "condition": [], "add": []}]})");
    engine::logrec::clear();
    MainPersonInfo::sharedMainPersonInfo()->setYear(10);
    // Year 10 has rank 1, and this table holds ranks 0 and 2 only. The draw returns -1, the same
    // value that stands for no open notice, so storing it in the flag opens nothing.
    EXPECT_EQ(HuangBang::getRandomHuangIdBangByRank(), -1);
    EXPECT_TRUE(engine::logrec::contains("imperial notices: no notice of rank 1"));
    // The record is found by position, whatever the row's id says; a position the table lacks
    // gives none.
    open(1);
    ASSERT_TRUE(HuangBang::create());
    EXPECT_EQ(HuangBang::create()->getInfo(), "乙");
    // 7 is the id written in the second row, but the table has just positions 0 and 1, so the
    // lookup finds nothing and logs it.
    open(7);
    EXPECT_FALSE(HuangBang::create());
    EXPECT_TRUE(engine::logrec::contains("imperial notices: no notice 7"));
    // Here even the list itself is absent. The draw and the record must treat that like an empty
    // list, so position 0 gives no notice either.
    useTable("{}");
    EXPECT_EQ(HuangBang::getRandomHuangIdBangByRank(), -1);
    open(0);
    EXPECT_FALSE(HuangBang::create());
}

}  // namespace
