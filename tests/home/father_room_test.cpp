// The father's room on a continued play: its four buttons, the criticism and the chat at and
// just above their thresholds with their effects and the chat counter, the monthly flags and
// the already-done lines, pocket money's two answers, the girl kept hidden after every close,
// and the career guide with its list, its page and its slider.
#include <set>

#include "engine/label.h"
#include "engine/touch.h"
#include "foundation/text_tables.h"
#include "home/family_room.h"
#include "home/family_room_fixture.h"
#include "home/father_guide_layer.h"
#include "home/father_room_talks.h"
#include "home/scroll_slider.h"

namespace {

using namespace game;
using engine::Ptr;
using roomtest::Shown;

// Each test starts with the father's room open on a continued play. The helpers set the girl's
// values outright, take a snapshot of what a talk can change, and check that the room has come
// back after it.
class FatherRoomTest : public roomtest::FamilyRoomTest {
protected:
    void SetUp() override {
        FamilyRoomTest::SetUp();
        room = openFatherRoom();
        ASSERT_TRUE(room);
    }
    void TearDown() override {
        // The room is let go before the base clears the play away, so the fixture does not hold it
        // any longer than the play it belongs to.
        room = nullptr;
        // The guide's table is shared by the whole program and one test puts a short one in its
        // place. Without this line later tests would see three careers.
        DataRegistry::StrategyTxt = shippedGuide;
        FamilyRoomTest::TearDown();
    }
    // Serves both as a snapshot of the present values and as the change expected between two
    // snapshots.
    struct Values {
        int feel, treason, evil;
        double fatigue, money;
    };
    static Values now() {
        return {girl()->getFeel(), girl()->getTreason(), girl()->getEvil(), household()->getNumberFatigue(),
                household()->getNumberMoney()};
    }
    // The setters take a change, so each call passes the difference: with evil at 10, asking for
    // 55 adds 45. The default feel of 100 leaves room for a loss of 12 to count in full.
    static void setGirl(int evil, int treason, int feel = 100) {
        girl()->setEvil(evil - girl()->getEvil());
        girl()->setTreason(treason - girl()->getTreason());
        girl()->setFeel(feel - girl()->getFeel());
    }
    void expectRoomShown() {
        EXPECT_TRUE(room->getFatherSp()->isVisible());
        EXPECT_TRUE(room->getMenu()->isVisible());
        expectBackInRoom();
    }
    Ptr<FatherGuideLayer> openGuide() {
        tap("guide");
        frame();
        return std::dynamic_pointer_cast<FatherGuideLayer>(engine::findByName("FatherGuideLayer"));
    }

