// The city gate: its picture, guard and buttons; the chat; the board with no notice up, with a
// notice met at its minimum (the rewards paid, the notice down), one short (it stays up),
// "返回", and a posted id that names no row; the gate's buttons dead under the choice; the taps
// it keeps from what lies beneath; the back button.
#include "street/garden_places_fixture.h"

#include "foundation/text_tables.h"
#include "model/game_data_handle.h"
#include "street/city_gate_layer.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::GardenPlacesTest;

// Each test starts from the same date, bare of clothes, with 1000 money and 100 reputation, so the
// sums checked after a reward can be plain numbers.
class CityGateTest : public GardenPlacesTest {
protected:
    void SetUp() override {
        GardenPlacesTest::SetUp();
        setDate(9, 8);
        takeOffEverything();
        setMoney(1000);
        setReputation(100);
    }
    // The posted notice is held in a game-event flag as its row's id. The tests below use -1 for
    // none up, since 0 is the first row.
    static void post(int id) { PlayTest::setFlag(Every_Year_HuangBang, id); }
    static int posted() { return flag(Every_Year_HuangBang); }
    static std::string noticeText(int id) {
        // Rows count from 0, so id 4 reads the fifth one. Pass an id that has a row: a negative
        // one would turn into a huge index through size_t.
        return jhtest::Spot(*DataRegistry::HuangBangTxt)["huangbang"][size_t(id)]["info"].asText();
    }
    static int count(int propId) {
        int n = 0;
        // The comparison adds 1 or 0, so two bag entries with the same id count as 2.
        for (const auto& p : BagsGoodsLayer::m_PropArray) n += p->getID() == propId;
        return n;
    }
    // The board read up to the choice: the notice's text as the girl's line.
    void readBoard(const Ptr<CityGateLayer>& gate) {
        // An ASSERT here needs a void function and leaves this helper alone, not the test that
        // called it.
        tap("notice");
        EXPECT_FALSE(gate->isVisible());
        ASSERT_TRUE(box());
        auto line = box()->getDialog();
        EXPECT_EQ(line->getNPCID(), 0);
        EXPECT_EQ(line->getBackground(), CityGateLayer::Background);
        // While the notice's text is on screen the gate is hidden and flags that a choice is to
        // follow. Once the choice is up, the gate shows again and the flag is down.
        EXPECT_TRUE(gate->isChooseLayer());
        EXPECT_EQ(gate->getDialogLayer(), box());
        readUntilChoice();
        EXPECT_TRUE(gate->isVisible());
        EXPECT_FALSE(gate->isChooseLayer());
    }
};

TEST_F(CityGateTest, ItsPictureItsGuardAndItsButtons) {
    auto gate = openPlace<CityGateLayer>();
    EXPECT_FALSE(box());
    auto picture = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(gate, "scenePicture"));
    EXPECT_EQ(picture->getSource(), CityGateLayer::Background);
    auto guard = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(gate, "figure"));
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->getSource(), "images/npc/LiHui_29.png");
    EXPECT_EQ(guard->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(guard->getPosition(), (engine::Vec2{WIDTH / 2, HEIGHT / 2}));
    const std::pair<const char*, float> buttons[] = {{"chat", 30}, {"notice", 90}};
    // The second number is the distance from the top edge, so the chat button sits at HEIGHT - 30
    // and the notice button 60 points below it.
    for (auto [name, top] : buttons) EXPECT_EQ(engine::findByName(gate, name)->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - top}));
    EXPECT_EQ(gate->getTableView()->getZOrder(), 3);
    EXPECT_EQ(engine::findByName(gate, "back")->getPosition(), (engine::Vec2{WIDTH - 30, 30}));
}

