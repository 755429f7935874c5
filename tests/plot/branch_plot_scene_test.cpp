// The branching plot scenes: every member's choices and their effects, in place before the
// branch's first line, the hand-back while the scene is still attached, the buttons the only
// thing that takes a tap, the gold and silver axe with and without the old axe, the lost girl
// of the old house, the dragon girl's grid and wishes, an entry that cannot play, and the
// links through which the day runner and the adventure open the scenes.
#include <map>
#include <set>

#include "adventure/adventure_links.h"
#include "adventure/adventure_services.h"
#include "adventure/risk_map_layer.h"
#include "foundation/music.h"
#include "model/property.h"
#include "plot/branch_plot_members.h"
#include "plot/ending_layer.h"
#include "plot/fortunetelling_layer.h"
#include "plot/meet_noblewomen_in_risk.h"
#include "plot/plot_dialogue.h"
#include "plot/plot_scenes.h"
#include "plot_scene_fixture.h"
#include "story/daily_event.h"
#include "story/event.h"
#include "story/story_links.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using engine::Ptr;
using jhtest::Spot;
using plottest::PlotSceneTest;

engine::Vec2 middle(const engine::Rect& r) { return {(r.minX() + r.maxX()) / 2, (r.minY() + r.maxY()) / 2}; }

// Everything a choice could change: money, fatigue, the attributes, every story flag and the
// bag's lists.
struct Snapshot {
    double money = 0, fatigue = 0;
    std::map<std::string, int> values;  // attributes, bust and weight
    std::map<std::string, int> flags;
    std::map<int, int> props, clothes, equip;  // id -> count

    static Snapshot take() {
        Snapshot s;
        s.money = PlotSceneTest::money();
        s.fatigue = PlotSceneTest::fatigue();
        for (const auto& key : Property::propertyKeys()) s.values[key] = GameDataHandle::getValueByKey(key);
        for (const char* key : {"bust", "weight"}) s.values[key] = GameDataHandle::getValueByKey(key);
        for (const auto& e : GameEvent::m_GameEventArray()) s.flags[e->getEventName()] = e->getEventStatus();
        for (const auto& p : BagsGoodsLayer::m_PropArray) ++s.props[p->getID()];
        for (const auto& c : BagsGoodsLayer::m_ClothingArray) ++s.clothes[c->getID()];
        for (const auto& c : BagsGoodsLayer::m_EquipArray) ++s.equip[c->getID()];
        return s;
    }
};

// Opens a member by class name as its opener does.
Ptr<engine::Node> openMember(const std::string& name, const Ptr<BackActionDelegate>& opener) {
    static const std::map<std::string, PlotScenes::Open> others = {
        {"CongerStopLayer", &CongerStopLayer::open},
        {"FindZhanInCaveLayer", &FindZhanInCaveLayer::open},
        {"GoldSilverAxeLayer", &GoldSilverAxeLayer::open},
        {"MeetLSNLayer", &MeetLSNLayer::open},
        {"MeetWuMianOnStreetLayer", &MeetWuMianOnStreetLayer::open},
        {"HongZhouPuDaoNvZhuLayer", &HongZhouPuDaoNvZhuLayer::open},
        {"LSNHelpServerLayer", &LSNHelpServerLayer::open},
        {"LuGongGongSendMoneyLayer", &LuGongGongSendMoneyLayer::open},
    };
    if (auto open = PlotScenes::launchScene(name)) return open(opener);
    auto it = others.find(name);
    return it == others.end() ? nullptr : it->second(opener);
}

class BranchPlotSceneTest : public PlotSceneTest {
protected:
    void SetUp() override {
        PlotSceneTest::SetUp();
        setMoney(1000);
        setFatigue(100);
        setAttribute("malicious", 10);
        setAttribute("evil", 50);
        setAttribute("morality", 100);
    }
    // Opens the member and plays its intro up to the question.
    Ptr<BranchPlotScene> openToQuestion(const std::string& name) {
        auto node = openMember(name, opener);
        EXPECT_TRUE(node) << name;
        if (!node) return nullptr;
        auto s = std::dynamic_pointer_cast<BranchPlotScene>(node);
        // The intro is up before the opener adds the scene.
        EXPECT_TRUE(box()) << name;
        attach(node);
        playDialogue();
        EXPECT_TRUE(overlay()) << name;
        return s;
    }
};

