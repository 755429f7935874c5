// The four town hubs, headless, entered from the map: their labels and what each button opens,
// the places that spend no day, leaving before the last day and on it (also with the morning
// read as fast as it lets itself be), a place that hands back at day 9, the touches kept from
// the map, the dated entry events, HeiShui's fourth button and its nearby fight, and XiangHe's
// dragon-boat race.
#include <algorithm>

#include "adventure/adventure_dialogue.h"
#include "adventure/camp_night.h"
#include "adventure/meet_npc_layer.h"
#include "adventure/town_place.h"
#include "engine/touch.h"
#include "foundation/text_tables.h"
#include "model/bags_goods_layer.h"
#include "story/dialog_tables.h"
#include "story/faction.h"
#include "town_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using towntest::SceneStandIn;
using towntest::TownTest;

class TownHubsTest : public TownTest {};

// Runs one visit per row: enter the town, compare the label, open the place, end the visit in the
// row's way, then check that the same hub is back with no day spent.
TEST_F(TownHubsTest, EachButtonShowsItsLabelAndOpensItsPlaceWithoutSpendingADay) {
    // How the visit ends: its dialogue read, its close button, its choice's leave, the back button.
    enum class Finish { Read, Close, Leave, Back };
    struct Row {
        int town;
        const char* name;
        const char* list;  // the labels' list and the button's entry in it
        // Counted from 1, while the list itself is indexed from 0: entry 3 of "yunhaiTown" is read
        // with at(2).
        int entry;
        const char* opens;  // the place's root node, or "" for the stroll
        Finish finish;
    };
    const Row rows[] = {
        {YunHai, "stroll", "yunhaiTown", 1, "", Finish::Read},
        {YunHai, "guiFeiXiangYu", "yunhaiTown", 2, "GuiFeiXiangYuLayer", Finish::Leave},
        {YunHai, "guanDiMiao", "yunhaiTown", 3, "GuanDiMiaoLayer", Finish::Read},  // before Zhu Xiaoliu is here
        {HeiShui, "stroll", "heiShuiTown", 1, "", Finish::Read},
        {HeiShui, "tongTianXiang", "heiShuiTown", 2, "TongTianXiangLayer", Finish::Read},
        {HeiShui, "shiGuangWu", "heiShuiTownSGW", 1, "ShiGuangWuLayer", Finish::Read},  // closed on day index 0
        {XiangHe, "stroll", "xiangheTown", 1, "", Finish::Read},
        {XiangHe, "yiHongYuan", "xiangheTown", 2, "YiHongYuanLayer", Finish::Read},  // too young
        {XiangHe, "tongChiFang", "xiangheTown", 3, "TongChiFangLayer", Finish::Leave},
        {XiangHe, "yeShiJie", "xiangheTown", 4, "YeShiJieLayer", Finish::Close},
        {XiangHe, "mingGuWu", "xiangheTown", 5, "MingGuWuLayer", Finish::Close},
        {XiangHe, "tianZhuFang", "xiangheTown", 6, "TianZhuFangLayer", Finish::Close},
        {Yi, "stroll", "yiTown", 1, "", Finish::Read},
        {Yi, "baiLianGuan", "yiTown", 2, "BaiLianGuanLayer", Finish::Read},
        {Yi, "jiuLiFang", "yiTown", 3, "JiuLiFangLayer", Finish::Close},
        {Yi, "tianJiFu", "yiTown", 4, "TianJiFuLayer", Finish::Back},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(hubClass(r.town)) + " " + r.name);
        // The rows share one test body, so each starts from a new play and stage; otherwise flags
        // set by an earlier visit could change what a later place opens.
        dropPlayAndStartAgain();
        freshStage();
        auto h = enterTown(r.town);
        ASSERT_TRUE(h);
        readAll();
        EXPECT_EQ(buttonLabel(r.name), riskTexts(r.list).at(size_t(r.entry - 1)));
        // Taken after the entry has been read, so the comparison at the end covers just what the
        // visit to the place adds.
        const int count = riskCount();
        tapNamed(r.name);
        EXPECT_FALSE(h->isVisible());
        // The stroll has no root node to look for. It is recognised by its dialogue instead: a box
        // over the hub's own picture showing the first line of the town's stroll text.
        if (*r.opens) {
            EXPECT_TRUE(named(r.opens)) << "nothing opened";
        } else {
            ASSERT_TRUE(topBox());
            EXPECT_EQ(topBox()->getDialog()->getBackground(), h->getImageStr());
            EXPECT_EQ(shownText(), shown(h->getSettings().strollKey));
        }
        // Every way out first reads the pending lines. Leaving by the choice reads once more, for
        // whatever is said after it, and the close and back buttons get 0.35 seconds before the
        // place is expected to be gone.
        switch (r.finish) {
            case Finish::Read: readAll(); break;
            case Finish::Close:
                readAll();
                tapNamed("close");
                wait(0.35);
                break;
            case Finish::Leave:
                readAll();
                tapNamed("leave");
                readAll();
                break;
            case Finish::Back:
                readAll();
                tapNamed("back");
                wait(0.35);
                break;
        }
        if (*r.opens) {
            EXPECT_FALSE(named(r.opens)) << "still open";
        }
        // The hub was hidden and not rebuilt, so the very same object must be found and visible
        // again. The map stays hidden, since the player is still in town.
        EXPECT_EQ(hub(), h);
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(dayNow(), 0);
        EXPECT_EQ(riskCount(), count);
        EXPECT_FALSE(map()->isVisible());
    }
}