TEST_F(CityGateTest, TheChatHidesTheGateWhileItPlaysAndCanBeHadAgain) {
    auto gate = openPlace<CityGateLayer>();
    // The second pass fails if the first leaves the gate hidden or its chat button dead.
    for (int i = 0; i < 2; ++i) {
        tap("chat");
        EXPECT_FALSE(gate->isVisible());
        EXPECT_EQ(played(), talks("citygateChat"));
        EXPECT_TRUE(gate->isVisible());
        EXPECT_FALSE(choice());
    }
}

TEST_F(CityGateTest, WithNoNoticeUpTheBoardSaysSoAndANoticeThatNamesNoRowIsNone) {
    struct Case {
        const char* why;
        int posted;
        bool logged;
    };
    // All three end in the same "nothing up" lines. What sets them apart is the log: -1 is the
    // ordinary empty board and stays quiet, while 99 and -5 must be reported.
    const Case cases[] = {
        {"none posted (a new game, a taken or a lapsed notice)", -1, false},
        {"an id past the table (an edited save, or a longer table's)", 99, true},
        {"a negative id other than none", -5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The framework has already run SetUp once, so each case tears down first and then starts
        // a fresh game. The last SetUp is left for the framework's own TearDown.
        TearDown();
        SetUp();
        post(c.posted);
        auto gate = openPlace<CityGateLayer>();
        tap("notice");
        EXPECT_FALSE(gate->getHuangBang());
        EXPECT_EQ(played(), talks("citygate"));
        EXPECT_FALSE(choice());
        EXPECT_TRUE(gate->isVisible());
        // An id without a row is treated as no notice but stays in the flag; reading the board
        // does not reset it to -1.
        EXPECT_EQ(posted(), c.posted);
        EXPECT_EQ(logged("the posted notice " + std::to_string(c.posted) + " names no row"), c.logged);
    }
}

TEST_F(CityGateTest, TakingTheNoticePaysItsRewardsWhenEveryConditionIsMetAtItsMinimum) {
    struct Case {
        const char* why;
        int yixue, physicalpower;
        bool met;
    };
    // Notice 0 asks for yixue 5 and physicalpower 120. Each failing case misses one of them by 1
    // and meets the other, so a check that skipped either condition would show.
    const Case cases[] = {
        {"both at their minimum", 5, 120, true},
        {"both above", 9, 300, true},
        {"the attribute one short", 5, 119, false},
        {"the grade one short", 4, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        post(0);
        setStateKey("yixue", c.yixue);
        setStateKey("physicalpower", c.physicalpower);
        auto gate = openPlace<CityGateLayer>();
        readBoard(gate);
        EXPECT_EQ(gate->getHuangBang()->getID(), 0);
        choose("takeNotice");
        EXPECT_FALSE(choice());
        // The gate stays in sight beneath the answer.
        EXPECT_TRUE(gate->isVisible());
        EXPECT_EQ(played(), talks(c.met ? "meetConditions" : "dissatisfy"));
        // The rewards are 800 money, 30 reputation and one prop 434, on top of the 1000 and 100
        // from SetUp. A refusal changes none of them and leaves the notice posted.
        EXPECT_EQ(money(), c.met ? 1800 : 1000);
        EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberReputation(), c.met ? 130 : 100);
        EXPECT_EQ(count(434), c.met ? 1 : 0);
        EXPECT_EQ(posted(), c.met ? -1 : 0);
        // No second choice after the answer.
        EXPECT_FALSE(choice());

        // The board afterwards: nothing up once taken; the same notice until then.
        tap("notice");
        if (c.met) {
            EXPECT_EQ(played(), talks("citygate"));
        } else {
            EXPECT_EQ(box()->getDialog()->getTalk(), noticeText(0));
            readUntilChoice();
            // Reached now: taken at the next try.
            setStateKey("yixue", 5);
            // Both values are raised with the choice already on screen, so the conditions have to
            // be judged when the take button is tapped, not when the notice was read.
            setStateKey("physicalpower", 120);
            choose("takeNotice");
            EXPECT_EQ(played(), talks("meetConditions"));
            EXPECT_EQ(posted(), -1);
            EXPECT_EQ(count(434), 1);
        }
    }
}

TEST_F(CityGateTest, BackLeavesTheNoticeUpAndTheChoiceHasTheTwoLabelsCentredAboveTheMiddle) {
    post(4);
    auto gate = openPlace<CityGateLayer>();
    readBoard(gate);
    auto c = choice();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getZOrder(), DialogBoxZ);
    EXPECT_EQ(c->getMenu()->getPosition(), (engine::Vec2{WIDTH * 0.5f, HEIGHT * 0.6f}));
    auto take = c->getButton(CityGateLayer::TakeTag), back = c->getButton(CityGateLayer::BackTag);
    ASSERT_TRUE(take);
    ASSERT_TRUE(back);
    EXPECT_EQ(take->getName(), "takeNotice");
    EXPECT_TRUE(engine::findLabel(take, "揭榜"));
    EXPECT_TRUE(engine::findLabel(back, "返回"));
    // One column, 15 apart, the take button on top.
    EXPECT_NEAR(take->getPositionY() - back->getPositionY(), take->getContentSize().height + 15, 0.5f);
    choose("leaveNotice");
    EXPECT_EQ(played(), talks("huangBangGetBack"));
    EXPECT_EQ(posted(), 4);
    // It can be read and tried again.
    readBoard(gate);
    EXPECT_TRUE(choice());
}