// The effects the Parts give each choice, written out apart from the scenes' table.
struct Case {
    const char* scene;
    int choice;
    const char* openerFlag;  // set to 1 before create, as the opener does, or nullptr
    std::map<std::string, int> flags;   // flag -> status after
    std::map<std::string, int> values;  // attribute -> value after
    double money = 1000;
    double fatigue = 100;
    std::map<int, int> propsAdded = {}, clothesAdded = {};

    Case withMoney(double m) const { Case c = *this; c.money = m; return c; }
    Case withFatigue(double f) const { Case c = *this; c.fatigue = f; return c; }
    Case addsGrocery(int id) const { Case c = *this; ++c.propsAdded[id]; return c; }
    Case addsGarment(int id) const { Case c = *this; ++c.clothesAdded[id]; return c; }
};

TEST_F(BranchPlotSceneTest, EveryChoiceAppliesItsEffectsBeforeTheBranchAndHandsBackWhileAttached) {
    const Case cases[] = {
        {"BullyYLCLayer", 1, First_Bully_YLC, {}, {}},
        {"BullyYLCLayer", 2, First_Bully_YLC, {}, {}},
        {"CJLAppointmentLayer", 1, First_CJL_Appointment1, {{First_CJL_Appointment1_Is_Followed, 1}}, {}},
        {"CJLAppointmentLayer", 2, First_CJL_Appointment1, {{First_CJL_Appointment1_Is_Followed, 0}}, {}},
        {"CJLDrunkLayer", 1, First_CJL_Drunk, {{First_CJL_Is_Change_Clothes, 1}}, {}},
        {"CJLDrunkLayer", 2, First_CJL_Drunk, {{First_CJL_Is_Change_Clothes, 0}}, {}},
        // The scene's own flag: 2 after the first choice, left at the opener's 1 after the second.
        {"CooperationZhouLayer", 1, First_Cooperration_Zhou, {{First_Cooperration_Zhou, 2}}, {}},
        {"CooperationZhouLayer", 2, First_Cooperration_Zhou, {{First_Cooperration_Zhou, 1}}, {}},
        // A grocery the bag already holds is given again.
        {"DrowCucumberDashenLayer", 1, First_DrowCucumber_Dashen, {}, {{"malicious", 30}}},
        Case{"DrowCucumberDashenLayer", 2, First_DrowCucumber_Dashen, {}, {{"evil", 55}}}.addsGrocery(175),
        // 1800 from 1000: the money goes below zero and the dress is given all the same.
        Case{"FindDerClothOnStreetLayer", 1, First_Find_Der_Cloth_onStreet, {}, {}}.withMoney(-800).addsGarment(167),
        {"FindDerClothOnStreetLayer", 2, First_Find_Der_Cloth_onStreet, {}, {}},
        Case{"FirstTimeMeetingEmperorLayer", 1, First_FirstTimeMeeting_Emperor, {{First_Room_Selection, 1}}, {}}.addsGarment(75),
        {"FirstTimeMeetingEmperorLayer", 2, First_FirstTimeMeeting_Emperor, {}, {}},
        {"GirlBulliedLayer", 1, First_Bullied, {{First_Bullied_Is_Help, 1}}, {}},
        {"GirlBulliedLayer", 2, First_Bullied, {}, {}},
        {"LiGoFindingDerLayer", 1, First_Li_GoFinding_Der, {{First_Li_GoFinding_Der, 2}}, {}},
        {"LiGoFindingDerLayer", 2, First_Li_GoFinding_Der, {{First_Li_GoFinding_Der, 1}}, {}},
        // Eating the fish: fatigue to 0 whatever it was.
        Case{"LongNvLayer", 1, First_LongNv_LongYu, {{First_LongNv_LongYu_Is_Eaten, 1}}, {}}.withFatigue(0),
        {"LongNvLayer", 2, First_LongNv_LongYu, {{First_LongNv_LongYu_Is_Eaten, 0}}, {}},
        {"MSJLadyTogetherLayer", 1, First_MSJ_Lady_Together_Is_Stop,
         {{First_MSJ_Lady_Together_Is_Stop, 1}, {First_Arguewith_noblewomen_OnStreet, 1}}, {}},
        {"MSJLadyTogetherLayer", 2, First_MSJ_Lady_Together_Is_Stop, {{First_MSJ_Lady_Together_Is_Stop, 2}}, {}},
        // Malice of 10 less 25 stops at 0.
        Case{"PickMoneyOnStreetLayer", 1, First_PickMoneyOnstreet, {}, {{"malicious", 0}}}.addsGrocery(199),
        {"PickMoneyOnStreetLayer", 2, First_PickMoneyOnstreet, {}, {{"evil", 55}}},
        {"StewardFoodLayer", 1, First_Steward_Food_2, {{First_Steward_Food_2_Is_Eaten, 1}}, {}},
        {"StewardFoodLayer", 2, First_Steward_Food_2, {{First_Steward_Food_2_Is_Eaten, 0}}, {}},
        {"StewardPickUpBallLayer", 1, First_Steward_PickUp_Ball, {{First_Steward_Is_PickUp_Ball, 1}}, {}},
        {"StewardPickUpBallLayer", 2, First_Steward_PickUp_Ball, {{First_Steward_Is_PickUp_Ball, 0}}, {}},
        {"ThirdTimeMeetingEmperorLayer", 1, First_ThirdTimeMeeting_Emperor, {{First_ThirdTimeMeeting_Emperor, 2}}, {}},
        {"ThirdTimeMeetingEmperorLayer", 2, First_ThirdTimeMeeting_Emperor, {{First_ThirdTimeMeeting_Emperor, 1}}, {}},
        {"XiangChuQuLayer", 1, First_Xiang_Chu_Qu, {{First_Xiang_Chu_Qu_Is_Out, 1}}, {}},
        {"XiangChuQuLayer", 2, First_Xiang_Chu_Qu, {{First_Xiang_Chu_Qu_Is_Out, 2}}, {}},
        // The fortune-teller's other answer draws nothing and costs nothing.
        {"FortunetellingLayer", 2, First_Fortune_Telling, {}, {}},
        {"CongerStopLayer", 1, nullptr, {{First_Stop_Conger, 2}}, {}},
        {"CongerStopLayer", 2, nullptr, {{First_Stop_Conger, 2}}, {}},
        {"CongerStopLayer", 3, nullptr, {{First_Stop_Conger, 1}}, {}},
        {"FindZhanInCaveLayer", 1, First_Find_Zhou_inCave, {}, {}},
        {"FindZhanInCaveLayer", 2, First_Find_Zhou_inCave, {}, {}},
        {"MeetLSNLayer", 2, nullptr, {}, {}},
        {"MeetWuMianOnStreetLayer", 1, First_Meet_WuMian_OnStreet, {}, {}},
        {"MeetWuMianOnStreetLayer", 2, First_Meet_WuMian_OnStreet, {}, {}},
        {"MeetWuMianOnStreetLayer", 3, First_Meet_WuMian_OnStreet, {}, {}},
        // The household's scenes: the second choice of two of them leaves the opener's 1.
        {"HongZhouPuDaoNvZhuLayer", 1, First_Zhou_FallowDown_Dau, {{First_Zhou_FallowDown_Dau, 2}}, {}},
        {"HongZhouPuDaoNvZhuLayer", 2, First_Zhou_FallowDown_Dau, {{First_Zhou_FallowDown_Dau, 3}}, {}},
        {"LSNHelpServerLayer", 1, First_ServeSelection_LSN, {{First_ServeSelection_LSN, 2}}, {}},
        {"LSNHelpServerLayer", 2, First_ServeSelection_LSN, {{First_ServeSelection_LSN, 1}}, {}},
        {"LuGongGongSendMoneyLayer", 1, First_LuGongGong_Send_Money, {{First_LuGongGong_Send_Money, 2}}, {}},
        {"LuGongGongSendMoneyLayer", 2, First_LuGongGong_Send_Money, {{First_LuGongGong_Send_Money, 1}}, {}},
    };
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " choice " + std::to_string(c.choice));
        SetUp();
        // Owned already: a good given is given again.
        BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("groceries", 175));
        BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("groceries", 199));
        BagsGoodsLayer::m_ClothingArray.push_back(Clothing::getClothesByID(167));
        BagsGoodsLayer::m_ClothingArray.push_back(Clothing::getClothesByID(75));
        // Flags a choice assigns stand at 7 first, so that an assigned 0 shows.
        for (const auto& [name, status] : c.flags)
            if (!c.openerFlag || name != c.openerFlag) setFlag(name.c_str(), 7);
        if (c.openerFlag) setFlag(c.openerFlag, 1);
        auto s = openToQuestion(c.scene);
        ASSERT_TRUE(s);
        covered.insert(c.scene);
        EXPECT_FALSE(s->isFirst());
        EXPECT_FALSE(s->isSecond());
        Snapshot before = Snapshot::take();
        auto question = box();

        choose("choice" + std::to_string(c.choice));
        // The question and its buttons are gone, the branch's first line is up, and every
        // effect is in place.
        EXPECT_FALSE(overlay());
        EXPECT_FALSE(question->getParent());
        EXPECT_NE(box(), question);
        ASSERT_TRUE(box());
        EXPECT_TRUE(s->isSecond());
        Snapshot after = Snapshot::take();
        Snapshot expected = before;
        for (const auto& [name, status] : c.flags) expected.flags[name] = status;
        for (const auto& [key, v] : c.values) expected.values[key] = v;
        expected.money = c.money;
        expected.fatigue = c.fatigue;
        for (const auto& [id, n] : c.propsAdded) expected.props[id] += n;
        for (const auto& [id, n] : c.clothesAdded) expected.clothes[id] += n;
        EXPECT_EQ(after.money, expected.money);
        EXPECT_EQ(after.fatigue, expected.fatigue);
        EXPECT_EQ(after.values, expected.values);
        for (const auto& [name, status] : expected.flags) EXPECT_EQ(after.flags[name], status) << name;
        EXPECT_EQ(after.props, expected.props);
        EXPECT_EQ(after.clothes, expected.clothes);
        EXPECT_EQ(after.equip, expected.equip);

        // The branch plays; its end hands back once, while the scene is on the stage, and then
        // the scene leaves it.
        EXPECT_EQ(opener->backs, 0);
        EXPECT_FALSE(playDialogue().empty());
        EXPECT_EQ(opener->backs, 1);
        EXPECT_TRUE(opener->sceneWasAttached);
        EXPECT_FALSE(s->getParent());
        EXPECT_FALSE(box());
        frame();
        EXPECT_EQ(opener->backs, 1);
        TearDown();
    }
    // Every plain member is covered (the axe, the wish, the reading and the old house's first
    // choice have their own tests).
    for (const auto& row : BranchPlotScene::members()) {
        if (std::string(row.className) != "GoldSilverAxeLayer" && std::string(row.className) != "LongNvWishLayer") {
            EXPECT_TRUE(covered.count(row.className)) << row.className;
        }
    }
}