    Ptr<FatherRoomLayer> room;
    // Taken while the fixture object is built, which is before SetUp and the test body run and so
    // before any test can replace the table.
    DataTable shippedGuide = DataRegistry::StrategyTxt;
};

TEST_F(FatherRoomTest, TheRoomStandsWithTheFatherAndFourButtonsDownTheRightEdge) {
    EXPECT_EQ(room->getZOrder(), 1);
    EXPECT_EQ(room->getTag(), FatherRoomLayerTag);
    EXPECT_EQ(room->getFatherSp()->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(room->getFatherSp()->getPosition(), engine::Vec2(WIDTH / 2, 0));
    const char* buttons[] = {"criticise", "chat", "pocketMoney", "guide"};
    // Starting at the top of the screen makes the first distance the column's top margin. After
    // that each button is measured from the bottom of the one above it.
    float lastBottom = HEIGHT;
    for (int tag = 1; tag <= 4; ++tag) {
        SCOPED_TRACE(buttons[tag - 1]);
        auto b = room->getMenu()->getChildByTag(tag);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getName(), buttons[tag - 1]);
        auto box = b->worldBoundingBox();
        EXPECT_NEAR(box.maxX(), WIDTH - familyroom::ColumnRightMargin, 0.01);
        EXPECT_NEAR(lastBottom - box.maxY(), tag == 1 ? HEIGHT - familyroom::ColumnTop : familyroom::ButtonGap, 0.01);
        lastBottom = box.minY();
        // Being in the menu is not enough: the button also has to be within reach of a tap.
        EXPECT_TRUE(engine::findTouchable(buttons[tag - 1]));
    }
    // The switcher hid the girl and the column; the status display and the switcher stay.
    EXPECT_FALSE(GirlLayer::getSharedGirlLayer()->isVisible());
    EXPECT_FALSE(menu()->m_MainMenu->isVisible());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_TRUE(engine::findTouchable("rooms"));
}

// Either value above its threshold is enough for the harsh words: evil over 55 or treason over
// 200. Exactly 55 and 200 still give the mild ones.
TEST_F(FatherRoomTest, CriticismTakesTheHarshWordsJustAboveItsThresholdsAndActsAfterItsLastLine) {
    struct Case {
        int evil, treason;
        const char* key;
        Values change;  // feel, treason, evil, fatigue
    };
    // The last case starts from 0, so the losses of 6 and 3 that the same words cause in the first
    // case come out as 0, while feel and fatigue change in full.
    const Case cases[] = {
        {55, 200, "criticismB", {-12, -6, -3, 30, 0}},  // at both thresholds
        {56, 200, "criticismA", {-8, -12, -6, 15, 0}},
        {55, 201, "criticismA", {-8, -12, -6, 15, 0}},
        {0, 0, "criticismB", {-12, 0, 0, 30, 0}},       // treason and evil go no lower than 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "evil " << c.evil << " treason " << c.treason);
        // The flag was spent by the case before and would bring up the already-done line instead
        // of the criticism.
        setStatus(Every_Month_Father_CharOrCriticize, 0);
        setGirl(c.evil, c.treason);
        setFatigue(100);
        const Values before = now();
        tap("criticise");
        frame();
        EXPECT_EQ(statusOf(Every_Month_Father_CharOrCriticize), 1) << "spent as it opens";
        EXPECT_FALSE(room->getFatherSp()->isVisible());
        EXPECT_FALSE(status()->isVisible());
        // Nothing changes while the words are being said.
        EXPECT_EQ(shownLine().key, c.key);
        EXPECT_EQ(now().feel, before.feel);
        EXPECT_EQ(now().fatigue, before.fatigue);
        // Reading the first line only waited for it to be typed out, so the dialogue still starts
        // from there and the count covers the whole entry.
        auto shown = playThrough();
        EXPECT_EQ(shown.size(), entryLines(c.key));
        const Values after = now();
        EXPECT_EQ(after.feel - before.feel, c.change.feel);
        EXPECT_EQ(after.treason - before.treason, c.change.treason);
        EXPECT_EQ(after.evil - before.evil, c.change.evil);
        EXPECT_EQ(after.fatigue - before.fatigue, c.change.fatigue);
        EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
        EXPECT_FALSE(engine::findByName("CriticismLayer"));
        expectRoomShown();
        // Set back so that the next case has to raise it again.
        setStatus(Every_Month_HuDong, 0);
    }
}

// Here the limits are 80 for evil and 150 for treason, and again one of them exceeded is enough.
// Unlike the criticism, a chat changes the values on its first line.
TEST_F(FatherRoomTest, AChatCountsActsAsItBeginsAndTakesTheGirlsSideJustAboveItsThresholds) {
    struct Case {
        int evil, treason;
        const char* key;
        int feel, treason_, fatigue;
    };
    const Case cases[] = {
        {80, 150, "smallTalkB", 4, -4, -10},  // at both thresholds
        {81, 150, "smallTalkA", 2, -2, -5},
        {80, 151, "smallTalkA", 2, -2, -5},
    };
    // Read once and then raised by one for each case, because the counter runs on across chats and
    // is not cleared with the monthly flag.
    int count = statusOf(Girl_Father_Chat_Count);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setStatus(Every_Month_Father_CharOrCriticize, 0);
        setGirl(c.evil, c.treason, 100);
        setFatigue(100);
        const Values before = now();
        tap("chat");
        frame();
        EXPECT_EQ(statusOf(Girl_Father_Chat_Count), ++count);
        // Already applied on the first line.
        EXPECT_EQ(now().feel - before.feel, c.feel);
        EXPECT_EQ(now().treason - before.treason, c.treason_);
        EXPECT_EQ(now().fatigue - before.fatigue, c.fatigue);
        auto shown = playThrough();
        if (std::string(c.key) == "smallTalkB") {
            // The father's opening, one of the girl's stories, then the rest of the chat.
            ASSERT_EQ(shown.size(), entryLines("smallTalkB") + 1);
            // One line of another entry is slipped in second place, which is why one more line is
            // shown than the entry holds.
            EXPECT_EQ(shown[0].key, "smallTalkB");
            EXPECT_EQ(shown[1].key, "girlSmallTalk");
            EXPECT_EQ(shown[1].speaker, 0);
            EXPECT_EQ(shown[2].key, "smallTalkB");
        } else {
            // Neighbouring lines of one entry are folded into a single key, so this says that no
            // line came from elsewhere.
            EXPECT_EQ(keysOf(shown), std::vector<std::string>{"smallTalkA"});
        }
        // Nothing more at the end.
        EXPECT_EQ(now().feel - before.feel, c.feel);
        EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
        expectRoomShown();
    }
}

