// The street hub opened by a stand-in for the home menu: the entry event's rules (first match
// only), the month's evaluation with its bands, names and once-a-month limit, the place list
// bound to the places, the closed household, the stroll, the scroll block and going home.
#include "street/hub_fixture.h"

#include <filesystem>
#include <functional>

#include "engine/files.h"
#include "engine/render_texture.h"
#include "foundation/music.h"
#include "foundation/text_tables.h"
#include "home/first_time_guides.h"
#include "model/father.h"
#include "model/girl.h"
#include "street/place_screen.h"
#include "street/shop_front_layer.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::HubTest;

// Tests here set date, reputation and flags before the hub opens, because the entry event is
// judged on entry. While lines play, box() holds them and the hub's list takes no touch;
// playLines() runs them to their end and returns them, and what the end triggers can be checked
// after that.
class GoStreetTest : public HubTest {
protected:
    // A new play, for a table row that must not see the rows before it.
    void restart() {
        // The test framework has already run SetUp for the test and will run TearDown after it, so
        // tearing down first keeps the calls in pairs however many rows a table has. Pointers into
        // the old play, such as a hub from the row before, must not be used afterwards.
        TearDown();
        SetUp();
    }
};

// --- the entry event ---

TEST_F(GoStreetTest, TheEntryEventPlaysTheFirstRuleThatHoldsAndOnlyThat) {
    // One flag and its value, used both to prepare a row and to check it. An expected 0 is as
    // telling as a 1: it proves that a rule that was passed over has not been used up.
    struct Flag {
        const char* name;
        int status;
    };
    // The last two members have defaults so that a row which leaves them out still checks
    // something: the gem lane's stock and the bag must then stay as they were.
    struct Case {
        const char* why;
        int year, month, reputation;
        std::vector<Flag> before;
        const char* plays;          // the key whose lines play, or none
        std::vector<Flag> after;    // flags once the lines have played
        size_t gemLaneGain = 0;     // goods joining the gem lane's stock
        bool magazine = false;      // the bakery's prop 493 joins the bag
    };
    // Rows on the two sides of a limit belong together: in year 9, month 1, reputation 100 plays
    // nothing and 101 plays the first leaflet. With 351 and two leaflets seen, the third plays and
    // the fourth stays at 0, so an entry moves on by one leaflet. Where two rules hold, as in 9/4
    // with 150, the loser's flag must stay 0 so that it can still play later.
    const Case cases[] = {
        {"the barber on the first visit of the play", 8, 1, 10, {}, "firstMeetBarber", {{First_Meet_Barber, 1}}},
        {"the barber's dispute with the father", 8, 2, 10, {}, "fatherBarberDispute",
         {{First_Father_Barber_Dispute, 1}}},
        {"no barber after month 1", 8, 3, 10, {}, nullptr, {{First_Meet_Barber, 0}}},
        {"Dun Er's haircut is skipped while its scene is not built", 8, 6, 10, {}, nullptr,
         {{First_DunEr_Haircut, 0}}},
        {"the skipped haircut lets the leaflet have the entry", 8, 6, 150, {}, "gemLaneLeaflet",
         {{First_DunEr_Haircut, 0}, {GemLane_Leaflet_1, 1}, {GemLane_Update_Prop, 0}}, 4},
        {"the faceless man is skipped while his scene is not built", 11, 11, 10, {}, nullptr,
         {{First_Meet_WuMian_OnStreet, 0}}},
        {"reputation 100 is not above 100", 9, 1, 100, {}, nullptr, {{GemLane_Leaflet_1, 0}}},
        {"the first leaflet above 100", 9, 1, 101, {}, "gemLaneLeaflet", {{GemLane_Leaflet_1, 1}}, 4},
        {"the third leaflet once two are seen", 9, 1, 351, {{GemLane_Leaflet_1, 1}, {GemLane_Leaflet_2, 1}},
         "gemLaneLeaflet", {{GemLane_Leaflet_3, 1}, {GemLane_Leaflet_4, 0}}, 4},
        {"the bakery opens with its magazine", 11, 6, 10, {}, "First_West_Open", {{First_West_Open, 1}}, 0, true},
        {"meeting Ye", 11, 7, 10, {}, "First_Meet_Ye", {{First_Meet_Ye, 1}}},
        {"Ye enters the bakery", 11, 8, 10, {}, "First_Ye_EnterShop", {{First_Ye_EnterShop, 1}}},
        {"drunk Li with Hong Zhan back", 13, 2, 10,
         {{First_Li_AscendTheThrone, 1}, {First_Li_Find_Der, 1}, {First_Zhan_ComeBack, 1}}, "First_Meet_Drunk_Li_1",
         {{First_Meet_Drunk_Li, 2}}},
        {"drunk Li without Hong Zhan", 13, 2, 10, {{First_Li_AscendTheThrone, 1}, {First_Li_Find_Der, 1}},
         "First_Meet_Drunk_Li_2", {{First_Meet_Drunk_Li, 1}}},
        {"no drunk Li before he has looked for Dun Er", 13, 2, 10, {{First_Li_AscendTheThrone, 1}}, nullptr,
         {{First_Meet_Drunk_Li, 0}}},
        {"the bad men on the street", 9, 6, 10, {}, "First_Meet_BadMan_OnStreet", {{First_Meet_BadMan_OnStreet, 1}}},
        {"Zhu Xiaoliu and the shopkeeper", 9, 4, 10, {}, "zhuXiaoLiuEZhaLaoBan", {{First_ZhuXiaoLiu_EZha_LaoBan, 1}}},
        {"a leaflet takes the entry before Zhu Xiaoliu", 9, 4, 150, {}, "gemLaneLeaflet",
         {{GemLane_Leaflet_1, 1}, {First_ZhuXiaoLiu_EZha_LaoBan, 0}}, 4},
        {"Zhu Xiaoliu at the salon", 11, 4, 10, {}, "zhuXiaoLiuEZhanSalon", {{First_ZhuXiaoLiu_EZha_Salon, 1}}},
        {"a month without a rule", 10, 5, 10, {}, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The restart comes before anything is set, since it would wipe the row's own date and
        // flags. Without it a leaflet seen in one row would change which one the next row gets.
        restart();
        setDate(c.year, c.month);
        setReputation(c.reputation);
        for (const auto& f : c.before) setFlag(f.name, f.status);
        // The stock is filled before it is counted; otherwise the filling itself could be mistaken
        // for goods brought by the leaflet.
        GemLaneLayer::initGemLaneSellPropArray();
        const size_t stock = GemLaneLayer::sellPropArray->size();
        const size_t props = BagsGoodsLayer::m_PropArray.size();

        // Opening is what sets off the event, so both counts above have to be taken by now.
        auto hub = openHub();
        if (c.plays) {
            // A missing box ends the whole test here and not just the row, as the lines below have
            // nothing to play without one.
            ASSERT_TRUE(box());
            // The hub hides all but its background under the lines, which centre the portraits.
            EXPECT_FALSE(hub->getTableView()->isVisible());
            EXPECT_TRUE(hub->getChildByTag(GoStreetLayer::BackgroundTag)->isVisible());
            EXPECT_FALSE(touchable(hub->getTableView()));
            // Playing the lines is also a step the checks below depend on: flags such as the
            // barber's are written at the end of the lines, not when the box opens.
            EXPECT_EQ(talksOf(playLines()), talks(c.plays));
        } else {
            EXPECT_FALSE(box());
        }
        // Checked for silent rows too, where the zeros show that no rule took effect unseen.
        for (const auto& f : c.after) EXPECT_EQ(flag(f.name), f.status) << f.name;
        EXPECT_EQ(GemLaneLayer::sellPropArray->size(), stock + c.gemLaneGain);
        EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), props + (c.magazine ? 1 : 0));
        // The last bag item is looked at just in the magazine row; elsewhere the bag owes nothing
        // to the event, and back() needs a bag that is not empty.
        if (c.magazine) {
            EXPECT_EQ(BagsGoodsLayer::m_PropArray.back()->getID(), 493);
        }
        // Shown again, usable.
        EXPECT_TRUE(touchable(hub->getTableView()));
        // The end of the event must give control to the hub and not pass on to the opener, which
        // would send the player home.
        EXPECT_EQ(opener->backs, 0);
    }
}