TEST_F(BranchPlotSceneTest, CreateClearsTheClassWideOpenerAndEachMemberHasItsOwn) {
    auto other = std::make_shared<plottest::StandInOpener>();
    XiangChuQuLayer::setDelegate(other);
    GirlBulliedLayer::setDelegate(other);
    // A new XiangChuQuLayer forgets the opener set before it; GirlBulliedLayer keeps its own.
    auto s = XiangChuQuLayer::create();
    attach(s);
    playDialogue();
    choose("choice1");
    playDialogue();
    EXPECT_EQ(other->backs, 0);
    EXPECT_FALSE(s->getParent());
    EXPECT_TRUE(logHas("XiangChuQuLayer has no opener"));
    auto bullied = GirlBulliedLayer::open(opener);
    attach(bullied);
    playDialogue();
    choose("choice2");
    playDialogue();
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(other->backs, 0);
}

TEST_F(BranchPlotSceneTest, TapsBesideTheButtonsChangeNothing) {
    setFlag(First_Xiang_Chu_Qu, 1);
    auto s = openToQuestion("XiangChuQuLayer");
    ASSERT_TRUE(s);
    auto question = box();
    ASSERT_TRUE(question);
    const std::string line = finishLine();
    Snapshot before = Snapshot::take();
    auto o = overlay();
    auto first = engine::findByName(o, "choice1");
    // The corners, the question's text frame, and just below the last button.
    const engine::Rect last = engine::screenBox(engine::findByName(o, "choice2"));
    const engine::Vec2 taps[] = {{5, 5},
                                 {WIDTH - 5, HEIGHT - 5},
                                 middle(engine::screenBox(engine::findByName(question, "tapStrip"))),
                                 {middle(last).x, last.minY() - 4}};
    for (auto p : taps) {
        engine::tapAt(p);
        frame();
    }
    // The same question on its first line, the buttons still up, nothing changed.
    EXPECT_EQ(box(), question);
    EXPECT_EQ(question->getShownText(), line);
    EXPECT_EQ(overlay(), o);
    EXPECT_TRUE(question->getParent());
    Snapshot after = Snapshot::take();
    EXPECT_EQ(after.flags, before.flags);
    EXPECT_EQ(after.values, before.values);
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(opener->backs, 0);
    EXPECT_FALSE(s->isSecond());
    // The buttons stand in a column 15 apart, first on top, centred on the screen, at the
    // choice priority over the black layer of alpha 100.
    EXPECT_EQ(o->getOpacity(), ChoiceOverlay::Alpha);
    EXPECT_EQ(o->getZOrder(), DialogBoxZ);
    const engine::Rect top = engine::screenBox(first);
    EXPECT_NEAR(top.minY() - last.maxY(), 15, 0.5);
    EXPECT_NEAR((top.maxY() + last.minY()) / 2, HEIGHT / 2, 0.5);
    EXPECT_NEAR(middle(top).x, WIDTH / 2, 0.5);
    EXPECT_EQ(o->getMenu()->getTouchPriority(), DialogBoxChoosePriority);
    // The camera of the box still takes its tap above the overlay.
    EXPECT_TRUE(engine::isTouchable(engine::findByName(question, "camera")));
}

