// The adventure map, headless: the start from a planned month, the place list, the drag, the
// encounter roll, town travel with the caravan, the way home, the day counter, the end of the
// adventure, and the night that takes every touch; screenshots of the map and its choices.
#include <algorithm>
#include <cmath>

#include "adventure/back_city_layer.h"
#include "story/choice_overlay.h"
#include "adventure/meet_npc_layer.h"
#include "adventure_fixture.h"
#include "engine/touch.h"
#include "foundation/music.h"
#include "model/risk_map_info.h"
#include "model/schedule_plan.h"
#include "story/event.h"

namespace {

using namespace game;
using advtest::AdventureTest;
using engine::Ptr;
using engine::Director;
using engine::Size;
using engine::Vec2;

// A town hub standing in for the hubs of the towns: it counts its openings and hands back
// when it is left.
class HubStandIn : public engine::Layer, public BackActionDelegate, public TownHub {
public:
    static inline int opened = 0;
    static inline engine::Weak<HubStandIn> last;
    engine::Weak<BackActionDelegate> opener;
    int townId = 0;
    static void registerFor(int townId) {
        TownHubs::registerHub(townId, [townId](const Ptr<BackActionDelegate>& o) {
            auto hub = std::make_shared<HubStandIn>();
            hub->init();
            hub->setName("HubStandIn");
            hub->opener = o;
            hub->townId = townId;
            ++opened;
            last = hub;
            return hub;
        });
    }
    void leave() {
        auto keep = self();
        if (auto o = opener.lock()) o->getBackAction();
        removeFromParent();
    }
    void getBackAction() override {}
    void closeAfterLostFight() override { removeFromParent(); }
};

class RiskMapTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        HubStandIn::opened = 0;
        for (int town : {26, 27, 28, 29}) HubStandIn::registerFor(town);
    }
    static int riskCount() { return flag(Girl_Risk_Count); }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (const auto& item : map()->getPlaceMenu()->getChildren()) ids.push_back(std::stoi(item->getName().substr(5)));
        return ids;
    }
    // The ids the riding rule lists at a grade, from the table itself.
    static std::vector<int> ridingList(int grade) {
        std::vector<int> ids;
        for (const auto& row : table(DataRegistry::RiskTxt)["mapData"].elements())
            if (row["noRiskMap"].asInt() == 0 && (row["mashu"].asInt() <= grade || row["label"].asText() == "town"))
                ids.push_back(int(row["id"].asInt()));
        return ids;
    }
    static void touch(void (engine::TouchDispatcher::*what)(int, Vec2), Vec2 p) {
        (engine::TouchDispatcher::shared().*what)(1, p);
    }
    Vec2 placeCentre(int id) {
        auto button = engine::findByName(map()->getPlaceMenu(), "place" + std::to_string(id));
        engine::Rect b = engine::screenBox(button);
        return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
    }
    // Reads up to and into the way home's choice.
    void openWayHome() {
        tapPlace(0);
        readAll();
        ASSERT_TRUE(choiceUp());
    }
};

// The daily runner's share of a month, as far as the adventure needs it: days 1 to 30 in
// turn while the month runs; on day 1, 11 or 21 a ten-day part that holds the adventure opens
// it and the day counts as handled.
struct RunnerStandIn {
    std::vector<SchedulePlan::Ptr> plan;  // the three ten-day parts
    int day = 1;
    std::vector<int> openedOn;
    void run(const advtest::TickerStandIn& ticker) {
        while (day <= 30 && ticker.running) {
            const auto& part = plan[size_t((day - 1) / 10)];
            const bool startOfPart = day == 1 || day == 11 || day == 21;
            if (startOfPart && part->getPlanType() == "other" && part->getID() == 2) {
                openedOn.push_back(day);
                RiskMapLayer::openAdventure(MainPersonInfo::sharedMainPersonInfo()->getRealMonth(), day);
            }
            ++day;
        }
    }
};