TEST_F(TownHubsTest, TheColumnStandsAtTheRightEdgeFromTheTopAndTheLeaveButtonApart) {
    struct Town {
        int id;
        std::vector<std::string> names;
    };
    // The names stand in tag order, so a name's index is the tag its button must carry:
    // "shiGuangWu" in HeiShui is index 3 and therefore tag 3.
    const Town towns[] = {
        {YunHai, {"stroll", "guiFeiXiangYu", "guanDiMiao"}},
        {HeiShui, {"stroll", "tongTianXiang", "nearbyFight", "shiGuangWu"}},
        {XiangHe, {"stroll", "yiHongYuan", "tongChiFang", "yeShiJie", "mingGuWu", "tianZhuFang"}},
        {Yi, {"stroll", "baiLianGuan", "jiuLiFang", "tianJiFu"}},
    };
    for (const auto& t : towns) {
        SCOPED_TRACE(hubClass(t.id));
        freshStage();
        auto h = enterTown(t.id);
        ASSERT_TRUE(h);
        readAll();
        const auto& items = h->getButtonMenu()->getChildren();
        // The loop below looks buttons up by the expected names and would not notice an extra one;
        // the size check does.
        ASSERT_EQ(items.size(), t.names.size());
        for (size_t tag = 0; tag < t.names.size(); ++tag) {
            auto b = button(t.names[tag]);
            ASSERT_TRUE(b) << t.names[tag];
            EXPECT_EQ(b->getTag(), int(tag));
            // The expected place depends on the tag and on the button's own size, so both are
            // taken from the button under test.
            EXPECT_EQ(b->getPosition(), townColumnPoint(int(tag), b->getContentSize()));
            EXPECT_TRUE(engine::isTouchable(b));
        }
        auto leave = button(TownHubLayer::LeaveName);
        ASSERT_TRUE(leave);
        EXPECT_EQ(leave->getPosition(), townCornerPoint(leave->getContentSize()));
        EXPECT_EQ(buttonLabel(TownHubLayer::LeaveName), "离开城镇");
        // The picture at twice its size behind it all.
        auto picture = engine::findByName(h, "townPicture");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getScale(), 2);
        map()->getBackAction();  // nothing pending: the map stays hidden under the hub
        EXPECT_EQ(hub(), h);
        // Hub and map are both taken off before the next town, because enterTown opens an
        // adventure only when it finds no map.
        h->removeFromParent();
        map()->removeFromParent();
    }
}