TEST_F(BranchPlotSceneTest, TheAxeTakesTheOldAxeWhenTheBagHoldsItAndGivesTheWeaponEitherWay) {
    struct AxeCase {
        int choice;
        bool oldAxeInBag;
        int weapon;  // given, or 0
        int morality;
        int oldAxesAfter;
        int ingots;
    };
    const AxeCase cases[] = {
        {1, true, 15, 55, 0, 0}, {1, false, 15, 55, 0, 0}, {2, true, 14, 55, 0, 0},
        {2, false, 14, 55, 0, 0}, {3, true, 0, 140, 1, 2},
    };
    for (const AxeCase& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.choice) + (c.oldAxeInBag ? " with" : " without") + " the old axe");
        SetUp();
        if (c.oldAxeInBag) BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("groceries", 171));
        ASSERT_TRUE(openToQuestion("GoldSilverAxeLayer"));
        EXPECT_EQ(overlay()->getMenu()->getChildrenCount(), 3u);
        choose("choice" + std::to_string(c.choice));
        EXPECT_EQ(countProps(171), c.oldAxesAfter);
        EXPECT_EQ(countProps(169), c.ingots);
        EXPECT_EQ(countEquip(14), c.weapon == 14);
        EXPECT_EQ(countEquip(15), c.weapon == 15);
        EXPECT_EQ(value("morality"), c.morality);
        const int evil = value("evil");
        if (c.choice == 3) {
            EXPECT_GE(evil, 40);
            EXPECT_LE(evil, 49);
        } else {
            EXPECT_GE(evil, 70);
            EXPECT_LE(evil, 79);
        }
        playDialogue();
        EXPECT_EQ(opener->backs, 1);
        TearDown();
    }
}