// The same rule is met twice, first with no maker for its scene and then with one. The second half
// works because a skipped scene leaves its flag at 0, so the rule still holds at the next entry.
TEST_F(GoStreetTest, ASkippedPlotSceneIsLoggedAndAFilledOneOpensWithTheHubAsItsDelegate) {
    setDate(8, 6);
    openHub();
    EXPECT_TRUE(logged("the plot scene DunErHairCutLayer is not built yet"));
    // The first hub has to leave the stage so that the next openHub() counts as a new entry.
    street()->removeFromParent();

    // A plot scene in the link: made with the hub, added at order 0, the hub hidden until it
    // hands back.
    Ptr<BackActionDelegate> told;
    auto plot = engine::Layer::create();
    StreetPlotScenes::createDunErHairCutLayer = [&](const Ptr<BackActionDelegate>& hub) {
        told = hub;
        return Ptr<engine::Node>(plot);
    };
    auto hub = openHub();
    // This flag is already 1 while the scene is still open, unlike the barber's, which waits for
    // the end of the lines.
    EXPECT_EQ(flag(First_DunEr_Haircut), 1);
    // The scene must be given this very hub: its getBackAction() is the way back, and with another
    // delegate the hub would stay hidden.
    EXPECT_EQ(told, std::static_pointer_cast<BackActionDelegate>(hub));
    EXPECT_EQ(plot->getParent(), scene.get());
    EXPECT_EQ(plot->getZOrder(), GoStreetLayer::PlotSceneZ);
    EXPECT_FALSE(touchable(hub->getTableView()));
    told->getBackAction();
    EXPECT_TRUE(touchable(hub->getTableView()));
}

