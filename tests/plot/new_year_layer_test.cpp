// New Year's Eve through the runner's festival step: the greeting, the two envelopes with
// money going below zero and fatigue stopping at 0, each reply without the other's line, the
// question held under its overlay, and the month taken and given back once.
#include <set>

#include "festival_fixture.h"

namespace {

using namespace festtest;
using engine::Director;
using game::NewYearLayer;

class NewYearTest : public FestivalTest {
protected:
    // The year must lie between 8 and 13, because the step picks the flag at index year - 8 of
    // six, and that flag must still be 0 or no layer comes back.
    Ptr<NewYearLayer> openNewYear(int year) { return openFestival<NewYearLayer>(Festival::NewYear, year); }
};

TEST_F(NewYearTest, BothEnvelopesGoBelowZeroAndStopFatigueAtZeroEachReplyWithoutTheOthersLine) {
    struct Case {
        const char* button;
        double money, fatigue;
        size_t lineLeftOut;  // of "newYear2", from 1
    };
    const auto reply = talks("newYear2");
    int year = 8;
    // With 100 in hand, ending at -200 means the small envelope costs 300, and -500 means the
    // large one costs 600.
    for (const Case& c : {Case{"smallEnvelope", -200, 0, 2}, Case{"largeEnvelope", -500, 0, 1}}) {
        SCOPED_TRACE(c.button);
        newScene();
        setMoney(100);
        setFatigue(20);
        // Each case takes its own year, 8 then 9, since newScene leaves the story flags alone and
        // a year already opened would give no layer.
        auto layer = openNewYear(year++);
        toChoice();
        engine::tapNode(engine::findByName(chooseLayer(), c.button));
        Director::shared().step(1.0 / 60);
        EXPECT_FALSE(chooseLayer());
        EXPECT_FALSE(layer->getDialogLayer());
        EXPECT_EQ(money(), c.money);
        EXPECT_EQ(fatigue(), c.fatigue);
        // toChoice has recorded the greeting and the question; they are dropped so that only the
        // reply is compared.
        shown.clear();
        advanceUntil([&] { return !layer->getParent(); });
        std::vector<std::string> expected = reply;
        // The line number counts from 1, so the small envelope's 2 erases index 1 and the large
        // one's 1 erases index 0.
        expected.erase(expected.begin() + long(c.lineLeftOut - 1));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(executes, 1);
    }
}

TEST_F(NewYearTest, TheGreetingIsOneOfTheFirstFour) {
    const auto greetings = talks("newYear0");
    const std::set<std::string> firstFour(greetings.begin(), greetings.begin() + 4);
    std::set<std::string> heard;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        newScene();
        // Year 8 is opened on every pass, which needs its flag back at 0 each time.
        game::Event::initEventData(false);
        // Seeded before the opening, as the greeting is already on show when openNewYear returns.
        engine::Random::seed(seed);
        openNewYear(8);
        ASSERT_TRUE(box());
        heard.insert(box()->getDialog()->getTalk());
        // The greeting is one line: the question follows it.
        advance();
        EXPECT_TRUE(chooseLayer());
    }
    // Equality works both ways: no other line may be heard, and all four must turn up within the
    // 40 seeds.
    EXPECT_EQ(heard, firstFour);
}

TEST_F(NewYearTest, TheQuestionWaitsUnderTheOverlayForOneOfTwoButtons) {
    auto layer = openNewYear(9);
    toChoice();
    auto kept = layer->getDialogLayer();
    ASSERT_TRUE(kept);
    EXPECT_EQ(chooseLayer()->getZOrder(), game::DialogBoxZ);
    for (int i = 0; i < 120; ++i) Director::shared().step(1.0 / 60);
    // Neither a tap on the held question's own strip nor one near the screen's corner may dismiss
    // it or answer for the player.
    engine::tapNode(engine::findByName(kept, "tapStrip"));
    engine::tapAt({game::OFFSET + 40, 40});
    Director::shared().step(0.5);
    EXPECT_EQ(layer->getDialogLayer(), kept);
    EXPECT_TRUE(chooseLayer());
    // Centred at 60 % of the height, the small envelope above the large one, 15 apart.
    auto small = engine::findByName(chooseLayer(), "smallEnvelope");
    auto large = engine::findByName(chooseLayer(), "largeEnvelope");
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->getTag(), 0);
    EXPECT_EQ(large->getTag(), 1);
    EXPECT_TRUE(engine::findLabel(small, "小包红包"));
    EXPECT_TRUE(engine::findLabel(large, "大包红包"));
    engine::Rect s = engine::screenBox(small), l = engine::screenBox(large);
    // Heights grow upwards, so this is the gap from the small button's lower edge down to the
    // large one's upper edge.
    EXPECT_FLOAT_EQ(s.minY() - l.maxY(), 15.f);
    EXPECT_FLOAT_EQ((s.maxY() + l.minY()) / 2, game::HEIGHT * 0.6f);
    EXPECT_FLOAT_EQ((s.minX() + s.maxX()) / 2, game::WIDTH * 0.5f);
}

TEST_F(NewYearTest, TheMonthIsTakenOnceAndGivenBackOnceAndTheLayerIsGone) {
    // Year 13 is the last the step's table covers: 13 - 7 gives the sixth flag, which is set to 6.
    auto layer = openNewYear(13);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(countMusic(game::festival::MusicId), 1);
    EXPECT_EQ(flag(game::First_NewYear_6), 6);
    // The flag is now 6 rather than 0, so a second step opens nothing.
    EXPECT_FALSE(runFestivalStep(Festival::NewYear));
    EXPECT_TRUE(engine::findByName(layer, "festivalBackground"));
    toChoice();
    engine::tapNode(engine::findByName(chooseLayer(), "largeEnvelope"));
    advanceUntil([&] { return !layer->getParent(); });
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(executes, 1);
    EXPECT_FALSE(onScene<NewYearLayer>());
    EXPECT_FALSE(box());
    EXPECT_TRUE(game::GirlLayer::getSharedGirlLayer()->isVisible());
}

}  // namespace
