// The attribute sheet and the diets: the sheet's values, bars, names and household lines, its
// guide once per new game, hiding and showing the street and garden hubs and the family rooms
// beneath it, a diet change leading to the kitchen, the kitchen closing the place it was opened
// in (the status display back home), the month's food charge and diet line, and the diet's
// body effects.
#include "engine/random.h"
#include "foundation/music.h"
#include "home/brother_room_layer.h"
#include "home/father_room_layer.h"
#include "home/month_fixture.h"
#include "home/street_hubs.h"
#include "model/game_data_handle.h"
#include "model/goods/clothing.h"
#include "model/property.h"
#include "story/event.h"
#include "story/gem_lane_link.h"
#include "story/game_event.h"
#include "street/street_services.h"

namespace {

using namespace game;
using engine::Ptr;
using engine::Vec2;

// A hub that counts what the sheet asks of it.
class CountingHub : public engine::Layer, public StreetHub {
public:
    // Running totals that are not reset between openings, so a test can tell a hub that was left
    // alone from one that was called again.
    int hides = 0, shows = 0;
    void hideChildren() override { ++hides; }
    void showChildren() override { ++shows; }
};

// Each test starts on the home screen of a fresh continued play and drives the sheet by tapping
// named controls. The look-ups go through the running scene, so a null sheet() means that the
// sheet has closed or did not open.
class PropertyLayerTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        // The flag is static and outlives a test, so it is cleared both before the home screen is
        // built and again in TearDown. A value left at true would make a later test's sheet act as
        // if opened in the garden.
        StreetHubs::isGarden = false;
        homeScreen();
    }
    void TearDown() override {
        StreetHubs::isGarden = false;
        MonthTest::TearDown();
        // What the streets' registration filled beyond the links the home fixture empties.
        GemLaneLink::saveData = nullptr;
        // The base TearDown empties only initGemLaneSellPropArray of this link class, so saveData
        // and releaseData are emptied here. Otherwise the street services registered by one test
        // would stay reachable in the next.
        GemLaneLink::releaseData = nullptr;
    }
    static MainPersonInfo* household() { return MainPersonInfo::sharedMainPersonInfo(); }
    static Property* property() { return Property::sharedProperty(); }
    static Ptr<PropertyLayer> sheet() { return find<PropertyLayer>("PropertyLayer"); }
    static Ptr<PropertyLayer> openSheet() {
        tap("portrait");
        frame();
        return sheet();
    }
    // Gives "(none)" both when no node has the name and when the node is not a label, so a missing
    // line shows up as a failed comparison instead of a null dereference.
    static std::string text(const Ptr<engine::Node>& root, const std::string& name) {
        auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(root, name));
        return label ? label->getString() : "(none)";
    }
    // The common end state for closing the sheet at home and for leaving the kitchen. The position
    // matters because going to the street moves the status display to (0, 33), and the three place
    // flags must agree with what is visible.
    static void expectGirlsRoom() {
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_TRUE(menu()->m_MainMenu->isVisible());
        EXPECT_TRUE(status()->isVisible());
        EXPECT_EQ(status()->getPosition(), Vec2(0, 0));
        EXPECT_TRUE(status()->getMoneyLabel()->isVisible());
        EXPECT_FALSE(status()->getReputationLabel()->isVisible());
        auto girl = GirlLayer::getSharedGirlLayer();
        EXPECT_TRUE(girl->isVisible());
        EXPECT_EQ(girl->getZOrder(), 1);
        EXPECT_FALSE(menu()->m_isGoStreet);
        EXPECT_FALSE(GameMainFunctionMenuLayer::isInFatherRoom);
        EXPECT_FALSE(GameMainFunctionMenuLayer::isInBrotherRoom);
    }
};