// Reputation 800 is high enough for all five leaflets from the start, so what spaces them out is
// the limit of one event an entry.
TEST_F(GoStreetTest, FiveLeafletsPlayOnFiveVisitsOneAVisit) {
    quietMonth();
    setReputation(800);
    GemLaneLayer::initGemLaneSellPropArray();
    const size_t stock = GemLaneLayer::sellPropArray->size();
    const char* leaflets[] = {GemLane_Leaflet_1, GemLane_Leaflet_2, GemLane_Leaflet_3, GemLane_Leaflet_4,
                              GemLane_Leaflet_5};
    // The sixth visit is there to show that the series ends: nothing plays, and flags and stock
    // stay where the fifth left them.
    for (int visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        openHub();
        if (visit <= 5) {
            EXPECT_EQ(talksOf(playLines()), talks("gemLaneLeaflet"));
        } else {
            EXPECT_FALSE(box());
        }
        // On visit 3 the first three flags are 1 and the last two 0; from visit 5 on, min() holds
        // the limit at five.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(flag(leaflets[i]), i < std::min(visit, 5) ? 1 : 0);
        // Four goods come with a leaflet: 12 more than at the start after visit 3, and 20 after
        // visit 5 as well as visit 6.
        EXPECT_EQ(GemLaneLayer::sellPropArray->size(), stock + 4 * size_t(std::min(visit, 5)));
        street()->removeFromParent();
    }
}

// At reputation 150 the first leaflet is due but the second is not, so the second entry of the
// same month is free for the next rule that holds. A reputation high enough for two leaflets would
// put Zhu Xiaoliu off again.
TEST_F(GoStreetTest, ZhuXiaoliuPlaysOverTheMonthsStreetOnTheNextEntryAfterALeaflet) {
    setDate(9, 4);
    setReputation(150);
    openHub();
    EXPECT_EQ(talksOf(playLines()), talks("gemLaneLeaflet"));
    street()->removeFromParent();

    openHub();
    auto lines = playLines();
    EXPECT_EQ(talksOf(lines), talks("zhuXiaoLiuEZhaLaoBan"));
    // Month 4 belongs to the second season, hence picture 1_2. The check covers all the lines, so
    // a single one with a different background fails.
    for (const auto& d : lines) EXPECT_EQ(d->getBackground(), "images/gameScene/ChangJing_1_2.png");
}

