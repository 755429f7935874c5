// The towns' story spots, headless: the old house's three cases and the girl lost in its scene,
// the temple before and after Zhu Xiaoliu is met again (one story event a visit, in order; the
// year-11 button; the talk and its monthly refusal), and Qiu Xingyu driven out, helped or
// refused.

#include "adventure/adventure_services.h"
#include "adventure/guan_di_miao_layer.h"
#include "adventure/qxy_be_driven_layer.h"
#include "adventure/shi_guang_wu_layer.h"
#include "adventure/town_story_spots.h"
#include "engine/log.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::SceneStandIn;
using towntest::TownTest;

class TownSpotsTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // A new opener starts its count for each test; loops that open a spot per case set backs
        // to 0 themselves.
        opener = std::make_shared<advtest::Opener>();
    }
    // A spot opened as a hub opens one, with the stand-in opener.
    template <class Spot>
    Ptr<Spot> openSpot() {
        auto spot = Spot::open(opener);
        EXPECT_TRUE(spot);
        scene->addChild(spot, 4);
        return spot;
    }
    // These lines stand in the month-event table, not where shownLines looks up its keys.
    static std::vector<std::string> monthEventLines(const char* key) { return shownRows(table(DataRegistry::MonthEventTxt)[key]); }
    std::shared_ptr<advtest::Opener> opener;
};

// The house tries the meeting first, then the leaving, and falls back to the plain oldHouse lines.
// The meeting needs year 9, month 10, Qiu Xingyu refused (2) and the search of the town seen; the
// rows below the first three each break one of these.
TEST_F(TownSpotsTest, TheOldHousePlaysItsFirstCaseThatHolds) {
    struct Case {
        int year, month;
        int beDriven, cashInBlack, meetLSN, leaveLSN;
        const char* plays;  // a key, or "MeetLSNLayer"
        int meetAfter, leaveAfter;
    };
    // The last two numbers are the flags after the visit. In the first row First_Meet_LSN goes
    // from 0 to 1; in the second it is 1 already, so First_Leave_LSN is the one that changes.
    const Case cases[] = {
        {9, 10, 2, 1, 0, 0, "MeetLSNLayer", 1, 0},
        {9, 10, 2, 1, 1, 0, "First_Leave_LSN", 1, 1},
        {9, 10, 2, 1, 1, 1, "oldHouse", 1, 1},
        {9, 10, 2, 0, 0, 0, "oldHouse", 0, 0},   // the search of the town has not been seen
        {9, 11, 2, 1, 0, 0, "oldHouse", 0, 0},   // another month
        {10, 10, 2, 1, 0, 0, "oldHouse", 0, 0},  // another year
        {9, 10, 0, 1, 0, 0, "oldHouse", 0, 0},   // gone back, not refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << " " << c.plays << " meet " << c.meetLSN);
        dropPlayAndStartAgain();
        freshStage();
        // The count is static and would carry over from the case before.
        SceneStandIn::opened = 0;
        opener->backs = 0;
        setCalendar(c.year, c.month);
        setFlag(First_QXY_BeDriven_Event, c.beDriven);
        // Set by hand, since no hub is entered here to play the search of the town.
        setFlag(First_CashInBlack, c.cashInBlack);
        setFlag(First_Meet_LSN, c.meetLSN);
        setFlag(First_Leave_LSN, c.leaveLSN);
        auto house = openSpot<OldHouseLayer>();
        if (std::string(c.plays) == "MeetLSNLayer") {
            EXPECT_FALSE(topBox());
            ASSERT_EQ(SceneStandIn::opened, 1);
            auto s = SceneStandIn::last.lock();
            EXPECT_EQ(s->getZOrder(), 3);
            EXPECT_EQ(s->opener.lock(), house);
            s->handBack();
        } else {
            EXPECT_EQ(SceneStandIn::opened, 0);
            ASSERT_TRUE(topBox());
            EXPECT_EQ(topBox()->getDialog()->getBackground(), "images/gameScene/ChangJing_51.png");
            EXPECT_EQ(readAll(), shownLines(c.plays));
        }
        // Whichever case played, the spot ends the same way: one hand-back, and the house off the
        // scene.
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(house->getParent());
        EXPECT_EQ(flag(First_Meet_LSN), c.meetAfter);
        EXPECT_EQ(flag(First_Leave_LSN), c.leaveAfter);
    }
}