TEST_F(FatherRoomTest, OneTalkAMonthAndTheAlreadyDoneLinesChangeNothing) {
    tap("chat");
    frame();
    playThrough();
    setStatus(Every_Month_HuDong, 0);
    // Count and values are noted after the one real chat, and the flag just set to 0 has to stay
    // there through the lines that follow.
    const int count = statusOf(Girl_Father_Chat_Count);
    const Values before = now();
    // Criticism and chat share the month's allowance.
    for (const char* button : {"criticise", "chat"}) {
        SCOPED_TRACE(button);
        tap(button);
        frame();
        EXPECT_FALSE(room->getFatherSp()->isVisible());
        EXPECT_FALSE(engine::findByName("CriticismLayer"));
        EXPECT_FALSE(engine::findByName("SmallTalkLayer"));
        EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{"hadCharOrCriticize"});
        expectRoomShown();
    }
    // Pocket money has its own, still there; once given, its line too changes nothing.
    tap("pocketMoney");
    frame();
    playThrough();
    // The dialogue stops at the question, which a tap does not take away, so the answer has to be
    // pressed before the rest can be played.
    tap("giveMore");
    frame();
    playThrough();
    setStatus(Every_Month_HuDong, 0);
    // The money is compared with what was left after paying. Feel is compared with the earlier
    // snapshot, so the payment must not have touched it either.
    const Values paid = now();
    tap("pocketMoney");
    frame();
    EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{"hadGiveMoney"});
    expectRoomShown();
    EXPECT_EQ(now().money, paid.money);
    EXPECT_EQ(now().feel, before.feel);
    EXPECT_EQ(statusOf(Girl_Father_Chat_Count), count);
    EXPECT_EQ(statusOf(Every_Month_HuDong), 0);
    // A new month's reset opens them again.
    setStatus(Every_Month_Father_CharOrCriticize, 0);
    // With the monthly flag back at 0 the button opens the criticism itself and not the
    // already-done line.
    tap("criticise");
    frame();
    EXPECT_TRUE(engine::findByName("CriticismLayer"));
}