TEST_F(GoStreetTest, TheBarbersEndShowsTheGuideOnceAndSetsTheFlag) {
    setDate(8, 1);
    auto hub = openHub();
    EXPECT_EQ(flag(First_Meet_Barber), 0);  // until the lines end
    // The lines have to be played out here, because their end does two things at once: it sets the
    // flag and puts up the guide.
    playLines();
    EXPECT_EQ(flag(First_Meet_Barber), 1);
    auto guides = engine::findAllByClass(hub, "StreetGuideLayer");
    // Exactly one guide is required before guides[0] is read; an empty result would make the index
    // invalid.
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->getParent(), hub.get());
    EXPECT_EQ(guides[0]->getZOrder(), GoStreetLayer::GuideZ);
    // The first touch anywhere only takes the guide away.
    engine::tapAt({10, 300});
    frame();
    EXPECT_TRUE(engine::findAllByClass(hub, "StreetGuideLayer").empty());
    // No box may open from this touch, which shows that the guide kept it and nothing beneath it
    // reacted.
    EXPECT_FALSE(box());

    // A stroll later that month: no second guide.
    tap("stroll");
    // The stroll is played to its end, since the end of a dialogue is the moment at which the
    // guide appeared the first time.
    playLines();
    EXPECT_TRUE(engine::findAllByClass(hub, "StreetGuideLayer").empty());
}

// The extra row depends on the date and on First_West_Open: the opening month lists it even with
// the flag at 0, while later months need the flag at 1.
TEST_F(GoStreetTest, TheBakeryRowIsListedInItsOpeningMonthAndAfterwardsOnlyOnceOpened) {
    struct Case {
        const char* why;
        int year, month, westOpen;
        size_t rows;
    };
    const Case cases[] = {
        {"before", 11, 5, 0, 10},
        {"in the opening month, before its lines", 11, 6, 0, 11},
        {"after the month, never opened", 11, 7, 0, 10},
        {"after the month, opened", 11, 7, 1, 11},
    };
    // There is no restart between these rows, so flags carry over; a row therefore writes the date
    // and both flags it relies on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setDate(c.year, c.month);
        setFlag(First_West_Open, c.westOpen);
        setFlag(First_Meet_Ye, 1);  // no event in month 7
        // The hub is just created, not opened on the stage. Its list is complete at this point, so
        // the row cannot depend on lines played after the entry.
        auto hub = GoStreetLayer::create();
        EXPECT_EQ(hub->getStreetArray().size(), c.rows);
        // The table has to report the same count as the array behind it, or the last place would
        // be listed without a cell to tap.
        EXPECT_EQ(hub->getTableView()->numberOfCells(), c.rows);
        if (c.rows == 11) {
            EXPECT_EQ(hub->getStreetArray().back(), "西点屋");
        }
    }
    // The data table itself keeps its ten labels.
    EXPECT_EQ(TextTables::listSize(DataRegistry::GostreetstringsTxt, "streetArray"), 10);
}

// --- the evaluation ---