// Day index 7 is the latest from which leaving still goes on: the night makes it 8, and the
// adventure ends when the index reaches 9.
TEST_F(TownHubsTest, LeavingBeforeTheLastDayCampsSpendsTheNightAndPutsThePlayerOnTheMapNextDay) {
    auto h = enterTown(XiangHe, 7);
    readAll();
    const int count = riskCount();
    tapNamed(TownHubLayer::LeaveName);
    EXPECT_TRUE(h->isVisible());  // the hub stays in view while the girl camps
    // Leaving is marked in two steps. This one is set by the tap, while isRemove is seen set once
    // the night has started.
    EXPECT_TRUE(h->isLeaveTown());
    // The camp: one camp picture as the inset, the portraits centred.
    auto camp = topBox();
    ASSERT_TRUE(camp);
    EXPECT_EQ(shownText(), shown(CampNight::CampKey));
    EXPECT_TRUE(camp->getDialog()->getInset().starts_with("images/event/ZhaYing_"));
    // Reading stops at the morning's first line, so the lines collected are the camp's alone and
    // their number must equal the camp's rows in the table.
    auto lines = readUntil(shown("newDay"));
    EXPECT_EQ(lines.size(), table(DataRegistry::RiskTxt)[CampNight::CampKey].size());
    // The night: the day is spent as it starts and the morning opens under it; the hub is
    // still there until the morning ends.
    EXPECT_TRUE(named(CampNight::NightName));
    EXPECT_EQ(dayNow(), 8);
    EXPECT_EQ(riskCount(), count + 1);
    // The hub is already marked for removal here but still on the scene; it goes when the morning
    // has been read.
    EXPECT_TRUE(h->isRemove());
    EXPECT_EQ(hub(), h);
    readAll();
    EXPECT_FALSE(hub());
    ASSERT_TRUE(map());
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(dayNow(), 8);
    // No end of the adventure has been carried out; the tests in which it ends find 1 here.
    EXPECT_EQ(ticker.executes, 0);
}

// From day index 8 the tap itself moves the day to 9, before any line is read. The last morning's
// text then plays over the town's picture, and its end takes away both hub and map.
TEST_F(TownHubsTest, LeavingOnTheLastDayEndsTheAdventureWithNoCampAndNoNight) {
    auto h = enterTown(Yi, 8);
    readAll();
    tapNamed(TownHubLayer::LeaveName);
    EXPECT_EQ(dayNow(), 9);
    ASSERT_TRUE(topBox());
    EXPECT_EQ(shownText(), shown(CampNight::LastMorningKey));
    EXPECT_EQ(topBox()->getDialog()->getBackground(), h->getImageStr());
    EXPECT_FALSE(named(CampNight::NightName));
    auto lines = readAll();
    EXPECT_EQ(lines, shownLines(CampNight::LastMorningKey));
    EXPECT_FALSE(hub());
    EXPECT_FALSE(map());
    EXPECT_EQ(ticker.executes, 1);
}

TEST_F(TownHubsTest, AMorningReadAsSoonAsItLetsItselfBeHandsBack) {
    // A one-line morning that types out within the night at the fastest speed.
    auto saved = DataRegistry::RiskTxt;
    // With a single row, the first tap that gets through ends the whole morning, so the hand-back
    // comes at the earliest moment it can.
    jhtest::editTable(DataRegistry::RiskTxt, [](jhtest::Spot t) {
        t["newDay"].setJson(R"([{"id": 0, "expression": 1, "talk": "出发！", "bg": "", "inset": ""}])");
    });
    DialogTables::reset();
    auto h = enterTown(HeiShui, 3);
    readAll();
    tapNamed(TownHubLayer::LeaveName);
    // Passes the camp's lines and stops with the morning's only line in the box, not yet tapped
    // away.
    readUntil("出发！");
    ASSERT_TRUE(topBox());
    // The leave is marked done as the night starts, but not acted on in that call-back.
    EXPECT_TRUE(h->isRemove());
    EXPECT_EQ(hub(), h);
    // Tapped at every frame: the night keeps the taps while it stands; the first tap it lets
    // through ends the morning, and that end hands back.
    int frames = 0;
    // The limit of 60 frames makes a morning that never hands back fail the checks below instead
    // of looping for ever.
    while (hub() && frames < 60) {
        // Looked up before the tap, so the checks below concern a tap made while the night was
        // standing: it must neither close the box nor remove the hub.
        const bool night = named(CampNight::NightName) != nullptr;
        auto box = topBox();
        if (box && box->isTextComplete()) engine::tapNode(engine::findByName(box, "tapStrip"));
        if (night) {
            EXPECT_EQ(hub(), h);
            EXPECT_TRUE(topBox());
        }
        frame();
        ++frames;
    }
    EXPECT_FALSE(hub());
    // The night's length in frames at 60 a second, plus two for the tap and the hand-back. A night
    // of half a second would allow 30 + 2 = 32 frames.
    EXPECT_LE(frames, int(CampNight::NightSeconds * 60) + 2);
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(dayNow(), 4);
    EXPECT_FALSE(topBox());
    DataRegistry::RiskTxt = saved;
    DialogTables::reset();
}