TEST_F(PropertyLayerTest, TheSheetShowsTheEffectiveAttributesTheNameAndTheHouseholdsLines) {
    // The setter adds its argument to the stored value, so target minus current lands on the
    // target: from 40, adding 940 gives 980. The dress then makes 1010, which must be shown as
    // 999.
    property()->setCharm(980 - property()->getCharm());  // with the dress's +30: 999
    // A change this large takes the stored value below zero whatever it was, which checks the
    // lower limit: value5 must read 0 and its bar must have no width.
    property()->setWit(-999);
    BagsGoodsLayer::m_Clothes = Clothing::getClothesByID(2);  // charm +30
    auto s = openSheet();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getZOrder(), 4);
    EXPECT_FALSE(status()->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    // Read only after the dress is on, since these are the effective values with clothing counted
    // in. Entry k - 1 belongs to the sheet's name, value and bar number k.
    const auto values = GameDataHandle::getPropertyTempArray();
    const char* names[27] = {"体力", "臂力", "魅力", "气质", "智力", "灵力", "心机", "统御", "口才",
                             "交际", "礼仪", "信仰", "道德", "亲和", "感受", "创意", "技巧", "自信",
                             "勇气", "魔性", "罪恶", "武攻", "武防", "法攻", "法防", "叛逆", "实战"};
    for (int k = 1; k <= 27; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(text(s, "name" + std::to_string(k)), names[k - 1]);
        EXPECT_EQ(text(s, "value" + std::to_string(k)), std::to_string(values[size_t(k - 1)]));
        // The bar's scale is the value's share of 999, so 999 fills it, 0 empties it and 333 would
        // fill a third.
        EXPECT_FLOAT_EQ(engine::findByName(s, "bar" + std::to_string(k))->getScaleX(), values[size_t(k - 1)] / 999.f);
    }
    EXPECT_EQ(text(s, "value3"), "999");
    EXPECT_FLOAT_EQ(engine::findByName(s, "bar3")->getScaleX(), 1);
    EXPECT_EQ(text(s, "value5"), "0");
    EXPECT_FLOAT_EQ(engine::findByName(s, "bar5")->getScaleX(), 0);
    // The grid: rows 51 apart, columns 193.
    auto cell = [&](int k) { return engine::findByName(s, "name" + std::to_string(k))->getPosition(); };
    // Names 1 and 2 are neighbours in a row while name 4 starts the next one, so the grid has
    // three columns. The y coordinate grows upwards, hence the lower row is subtracted from the
    // upper.
    EXPECT_FLOAT_EQ(cell(2).x - cell(1).x, 193);
    EXPECT_FLOAT_EQ(cell(1).y - cell(4).y, 51);
    EXPECT_EQ(text(s, "girlName"), household()->getName());
    // The household's lines, bottom to top, 35 apart.
    const std::pair<const char*, std::string> lines[] = {
        {"money", household()->getMoney()},     {"bust", household()->getBust()},
        {"weight", household()->getWeight()},   {"stature", household()->getStature()},
        {"fatigue", household()->getFatigue()}, {"reputation", household()->getReputation()},
        {"age", household()->getAgeStr()}};
    // The first line's own height is the base, so only the spacing and the order of the array are
    // checked: reputation, the sixth entry, must lie 5 * 35 = 175 above the money.
    float y = engine::findByName(s, "money")->getPositionY();
    for (const auto& [name, expected] : lines) {
        EXPECT_EQ(text(s, name), expected);
        EXPECT_FLOAT_EQ(engine::findByName(s, name)->getPositionY(), y);
        y += 35;
    }
    EXPECT_NE(text(s, "money").find("金钱:"), std::string::npos);
    // The marker on the new-game diet; the buttons 130 apart, tagged by diet, close tag 4.
    EXPECT_EQ(s->getDietMarker()->getPosition(), control("diet2")->getPosition());
    EXPECT_FLOAT_EQ(control("diet1")->getPositionX() - control("diet0")->getPositionX(), 130);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(control("diet" + std::to_string(t))->getTag(), t);
    EXPECT_EQ(control("close")->getTag(), PropertyLayer::CloseTag);
    // Closed in the girl's room: everything back.
    tap("close");
    frame();
    EXPECT_FALSE(sheet());
    expectGirlsRoom();
}

