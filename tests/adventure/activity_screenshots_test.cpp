// Screens of the rest's pin-money choice and a trip's question, at the default and the
// narrowest width: the question's line under the overlay, both buttons on screen and clear of
// the dialogue box.
#include "activity_fixture.h"
#include "engine/random.h"

namespace {

using namespace game;
using advtest::ActivityTest;
using engine::Random;

class ActivityScreenshotsTest : public ActivityTest {
protected:
    // Needs a question already up; its failed asserts leave only this helper, so the calling test
    // carries on.
    void expectChoiceClearOfTheBox() {
        ASSERT_TRUE(choiceUp());
        ASSERT_TRUE(topBox());
        shownText();  // the question typed out
        const engine::Rect box = engine::screenBox(topBox()->getDialogSp());
        const auto buttons = choiceButtons();
        ASSERT_EQ(buttons.size(), 2u);
        for (const auto& [name, label] : buttons) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(label.empty());
            auto item = engine::findTouchable(name);
            ASSERT_TRUE(item);
            const engine::Rect b = engine::screenBox(item);
            EXPECT_GE(b.origin.x, 0);
            EXPECT_LE(b.origin.x + b.size.width, WIDTH);
            EXPECT_LE(b.origin.y + b.size.height, HEIGHT);
            // y grows upward, so the box's top edge is origin plus height: a box from 0 with
            // height 200 needs buttons starting at 200 or more, and touching edges pass.
            EXPECT_GE(b.origin.y, box.origin.y + box.size.height) << "a button over the question's box";
        }
    }
};

TEST_F(ActivityScreenshotsTest, ThePinMoneyChoiceAndATripsQuestion) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        dropPlayAndStartAgain();
        freshStage(w, h);
        // The rest asks for pin money only when there is some, so with none no choice would come
        // up.
        setMoneyTo(500);
        setCalendar(10, 3);
        // Seeded right before opening, since any draw in between would use up the one picked here.
        seedWhere([] { return Random::upTo(RestLayer::RequestOneIn) == RestLayer::RequestOneIn; });
        open<RestLayer>();
        readAll();
        expectChoiceClearOfTheBox();
        shot("rest_pin_money");
        tapNamed("pay");
        readAll();

        // A draw of 0 misses the trip, while 1 to 9 bring its question.
        seedWhere([] { return Random::range(0, 9) != 0; });
        open<TravelHolidayLayer>();
        readAll();
        expectChoiceClearOfTheBox();
        shot("travel_question");
        tapNamed("choice1");
        readAll();
        EXPECT_FALSE(activityOnScene());
        jhtest::resetStage();
    }
    // The last pass leaves the width at 853, which later tests would otherwise inherit.
    jhtest::useScreen(1136, 640);
}

}  // namespace