TEST_F(GoStreetTest, EachEvaluationGivesTheLineOfItsBandAtTheBorders) {
    // The names are set to known values because some reputation lines begin with one: the father's
    // in band 3, the girl's in bands 4 and 5.
    Father::sharedFather()->setName("林大山");
    Girl::sharedGirl()->setName("小满");
    // A line number counts from 1, as in the bands' comments, and is turned into an index at the
    // comparison. The name stays empty where the text stands alone.
    struct Case {
        const char* key;
        int value;
        int year;
        int line;
        const char* name = "";  // set in front of the line's text
    };
    const Case cases[] = {
        {"evaluateReputation", 99, 8, 1},
        {"evaluateReputation", 100, 8, 2},
        {"evaluateReputation", 199, 8, 2},
        {"evaluateReputation", 200, 8, 3, "林大山"},
        {"evaluateReputation", 349, 8, 3, "林大山"},
        {"evaluateReputation", 350, 8, 4, "小满"},
        {"evaluateReputation", 649, 8, 4, "小满"},
        {"evaluateReputation", 650, 8, 5, "小满"},
        // Weight: 69, 79, 89, 104, 114 in year 8; 75 ... 120 in year 10; 3 more each year.
        {"evaluateWeight", 68, 8, 1},
        {"evaluateWeight", 69, 8, 2},
        {"evaluateWeight", 103, 8, 4},
        {"evaluateWeight", 104, 8, 5},
        {"evaluateWeight", 114, 8, 6},
        {"evaluateWeight", 74, 10, 1},
        {"evaluateWeight", 75, 10, 2},
        {"evaluateWeight", 119, 10, 5},
        {"evaluateWeight", 120, 10, 6},
        {"evaluateWeight", 77, 11, 1},
        {"evaluateWeight", 78, 11, 2},
        {"evaluatePhysicalPower", 99, 8, 1},
        {"evaluatePhysicalPower", 100, 8, 2},
        {"evaluatePhysicalPower", 479, 8, 4},
        {"evaluatePhysicalPower", 480, 8, 5},
        {"evaluatePhysicalPower", 599, 8, 5},
        {"evaluatePhysicalPower", 600, 8, 6},
        {"evaluateCharm", 120, 8, 1},
        {"evaluateCharm", 121, 8, 2},
        {"evaluateCharm", 549, 8, 3},
        {"evaluateCharm", 550, 8, 4},
        {"evaluateCharm", 749, 8, 4},
        {"evaluateCharm", 750, 8, 6},  // no band shows line 5
        {"evaluateEvil", 29, 8, 1},
        {"evaluateEvil", 30, 8, 2},
        {"evaluateEvil", 179, 8, 5},
        {"evaluateEvil", 180, 8, 6},
    };
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value << " in year " << c.year);
        // The year is set before the line is asked for, since the weight bands are worked out from
        // it.
        setDate(c.year, 3);
        const std::string key = c.key;
        DialogPtr line;
        if (key == "evaluateReputation") {
            setReputation(c.value);
            line = GoStreetLayer::getEvaluateReputation();
        } else if (key == "evaluateWeight") {
            // setWeight() is given a change, not a total: going from 68 to 69 passes 1. The check
            // below makes sure the wanted weight was really reached, as one point off would test
            // the wrong side of a border.
            info->setWeight(c.value - info->getNumberWeight());
            ASSERT_EQ(info->getNumberWeight(), c.value);
            line = GoStreetLayer::getEvaluateWeight();
        } else if (key == "evaluatePhysicalPower") {
            setAttribute("physicalpower", c.value);
            line = GoStreetLayer::getEvaluatePhysicalPower();
        } else if (key == "evaluateCharm") {
            setAttribute("charm", c.value);
            line = GoStreetLayer::getEvaluateCharm();
        } else {
            setAttribute("evil", c.value);
            line = GoStreetLayer::getEvaluateEvil();
        }
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getTalk(), std::string(c.name) + talks(c.key)[size_t(c.line - 1)]);
    }
}

// Street and garden share one flag, Every_Month_Evaluate. Whichever hub gives the evaluation sets
// it, and both look at it before giving another, so going next door is no way round the limit.
TEST_F(GoStreetTest, OneEvaluationAMonthAcrossBothHubs) {
    quietMonth();
    auto hub = openHub();
    tap("evaluate");
    EXPECT_FALSE(touchable(hub->getTableView()));
    EXPECT_EQ(flag(Every_Month_Evaluate), 1);  // set as the lines start
    ASSERT_TRUE(box());
    // A line without a portrait passes by comparing the centre with itself; one with a portrait
    // must have it in the middle of the screen.
    EXPECT_EQ(box()->getNPCSp() ? box()->getNPCSp()->getPosition().x : WIDTH * 0.5f, WIDTH * 0.5f);
    auto lines = playLines();
    // Five lines must be there before they are read by index below.
    ASSERT_EQ(lines.size(), 5u);
    // In this order: reputation, weight, physical power, charm, evil.
    EXPECT_EQ(lines[0]->getTalk(), GoStreetLayer::getEvaluateReputation()->getTalk());
    // The expected lines are asked for again after the evaluation. This works because the getters
    // answer whatever the monthly flag says; the limit sits in the button's handling, not in them.
    EXPECT_EQ(lines[1]->getTalk(), GoStreetLayer::getEvaluateWeight()->getTalk());
    EXPECT_EQ(lines[2]->getTalk(), GoStreetLayer::getEvaluatePhysicalPower()->getTalk());
    EXPECT_EQ(lines[3]->getTalk(), GoStreetLayer::getEvaluateCharm()->getTalk());
    EXPECT_EQ(lines[4]->getTalk(), GoStreetLayer::getEvaluateEvil()->getTalk());
    EXPECT_TRUE(touchable(hub->getTableView()));

    // Asked again on the street, then in the garden: the month's evaluation has been given.
    tap("evaluate");
    // A refused evaluation still answers with its own lines instead of doing nothing.
    EXPECT_EQ(talksOf(playLines()), talks("evaluated"));
    setFlag(First_Enter_Garden, 1);
    tap("toGarden");
    ASSERT_TRUE(garden());
    // The button has the same name in the garden, so the same tap now goes to the other hub.
    tap("evaluate");
    EXPECT_EQ(talksOf(playLines()), talks("evaluated"));

    // The month runner's reset: the full evaluation again, in the garden.
    setFlag(Every_Month_Evaluate, 0);
    tap("evaluate");
    // Back to five lines as soon as the flag is 0, and the garden has to set it again itself,
    // which the next check shows.
    EXPECT_EQ(playLines().size(), 5u);
    EXPECT_EQ(flag(Every_Month_Evaluate), 1);
}