TEST_F(PropertyLayerTest, TheGuideTakesTheFirstTapOncePerNewGame) {
    // True means that the guide is still due. MonthTest::SetUp stores false so that other tests
    // open the sheet without it.
    engine::UserDefault::shared().setBoolForKey(PropsGuid::UserDefaultKey, true);
    auto s = openSheet();
    auto guide = engine::findByName("PropsGuid");
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getZOrder(), 5);
    // The default passed here is true, so this holds only if opening the sheet really stored
    // false; a missing key would fail.
    EXPECT_FALSE(engine::UserDefault::shared().getBoolForKey(PropsGuid::UserDefaultKey, true));
    // The tap is aimed at a diet button but must be used up by the guide: the guide goes, the diet
    // stays at 2 and the sheet stays open.
    tap("diet0");
    frame();
    EXPECT_FALSE(engine::findByName("PropsGuid"));
    EXPECT_EQ(property()->getDietIndex(), 2);
    EXPECT_TRUE(sheet());
    tap("close");
    frame();
    // The second opening in the same play finds the stored false and brings no guide.
    openSheet();
    EXPECT_FALSE(engine::findByName("PropsGuid"));
}

TEST_F(PropertyLayerTest, AnotherDietIsStoredAndThePlayerGoesToTheKitchen) {
    openSheet();
    tap("diet2");  // the diet already chosen: nothing
    frame();
    EXPECT_TRUE(sheet());
    EXPECT_FALSE(engine::findByName("KitchenLayer"));
    tap("diet3");
    frame();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(property()->getDietIndex(), 3);
    auto kitchen = engine::findByName("KitchenLayer");
    ASSERT_TRUE(kitchen);
    EXPECT_EQ(kitchen->getZOrder(), 3);
    auto background = std::static_pointer_cast<engine::Sprite>(engine::findByName(kitchen, "kitchen"));
    EXPECT_EQ(background->getSource(), KitchenLayer::Background);
    EXPECT_FLOAT_EQ(background->getScale(), 2);
    ASSERT_TRUE(dialogueBox());
    EXPECT_EQ(dialogueBox()->getZOrder(), DialogBoxZ);
    // Loaded separately from the box on screen, to know how many lines the kitchen's talk for diet
    // 3 has. The count is compared with the taps made below.
    auto first = Dialog::create("json/streetDialog.data", "kitchen3")->getDialogs_A();
    // Waits for the typing to end, for at most 400 * 0.05 = 20 seconds. The text is searched
    // before any tap, because playThroughDialogue would move past the first line.
    for (int t = 0; t < 400 && !dialogueBox()->isTextComplete(); ++t) wait(0.05);
    EXPECT_NE(dialogueBox()->getShownText().find("不必心疼银子"), std::string::npos);
    EXPECT_FALSE(status()->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    // Reading the last line is what ends the kitchen, so a count that is too small would mean that
    // the talk was cut short.
    EXPECT_EQ(playThroughDialogue(), int(first->size()));
    frame();
    EXPECT_FALSE(engine::findByName("KitchenLayer"));
    expectGirlsRoom();
}

TEST_F(PropertyLayerTest, TheKitchenClosesTheStreetAndBringsTheStatusDisplayHome) {
    tap("street");  // its stand-in, tag 11
    ASSERT_TRUE(menu()->m_isGoStreet);
    // The street raises the status display by 33. The kitchen has to undo this, which
    // expectGirlsRoom checks with (0, 0).
    ASSERT_EQ(status()->getPosition(), Vec2(0, 33));
    auto standIn = engine::findByTag(GoStreetLayerTag);
    ASSERT_TRUE(standIn);
    // The stand-in is modal; the street hub it stands for leaves the status display and the
    // sheet over it their touches.
    standIn->removeAllTouchListeners();
    openSheet();
    ASSERT_TRUE(sheet());
    tap("diet0");
    frame();
    playThroughDialogue();
    frame();
    EXPECT_FALSE(engine::Director::shared().getRunningScene()->getChildByTag(GoStreetLayerTag));
    expectGirlsRoom();
    // Coming home must also ask for the looping music again, not just restore the nodes.
    EXPECT_EQ(lastMusic(), std::make_pair(*common::getMusicPath("music", 8), true));
}

TEST_F(PropertyLayerTest, TheKitchenClosesAFamilyRoom) {
    for (bool father : {true, false}) {
        SCOPED_TRACE(father);
        // A new play for each pass, so that the room opened first leaves no state behind for the
        // second.
        homeScreen();
        if (father) {
            menu()->goFatherRoom();
        } else {
            menu()->goBrotherRoom();
        }
        const int tag = father ? FatherRoomLayerTag : BrotherRoomLayerTag;
        ASSERT_TRUE(engine::Director::shared().getRunningScene()->getChildByTag(tag));
        openSheet();
        tap("diet1");
        frame();
        playThroughDialogue();
        frame();
        EXPECT_FALSE(engine::Director::shared().getRunningScene()->getChildByTag(tag));
        expectGirlsRoom();
        // The room menu in its first form: the father's room and the brother's.
        EXPECT_EQ(menu()->m_InterActionMenu->getChildByTag(1)->getName(), "fatherRoom");
        EXPECT_EQ(menu()->m_InterActionMenu->getChildByTag(2)->getName(), "brotherRoom");
        // The room menu is put back to its first form on the way home; finding exactly one shows
        // that the earlier menu was not left beside it.
        EXPECT_EQ(engine::findAllByName(menu(), "roomMenu").size(), 1u);
    }
}

TEST_F(PropertyLayerTest, TheSheetHidesWhatLiesBeneathAndCloseGivesItBack) {
    auto street = engine::makeNode<CountingHub>();
    // The lambda holds the local street by reference, so the link must not outlive the test body
    // for long; clearLinks in TearDown empties it.
    FunctionMenuLinks::createGoStreetLayer = [&](const FunctionMenuLinks::Delegate&) { return Ptr<engine::Node>(street); };
    tap("street");
    // On the street: the street hub.
    openSheet();
    EXPECT_EQ(street->hides, 1);
    tap("close");
    frame();
    EXPECT_EQ(street->shows, 1);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    // In the garden reached from the street: both hide, the garden alone shows again.
    auto garden = engine::makeNode<CountingHub>();
    scene->addChild(garden, 2, GardenLayerTag);
    // The garden is added by hand here, so the flag that tells the sheet about it has to be set by
    // hand too.
    StreetHubs::isGarden = true;
    openSheet();
    EXPECT_EQ(street->hides, 2);
    EXPECT_EQ(garden->hides, 1);
    tap("close");
    frame();
    EXPECT_EQ(garden->shows, 1);
    // Still 1 from the first closing: the street lies under the garden and must stay hidden when
    // the sheet closes there.
    EXPECT_EQ(street->shows, 1);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_TRUE(status()->isVisible());
    // The kitchen from the garden closes both hubs.
    openSheet();
    tap("diet0");
    frame();
    playThroughDialogue();
    frame();
    EXPECT_FALSE(scene->getChildByTag(GoStreetLayerTag));
    EXPECT_FALSE(scene->getChildByTag(GardenLayerTag));
    EXPECT_FALSE(StreetHubs::isGarden);
    expectGirlsRoom();
}

TEST_F(PropertyLayerTest, OnTheStreetsOwnHubsTheSheetHidesThemAndTheKitchenTakesThePlayerHome) {
    registerStreetServices();
    // Status 1 marks both first-time events as done, so neither is still due when the hubs open.
    GameEvent::getEventByEventName(First_Meet_Barber)->setEventStatus(1);
    GameEvent::getEventByEventName(First_Enter_Garden)->setEventStatus(1);
    tap("street");
    auto street = scene->getChildByTag(GoStreetLayerTag);
    ASSERT_TRUE(street);
    // True when a hub's direct children are visible exactly if their tag is 11, so a hidden
    // background fails as well as a visible button. A hub without children would pass, so the
    // check means something only for a filled hub.
    auto onlyBackground = [](const Ptr<engine::Node>& hub) {
        for (const auto& c : hub->getChildren())
            if (c->isVisible() != (c->getTag() == 11)) return false;
        return true;
    };
    openSheet();
    EXPECT_TRUE(onlyBackground(street));
    tap("close");
    frame();
    EXPECT_FALSE(onlyBackground(street));
    EXPECT_TRUE(engine::findTouchable("placeList"));
    EXPECT_FALSE(menu()->isVisible());
    tap("toGarden");
    auto garden = scene->getChildByTag(GardenLayerTag);
    ASSERT_TRUE(garden);
    openSheet();
    EXPECT_TRUE(onlyBackground(street));
    EXPECT_TRUE(onlyBackground(garden));
    tap("diet3");
    frame();
    playThroughDialogue();
    wait(0.35);
    EXPECT_FALSE(scene->getChildByTag(GoStreetLayerTag));
    EXPECT_FALSE(scene->getChildByTag(GardenLayerTag));
    EXPECT_FALSE(StreetHubs::isGarden);
    expectGirlsRoom();
}

TEST_F(PropertyLayerTest, InAFamilyRoomTheFigureAndMenuGoWhileTheSheetIsUp) {
    struct Case {
        bool father;
        int brotherTalk;  // First_Brother_Talk
        bool figureBack;  // the figure after the close, by the room's own rule
    };
    const Case cases[] = {
        {true, 0, true},
        {false, 1, true},
        // Away from home: the brother's room keeps him hidden after the sheet too.
        {false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "father " << c.father << " brother talk " << c.brotherTalk);
        homeScreen();
        household()->setMonth(2);
        GameEvent::getEventByEventName(First_Brother_Talk)->setEventStatus(c.brotherTalk);
        // Taken from the room before the sheet opens and kept, so the checks before and after the
        // closing look at the same two nodes.
        Ptr<engine::Node> figure, column;
        if (c.father) {
            menu()->goFatherRoom();
            figure = FatherRoomLayer::getSharedFatherRoomLayer()->getFatherSp();
            column = FatherRoomLayer::getSharedFatherRoomLayer()->getMenu();
        } else {
            menu()->goBrotherRoom();
            figure = BrotherRoomLayer::getSharedBrotherRoomLayer()->getBrother();
            column = BrotherRoomLayer::getSharedBrotherRoomLayer()->getMenu();
        }
        openSheet();
        EXPECT_FALSE(figure->isVisible());
        EXPECT_FALSE(column->isVisible());
        tap("close");
        frame();
        // In the last case the menu column returns but the figure does not, so closing the sheet
        // must follow the room's rule and not simply show everything it had hidden.
        EXPECT_EQ(figure->isVisible(), c.figureBack);
        EXPECT_TRUE(column->isVisible());
        // The family room is still open beneath the sheet, so the girl must stay hidden although
        // the status display and the function menu return.
        EXPECT_FALSE(GirlLayer::getSharedGirlLayer()->isVisible());
        EXPECT_TRUE(status()->isVisible());
        EXPECT_TRUE(menu()->isVisible());
    }
}

TEST_F(PropertyLayerTest, EachDietChargesItsFoodAndSpeaksItsLine) {
    struct Case {
        int savedIndex;
        int cost;
        const char* words;  // of the line played
    };
    const Case cases[] = {{0, 45, "粗茶淡饭"}, {1, 85, "青菜豆腐"}, {2, 120, "荤素搭配"}, {3, 160, "鸡鸭鱼肉"},
                          // A saved index that is no diet: the new-game diet (logged).
                          {7, 120, "荤素搭配"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIndex);
        homeScreen();
        // Unlike the attribute setters, this one stores its argument as it is, so 7 really becomes
        // the saved index.
        property()->setDietIndex(c.savedIndex);
        // Read before the plan is confirmed and compared right after, before the days run, so the
        // difference is the food alone. A saved index of 7 falls back to diet 2, so 1000 would
        // become 880.
        const double money = household()->getNumberMoney();
        openPlan();
        fillWorks(1, 1, 1);
        tap("confirm");
        frame();
        EXPECT_EQ(household()->getNumberMoney(), money - c.cost);
        ASSERT_TRUE(dialogueBox());
        EXPECT_EQ(dialogueBox()->getDialog()->getNPCID(), 2);
        for (int t = 0; t < 400 && !dialogueBox()->isTextComplete(); ++t) wait(0.05);
        EXPECT_NE(dialogueBox()->getShownText().find(c.words), std::string::npos) << dialogueBox()->getShownText();
        EXPECT_EQ(playThroughDialogue(), 1);
        // The days start only once the single diet line has been read.
        EXPECT_TRUE(run()->isTicking());
        if (c.savedIndex == 7) {
            EXPECT_TRUE(logged("diet 7 does not exist"));
        }
    }
}

TEST_F(PropertyLayerTest, TheMonthsBodyEffectsFollowTheDiet) {
    struct Case {
        int diet;
        int physicalpower, weight;
        int chance;  // 1 in
    };
    const Case cases[] = {{0, -2, -4, 5}, {1, -1, -1, 4}, {2, 3, 1, 3}, {3, 6, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diet);
        property()->setDietIndex(c.diet);
        // Starts from 500, and the weight from 150, so that one month's change cannot be cut off
        // by a limit and the exact differences can be compared.
        property()->setPhysicalpower(500 - property()->getPhysicalpower());
        household()->setWeight(150 - household()->getNumberWeight());
        int grew = 0;
        const int months = 3000;
        for (int i = 0; i < months; ++i) {
            // Stature and bust return to fixed bases before each month, so what lies above 150 and
            // 100 afterwards is that month's growth alone.
            household()->setStature(150 - household()->getNumberStature());
            household()->setBust(100 - household()->getNumberBust());
            const int pp = property()->getPhysicalpower(), weight = household()->getNumberWeight();
            KitchenLayer::changeGirlPhysicalpowerWeight();
            EXPECT_EQ(property()->getPhysicalpower() - pp, c.physicalpower);
            EXPECT_EQ(household()->getNumberWeight() - weight, c.weight);
            const int stature = household()->getNumberStature() - 150, bust = household()->getNumberBust() - 100;
            // Both grow on the same draw, which lets grew count the stature for the two of them.
            // An assertion that stops the test avoids thousands of repeated failures.
            ASSERT_EQ(stature, bust);  // together or not at all
            grew += stature;
            // Undoes the month. Without it diet 0 would take the weight from 150 down by 4 each
            // time and reach the floor of 65 in the 22nd month, where the expected -4 no longer
            // holds.
            property()->setPhysicalpower(500 - property()->getPhysicalpower());
            household()->setWeight(150 - household()->getNumberWeight());
        }
        // Over 3000 months the share of growth has a standard deviation below 0.01, so 0.03 leaves
        // room for chance yet still tells 1 in 5 (0.20) from 1 in 4 (0.25). SetUp seeds the
        // generator, so the draws repeat.
        EXPECT_NEAR(double(grew) / months, 1.0 / c.chance, 0.03);
    }
    // At the limits: diet 0 at weight 66 stops at 65; diet 3 at stature 180 stays there while
    // the bust may still grow.
    property()->setDietIndex(0);
    household()->setWeight(66 - household()->getNumberWeight());
    // The full change would give 66 - 4 = 62, so 65 shows that the floor applies to the result and
    // that the month is not skipped.
    KitchenLayer::changeGirlPhysicalpowerWeight();
    EXPECT_EQ(household()->getNumberWeight(), 65);
    property()->setDietIndex(3);
    household()->setStature(180 - household()->getNumberStature());
    household()->setBust(100 - household()->getNumberBust());
    // Growth comes 1 time in 2 with diet 3, so twenty months without any would have a chance of
    // about one in a million. One month would not be enough to show that the bust still grows.
    for (int i = 0; i < 20; ++i) KitchenLayer::changeGirlPhysicalpowerWeight();
    EXPECT_EQ(household()->getNumberStature(), 180);
    EXPECT_GT(household()->getNumberBust(), 100);
}

}  // namespace