TEST_F(RiskMapTest, AnAdventureStartsFromAPlannedMonthAndHandsTheMonthBack) {
    auto work = SchedulePlan::getSchedulePlanArrayByType("work");
    ASSERT_FALSE(work.empty());
    RunnerStandIn runner;
    runner.plan = {work[0], SchedulePlan::getOtherSchedulePlanById(2), work[0]};
    ASSERT_TRUE(runner.plan[1]);
    runner.run(ticker);
    EXPECT_EQ(runner.openedOn, std::vector<int>{11});
    EXPECT_EQ(runner.day, 12);  // the month stands still on the adventure's first day
    EXPECT_EQ(ticker.pauses, 1);
    EXPECT_FALSE(ticker.running);
    auto m = map();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getZOrder(), 3);
    EXPECT_EQ(lastMusic().path, *common::getMusicPath("music", 9));
    EXPECT_TRUE(lastMusic().loop);
    EXPECT_EQ(RiskMapLayer::dayLabel.lock()->getString(), "第一日");
    EXPECT_EQ(RiskMapLayer::day, 0);
    EXPECT_EQ(riskCount(), 1);  // the start counts too
    EXPECT_EQ(flag(Every_Year_DuanWuJie), 0);
    EXPECT_EQ(shownText(), shown("startRisk"));
    readAll();

    // Going home hands the month back once, and the runner goes on to the month's end.
    openWayHome();
    tapNamed("goHome");
    EXPECT_EQ(readAll().front(), shown("backCity1"));
    EXPECT_FALSE(map());
    EXPECT_EQ(ticker.executes, 1);
    EXPECT_TRUE(ticker.running);
    runner.run(ticker);
    EXPECT_EQ(runner.day, 31);
    EXPECT_EQ(runner.openedOn.size(), 1u);
    EXPECT_EQ(ticker.executes, 1);
}

TEST_F(RiskMapTest, TheDragonBoatFlagMarksOnlyTheAdventureOfTheFifthMonthsFirstDay) {
    struct Case {
        int month, day, expected;
    } cases[] = {{5, 1, 1}, {5, 11, 0}, {4, 1, 0}, {6, 21, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " day " << c.day);
        GameEvent::getEventByEventName(Every_Year_DuanWuJie)->setEventStatus(1 - c.expected);
        RiskMapLayer::openAdventure(c.month, c.day);
        EXPECT_EQ(flag(Every_Year_DuanWuJie), c.expected);
        map()->removeFromParent();
        readAll();
    }
}

TEST_F(RiskMapTest, PlacesAreListedByRidingGradeWithEveryTownAndTheOpenedPlacesLast) {
    setRiding(0);
    openAdventure();
    EXPECT_EQ(listedIds(), ridingList(0));
    const auto listed = listedIds();
    for (int town : {26, 27, 28, 29}) EXPECT_TRUE(std::count(listed.begin(), listed.end(), town)) << town;
    map()->removeFromParent();

    setRiding(30);
    for (const char* f : {First_MapOpen_YueYa, First_MapOpen_Jiangjun}) GameEvent::getEventByEventName(f)->setEventStatus(1);
    auto m = openAdventure();
    auto expected = ridingList(30);
    expected.push_back(8);
    expected.push_back(10);
    EXPECT_EQ(listedIds(), expected);
    // Each button stands with its lower-left corner at its row's point of the map picture, its
    // name in a frame below it.
    for (const auto& place : m->getPlaces()) {
        SCOPED_TRACE(place.getId());
        auto button = engine::findByName(m->getPlaceMenu(), "place" + std::to_string(place.getId()));
        engine::Rect box = engine::screenBox(button);
        Vec2 corner = m->getMapSprite()->convertToWorldSpace({float(place.getX()), float(place.getY())});
        EXPECT_NEAR(box.origin.x, corner.x, 0.01);
        EXPECT_NEAR(box.origin.y, corner.y, 0.01);
        EXPECT_TRUE(engine::findLabel(m->getMapSprite(), place.getName()));
    }
}