// Here the day is spent by the place and not by leaving town: the den's night takes the index from
// 8 to 9, and the hub, on being handed back to, must close itself and the map.
TEST_F(TownHubsTest, APlaceThatHandsBackOnTheLastDayClosesTheHubAndTheMap) {
    auto h = enterTown(XiangHe, 8);
    readAll();
    // A set sum keeps the gamble from depending on the money a new play starts with.
    setMoneyTo(500);
    tapNamed("tongChiFang");
    readAll();
    tapNamed("gamble");
    readAll();  // the gamble, the den's night of day 8, its morning
    EXPECT_EQ(dayNow(), 9);
    EXPECT_FALSE(hub());
    EXPECT_FALSE(map());
    EXPECT_EQ(ticker.executes, 1);
}

TEST_F(TownHubsTest, NothingBeneathAHubTakesATouch) {
    auto h = enterTown(YunHai);
    readAll();
    auto picture = map()->getMapSprite();
    // Kept by value, so it still holds the old position if the drag moves the picture.
    const engine::Vec2 before = picture->getPosition();
    engine::dragFromTo({300, 300}, {250, 280});
    EXPECT_EQ(picture->getPosition(), before);
    // A town's button still takes its tap.
    tapNamed("stroll");
    EXPECT_TRUE(topBox());
}