TEST_F(BranchPlotSceneTest, GoingWithLuSiniangLosesTheGirlWithNoHandBackAndEndsTheAdventureDay) {
    int lastDay = 0;
    PlotLinks::setAdventureDayToLast = [&] { ++lastDay; };
    auto s = openToQuestion("MeetLSNLayer");
    ASSERT_TRUE(s);
    choose("choice1");
    EXPECT_EQ(flag(First_Girl_Lost), 1);
    EXPECT_EQ(lastDay, 1);
    EXPECT_TRUE(playedLooping(6));
    // The ending has taken over: its controller and first box are up, the scene stays and
    // never hands back.
    auto ending = engine::findByName(scene, "EndingLayer");
    ASSERT_TRUE(ending);
    EXPECT_TRUE(s->getParent());
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(opener->backs, 0);
    PlotLinks::setAdventureDayToLast = nullptr;
}

TEST_F(BranchPlotSceneTest, AnIllnessCountOverTheLimitEndsTheGameByIllnessWhenTheGirlIsLost) {
    setFlag(Girl_Ill_Count, 121);
    ASSERT_TRUE(openToQuestion("MeetLSNLayer"));
    choose("choice1");
    EXPECT_EQ(OverallSituationEvent::getEventByEventName("badEnding0")->getEventStatus(), 1);
    EXPECT_EQ(OverallSituationEvent::getEventByEventName("badEnding2")->getEventStatus(), 0);
    EXPECT_EQ(opener->backs, 0);
    // An unfilled adventure link is told once and changes nothing else.
    EXPECT_TRUE(logHas("no adventure day counter has been registered"));
}