TEST_F(RiskMapTest, ADragStepOverTwoPointsOpensNothingAndTheMapStopsShortOfItsLimits) {
    auto m = openAdventure();
    auto mapSp = m->getMapSprite();
    EXPECT_EQ(mapSp->getPosition(), (Vec2{RiskMapLayer::MapLeftLowerPoint_X + OFFSET, RiskMapLayer::MapLeftLowerPoint_Y}));
    Size picture = mapSp->getContentSize();
    EXPECT_EQ(m->getDragLimit(), (Vec2{WIDTH - picture.width, HEIGHT - picture.height}));
    // The picture is large enough to drag at this screen, both ways.
    EXPECT_LT(m->getDragLimit().x, mapSp->getPositionX());
    EXPECT_LT(m->getDragLimit().y, mapSp->getPositionY());

    // A drag from a button with a step of 3 opens nothing when it ends on it.
    Vec2 p = placeCentre(1);
    touch(&engine::TouchDispatcher::touchBegan, p);
    touch(&engine::TouchDispatcher::touchMoved, {p.x + 3, p.y});
    touch(&engine::TouchDispatcher::touchEnded, {p.x + 3, p.y});
    frame();
    EXPECT_FALSE(topBox());
    EXPECT_FLOAT_EQ(mapSp->getPositionX(), RiskMapLayer::MapLeftLowerPoint_X + OFFSET + 3);
    // Steps of 2 points are a tap that wobbled: the button still opens.
    p = placeCentre(1);
    touch(&engine::TouchDispatcher::touchBegan, p);
    touch(&engine::TouchDispatcher::touchMoved, {p.x + 2, p.y});
    touch(&engine::TouchDispatcher::touchMoved, {p.x + 4, p.y + 2});
    touch(&engine::TouchDispatcher::touchEnded, {p.x + 4, p.y + 2});
    frame();
    ASSERT_TRUE(topBox());
    EXPECT_EQ(shownText(), "进入 西山樵径 附近冒险");
    topBox()->removeFromParent();  // leave the notice unread: the map is all this test wants
    frame();

    // Limits: a step that would bring the corner to 0 or to the limit is ignored.
    struct Step {
        Vec2 by;
        bool moves;
    };
    Vec2 start = mapSp->getPosition();
    Vec2 a{OFFSET + 400, 40};
    touch(&engine::TouchDispatcher::touchBegan, a);
    const Step steps[] = {
        {{-start.x - 0.5f, 0}, true},                       // to half a point short of 0
        {{1, 0}, false},                                    // past 0
        {{0, m->getDragLimit().y - start.y + 0.5f}, true},  // to half a point short of the lower limit
        {{0, -1}, false},                                   // past it
        {{0, 0.5f - m->getDragLimit().y}, false},           // a step past 0 in y at once
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.by.x << ", " << s.by.y);
        Vec2 before = mapSp->getPosition();
        a = {a.x + s.by.x, a.y + s.by.y};
        touch(&engine::TouchDispatcher::touchMoved, a);
        Vec2 after = mapSp->getPosition();
        if (s.moves) {
            EXPECT_NEAR(after.x, before.x + s.by.x, 0.01);
            EXPECT_NEAR(after.y, before.y + s.by.y, 0.01);
        } else {
            EXPECT_EQ(after, before);
        }
    }
    touch(&engine::TouchDispatcher::touchEnded, a);
    EXPECT_NEAR(mapSp->getPositionX(), -0.5, 0.01);
    EXPECT_NEAR(mapSp->getPositionY(), m->getDragLimit().y + 0.5, 0.01);
}