TEST_F(FatherRoomTest, PocketMoneyAsksThenPaysWithoutLookingAtTheMoney) {
    struct Case {
        const char* button;
        double money, fatigue;
        // The small sum varies between 50 and 99, so 40 ends between -59 and -10. The large one is
        // 180, so 40 becomes -140 and both bounds are the same.
        double lowest, highest;  // the money after
        double fatigueAfter;
        const char* key;
    };
    // In the last case -9900 less 180 would be -10080 and fatigue 6 less 20 would be -14, so the
    // results stop at -9999 and 0. Being short of money does not prevent the payment.
    const Case cases[] = {
        {"giveLittle", 40, 50, -59, -10, 40, "pinMoneyA"},
        {"giveMore", 40, 50, -140, -140, 30, "pinMoneyB"},
        {"giveMore", -9900, 6, -9999, -9999, 0, "pinMoneyB"},  // the floors of money and fatigue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setStatus(Every_Month_Father_GiveMoney, 0);
        setMoney(c.money);
        setFatigue(c.fatigue);
        tap("pocketMoney");
        frame();
        EXPECT_EQ(statusOf(Every_Month_Father_GiveMoney), 1);
        // The question under the choice: its one line, which no tap advances.
        EXPECT_EQ(keysOf(playThrough()), (std::vector<std::string>{"pinMoney0", "pinMoney1"}));
        auto pin = std::dynamic_pointer_cast<PinMoneyLayer>(engine::findByName("PinMoneyLayer"));
        ASSERT_TRUE(pin);
        auto question = pin->getDialogLayer();
        auto overlay = pin->getChoseLayer();
        ASSERT_TRUE(question);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(question->getZOrder(), PinMoneyLayer::QuestionZ);
        EXPECT_EQ(overlay->getZOrder(), PinMoneyLayer::QuestionZ);
        EXPECT_EQ(shownLine().key, "pinMoney1");
        // The tap lands on the question itself, which stays in place, and the money is still what
        // it was: paying waits for one of the two answers.
        engine::tapNode(engine::findByName(question, "tapStrip"));
        frame();
        EXPECT_EQ(dialogueBox(), question);
        EXPECT_EQ(household()->getNumberMoney(), c.money) << "nothing paid before the answer";
        auto little = engine::findByName(overlay, "giveLittle"), more = engine::findByName(overlay, "giveMore");
        ASSERT_TRUE(little && more);
        EXPECT_NEAR(little->worldBoundingBox().minY() - more->worldBoundingBox().maxY(), 15, 0.01);
        tap(c.button);
        frame();
        EXPECT_FALSE(question->getParent());
        EXPECT_FALSE(overlay->getParent());
        EXPECT_GE(household()->getNumberMoney(), c.lowest);
        EXPECT_LE(household()->getNumberMoney(), c.highest);
        EXPECT_EQ(household()->getNumberFatigue(), c.fatigueAfter);
        EXPECT_EQ(keysOf(playThrough()), std::vector<std::string>{c.key});
        EXPECT_EQ(statusOf(Every_Month_HuDong), 1);
        EXPECT_FALSE(engine::findByName("PinMoneyLayer"));
        expectRoomShown();
    }
}

TEST_F(FatherRoomTest, AFewCoinsAreFiftyToNinetyNine) {
    std::set<int> paid;
    for (int i = 0; i < 250; ++i) {
        setMoney(1000);
        // The answer is chosen directly on a new layer, without the room or the question, which
        // keeps 250 rounds short.
        PinMoneyLayer::create()->choose(PinMoneyLayer::LittleTag);
        paid.insert(1000 - int(household()->getNumberMoney()));
        // Each choice puts a dialogue box on the scene, and they would pile up over the rounds.
        for (const auto& box : engine::findAllByClass(scene, "DialogBoxLayer")) box->removeFromParent();
    }
    EXPECT_GE(*paid.begin(), 50);
    EXPECT_LE(*paid.rbegin(), 99);
    // If the fifty sums are equally likely, 250 draws miss about 0.3 of them on average, so asking
    // for 45 leaves a wide margin against chance.
    EXPECT_GE(paid.size(), 45u);  // nearly every amount of the fifty comes up
}

TEST_F(FatherRoomTest, TheGuideListsEveryCareerAndShowsOneWhenTapped) {
    room->getFatherSp()->setVisible(true);
    auto guide = openGuide();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getZOrder(), FatherRoomLayer::GuideZ);
    EXPECT_FALSE(room->isVisible());
    EXPECT_EQ(guide->getList()->numberOfCells(), 58u);
    // Title and text stay empty until a career is chosen, so whatever appears later comes from the
    // tap.
    EXPECT_EQ(guide->getTitleLabel()->getString(), "");
    EXPECT_EQ(guide->getInfoLabel()->getString(), "");
    // The first rows in sight, filled from the top with their careers.
    auto first = engine::findByName(guide, "guideRow1");
    ASSERT_TRUE(first);
    auto job = std::static_pointer_cast<engine::Label>(first->getChildByTag(FatherGuideLayer::JobTag));
    EXPECT_EQ(job->getString(), TextTables::strategyRow(1)->Job);
    EXPECT_NEAR(first->worldBoundingBox().maxY(), guide->getList()->worldBoundingBox().maxY(), 0.01);
    engine::tapNode(engine::findByName(guide, "guideRow3"));
    frame();
    EXPECT_EQ(guide->getTitleLabel()->getString(), TextTables::strategyRow(3)->Job);
    EXPECT_EQ(guide->getInfoLabel()->getString(), TextTables::strategyRow(3)->Condition);
    // The last row, at the list's end.
    guide->showInfo(57);
    // The list counts its cells from 0 and the table its rows from 1, so index 57 shows row 58.
    EXPECT_EQ(guide->getTitleLabel()->getString(), TextTables::strategyRow(58)->Job);
    // Nothing of the play changes, and it opens again as often as the player likes.
    tap("close");
    wait(0.35);
    EXPECT_FALSE(engine::findByName("FatherGuideLayer"));
    EXPECT_TRUE(room->isVisible());
    EXPECT_TRUE(openGuide());
}