// Each case sets the date and flags, enters the town once and checks what plays and which flags it
// leaves. Cases that play stand beside near misses: HeiShui's first event plays in month 10 with
// the flag at 2, but not with the flag at 1 nor in month 9.
TEST_F(TownHubsTest, EntryEventsPlayByTheirDatesAndFlagsOnceEach) {
    struct Case {
        int town;
        int year, month;
        // State keys set after the play is renewed and before the town is entered, since the entry
        // is what reads them.
        std::vector<std::pair<const char*, int>> flags;
        const char* plays;  // the dialogue, "CongerStopLayer" for the scene, "" for nothing
        // Values expected after the entry's dialogue or scene. A 0 states that the event did not
        // mark itself as played.
        std::vector<std::pair<const char*, int>> after;
    };
    const Case cases[] = {
        // HeiShui
        {HeiShui, 9, 10, {{First_QXY_BeDriven_Event, 2}}, "First_CashInBlack", {{First_CashInBlack, 1}}},
        {HeiShui, 9, 10, {{First_QXY_BeDriven_Event, 1}}, "", {{First_CashInBlack, 0}}},
        {HeiShui, 9, 9, {{First_QXY_BeDriven_Event, 2}}, "", {{First_CashInBlack, 0}}},
        {HeiShui, 10, 2, {}, "First_Six_Save", {{First_Six_Save, 1}}},
        {HeiShui, 10, 2, {{First_Six_Save, 1}}, "", {}},
        // XiangHe, no race due
        {XiangHe, 11, 10, {{First_ChangAlance_Bully_HongAlance, 1}}, "First_Meet_Conger", {{First_Meet_Conger, 1}}},
        {XiangHe, 11, 10, {}, "", {{First_Meet_Conger, 0}}},
        {XiangHe, 12, 3, {{First_ChangAlance_Apologize, 1}}, "CongerStopLayer", {{First_Stop_Conger, 0}}},
        {XiangHe, 12, 8, {{First_ChangAlance_Apologize, 1}}, "CongerStopLayer", {{First_YoungMan_Chat, 0}}},
        {XiangHe, 12, 8, {{First_ChangAlance_Apologize, 1}, {First_Stop_Conger, 2}}, "First_YoungMan_Chat",
         {{First_YoungMan_Chat, 1}}},
        {XiangHe, 11, 3, {{First_ChangAlance_Apologize, 1}}, "", {}},
        // Yi
        {Yi, 11, 10, {}, "First_Die_Uncle", {{First_Die_Uncle, 1}}},
        {Yi, 10, 12, {}, "", {{First_Event_Fang_Burn_BailianTemple, 0}}},  // favour 0
        {Yi, 10, 12, {{"FangShiYu_FAttr", 4}, {First_Meet_Fang_Injure, 1}}, "First_Event_Fang_Burn_BailianTemple",
         {{First_Event_Fang_Burn_BailianTemple, 1}, {First_Meet_Fang_Injure, 2}}},
        // YunHai has none.
        {YunHai, 11, 10, {{First_ChangAlance_Bully_HongAlance, 1}}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << hubClass(c.town) << " " << c.year << "/" << c.month << " " << c.plays);
        dropPlayAndStartAgain();
        freshStage();
        // SetUp clears this counter once per test, but the loop enters many towns, so it is
        // cleared again for every case.
        SceneStandIn::opened = 0;
        setCalendar(c.year, c.month);
        // Set by key and not by setFlag, as one entry is a favour value, "FangShiYu_FAttr". With
        // it at 4 and First_Meet_Fang_Injure at 1 the temple event plays and moves the latter to
        // 2.
        for (const auto& [name, value] : c.flags) setStateKey(name, value);
        auto h = enterTown(c.town);
        ASSERT_TRUE(h);
        if (std::string(c.plays) == "CongerStopLayer") {
            EXPECT_EQ(SceneStandIn::opened, 1);
            ASSERT_TRUE(SceneStandIn::last.lock());
            EXPECT_EQ(SceneStandIn::last.lock()->getParent(), scene.get());
            EXPECT_EQ(SceneStandIn::last.lock()->getZOrder(), 3);
            SceneStandIn::last.lock()->handBack();
            EXPECT_TRUE(h->isVisible());
        } else if (*c.plays) {
            EXPECT_EQ(readAll(), shownLines(c.plays));
        } else {
            EXPECT_FALSE(topBox());
        }
        for (const auto& [name, value] : c.after) EXPECT_EQ(flag(name), value) << name;
        EXPECT_EQ(hub(), h);
        EXPECT_TRUE(h->isVisible());
    }
}

// Uses the date on which Yi's entry event about the uncle plays, and visits the town twice in one
// play to show that the gift is tied to the event's single showing.
TEST_F(TownHubsTest, YisKeepsakeIsGivenOnceWithTheUnclesDeath) {
    setCalendar(11, 10);
    // Walks the shared goods list anew at each call. The number alone is not enough to name an
    // item, so the goods type is compared too.
    auto count803 = [] {
        return std::count_if(BagsGoodsLayer::m_PropArray.begin(), BagsGoodsLayer::m_PropArray.end(),
                             [](const auto& g) { return g->getID() == 803 && g->getGoodsType() == "groceries"; });
    };
    // Starting from none, the 1 found later can only come from the visit.
    ASSERT_EQ(count803(), 0);
    auto h = enterTown(Yi);
    readAll();
    EXPECT_EQ(count803(), 1);
    // With hub and map gone, enterTown opens another adventure while the play and its flags go on.
    // No box may appear then, and the count must stay at 1.
    h->removeFromParent();
    map()->removeFromParent();
    enterTown(Yi);
    EXPECT_FALSE(topBox());
    EXPECT_EQ(count803(), 1);
}