// --- the places ---

TEST_F(GoStreetTest, EachRowOpensThePlaceItsLabelNames) {
    // In the bakery's month with its flag already 1, the list has all eleven rows and the opening
    // lines do not play, so the first tap meets a free list.
    setDate(11, 6);
    setFlag(First_West_Open, 1);
    struct Case {
        const char* label;
        const char* screen;
    };
    // Order matters as well as content: the index of a row here is also the cell that gets tapped.
    // A place moved in the street's list has to move here too.
    const Case rows[] = {
        {"内务府", "ImperialHouseLayer"}, {"城门口", "CityGateLayer"},    {"锦绣阁", "GreateLoftLayer"},
        {"金玉轩", "GoldLoftLayer"},      {"耳饰店", "EarringLoftLayer"}, {"南北货", "NorthSouthGoodsLayer"},
        {"铁匠铺", "SmithyLayer"},        {"美发屋", "SalonLayer"},       {"一品楼", "CanteenLayer"},
        {"回春堂", "HospitalLayer"},      {"西点屋", "BakeryHouseLayer"},
    };
    auto hub = openHub();
    // Equal lengths are required first, because the loop uses one index for both lists.
    ASSERT_EQ(hub->getStreetArray().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(hub->getStreetArray()[i], rows[i].label);
        engine::logrec::clear();
        // Reset for each row, so the last check of the loop speaks for this place alone.
        opener->backs = 0;
        tapRow(hub->getTableView(), i);
        auto place = placeOnStage();
        ASSERT_TRUE(place);
        EXPECT_EQ(place->getName(), rows[i].screen);
        // A hub under a place has to be hidden and its list switched off too, so that touches
        // meant for the place do not open a second one.
        EXPECT_FALSE(hub->isVisible());
        EXPECT_FALSE(hub->getTableView()->isTouchEnabled());
        playLines();  // a first visit's dialogue
        closePlace();
        EXPECT_FALSE(placeOnStage());
        EXPECT_TRUE(hub->isVisible());
        EXPECT_TRUE(touchable(hub->getTableView()));
        // The girl's layer is shared by the screens, so after a place has closed she must be found
        // at order 1 again.
        EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
        EXPECT_EQ(opener->backs, 0);
    }
}

TEST_F(GoStreetTest, TheHouseholdClosedForTheMonthPlaysItsLineAndOpensNothing) {
    quietMonth();
    // Set after quietMonth(), so that the helper's own preparation cannot undo the closing.
    setFlag(Every_Month_NeiWuFu_OpenClose, 0);
    auto hub = openHub();
    // Row 0 is the household. A closed one must leave the hub in charge: a line plays, and no
    // place opens either at once or when the line has ended.
    tapRow(hub->getTableView(), 0);
    ASSERT_TRUE(box());
    EXPECT_FALSE(placeOnStage());
    EXPECT_FALSE(touchable(hub->getTableView()));
    EXPECT_EQ(talksOf(playLines()), talks("neiwufuclose"));
    EXPECT_FALSE(placeOnStage());
    EXPECT_TRUE(touchable(hub->getTableView()));
    // The list works again: the next row opens its place.
    tapRow(hub->getTableView(), 2);
    ASSERT_TRUE(placeOnStage());
    // Row 2 shows that the refusal left nothing behind that would block or redirect a later tap.
    EXPECT_EQ(placeOnStage()->getName(), "GreateLoftLayer");
}