TEST_F(RiskMapTest, TheRollOpensAHotSpringATreasureOrAMonster) {
    struct Case {
        const char* layer;
        std::function<bool()> draws;
    } cases[] = {
        {"HotSpringLayer", [] { return engine::Random::range(0, 19) == 0; }},
        {"FindTreasureLayer", [] { return engine::Random::range(0, 19) != 0 && engine::Random::range(0, 9) == 0; }},
        {"MeetNPCLayer", [] { return engine::Random::range(0, 19) != 0 && engine::Random::range(0, 9) != 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        auto m = openAdventure();
        tapPlace(1);
        EXPECT_EQ(shownText(), "进入 西山樵径 附近冒险");
        seedWhere(c.draws);
        read();
        auto encounter = engine::findByName(scene, c.layer);
        ASSERT_TRUE(encounter);
        EXPECT_EQ(encounter->getZOrder(), 4);
        EXPECT_FALSE(m->isVisible());
        readAll();
        if (choiceUp()) {
            // The monster: an evasion that succeeds for its nature.
            const std::string type = std::static_pointer_cast<MeetNPCLayer>(encounter)->getMonster()->getMonsterType();
            seedWhere([&] {
                if (type == "bad") return engine::Random::range(0, 99) < 30;
                return type != "middling" || engine::Random::range(0, 1) == 1;
            });
            tapNamed("evade");
            readAll();
        }
        // One encounter, one day; the map shows again.
        EXPECT_FALSE(engine::findByName(scene, c.layer));
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(RiskMapLayer::day, 1);
        m->removeFromParent();
    }
}

TEST_F(RiskMapTest, TheTownEnteredBeforeIsEnteredAgainWithoutTestOrFee) {
    setRiding(0);
    setMoneyTo(1000);
    auto m = openAdventure();
    tapPlace(28);  // XiangHe needs no riding
    EXPECT_EQ(readAll().front(), shown("goTown"));
    EXPECT_EQ(HubStandIn::opened, 1);
    EXPECT_EQ(RiskMapLayer::townId, 28);
    EXPECT_FALSE(m->isVisible());
    HubStandIn::last.lock()->leave();
    EXPECT_TRUE(m->isVisible());

    // HeiShui lies beyond the riding grade, but once entered it is entered again directly.
    RiskMapLayer::townId = 27;
    tapPlace(27);
    EXPECT_EQ(readAll().front(), shown("goBackTown"));
    EXPECT_EQ(HubStandIn::opened, 2);
    EXPECT_EQ(HubStandIn::last.lock()->townId, 27);
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(RiskMapLayer::day, 0);
    HubStandIn::last.lock()->leave();
    m->removeFromParent();
    // The next adventure remembers no town.
    openAdventure();
    EXPECT_EQ(RiskMapLayer::townId, 0);
}

TEST_F(RiskMapTest, TheCaravanIsTakenAtAnyMoneyMayBeRobbedOrDeclined) {
    setRiding(0);
    struct Case {
        const char* choice;
        bool robbed;
        double money;  // after, from 100
        int day;
        int hubs;
    } cases[] = {
        {"acceptCaravan", false, -100, 0, 1},
        {"acceptCaravan", true, -600, 1, 0},
        {"declineCaravan", false, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choice << (c.robbed ? " robbed" : ""));
        HubStandIn::opened = 0;
        setMoneyTo(100);
        auto m = openAdventure();
        const int countBefore = riskCount();
        tapPlace(27);
        EXPECT_EQ(shownText(), shown("isGoTown"));
        readAll();
        ASSERT_TRUE(choiceUp());
        auto overlay = engine::findByName(scene, "ChoiceOverlay");
        EXPECT_EQ(overlay->getZOrder(), DialogBoxZ);
        EXPECT_TRUE(engine::findLabel(overlay, "跟商队走（两百铜钱）"));
        EXPECT_TRUE(engine::findLabel(overlay, "还是算了"));
        EXPECT_TRUE(topBox());  // the question stays under the choice
        seedWhere([&] { return (engine::Random::range(0, 19) == 0) == c.robbed; });
        tapNamed(c.choice);
        EXPECT_FALSE(choiceUp());
        EXPECT_EQ(m->getDragPriority(), RiskMapLayer::RiskMapPriority);
        if (c.robbed) {
            EXPECT_EQ(shownText(), shown("beRobbed"));
            auto seen = readUntil(shown(CampNight::CampKey));
            // The girl stays on the map for the camp and the night.
            EXPECT_TRUE(m->isVisible());
            readAll();
        } else {
            EXPECT_FALSE(topBox());
        }
        EXPECT_EQ(money(), c.money);
        EXPECT_EQ(RiskMapLayer::day, c.day);
        EXPECT_EQ(riskCount(), countBefore + c.day);
        EXPECT_EQ(HubStandIn::opened, c.hubs);
        if (c.hubs) HubStandIn::last.lock()->leave();
        m->removeFromParent();
    }
}

TEST_F(RiskMapTest, TheNightAfterARobberyTakesEveryTouch) {
    setRiding(0);
    auto m = openAdventure();
    tapPlace(27);
    readAll();
    seedWhere([] { return engine::Random::range(0, 19) == 0; });
    tapNamed("acceptCaravan");
    readUntil(shown(CampNight::CampKey));
    readAll(3);  // the camp's lines; the night begins
    auto night = engine::findByName(scene, CampNight::NightName);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->getZOrder(), DialogBoxZ + 1);
    EXPECT_TRUE(m->isVisible());
    // The place buttons show under the night, yet a tap there starts nothing.
    engine::tapAt(placeCentre(1));
    engine::tapAt(placeCentre(0));
    frame();
    EXPECT_FALSE(topBox());
    EXPECT_FALSE(engine::findByName(scene, "BackCityLayer"));
    wait(0.3);
    EXPECT_FALSE(engine::findByName(scene, CampNight::NightName));
    EXPECT_EQ(shownText(), shown("newDay"));
    EXPECT_EQ(boxes().size(), 1u);
    readAll();
    EXPECT_EQ(RiskMapLayer::day, 1);
}

TEST_F(RiskMapTest, TheWayHomeGoesHomeCampsOrGoesOn) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // Going home on day 3 ends the adventure at once, with no fatigue change.
    {
        auto m = openAdventure();
        RiskMapLayer::day = 3;
        info->setInitFatigue(100);
        openWayHome();
        EXPECT_EQ(engine::findByName(scene, "ChoiceOverlay")->getZOrder(), DialogBoxZ + 1);
        EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), DialogBoxNPCZ);
        EXPECT_TRUE(m->isVisible());  // the map stays in view under the way home
        const int count = riskCount();
        engine::AudioEngine::shared().clearCalls();
        tapNamed("goHome");
        readAll();
        EXPECT_EQ(RiskMapLayer::day, 9);
        EXPECT_EQ(riskCount(), count + 1);
        EXPECT_EQ(info->getNumberFatigue(), 100);
        EXPECT_FALSE(map());
        EXPECT_EQ(ticker.executes, 1);
        const auto& calls = engine::AudioEngine::shared().calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].op, "stopBackgroundMusic");
        EXPECT_EQ(lastMusic().path, *common::getMusicPath("music", 0));
        EXPECT_FALSE(lastMusic().loop);
    }
    // Camping lowers fatigue by 3 to 9 and spends one day, the morning under the night.
    for (int i = 0; i < 6; ++i) {
        auto m = openAdventure();
        info->setInitFatigue(100);
        openWayHome();
        tapNamed("camp");
        EXPECT_EQ(shownText(), shown(CampNight::CampKey));
        EXPECT_EQ(topBox()->getDialog()->getInset().rfind("images/event/ZhaYing_", 0), 0u);
        readUntil(shown("newDay"));
        auto night = engine::findByName(scene, CampNight::NightName);
        ASSERT_TRUE(night);
        EXPECT_EQ(RiskMapLayer::day, 1);  // spent as the night starts
        EXPECT_GE(info->getNumberFatigue(), 91);
        EXPECT_LE(info->getNumberFatigue(), 97);
        wait(0.3);
        EXPECT_FALSE(engine::findByName(scene, CampNight::NightName));
        readAll();
        EXPECT_FALSE(engine::findByName(scene, "BackCityLayer"));
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(RiskMapLayer::day, 1);
        m->removeFromParent();
    }
    // Going on changes nothing.
    auto m = openAdventure();
    openWayHome();
    tapNamed("goOn");
    EXPECT_EQ(readAll(), std::vector<std::string>{shown("backCity3")});
    EXPECT_FALSE(engine::findByName(scene, "BackCityLayer"));
    EXPECT_EQ(RiskMapLayer::day, 0);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(ticker.executes, 1);
}

