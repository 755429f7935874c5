// The rest, headless with a seeded generator: the first dialogue by illness and money (the
// request drawn only with money, its lead-in line dropped when it does not come), the request
// under a choice that a tap on the line does not take away, giving and refusing the pin money,
// and on every road the layer gone with one resume of the month.
#include "activity_fixture.h"
#include "engine/random.h"
#include "model/game_data_handle.h"

namespace {

using namespace game;
using advtest::ActivityTest;
using engine::Random;

class RestLayerTest : public ActivityTest {
protected:
    // The draw that decides the request: 1 in 4.
    static bool requestDrawn() { return Random::upTo(RestLayer::RequestOneIn) == RestLayer::RequestOneIn; }
    // Opens the rest and reads up to the request's choice, or to the end.
    std::vector<std::string> openAndRead() {
        open<RestLayer>();
        EXPECT_EQ(ticker.pauses, 1);
        EXPECT_FALSE(ticker.running);
        return readAll();
    }
    static std::vector<std::string> restWithoutItsLastLine() {
        auto lines = dailyLines("rest");
        lines.pop_back();
        return lines;
    }
};

TEST_F(RestLayerTest, TheFirstDialogueFollowsIllnessMoneyAndTheDraw) {
    enum class Draw { None, Request, NoRequest };
    struct Case {
        const char* what;
        bool ill;
        double money;
        Draw draw;
        std::vector<std::string> lines;
        bool request;
    };
    const Case cases[] = {
        // Ill at any money: "restIll", and never a request even where the draw would bring one.
        {"ill with money", true, 5000, Draw::Request, dailyLines("restIll"), false},
        {"ill without money", true, 0, Draw::None, dailyLines("restIll"), false},
        // No money: no draw, and the lead-in to a request is not shown.
        {"money 0", false, 0, Draw::None, restWithoutItsLastLine(), false},
        {"in debt", false, -300, Draw::None, restWithoutItsLastLine(), false},
        // Money: the request on a draw of 4, with every line of "rest"; otherwise its last
        // line dropped.
        {"money and the request", false, 1, Draw::Request, dailyLines("rest"), true},
        {"money and no request", false, 5000, Draw::NoRequest, restWithoutItsLastLine(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newPlayOnAFreshStage();
        setMoneyTo(c.money);
        if (c.ill) MainPersonInfo::sharedMainPersonInfo()->setGirlIll();
        ASSERT_EQ(MainPersonInfo::sharedMainPersonInfo()->getIsIll(), c.ill);
        if (c.draw == Draw::Request) seedWhere([] { return requestDrawn(); });
        if (c.draw == Draw::NoRequest) seedWhere([] { return !requestDrawn(); });
        const auto generator = Random::generator();

        auto rest = open<RestLayer>();
        ASSERT_TRUE(rest);
        EXPECT_EQ(rest->getZOrder(), 3);
        EXPECT_EQ(ticker.pauses, 1);
        // Every line over the season's street picture, the speaker at the left edge.
        ASSERT_TRUE(topBox());
        EXPECT_EQ(topBox()->getDialog()->getBackground(), Dialog::seasonBackground());
        if (c.draw == Draw::None) {
            EXPECT_TRUE(Random::generator() == generator) << "a draw was made";
        }
        EXPECT_EQ(rest->isPinMoney(), c.request);

        EXPECT_EQ(readAll(), c.lines);
        if (c.request) {
            ASSERT_TRUE(choiceUp());
            EXPECT_EQ(shownText(), dailyLines("pinMoney1").front());
            EXPECT_EQ(ticker.executes, 0);
        } else {
            EXPECT_FALSE(choiceUp());
            EXPECT_FALSE(engine::findByName(scene, "RestLayer"));
            EXPECT_EQ(ticker.executes, 1);
            EXPECT_TRUE(ticker.running);
        }
    }
}

TEST_F(RestLayerTest, TheRequestWaitsForAnAnswerAndGivingTakesAHundredAndFifteenWhateverTheMoney) {
    struct Case {
        const char* button;
        double money, moneyAfter;
        const char* answer;
    };
    const Case cases[] = {
        {"pay", 50, -65, "payPinMoney"},  // giving is not refused when money is short
        {"pay", 115, 0, "payPinMoney"},
        {"pay", 5000, 4885, "payPinMoney"},
        {"notPay", 50, 50, "notPayPinMoney"},  // refusing changes no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " at " << c.money);
        newPlayOnAFreshStage();
        setMoneyTo(c.money);
        seedWhere([] { return requestDrawn(); });
        openAndRead();
        ASSERT_TRUE(choiceUp());

        // "不给" above "给", on the request's line.
        const std::vector<std::pair<std::string, std::string>> buttons = {{"notPay", "不给"}, {"pay", "给"}};
        EXPECT_EQ(choiceButtons(), buttons);
        EXPECT_EQ(engine::findByName(scene, "ChoiceOverlay")->getZOrder(), DialogBoxZ);
        const auto before = GameDataHandle::getPropertyTempArray();
        const double fatigue = MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue();
        const int reputation = MainPersonInfo::sharedMainPersonInfo()->getNumberReputation();

        // A tap on the line does not take it away: only an answer moves the rest on.
        tapTheQuestion();
        EXPECT_TRUE(choiceUp());
        ASSERT_TRUE(topBox());
        EXPECT_EQ(topBox()->getShownText(), dailyLines("pinMoney1").front());
        EXPECT_EQ(money(), c.money);

        tapNamed(c.button);
        EXPECT_FALSE(choiceUp());
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(readAll(), dailyLines(c.answer));
        EXPECT_EQ(GameDataHandle::getPropertyTempArray(), before);
        EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(), fatigue);
        EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberReputation(), reputation);
        expectClosedOnce();
    }
}

TEST_F(RestLayerTest, TheRequestComesOnAboutOneRestStartInFour) {
    setMoneyTo(1000);
    int requests = 0;
    const int starts = 400;
    for (int i = 0; i < starts; ++i) {
        auto rest = RestLayer::create();
        requests += rest->isPinMoney();
        for (const auto& box : boxes()) box->removeFromParent();
    }
    EXPECT_NEAR(requests, starts / 4, starts / 16);
}

}  // namespace