// Runs the whole chain with a real hub: the scene hands back to the house, the house to HeiShui,
// and since the day is now the last, hub and map both go.
TEST_F(TownSpotsTest, TheGirlLostInTheOldHouseEndsTheAdventureThroughHeiShui) {
    setCalendar(9, 10);
    // 2 means refused, the value that puts the old house in the place of Qiu Xingyu's shop.
    setFlag(First_QXY_BeDriven_Event, 2);
    auto h = enterTown(HeiShui, 4);
    // The search of the town first, then the old house in its place.
    EXPECT_EQ(readAll(), shownLines("First_CashInBlack"));
    tapNamed("oldHouse");
    ASSERT_EQ(SceneStandIn::opened, 1);
    // The scene's first choice: the girl is lost and the day is the last.
    RiskMapLayer::day = RiskMapLayer::LastDay;
    SceneStandIn::last.lock()->handBack();
    EXPECT_FALSE(hub());
    EXPECT_FALSE(map());
    // Counts that the adventure's end runs once, although control passes through several layers on
    // the way.
    EXPECT_EQ(ticker.executes, 1);
}

// Both spots use the same opener without a reset, so backs goes from 1 to 2. The risk count and
// the size of the bag are taken beforehand and must be the same at the end.
TEST_F(TownSpotsTest, TongTianXiangAndBaiLianGuanPlayOneDialogueAndChangeNothing) {
    const int count = riskCount();
    const size_t bag = BagsGoodsLayer::m_PropArray.size();
    auto lane = openSpot<TongTianXiangLayer>();
    EXPECT_EQ(topBox()->getDialog()->getBackground(), "images/gameScene/ChangJing_36.png");
    EXPECT_EQ(readAll(), shownLines("tongtianxiang"));
    EXPECT_EQ(opener->backs, 1);
    auto temple = openSpot<BaiLianGuanLayer>();
    EXPECT_EQ(topBox()->getDialog()->getBackground(), "images/gameScene/ChangJing_35.png");
    EXPECT_EQ(readAll(), shownLines("bailianguan"));
    EXPECT_EQ(opener->backs, 2);
    EXPECT_EQ(riskCount(), count);
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), bag);
}

// First_MeetAgain_Six is left unset. Year 11, month 1 is a date on which the temple has events
// once it is set, so the plain dialogue shows that this flag is asked before any date.
TEST_F(TownSpotsTest, BeforeZhuXiaoliuIsMetAgainTheTemplePlaysOneDialogueWithoutAMenu) {
    setCalendar(11, 1);
    auto temple = openSpot<GuanDiMiaoLayer>();
    EXPECT_FALSE(temple->getMenu());
    EXPECT_FALSE(engine::findByName(temple, "templePicture"));
    EXPECT_EQ(readAll(), shownLines("guandimiao"));
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(temple->getParent());
    EXPECT_EQ(flag(First_Meet_Six_inTemple), 0);
}