TEST_F(FatherRoomTest, TheSliderRunsFromTopToBottomAndStaysAtTheTopOfAShortList) {
    auto guide = openGuide();
    ASSERT_TRUE(guide);
    auto list = guide->getList();
    auto slider = guide->getSlidingBlock();
    const float h = guide->getDrawSlipSize().height;
    EXPECT_FLOAT_EQ(slider->getPositionY(), h - scrollslider::Margin);
    // An offset of 0 brings the end of the list into view, and the smallest offset, which is
    // negative, brings its start. The slider therefore moves down as the offset grows.
    list->setContentOffset({0, 0});  // the list's end in view
    EXPECT_FLOAT_EQ(slider->getPositionY(), scrollslider::Margin);
    list->setContentOffset({0, list->minContainerOffset().y / 2});
    // Half the scrolling range puts the slider halfway between its two ends, h - Margin and
    // Margin, whose middle is h / 2.
    EXPECT_NEAR(slider->getPositionY(), h / 2, 0.5);
    EXPECT_FLOAT_EQ(slider->getPositionX(), guide->getDrawSlipSize().width / 2);
    tap("close");
    wait(0.35);

    // Three careers fit the frame: nothing to scroll, the slider stays at the top.
    jhtest::setTable(DataRegistry::StrategyTxt, R"([{"ID": "1", "Job": "职业", "Condition": "智力>100"},
                                                   {"ID": "2", "Job": "职业", "Condition": "智力>100"},
                                                   {"ID": "3", "Job": "职业", "Condition": "智力>100"}])");
    // The guide is opened anew so that its list is made from the short table.
    guide = openGuide();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getList()->numberOfCells(), 3u);
    EXPECT_FLOAT_EQ(guide->getSlidingBlock()->getPositionY(), h - scrollslider::Margin);
    const auto box = guide->getList()->worldBoundingBox();
    const engine::Vec2 middle{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    engine::dragFromTo(middle, middle + engine::Vec2{0, 80});
    // The wait gives the list time to settle after the drag, and the slider must then be where it
    // was.
    wait(0.5);
    EXPECT_FLOAT_EQ(guide->getSlidingBlock()->getPositionY(), h - scrollslider::Margin);
}

// The guide remembers the room it was opened from, so closing it after a switch must neither bring
// that room back nor alter the one now on the scene.
TEST_F(FatherRoomTest, RoomsSwitchedUnderTheGuideAreNotShownByItsClose) {
    auto guide = openGuide();
    ASSERT_TRUE(guide);
    // The room switcher stays in reach beneath the guide.
    EXPECT_TRUE(engine::findTouchable("rooms"));
    openRoom("brotherRoom");
    // The switch has taken the room off the scene, but the fixture still holds it, so its
    // visibility can be asked for after the guide closes.
    EXPECT_FALSE(room->getParent());
    EXPECT_FALSE(FatherRoomLayer::getSharedFatherRoomLayer());
    tap("close");
    wait(0.35);
    EXPECT_FALSE(engine::findByName("FatherGuideLayer"));
    EXPECT_FALSE(room->isVisible()) << "the old room stays as it was left";
    EXPECT_FALSE(scene->getChildByTag(FatherRoomLayerTag));
    EXPECT_TRUE(scene->getChildByTag(BrotherRoomLayerTag));

    // Back to the father's room under a guide of the old room: a new room, untouched by it.
    openRoom("fatherRoom");
    auto fresh = FatherRoomLayer::getSharedFatherRoomLayer();
    // This guide belongs to the second father's room. Two switches then replace that room with a
    // third, so the close below acts for a room that is no longer on the scene.
    guide = openGuide();
    openRoom("girlRoom");
    openRoom("fatherRoom");
    auto third = FatherRoomLayer::getSharedFatherRoomLayer();
    EXPECT_NE(third, fresh);
    tap("close");
    wait(0.35);
    EXPECT_TRUE(third->isVisible());
    EXPECT_FALSE(fresh->isVisible());
}

}  // namespace
