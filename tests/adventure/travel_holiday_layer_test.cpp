// The travel holiday, headless with a seeded generator: the trip of a date across the season
// boundaries, the fee at low money, a season's special trip (both flags, its scene and line,
// the question that a tap on the line does not take away, the chosen effect, the reply and the
// closing line), the missed draw, a season already played and year 14 playing sightseeing
// scenes only, the cross-play flag outliving a new game, and on every road the layer gone with
// one resume of the month.

#include "activity_fixture.h"
#include "engine/random.h"
#include "foundation/save_data.h"
#include "model/game_data_handle.h"
#include "story/event.h"
#include "story/overall_situation_event.h"
#include "story/whole_game_save.h"

namespace {

using namespace game;
using advtest::ActivityTest;
using engine::Random;

class TravelHolidayLayerTest : public ActivityTest {
protected:
    static std::string flagName(int trip) { return "firstLvYou" + std::to_string(trip); }
    static int perPlay(int trip) { return GameEvent::getEventByEventName(flagName(trip))->getEventStatus(); }
    static int everyGame(int trip) { return OverallSituationEvent::getEventByEventName(flagName(trip))->getEventStatus(); }
    static jhtest::Spot tripRow(int trip) { return table(DataRegistry::TravelHolidayTxt)["travelHoliday"][trip]; }
    static std::string tripLine(int trip, const char* part) { return onScreen(tripRow(trip)[part]["talk"].asText()); }
    static std::string replyLine(int trip, int answer) {
        return onScreen(tripRow(trip)["branch"][answer - 1]["talk"].asText());
    }

    // The draws of a travel: the special trip's (9 in 10), then the sightseeing scene's.
    static bool tripDrawn() { return Random::range(0, 9) != 0; }
    static int sceneDrawn(int count) { return Random::range(0, count - 1); }

    // Travels on a date, reading up to the question or to the end.
    std::vector<std::string> travelOn(int year, int month) {
        setCalendar(year, month);
        auto layer = open<TravelHolidayLayer>();
        EXPECT_TRUE(layer);
        EXPECT_EQ(layer->getZOrder(), 3);
        EXPECT_EQ(ticker.pauses, 1);
        EXPECT_FALSE(ticker.running);
        // The reminder over the season's street picture.
        EXPECT_TRUE(topBox() && topBox()->getDialog()->getBackground() == Dialog::seasonBackground());
        return readAll();
    }
    // A travel on that date on which the 9-in-10 draw comes out: the trip's question comes and
    // its flag is set.
    void expectTheTripOn(int year, int month, int trip) {
        seedWhere([] { return tripDrawn(); });
        ticker.pauses = ticker.executes = 0;
        travelOn(year, month);
        EXPECT_TRUE(choiceUp());
        EXPECT_EQ(perPlay(trip), 1);
    }
    // A sightseeing trip: the reminder, then scene n, and nothing marked.
    void expectSightseeing(const std::vector<std::string>& seen, int n) {
        EXPECT_EQ(seen, joined({travelLines("travelHolidayRemind"), travelLines(TravelHolidayLayer::commonScene(n))}));
        expectClosedOnce();
    }
};

TEST_F(TravelHolidayLayerTest, TheTripOfADateFollowsTheYearAndTheSeason) {
    struct Case {
        int year, month, trip;
    };
    const Case cases[] = {
        {8, 1, 0},   {8, 3, 0},   {8, 4, 1},  {8, 7, 1},  {8, 8, 2},  {8, 9, 2},   {8, 10, 3},
        {8, 12, 3},  {9, 1, 4},   {10, 3, 8}, {10, 4, 9}, {12, 9, 18}, {13, 10, 23}, {13, 12, 23},
        {14, 1, 24}, {14, 2, 24},  // past the trips
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month);
        EXPECT_EQ(TravelHolidayLayer::tripIndex(c.year, c.month), c.trip);
    }
    // The layer takes its trip and flag name from the calendar.
    setCalendar(10, 4);
    auto layer = TravelHolidayLayer::create();
    EXPECT_EQ(layer->getIndex(), 9);
    EXPECT_EQ(layer->getTravelHolidayEventName(), "firstLvYou9");
}

TEST_F(TravelHolidayLayerTest, TheFeeIsTakenBeforeThePauseWhateverTheMoneyDownToTheFloor) {
    const std::pair<double, double> cases[] = {{5000, 4700}, {100, -200}, {0, -300}, {-9800, -9999}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        newPlayOnAFreshStage();
        setMoneyTo(before);
        double atPause = 0;
        engine::NotificationCenter::shared().addObserver(&atPause, PAUSE_EVENT, [&atPause] { atPause = money(); });
        travelOn(14, 1);
        EXPECT_EQ(atPause, after);
        EXPECT_EQ(money(), after);
        expectClosedOnce();
        engine::NotificationCenter::shared().removeAllObservers(&atPause);
    }
}