// With First_MeetAgain_Six set the temple has its menu from the start and plays at most one event
// over it. Unlike the dialogue before the meeting, an event's end does not close the temple.
TEST_F(TownSpotsTest, TheTemplePlaysOneStoryEventAVisitInItsOrder) {
    struct Case {
        int year, month;
        std::vector<std::pair<const char*, int>> flags;
        const char* plays;  // "" for none
        std::pair<const char*, int> after;
    };
    // An event changes its own flag only when it plays: in year 11, First_TalkAlance_CJL goes from
    // 1 to 2 in month 10 but stays 1 in month 9. The key of the lines may differ from the flag:
    // First_Meet_Cheng_inTemple has the _1 lines when First_Die_Xiao4 is set and the _2 lines
    // otherwise.
    const Case cases[] = {
        {10, 4, {}, "First_Meet_Six_inTemple", {First_Meet_Six_inTemple, 1}},
        // The meeting comes first, Cheng Mengdie waits for a later visit.
        {11, 1, {}, "First_Meet_Six_inTemple", {First_Meet_Cheng_inTemple, 0}},
        {10, 4, {{First_Meet_Six_inTemple, 1}}, "", {First_BBQtogether, 0}},
        {10, 4, {{First_Meet_Six_inTemple, 1}, {"ZhuXiaoLiu_FAttr", 2}}, "First_BBQtogether", {First_BBQtogether, 1}},
        {11, 10, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}, {First_TalkAlance_CJL, 1}}, "First_TalkAlance_CJL",
         {First_TalkAlance_CJL, 2}},
        {11, 9, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}, {First_TalkAlance_CJL, 1}}, "", {First_TalkAlance_CJL, 1}},
        {11, 1, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}}, "First_Meet_Cheng_inTemple_2",
         {First_Meet_Cheng_inTemple, 1}},
        {11, 1, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}, {First_Die_Xiao4, 1}}, "First_Meet_Cheng_inTemple_1",
         {First_Meet_Cheng_inTemple, 1}},
        {11, 2, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}}, "First_Cheng_killherself_inTemple",
         {First_Cheng_killherself_inTemple, 1}},
        {12, 1, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}}, "First_Cheng_Leave", {First_Cheng_Leave, 1}},
        {12, 1, {{First_Meet_Six_inTemple, 1}, {First_BBQtogether, 1}, {First_Cheng_Leave, 1}}, "", {First_Cheng_Leave, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << " " << c.plays);
        dropPlayAndStartAgain();
        freshStage();
        opener->backs = 0;
        setCalendar(c.year, c.month);
        setFlag(First_MeetAgain_Six, 1);
        // setStateKey and not setFlag, because the list also holds ZhuXiaoLiu_FAttr, whose value 2
        // makes First_BBQtogether due.
        for (const auto& [name, value] : c.flags) setStateKey(name, value);
        auto temple = openSpot<GuanDiMiaoLayer>();
        ASSERT_TRUE(temple->getMenu());
        if (*c.plays) {
            EXPECT_EQ(readAll(), shownLines(c.plays));
        } else {
            EXPECT_FALSE(topBox());
        }
        EXPECT_EQ(flag(c.after.first), c.after.second) << c.after.first;
        // The story's end changes nothing: the temple stays, its menu up.
        EXPECT_EQ(opener->backs, 0);
        EXPECT_TRUE(temple->getParent());
        EXPECT_TRUE(engine::isTouchable(engine::findByName(temple, "leave")));
    }
}

TEST_F(TownSpotsTest, TheTemplesMenuHasChengMengdieInYearElevenAndLeavesOnItsLastButton) {
    for (int year : {10, 11, 12}) {
        SCOPED_TRACE(year);
        dropPlayAndStartAgain();
        freshStage();
        opener->backs = 0;
        setCalendar(year, 6);
        setFlag(First_MeetAgain_Six, 1);
        // With the first meeting already behind, it cannot take this visit; readAll clears
        // whatever else may play before the menu is used.
        setFlag(First_Meet_Six_inTemple, 1);
        auto temple = openSpot<GuanDiMiaoLayer>();
        readAll();
        const auto& items = temple->getMenu()->getChildren();
        std::vector<int> tags;
        for (const auto& i : items) tags.push_back(i->getTag());
        // Tags belong to the buttons and not to their places: without Cheng Mengdie the row is 1,
        // 3 and leave keeps its 3.
        EXPECT_EQ(tags, year == 11 ? std::vector<int>({1, 2, 3}) : std::vector<int>({1, 3}));
        EXPECT_EQ(engine::findByName(temple, "templePicture")->getScale(), 2);
        if (year == 11) {
            // As often as tapped, and nothing changes.
            for (int i = 0; i < 2; ++i) {
                tapNamed("chengMengDie");
                EXPECT_EQ(readAll(), monthEventLines("talkWithChengmengdie"));
            }
            EXPECT_TRUE(temple->getParent());
        }
        tapNamed("leave");
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(temple->getParent());
    }
}