TEST_F(TownHubsTest, HeiShuisFourthButtonFollowsQiuXingyusStory) {
    struct Case {
        int beDriven, isHelp, goneBack;
        bool oldHouse;
    };
    // The old house shows when she has gone back, or when she was driven out (2) and not helped.
    // So {2, 0, 0} gives the old house, {2, 1, 0} the shop, and {0, 0, 1} the old house whatever
    // the other two say.
    const Case cases[] = {
        {0, 0, 0, false}, {1, 1, 0, false}, {2, 0, 0, true}, {2, 1, 0, false}, {1, 1, 1, true}, {0, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "driven " << c.beDriven << " helped " << c.isHelp << " gone " << c.goneBack);
        dropPlayAndStartAgain();
        freshStage();
        setFlag(First_QXY_BeDriven_Event, c.beDriven);
        setFlag(First_QXY_BeDriven_Is_Help, c.isHelp);
        setFlag(First_QXY_TZX_GoBack, c.goneBack);
        auto h = enterTown(HeiShui);
        readAll();
        // The button's name changes along with its label and place, so looking it up by the
        // expected name already checks part of the choice.
        const char* name = c.oldHouse ? "oldHouse" : "shiGuangWu";
        EXPECT_EQ(buttonLabel(name), riskTexts(c.oldHouse ? "heiShuiTownPW" : "heiShuiTownSGW").at(0));
        tapNamed(name);
        EXPECT_TRUE(named(c.oldHouse ? "OldHouseLayer" : "ShiGuangWuLayer"));
        readAll();
        EXPECT_TRUE(h->isVisible());
    }
}

// The label and name are settled when the hub is built, the place when the button is tapped.
// Setting the flag in between makes the two differ: the button is still named "shiGuangWu", yet it
// opens the old house.
TEST_F(TownHubsTest, HeiShuisFourthPlaceFollowsTheStoryAtTheTapWhateverItsLabelSays) {
    auto h = enterTown(HeiShui);
    readAll();
    EXPECT_EQ(buttonLabel("shiGuangWu"), "时光屋");
    // Refused in the meantime (as the shop's scene would leave it).
    setFlag(First_QXY_BeDriven_Event, 2);
    tapNamed("shiGuangWu");
    EXPECT_TRUE(named("OldHouseLayer"));
}

class NearbyFightTest : public TownTest {
protected:
    // Taps the nearby fight and reads its notice up to the meeting's choice.
    Ptr<MeetNPCLayer> toTheFight(Ptr<TownHubLayer> h) {
        const std::string place = RiskMapInfo::getRiskMapInfoById(HeiShuiTownLayer::NearbyPlaceId)->getName();
        tapNamed("nearbyFight");
        EXPECT_FALSE(h->isVisible());
        EXPECT_TRUE(std::dynamic_pointer_cast<HeiShuiTownLayer>(h)->isFight());
        EXPECT_EQ(shownText(), "进入 " + place + " 附近冒险");
        EXPECT_EQ(topBox()->getDialog()->getBackground(), h->getImageStr());
        // One read dismisses the notice, and only then is the meeting opened.
        read();
        auto encounter = std::dynamic_pointer_cast<MeetNPCLayer>(named("MeetNPCLayer"));
        EXPECT_TRUE(encounter);
        if (!encounter) return nullptr;
        EXPECT_EQ(encounter->getRiskMapInfo().getId(), HeiShuiTownLayer::NearbyPlaceId);
        EXPECT_FALSE(h->isVisible());
        readAll();  // the meeting, up to its choice
        tapNamed("strike");
        readAll();
        return encounter;
    }
    // A blow that fells the monster, and the fight's end read to the hand-back.
    void winTheFight(const Ptr<MeetNPCLayer>& fight) {
        // One point of blood and no defence let a single blow decide the fight, whatever the
        // girl's strength is.
        fight->getMonster()->setBlood(1);
        fight->getMonster()->setDEF(0);
        tapNamed("attack");
        // Lets the numbers of two blows run out, with 0.05 seconds to spare, before the closing
        // lines are read.
        wait(2 * MeetNPCLayer::NumberSeconds + 0.05);
        readAll();
    }
};

