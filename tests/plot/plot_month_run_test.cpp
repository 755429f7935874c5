// The plot scenes in a seeded month run from the home screen: in month 11 of year 8 the day
// runner opens the steward's dish (the launch chain's undated scene) on day 1, the girl's
// birthday on day 2 and the travelling merchant on day 4; each pauses the run, and the day it
// played on gives the month back exactly once.
#include <map>

#include "engine/notifications.h"
#include "foundation/option_services.h"
#include "home/month_fixture.h"
#include "model/game_data_handle.h"
#include "model/property.h"
#include "plot/plot_services.h"
#include "story/choice_overlay.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/street_services.h"

namespace {

using engine::Ptr;

class PlotMonthRunTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        game::registerPlotServices();
        game::registerStreetServices();
    }
};

TEST_F(PlotMonthRunTest, TheRunnerOpensAChainSceneTheBirthdayAndTheMerchantAndResumesTheMonthOnceADay) {
    engine::Random::seed(27);
    hometest::dropPlay();
    writeSlotSave([](jhtest::Spot record) {
        record["mainData"]["year"] = 8;
        record["mainData"]["month"] = 11;
        record["mainData"]["day"] = 1;
        record["mainData"]["girl"]["month"] = 11;
        record["mainData"]["girl"]["day"] = 2;
    });
    continuePlay();
    game::OptionServices::setGameSpeed(3);
    // The steward's dish waits for a fond girl who can cook.
    auto* p = game::Property::sharedProperty();
    p->addByKey("affine", 130 - game::GameDataHandle::getValueByKey("affine"));
    game::GameDataHandle::setValueByKey("pengren", 16 - game::GameDataHandle::getValueByKey("pengren"));
    ASSERT_GT(game::GameDataHandle::getValueByKey("pengren"), 15);
    openPlan();
    fillWorks(1, 1, 1);
    auto r = startRun();
    ASSERT_TRUE(r);

    std::map<int, int> resumes;  // day -> EXECUTE_EVENTs posted on it
    engine::NotificationCenter::shared().addObserver(this, game::EXECUTE_EVENT, [&] { ++resumes[r->getCurDay()]; });
    std::map<std::string, int> openedOn;  // scene -> day
    for (int guard = 0; guard < 8000 && !r->isFinished(); ++guard) {
        for (const char* name : {"StewardFoodLayer", "GirlBirthdayLayer", "MeetBusinessmanLayer", "meal1"})
            if (engine::findByName(name) && !openedOn.count(name)) openedOn[name] = r->getCurDay();
        if (auto o = std::dynamic_pointer_cast<game::ChoiceOverlay>(engine::findByName("ChoiceOverlay"))) {
            // The run stands still while a question is asked.
            EXPECT_FALSE(r->isTicking());
            // The merchant is declined; the others take their first answer.
            auto decline = engine::findByName(o, "decline");
            engine::tapNode(decline ? decline : o->getMenu()->getChildren().front());
            frame();
        } else if (dialogueBox()) {
            playThroughDialogue();
        } else {
            wait(0.05);
        }
    }
    engine::NotificationCenter::shared().removeAllObservers(this);
    ASSERT_TRUE(r->isFinished());

    // The birthday controller is never on the scene; it shows by its meals.
    EXPECT_EQ(openedOn["StewardFoodLayer"], 1);
    EXPECT_EQ(openedOn["meal1"], 2);
    EXPECT_EQ(openedOn["MeetBusinessmanLayer"], 4);
    EXPECT_FALSE(openedOn.count("GirlBirthdayLayer"));
    auto flag = [](const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); };
    EXPECT_EQ(flag(game::First_Steward_Food_2), 1);
    EXPECT_EQ(flag(game::First_Steward_Food_2_Is_Eaten), 1);
    EXPECT_EQ(flag(game::First_Girl_Birthday_1), 1);
    EXPECT_EQ(flag(game::First_Meet_Businessman_1), 1);
    // Every day that paused gave the month back once; the three days paused.
    for (int day : {1, 2, 4}) EXPECT_EQ(resumes[day], 1) << "day " << day;
    for (const auto& [day, n] : resumes) EXPECT_EQ(n, 1) << "day " << day;
    // Nothing of them is left on the scene.
    for (const char* name : {"StewardFoodLayer", "MeetBusinessmanLayer", "ChoiceOverlay"})
        EXPECT_FALSE(engine::findByName(name)) << name;
}

}  // namespace