TEST_F(BranchPlotSceneTest, TheWishGridStandsWhereItsRowsAndColumnsSay) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w));
        jhtest::useScreen(w, h);
        SetUp();
        setFlag(First_LongNv_LongYu_Wish, 1);
        ASSERT_TRUE(openToQuestion("LongNvWishLayer"));
        auto o = overlay();
        EXPECT_EQ(o->getMenu()->getPosition(), engine::Vec2(0, 0));
        const float x[] = {140, 450}, y[] = {555, 458, 361, 264};
        for (int k = 1; k <= 7; ++k) {
            auto b = engine::findByName(o, "choice" + std::to_string(k));
            ASSERT_TRUE(b);
            EXPECT_EQ(b->getTag(), k);
            const engine::Rect r = engine::screenBox(b);
            EXPECT_NEAR(r.minX(), x[(k - 1) % 2] + OFFSET, 0.5) << k;
            EXPECT_NEAR(r.maxY(), y[(k - 1) / 2], 0.5) << k;
        }
        TearDown();
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(BranchPlotSceneTest, EachWishGivesWithinItsBoundsAndReachesBothEnds) {
    struct Bound {
        const char* key;
        int lo, hi;  // the change, both ends included
    };
    const std::vector<std::vector<Bound>> wishes = {
        {{"physicalpower", 30, 30}},
        {{"charm", 20, 29}, {"temperament", 20, 29}},
        {{"muscle", 20, 29}, {"actualCombat", 20, 29}},
        {{"wit", 20, 29}, {"originality", 20, 29}},
        {{"bust", 3, 5}, {"weight", -8, -4}},
        {},
        {{"treason", 15, 29}, {"evil", 15, 29}},
    };
    auto setUpGirl = [&] {
        for (const char* key : {"physicalpower", "charm", "temperament", "muscle", "actualCombat", "wit", "originality", "evil"})
            setAttribute(key, 100);
        setAttribute("treason", 0);
        setFatigue(300);
        MainPersonInfo::sharedMainPersonInfo()->setWeight(100 - value("weight"));
        MainPersonInfo::sharedMainPersonInfo()->setBust(80 - value("bust"));
    };
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("wish " + std::to_string(k));
        // Through the grid once: the gains are in place before the wish's own branch.
        SetUp();
        setUpGirl();
        ASSERT_TRUE(openToQuestion("LongNvWishLayer"));
        Snapshot before = Snapshot::take();
        const bool healing = MainPersonInfo::sharedMainPersonInfo()->getIsHealing();
        choose("choice" + std::to_string(k));
        Snapshot after = Snapshot::take();
        EXPECT_EQ(after.props[169] - before.props[169], k == 6 ? 2 : 0);
        EXPECT_EQ(after.fatigue, k == 1 ? 100 : 300);
        EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getIsHealing(), k == 1 || healing);
        // The wish's own branch plays.
        const Spot branch = Spot(*DialogTables::entry(PlotDialogFiles::Daily, "First_LongNv_LongYu_Wish"))["branch"];
        EXPECT_EQ(finishLine(), branch[size_t(k - 1)][0]["talk"].asText());
        playDialogue();
        EXPECT_EQ(opener->backs, 1);
        std::map<std::string, std::set<int>> seen;
        for (const Bound& b : wishes[size_t(k - 1)]) seen[b.key].insert(after.values[b.key] - before.values[b.key]);
        TearDown();

        // Every draw is its own and both ends come.
        SetUp();
        const auto& row = *BranchPlotScene::rowOf("LongNvWishLayer");
        for (int draw = 0; draw < 150; ++draw) {
            setUpGirl();
            std::map<std::string, int> was;
            for (const Bound& b : wishes[size_t(k - 1)]) was[b.key] = value(b.key);
            BranchPlotScene::applyEffects(row.choices[size_t(k - 1)]);
            for (const Bound& b : wishes[size_t(k - 1)]) seen[b.key].insert(value(b.key) - was[b.key]);
        }
        for (const Bound& b : wishes[size_t(k - 1)]) {
            const auto& changes = seen[b.key];
            EXPECT_EQ(*changes.begin(), b.lo) << b.key;
            EXPECT_EQ(*changes.rbegin(), b.hi) << b.key;
        }
        TearDown();
    }
}