TEST_F(GoStreetTest, TheStrollHidesTheStatusDisplayAndAllButTheBackgroundUntilItEnds) {
    quietMonth();
    auto status = MainPersonInfoLayer::sharedMainPersonInfoLayer();
    // The status display hangs on the scene and not on the hub, so hiding the hub's children does
    // not reach it and the stroll has to hide it separately.
    scene->addChild(status, 3);
    auto hub = openHub();
    tap("stroll");
    EXPECT_FALSE(status->isVisible());
    // The comparison works in both directions: the background must be visible and the other
    // children must not be.
    for (const auto& c : hub->getChildren())
        EXPECT_EQ(c->isVisible(), c->getTag() == GoStreetLayer::BackgroundTag) << c->getName();
    EXPECT_EQ(talksOf(playLines()), talks("streetStroll"));
    EXPECT_TRUE(status->isVisible());
    for (const auto& c : hub->getChildren()) EXPECT_TRUE(c->isVisible()) << c->getName();
    EXPECT_TRUE(touchable(hub->getTableView()));
}

TEST_F(GoStreetTest, TheHubIsBuiltWithTheStreetMusicTheMonthsPictureAndItsFourButtons) {
    setDate(9, 8);
    auto hub = openHub();
    const auto& calls = engine::AudioEngine::shared().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, "playBackgroundMusic");
    // Should the path not be found, "?" takes its place and the comparison fails with a readable
    // message instead of an exception.
    EXPECT_EQ(calls.back().path, common::getMusicPath("music", 2).value_or("?"));
    EXPECT_TRUE(calls.back().loop);
    // The cast is checked before the picture is read, as a background that is no sprite gives
    // null.
    auto bg = std::dynamic_pointer_cast<engine::Sprite>(hub->getChildByTag(GoStreetLayer::BackgroundTag));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getSource(), "images/gameScene/ChangJing_1_3.png");
    EXPECT_LT(bg->getZOrder(), GoStreetLayer::GuideZ);
    for (const char* name : {"stroll", "evaluate", "goHome", "toGarden"}) EXPECT_TRUE(engine::findByName(hub, name)) << name;
    // The months stand at the season borders: 3 and 4, 7 and 8, 9 and 10, plus both ends of the
    // year. The seasons differ in length, with month 7 still in the second and month 8 in the
    // third.
    for (int month : {1, 3, 4, 7, 8, 9, 10, 12}) {
        setDate(9, month);
        const int season = month <= 3 ? 1 : month <= 7 ? 2 : month <= 9 ? 3 : 4;
        EXPECT_EQ(GoStreetLayer::seasonBgString(), "images/gameScene/ChangJing_1_" + std::to_string(season) + ".png");
    }
}

// --- the scroll block ---

TEST_F(GoStreetTest, TheScrollBlockFollowsTheListFromTopToEnd) {
    quietMonth();
    auto hub = openHub();
    auto table = hub->getTableView();
    auto block = hub->getSlidingBlock();
    // The content hangs from its lower edge, so the first rows show at a negative offset and the
    // last ones at 0. Rows 530 points high in all would give 330 - 530 = -200.
    const float overflow = table->getViewSize().height - table->getContainerSize().height;
    // A list that fits has to stop the test here, because the expected ratio below divides by this
    // overflow.
    ASSERT_LT(overflow, 0) << "ten rows overflow the 330-point list";
    // The reference is the list's first offset, at its first rows.
    EXPECT_EQ(GoStreetLayer::isFirst, 2);
    EXPECT_FLOAT_EQ(GoStreetLayer::offsetY, overflow);
    // The block stands at 302 less the distance scrolled from offsetY times the ratio. With an
    // overflow of -200 the ratio is -1.525; at offset -100 the distance is -100, the product 152.5
    // and the block at 149.5. At the end the product is 305, which would give -3, and the block is
    // held at 0.
    EXPECT_FLOAT_EQ(GoStreetLayer::ratio, 305 / overflow);
    EXPECT_FLOAT_EQ(block->getPositionY(), 302);  // at the top
    table->setContentOffset({0, overflow / 2});
    EXPECT_FLOAT_EQ(block->getPositionY(), 302 - 305.f / 2);  // midway
    table->setContentOffset({0, 0});
    EXPECT_FLOAT_EQ(block->getPositionY(), 0);  // at the end
    table->setContentOffset({0, overflow});
    EXPECT_FLOAT_EQ(block->getPositionY(), 302);
    EXPECT_FLOAT_EQ(block->getPositionX(), hub->getDrawSlip()->getContentSize().width / 2);

    // The reference is the class's: a later hub keeps it.
    street()->removeFromParent();
    // The second hub opens with the same list, so the kept reference still fits and its block
    // starts at the top.
    auto later = openHub();
    EXPECT_FLOAT_EQ(GoStreetLayer::offsetY, overflow);
    EXPECT_FLOAT_EQ(later->getSlidingBlock()->getPositionY(), 302);
}