// A win costs exactly one day, 2 to 3, and returns to the same hub, not to the map.
TEST_F(NearbyFightTest, AFightWonSpendsOneDayAndComesBackToHeiShui) {
    auto h = enterTown(HeiShui, 2);
    readAll();
    auto fight = toTheFight(h);
    ASSERT_TRUE(fight);
    winTheFight(fight);
    EXPECT_FALSE(named("MeetNPCLayer"));
    EXPECT_EQ(hub(), h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(dayNow(), 3);
    EXPECT_FALSE(map()->isVisible());
}

// The day spent by the win is the last one, so the fight ends the adventure from index 8 just as
// leaving the town would.
TEST_F(NearbyFightTest, AFightWonOnTheLastDayEndsTheAdventure) {
    auto h = enterTown(HeiShui, 8);
    readAll();
    auto fight = toTheFight(h);
    ASSERT_TRUE(fight);
    winTheFight(fight);
    EXPECT_FALSE(hub());
    EXPECT_FALSE(map());
    EXPECT_EQ(ticker.executes, 1);
}

TEST_F(NearbyFightTest, AFightLostLeavesNothingOfTheAdventureOnTheScene) {
    auto h = enterTown(HeiShui, 4);
    readAll();
    auto fight = toTheFight(h);
    ASSERT_TRUE(fight);
    Monster* m = fight->getMonster();
    // Too much blood to fall to the girl's blow, so the monster gets to strike back.
    m->setBlood(100000);
    // Beats her whole blood even after her whole defence is taken off: with defence 20 and blood
    // 100 the attack is 170, which leaves 150 against 100.
    m->setPAtk(fight->getGirlDEF() + fight->getGirlBlood() + 50);
    tapNamed("attack");
    wait(2 * MeetNPCLayer::NumberSeconds + 0.05);
    readAll();
    EXPECT_FALSE(hub());
    EXPECT_FALSE(map());
    EXPECT_FALSE(named("MeetNPCLayer"));
    EXPECT_EQ(ticker.executes, 1);
    // Unlike a win, a loss spends no day; the adventure ends with the index still at 4.
    EXPECT_EQ(dayNow(), 4);
}

class RaceTest : public TownTest {
protected:
    // An adventure that sets out on the first day of the fifth month, strengths set.
    void festival(std::array<int, 6> strengths) {
        setCalendar(10, 5);
        for (int slot = 0; slot < 6; ++slot) setFlag(Faction::strengthFlagName(slot).c_str(), strengths[size_t(slot)]);
        openAdventure(1);
        ASSERT_EQ(flag(Every_Year_DuanWuJie), 1);
    }
    // Uses the same slot numbers as the strengths, so a slot's strength and name belong together.
    static std::string factionName(int slot) { return table(DataRegistry::RiskTxt)["faction"][slot]["name"].asText(); }
};

TEST_F(RaceTest, TheRaceIsWatchedItsWinnerNamedAndTheFactionsRankedOncePerAdventure) {
    // All six strengths differ, so the ranking has one possible order, and slot 3 wins by far.
    festival({160, 220, 150, 999, 90, 110});
    auto h = enterTown(XiangHe);
    // The race counts as watched on entering, before any of its lines is read.
    EXPECT_EQ(flag(Kan_LongZhou_Count), 1);
    // The result's first line has the winner's name added at its end. Reading stops there, so what
    // was collected is the race's own text.
    auto race = readUntil(shown("duanwujieResult") + factionName(3));
    EXPECT_EQ(race, shownLines("duanwujie"));
    // The result: the winner after the first line, its spokesman's line second, the ranking
    // list over the box.
    auto box = topBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getDialog()->getInset(), "images/event/DuanWuJie_LongZhou.png");
    auto x = std::dynamic_pointer_cast<XiangHeTownLayer>(h);
    ASSERT_TRUE(x->isDuanWuJieResult());
    auto list = x->getWinList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getParent(), scene.get());
    // One above the dialogue box, so the box does not cover the list.
    EXPECT_EQ(list->getZOrder(), DialogBoxZ + 1);
    auto text = [&](const std::string& name) {
        auto l = std::dynamic_pointer_cast<engine::Label>(engine::findByName(list, name));
        return l ? l->getString() : "";
    };
    EXPECT_EQ(text("raceTitle"), "龙舟赛");
    // Slots from strongest to weakest: 999, 220, 160, 150, 110, 90 belong to slots 3, 1, 0, 2, 5,
    // 4.
    const int order[] = {3, 1, 0, 2, 5, 4};
    const char* places[] = {"第一名", "第二名", "第三名", "第四名", "第五名", "第六名"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text("ranking" + std::to_string(i + 1)), std::string(places[i]) + " " + factionName(order[i]));
    auto ranks = engine::findByName(list, "ranking1");
    EXPECT_FLOAT_EQ(engine::findByName(list, "raceTitle")->getPositionY() - ranks->getPositionY(), 30);
    read();
    // The sort puts the strongest first, so its front is the winner whose spokesman is expected to
    // speak.
    auto faction = Faction::getFactionSortByStrenght().front();
    EXPECT_EQ(topBox()->getDialog()->getTalk(), Faction::getDialogByFaction(*faction)->getTalk());
    auto rest = readAll();
    // The first line was read above and the spokesman's was put in after it, so the two cancel
    // out: of three rows, two are left, and with his line that makes three again.
    EXPECT_EQ(rest.size(), table(DataRegistry::RiskTxt)["duanwujieResult"].size());  // the spokesman + the other lines
    EXPECT_FALSE(named(XiangHeTownLayer::RankingName));
    EXPECT_FALSE(x->isDuanWuJieResult());
    // Cleared once the race has been shown; the second entry below relies on this to find no race.
    EXPECT_EQ(flag(Every_Year_DuanWuJie), 0);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(dayNow(), 0);

    // Out of the town and back in, in the same adventure: no race.
    h->removeFromParent();
    // With the hub gone this brings the map back, so the town can be tapped again without opening
    // a new adventure.
    map()->getBackAction();
    tapPlace(XiangHe);
    readAll();
    EXPECT_TRUE(hub());
    EXPECT_EQ(flag(Kan_LongZhou_Count), 1);
    EXPECT_FALSE(topBox());
}