TEST_F(TravelHolidayLayerTest, ASeasonsTripSetsBothFlagsAsksItsQuestionAndAppliesTheChosenEffect) {
    struct Case {
        int year, month, trip, answer;
    };
    // Trip 0 answered with its second choice: treason +10, self-confidence as it was.
    const Case cases[] = {{8, 2, 0, 2}, {10, 3, 8, 1}, {13, 12, 23, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trip " << c.trip << " answer " << c.answer);
        newPlayOnAFreshStage();
        const jhtest::Spot effects = tripRow(c.trip)["effect"];
        const std::string chosen = effects[c.answer - 1][0].asText(), other = effects[2 - c.answer][0].asText();
        ASSERT_NE(chosen, other);
        setAttribute(chosen, 100);
        setAttribute(other, 100);
        seedWhere([] { return tripDrawn(); });

        auto seen = travelOn(c.year, c.month);
        // Both flags set as the trip starts; its scene, then its line.
        EXPECT_EQ(perPlay(c.trip), 1);
        EXPECT_EQ(everyGame(c.trip), 1);
        EXPECT_EQ(seen, joined({travelLines("travelHolidayRemind"),
                                travelLines(tripRow(c.trip)["relevancy"].asText()),
                                {tripLine(c.trip, "dialog1")}}));

        // The question, alone, under its two answers; a tap on it does not take it away.
        ASSERT_TRUE(choiceUp());
        EXPECT_EQ(shownText(), tripLine(c.trip, "dialog2"));
        const std::vector<std::pair<std::string, std::string>> buttons = {
            {"choice1", tripRow(c.trip)["choose"][0].asText()}, {"choice2", tripRow(c.trip)["choose"][1].asText()}};
        EXPECT_EQ(choiceButtons(), buttons);
        EXPECT_EQ(engine::findByName(scene, "ChoiceOverlay")->getZOrder(), DialogBoxZ);
        tapTheQuestion();
        EXPECT_TRUE(choiceUp());
        EXPECT_EQ(ticker.executes, 0);

        tapNamed("choice" + std::to_string(c.answer));
        EXPECT_FALSE(choiceUp());
        EXPECT_EQ(GameDataHandle::getValueByKey(chosen), 100 + effects[c.answer - 1][1].asInt());
        EXPECT_EQ(GameDataHandle::getValueByKey(other), 100);
        EXPECT_EQ(readAll(), (std::vector<std::string>{replyLine(c.trip, c.answer), tripLine(c.trip, "endDialog")}));
        expectClosedOnce();
    }
}

TEST_F(TravelHolidayLayerTest, AMissedDrawPlaysOneOfTheFirstSeventeenScenesAndLeavesTheTripForLater) {
    // Over several seeds the missed draw shows the scene drawn, always below 17.
    for (int wanted : {0, 9, 16}) {
        SCOPED_TRACE(wanted);
        newPlayOnAFreshStage();
        seedWhere([wanted] { return !tripDrawn() && sceneDrawn(TravelHolidayLayer::MissedTripSceneCount) == wanted; });
        auto seen = travelOn(9, 5);
        expectSightseeing(seen, wanted);
        EXPECT_EQ(perPlay(5), 0);
        EXPECT_EQ(everyGame(5), 0);
    }
    // A later travel in that season may still bring the trip.
    expectTheTripOn(9, 7, 5);
}

TEST_F(TravelHolidayLayerTest, APlayedSeasonAndYearFourteenPlaySightseeingScenesOnlyAndSetNothing) {
    // The year first: from year 14 the trip index is past the trips' flags.
    ASSERT_FALSE(GameEvent::getEventByEventName("firstLvYou24"));
    ASSERT_TRUE(OverallSituationEvent::getEventByEventName("firstLvYou24"));
    struct Case {
        const char* what;
        int year, month, trip;
        int scene;  // drawn from all 24 scenes, so past the first 17 too
    };
    const Case cases[] = {
        {"a season already played", 11, 11, 15, 20},
        {"year 14, month 1", 14, 1, 24, 23},
        {"year 14, month 2", 14, 2, 24, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newPlayOnAFreshStage();
        if (c.year < 14) GameEvent::getEventByEventName(flagName(c.trip))->setEventStatus(1);
        const auto flags = [] {
            std::vector<int> v;
            for (const auto& e : GameEvent::m_GameEventArray()) v.push_back(e->getEventStatus());
            for (const auto& e : OverallSituationEvent::m_OverallSituationEventArray()) v.push_back(e->getEventStatus());
            return v;
        };
        const auto flagsBefore = flags();
        const auto attributes = GameDataHandle::getPropertyTempArray();
        engine::logrec::clear();
        seedWhere([&c] { return sceneDrawn(TravelHolidayLayer::CommonSceneCount) == c.scene; });
        auto seen = travelOn(c.year, c.month);
        expectSightseeing(seen, c.scene);
        EXPECT_EQ(flags(), flagsBefore);
        EXPECT_EQ(GameDataHandle::getPropertyTempArray(), attributes);
        EXPECT_FALSE(engine::logrec::contains("travel holiday"));
    }
}

TEST_F(TravelHolidayLayerTest, ATripsCrossPlayFlagOutlivesANewGameWhileItsPerPlayFlagStartsAgain) {
    expectTheTripOn(8, 1, 0);
    tapNamed("choice1");
    readAll();
    ASSERT_EQ(everyGame(0), 1);
    WholeGameSave::saveData();

    // A new game, as its confirmation makes one: the template's play, the flags built anew.
    common::useSlotSaveTemplate();
    Event::initEventData(true);
    EXPECT_EQ(perPlay(0), 0);
    EXPECT_EQ(everyGame(0), 1);
    EXPECT_EQ(TravelHoliday::getTravelHolidayInsetArray().front()->getInsetPath(), TravelHoliday::insetPath(0));

    // So the new game can play the trip again.
    expectTheTripOn(8, 1, 0);
}

TEST_F(TravelHolidayLayerTest, WithoutTheStoryFlagsATravelIsASightseeingTripAndStillResumesTheMonth) {
    Event::releaseEventData();
    engine::logrec::clear();
    seedWhere([] { return sceneDrawn(TravelHolidayLayer::CommonSceneCount) == 18; });
    auto seen = travelOn(10, 6);
    expectSightseeing(seen, 18);
    EXPECT_TRUE(engine::logrec::contains("travel holiday: no story flag firstLvYou9"));
}

}  // namespace