// The talk is a layer on the temple and goes when its lines end, without handing back to the
// temple's opener. A second tap in the month opens no layer and plays only the refusal.
TEST_F(TownSpotsTest, ZhuXiaoliusTalkIsOnceAMonthAndTheTempleStaysThroughIt) {
    setCalendar(10, 6);
    setFlag(First_MeetAgain_Six, 1);
    setFlag(First_Meet_Six_inTemple, 1);
    auto temple = openSpot<GuanDiMiaoLayer>();
    tapNamed("zhuXiaoLiu");
    auto talk = engine::findByName(temple, "ZhuXiaoLiuTalkLayer");
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getZOrder(), GuanDiMiaoLayer::TalkZ);
    // The month's flag and the favour change as the talk opens, before a line of it has been read.
    EXPECT_EQ(flag(Every_Month_ZhuXiaoLiu), 1);
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Zhu_XiaoLiu)->getFriendlyAttr(), 1);
    readAll();
    EXPECT_FALSE(engine::findByName(temple, "ZhuXiaoLiuTalkLayer"));
    EXPECT_TRUE(temple->getParent());
    // Again in the same month: the refusal, no talk.
    tapNamed("zhuXiaoLiu");
    EXPECT_FALSE(engine::findByName(temple, "ZhuXiaoLiuTalkLayer"));
    EXPECT_EQ(readAll(), monthEventLines("hadTalkWithZhuxiaoliu"));
    // The refusal must leave the favour where the first talk put it.
    EXPECT_EQ(FriendlyNPC::getFriendlyNPCByName(Zhu_XiaoLiu)->getFriendlyAttr(), 1);
    EXPECT_TRUE(temple->getParent());
    EXPECT_EQ(opener->backs, 0);
}

class QXYBeDrivenTest : public TownTest {
protected:
    // Qiu Xingyu's shop on its day in year 9 with his favour at 10 and her skill at 81.
    Ptr<TownHubLayer> toTheScene() {
        setCalendar(9, 4);
        setFavour(Qiu_Xingyu, 10);
        setAttribute("skill", 81);
        auto h = enterTown(HeiShui, ShiGuangWuLayer::OpenDay);
        readAll();
        // The count may have moved while the town was entered, so only the one pause added by the
        // scene is checked.
        const int pauses = ticker.pauses;
        tapNamed("shiGuangWu");
        // 1 is set as the scene opens, before any choice. Helping leaves it at 1, and refusing
        // turns it to 2.
        EXPECT_EQ(flag(First_QXY_BeDriven_Event), 1);
        EXPECT_TRUE(named("QXYBeDrivenLayer"));
        EXPECT_EQ(named("QXYBeDrivenLayer")->getZOrder(), 4);
        EXPECT_EQ(ticker.pauses, pauses + 1);
        // No greeting: the scene takes the whole visit.
        EXPECT_EQ(flag(First_Enter_ShiGuangWu), 0);
        auto intro = readAll();
        const jhtest::Spot entry = table(DataRegistry::RiskTxt)[QXYBeDrivenLayer::Key];
        // Only the number of lines is compared; they must end at the choice, with both buttons up.
        EXPECT_EQ(intro.size(), entry["dialog1"].size());
        EXPECT_TRUE(choiceUp());
        auto helpButton = engine::findByName(scene, "choice1");
        auto refuseButton = engine::findByName(scene, "choice2");
        EXPECT_TRUE(helpButton && refuseButton);
        return h;
    }
    static std::vector<std::string> branchLines(int k) {
        // k follows the buttons' names and counts from 1, while the table's branches count from 0:
        // choice2 reads branch[1].
        return shownRows(table(DataRegistry::RiskTxt)[QXYBeDrivenLayer::Key]["branch"][k - 1]);
    }
};