TEST_F(RaceTest, TheRaceIsCalledOffAfterTheEmperorsMurderAndNoOtherEventPlaysOnThatVisit) {
    festival({160, 220, 150, 170, 90, 110});
    setFlag(First_Assassination_Emperor, 1);
    // Changed only after setting out, so the race stays due while the date and the next flag meet
    // the conditions of First_Meet_Conger.
    setCalendar(11, 10);  // a month whose entry event would otherwise play
    setFlag(First_ChangAlance_Bully_HongAlance, 1);
    auto h = enterTown(XiangHe);
    EXPECT_EQ(readAll(), shownLines("Stop_LongZhouSai"));
    EXPECT_EQ(flag(Kan_LongZhou_Count), 0);
    // Calling the race off uses up the due mark as well, though the count of races watched stays
    // at 0.
    EXPECT_EQ(flag(Every_Year_DuanWuJie), 0);
    EXPECT_EQ(flag(First_Meet_Conger), 0);
    EXPECT_FALSE(named(XiangHeTownLayer::RankingName));
    EXPECT_TRUE(h->isVisible());
}

TEST_F(RaceTest, AnAdventureThatSetsOutOnAnotherDayHasNoRace) {
    setCalendar(10, 5);
    // The same month as the festival tests but setting out on day 11 instead of 1, so the day
    // alone keeps the race from being due.
    openAdventure(11);
    auto h = enterTown(XiangHe);
    EXPECT_FALSE(topBox());
    EXPECT_EQ(flag(Kan_LongZhou_Count), 0);
    EXPECT_TRUE(h->isVisible());
}

}  // namespace