TEST_F(BranchPlotSceneTest, TheWishesStopAtTheModelsBoundsAndHealingComesLast) {
    // A bust of 147 gives 148; a weight of 68 gives 65.
    MainPersonInfo::sharedMainPersonInfo()->setBust(147 - value("bust"));
    MainPersonInfo::sharedMainPersonInfo()->setWeight(68 - value("weight"));
    ASSERT_TRUE(openToQuestion("LongNvWishLayer"));
    choose("choice5");
    EXPECT_EQ(value("bust"), 148);
    EXPECT_EQ(value("weight"), 65);
    TearDown();

    // An ill girl stays ill through the drop in fatigue and is then set to healing.
    SetUp();
    MainPersonInfo::sharedMainPersonInfo()->setGirlIll();
    ASSERT_TRUE(MainPersonInfo::sharedMainPersonInfo()->getIsIll());
    setFatigue(350);
    ASSERT_TRUE(openToQuestion("LongNvWishLayer"));
    choose("choice1");
    EXPECT_TRUE(MainPersonInfo::sharedMainPersonInfo()->getIsIll());
    EXPECT_TRUE(MainPersonInfo::sharedMainPersonInfo()->getIsHealing());
    EXPECT_EQ(fatigue(), 150);
}

TEST_F(BranchPlotSceneTest, AnEntryThatCannotPlayIsLoggedAndHandsBackOnTheNextFrame) {
    struct Broken {
        const char* what;
        std::function<void(Spot)> spoil;
        const char* fault;
    };
    const Broken cases[] = {
        {"missing", [](Spot t) { t.erase("playOutside"); }, "no intro"},
        {"no question", [](Spot t) { t["playOutside"]["dialog2"].setJson("[]"); }, "no question"},
        {"an empty branch", [](Spot t) { t["playOutside"]["branch"][1].setJson("[]"); }, "no answer 2"},
        {"no labels", [](Spot t) { t["playOutside"]["choose"].setJson("[]"); }, "no labels"},
    };
    const DataTable shipped = DataRegistry::DailyTxt;
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        DataTable spoiled = shipped;
        jhtest::editTable(spoiled, c.spoil);
        DataRegistry::DailyTxt = spoiled;
        DialogTables::reset();
        auto s = XiangChuQuLayer::create();
        ASSERT_TRUE(s);
        XiangChuQuLayer::setDelegate(opener);
        attach(s);
        EXPECT_EQ(opener->backs, 0);
        EXPECT_TRUE(logHas(std::string("plot scene: XiangChuQuLayer cannot play \"playOutside\" of json/data/daily.data: ") + c.fault));
        frame();
        frame();
        EXPECT_EQ(opener->backs, 1);
        EXPECT_FALSE(s->getParent());
        EXPECT_FALSE(overlay());
        DataRegistry::DailyTxt = shipped;
        DialogTables::reset();
        TearDown();
    }
}

}  // namespace