// Help is kept in a flag of its own, the one the later story rules of ShiGuangWu look at, while
// the event stays at 1. The hand-back ends the shop's visit too, so the player is in the hub again
// on the same day.
TEST_F(QXYBeDrivenTest, HelpingQiuXingyuKeepsHisShop) {
    auto h = toTheScene();
    tapNamed("choice1");
    EXPECT_FALSE(choiceUp());
    EXPECT_EQ(flag(First_QXY_BeDriven_Event), 1);
    EXPECT_EQ(flag(First_QXY_BeDriven_Is_Help), 1);
    EXPECT_EQ(readAll(), branchLines(1));
    // The scene hands back to the shop, whose visit ends.
    EXPECT_FALSE(named("QXYBeDrivenLayer"));
    EXPECT_FALSE(named("ShiGuangWuLayer"));
    EXPECT_EQ(hub(), h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(dayNow(), ShiGuangWuLayer::OpenDay);
    EXPECT_FALSE(HeiShuiTownLayer::oldHouseShows());
    // Once: a later visit that day greets.
    tapNamed("shiGuangWu");
    EXPECT_FALSE(named("QXYBeDrivenLayer"));
    // The scene did not count as entering the shop, so this visit still has the first greeting.
    // The event's flag, no longer 0, keeps the scene from opening twice.
    EXPECT_EQ(shownText(), shown("shiguanwu0"));
}

// Refusing sets the event to 2, the value the old house waits for. oldHouseShows turns true at
// once, but the test looks for the button only after a new entry.
TEST_F(QXYBeDrivenTest, RefusingHimEmptiesHisShopForTheOldHouse) {
    auto h = toTheScene();
    tapNamed("choice2");
    EXPECT_EQ(flag(First_QXY_BeDriven_Event), 2);
    EXPECT_EQ(flag(First_QXY_BeDriven_Is_Help), 0);
    EXPECT_EQ(readAll(), branchLines(2));
    EXPECT_EQ(hub(), h);
    EXPECT_TRUE(HeiShuiTownLayer::oldHouseShows());
    // The next entry into HeiShui shows the old house.
    h->removeFromParent();
    // Goes the way a player does: the hub is gone, the map takes over again, and the tap on
    // HeiShui builds a new hub with its buttons chosen anew.
    map()->getBackAction();
    tapPlace(HeiShui);
    readAll();
    ASSERT_TRUE(hub());
    EXPECT_EQ(buttonLabel("oldHouse"), "旧宅");
}

}  // namespace

namespace {

using namespace game;
using towntest::TownTest;

// The towns' plot scenes as start-up gives them.
class TownPlotScenesTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // Registered after the base set-up, so that the spots and towns open the real plot scenes
        // here and not SceneStandIn.
        registerAdventureServices();
    }
};

// The scene comes up from entering the town, with no button tapped, in year 12, month 4 once
// First_ChangAlance_Apologize is set. Its end must give back the same hub, visible again.
TEST_F(TownPlotScenesTest, LiCongerStoppedInXiangHeIsTheRealSceneAndPlaysOnce) {
    setCalendar(12, 4);
    setFlag(First_ChangAlance_Apologize, 1);
    auto h = enterTown(XiangHe);
    ASSERT_TRUE(named("CongerStopLayer"));
    EXPECT_EQ(named("CongerStopLayer")->getZOrder(), 3);
    readAll();
    ASSERT_TRUE(choiceUp());
    tapNamed("choice3");
    readAll();
    EXPECT_EQ(flag(First_Stop_Conger), 1);
    EXPECT_FALSE(named("CongerStopLayer"));
    EXPECT_EQ(hub(), h);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(TownPlotScenesTest, LuSiniangRefusedInTheOldHouseLeavesTheGirlInHeiShui) {
    setCalendar(9, 10);
    setFlag(First_QXY_BeDriven_Event, 2);
    auto h = enterTown(HeiShui, 5);
    // This reading also sets First_CashInBlack, without which the old house would play its plain
    // lines in place of the scene.
    readAll();  // the search of the town
    tapNamed("oldHouse");
    ASSERT_TRUE(named("MeetLSNLayer"));
    readAll();
    ASSERT_TRUE(choiceUp());
    tapNamed("choice2");
    readAll();
    EXPECT_EQ(flag(First_Meet_LSN), 1);
    EXPECT_EQ(flag(First_Girl_Lost), 0);
    EXPECT_FALSE(named("OldHouseLayer"));
    EXPECT_EQ(hub(), h);
    EXPECT_EQ(dayNow(), 5);
}

}  // namespace