TEST_F(RiskMapTest, SpendingDaysIsCappedAtTheLastDayAndCountsEveryCall) {
    openAdventure();
    struct Case {
        int n, day, count;
    } cases[] = {{0, 0, 2}, {1, 1, 3}, {3, 4, 4}, {10, 9, 5}, {1, 9, 6}, {0, 9, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        RiskMapLayer::setChangeDaysLabel(c.n);
        EXPECT_EQ(RiskMapLayer::day, c.day);
        EXPECT_EQ(riskCount(), c.count);
        EXPECT_EQ(RiskMapLayer::dayLabel.lock()->getString(), RiskMapLayer::dayArray.at(size_t(c.day)));
    }
    EXPECT_EQ(RiskMapLayer::dayArray.back(), "第十日");
}

TEST_F(RiskMapTest, AnEncounterOnTheLastDayEndsTheAdventureAndTheMonthRunsOn) {
    auto m = openAdventure();
    RiskMapLayer::day = 8;
    tapPlace(1);
    seedWhere([] { return engine::Random::range(0, 19) != 0 && engine::Random::range(0, 9) == 0; });
    read();
    ASSERT_TRUE(engine::findByName(scene, "FindTreasureLayer"));
    auto seen = readAll();
    EXPECT_NE(std::find(seen.begin(), seen.end(), shown(CampNight::LastMorningKey)), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), shown("newDay")), seen.end());
    EXPECT_EQ(RiskMapLayer::day, 9);
    EXPECT_FALSE(map());
    EXPECT_FALSE(engine::findByName(scene, "FindTreasureLayer"));
    EXPECT_EQ(ticker.executes, 1);
    EXPECT_TRUE(ticker.running);
    EXPECT_FALSE(topBox());
}