namespace {

TEST_F(BranchPlotSceneTest, EveryLaunchSceneOpensItsOwnClassWithItsIntroUpAndTheOpenerTold) {
    std::set<std::string> names;
    for (const auto& e : PlotScenes::launchScenes()) {
        SCOPED_TRACE(e.className);
        SetUp();
        EXPECT_TRUE(names.insert(e.className).second) << "listed twice";
        auto node = e.open(opener);
        ASSERT_TRUE(node);
        EXPECT_STREQ(node->className(), e.className);
        EXPECT_TRUE(box());
        TearDown();
    }
    // The merchant, the sixteen daily scenes, the fortune-teller and the dragon girl's wish:
    // every scene the day runner's chain names, in its links.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_FALSE(PlotScenes::launchScene("GirlBirthdayLayer"));
    const auto chain = DailyEvent::launchSceneNames();
    EXPECT_EQ(std::set<std::string>(chain.begin(), chain.end()), names);
    for (const auto& name : chain) EXPECT_TRUE(StoryLinks::launchScenes.count(name)) << name;
    EXPECT_TRUE(StoryLinks::createGirlBirthdayLayer);
}

}  // namespace

namespace {

TEST_F(BranchPlotSceneTest, TheAdventureOpensItsThreeScenesWithTheEncounterAsDelegateAndKnowsItsLastDay) {
    registerAdventureServices();
    struct Encounter {
        const EncounterPlotScenes::Factory* link;
        const char* scene;
    };
    const Encounter encounters[] = {{&EncounterPlotScenes::createFindZhanInCaveLayer, "FindZhanInCaveLayer"},
                                    {&EncounterPlotScenes::createGoldSilverAxeLayer, "GoldSilverAxeLayer"},
                                    {&EncounterPlotScenes::createMeetNoblewomenInRisk, "MeetNoblewomenInRisk"}};
    for (const Encounter& e : encounters) {
        SCOPED_TRACE(e.scene);
        SetUp();
        auto node = EncounterPlotScenes::make(*e.link, e.scene, opener, "images/event/Tu_5.png");
        ASSERT_TRUE(node);
        EXPECT_STREQ(node->className(), e.scene);
        attach(node, 4);
        playDialogue();
        if (auto o = overlay()) {
            engine::tapNode(o->getMenu()->getChildren().back());
            playDialogue();
        }
        if (std::string(e.scene) != "MeetNoblewomenInRisk" || flag(First_Girl_Lost) == 0) {
            EXPECT_EQ(opener->backs, 1);
        }
        TearDown();
    }
    SetUp();
    RiskMapLayer::day = 3;
    PlotLinks::endAdventureDay();
    EXPECT_EQ(RiskMapLayer::day, RiskMapLayer::LastDay);
    RiskMapLayer::day = 0;
    EncounterPlotScenes::createFindZhanInCaveLayer = nullptr;
    EncounterPlotScenes::createGoldSilverAxeLayer = nullptr;
    EncounterPlotScenes::createMeetNoblewomenInRisk = nullptr;
    PlotLinks::setAdventureDayToLast = nullptr;
    StoryLinks::openAdventure = nullptr;
}

}  // namespace