// With nothing to scroll the overflow is 0, and 305 / 0 must never be worked out.
TEST_F(GoStreetTest, OverAListThatExactlyFillsItsFrameTheBlockStaysAtTheTopAndNothingDivides) {
    // A real row picture 32 points high, found before the placeholder: ten rows of 33 fill
    // the 330-point frame exactly. (The folder stays a search path, empty, after the test.)
    const std::filesystem::path dir = jhtest::makeTempDir("jh_street_rows");
    // The folders repeat the path under which the hub asks for its row picture; that is how the
    // search finds this one.
    std::filesystem::create_directories(dir / "images/GoStreet");
    {
        auto picture = engine::RenderTexture::create(150, 32);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(picture->saveToFile((dir / "images/GoStreet/anniu.png").string()));
    }
    engine::FileUtils::shared().addSearchPath(dir.string() + "/", true);
    // Pictures already loaded are dropped, since a cached row picture would be used in place of
    // the new one and the list would have its usual height.
    engine::TextureCache::shared().removeAll();

    quietMonth();
    auto hub = openHub();
    auto table = hub->getTableView();
    EXPECT_FLOAT_EQ(table->getContainerSize().height, 330);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
    EXPECT_FLOAT_EQ(hub->getSlidingBlock()->getPositionY(), 302);
    EXPECT_EQ(GoStreetLayer::isFirst, 1);  // no reference taken
    EXPECT_FLOAT_EQ(GoStreetLayer::ratio, 0);
    table->setContentOffset({0, -40});  // a drag that springs back
    // The offset has changed but the ratio is 0, so the scrolled distance counts for nothing and
    // the block does not move.
    EXPECT_FLOAT_EQ(hub->getSlidingBlock()->getPositionY(), 302);

    // The hub goes first, while its picture is still there. The cache is emptied last, so that a
    // later test does not get the 32-point rows from it.
    hub->removeFromParent();
    std::filesystem::remove_all(dir);
    engine::TextureCache::shared().removeAll();
}

// --- going home ---

TEST_F(GoStreetTest, GoingHomeHandsBackOnceAfterTheHubsAnimationAndTakesNoTapMeanwhile) {
    quietMonth();
    auto hub = openHub();
    tap("goHome");
    EXPECT_EQ(opener->backs, 0);  // not before the animation's end
    // Closing begins with the tap, well before the opener hears of it; this state is what has to
    // hold off the taps that follow.
    EXPECT_TRUE(PlaceScreen::isClosing(hub));
    // Taps meanwhile: the buttons, a row, go home again.
    tap("stroll");
    tap("evaluate");
    tap("goHome");
    tapRow(hub->getTableView(), 2);
    frame();
    EXPECT_FALSE(box());
    EXPECT_FALSE(placeOnStage());
    // The evaluation sets this flag as its lines start, so a 0 proves that the tap did not even
    // begin one.
    EXPECT_EQ(flag(Every_Month_Evaluate), 0);
    // The hub is still on the scene after 0.2 seconds and gone after 0.15 more, which puts the end
    // of the animation between the two. A changed duration needs both waits adjusted.
    wait(0.2);
    EXPECT_EQ(hub->getParent(), scene.get());
    wait(0.15);
    EXPECT_EQ(opener->backs, 1);
    EXPECT_FALSE(hub->getParent());
    EXPECT_FALSE(scene->getChildByTag(GoStreetLayerTag));
    // Long enough for a second animation to have ended, had the second goHome tap started one; the
    // count must still be 1.
    wait(0.5);
    EXPECT_EQ(opener->backs, 1);
}

}  // namespace