TEST_F(RiskMapTest, ScreensOfTheMapTheCaravanTheWayHomeATreasureAndTheNight) {
    setRiding(0);
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        freshStage(w, h);

        auto m = openAdventure();
        frame();
        shot("adventure_map");
        // Every listed button lies on the map picture.
        engine::Rect picture = engine::screenBox(m->getMapSprite());
        for (const auto& item : m->getPlaceMenu()->getChildren()) {
            engine::Rect b = engine::screenBox(item);
            EXPECT_GE(b.origin.x, picture.origin.x) << item->getName();
            EXPECT_LE(b.origin.x + b.size.width, picture.origin.x + picture.size.width) << item->getName();
            EXPECT_GE(b.origin.y, picture.origin.y) << item->getName();
            EXPECT_LE(b.origin.y + b.size.height, picture.origin.y + picture.size.height) << item->getName();
        }
        tapPlace(27);
        readAll();
        shot("adventure_caravan");
        auto menu = engine::findByName(scene, "choiceMenu");
        for (const auto& item : menu->getChildren()) {
            engine::Rect b = engine::screenBox(item);
            EXPECT_GE(b.origin.x, 0);
            EXPECT_LE(b.origin.x + b.size.width, WIDTH);
        }
        tapNamed("declineCaravan");
        openWayHome();
        shot("adventure_way_home");
        tapNamed("camp");
        readUntil(shown("newDay"));
        shot("adventure_night");
        readAll();

        tapPlace(1);
        seedWhere([] { return engine::Random::range(0, 19) != 0 && engine::Random::range(0, 9) == 0; });
        read();
        readUntil(shown("findTreasure", 3));
        read();
        EXPECT_EQ(shownText().rfind("太棒了，【", 0), 0u);  // the find line, typed out
        shot("adventure_treasure");
        readAll();
        jhtest::resetStage();
    }
    jhtest::useScreen(1136, 640);
}

}  // namespace