TEST_F(CityGateTest, UnderTheChoiceTheGatesButtonsAndBackButtonDoNothing) {
    post(1);
    auto gate = openPlace<CityGateLayer>();
    readBoard(gate);
    ASSERT_TRUE(choice());
    for (const char* name : {"chat", "notice", "back"}) {
        SCOPED_TRACE(name);
        tap(name);
        frame();
        EXPECT_TRUE(choice());
        // A live chat or notice button would have opened a box here, and a live back button would
        // have raised the opener's count checked after the loop.
        EXPECT_FALSE(box());
        EXPECT_TRUE(gate->isVisible());
    }
    EXPECT_EQ(opener->backs, 0);
    EXPECT_TRUE(gate->getParent());
    choose("leaveNotice");
    played();
}

TEST_F(CityGateTest, TheGateKeepsItsTapsFromWhatLiesBeneathAndTheBackButtonHandsBackOnce) {
    // Something below the gate that takes plain taps, as a hub's list does.
    int beneath = 0;
    auto below = engine::Layer::create();
    engine::TouchListener taps;
    // Returning true claims the touch. The counter shows whether a tap got past the gate to this
    // layer.
    taps.onTouchBegan = [&](const engine::Touch&) {
        ++beneath;
        return true;
    };
    below->addTouchListener(taps);
    scene->addChild(below, 2);
    auto gate = openPlace<CityGateLayer>();
    // This point lies well to the left of the gate's buttons at the right edge, so it tests the
    // gate's own hold on taps and not a button's.
    engine::tapAt({WIDTH * 0.3f, HEIGHT * 0.3f});
    frame();
    EXPECT_EQ(beneath, 0);

    tap("back");
    // The opener is told at the tap itself, before the gate has left the scene.
    EXPECT_EQ(opener->backs, 1);
    // The gate is still closing at this point, and its buttons must already be dead: a box opened
    // now would outlive the place it belongs to.
    tap("notice");
    EXPECT_FALSE(box());
    wait(0.35);
    // The test's own pointer keeps the gate alive after it leaves the scene, so its parent can
    // still be asked for.
    EXPECT_FALSE(gate->getParent());
    EXPECT_EQ(opener->backs, 1);
    // Gone, the gate keeps no tap.
    engine::tapAt({WIDTH * 0.3f, HEIGHT * 0.3f});
    frame();
    // The same tap now arrives, which also proves that the earlier count of 0 came from the gate
    // and not from a listener that could not hear.
    EXPECT_EQ(beneath, 1);
}

}  // namespace
