// The dog track: the entrance's music, picture and button; a race from its opening lines to the
// bet, the run (the same under one seed, the track scrolled once, the eight timers stopped
// together at the finish, a tie at one check going to the lower lane), the plates, the settling
// tap (win and loss, evil and treason, the result line's place among sixteen), "再来" with new
// looks and the track back at the start, "离开" with the street's music back and the dogs'
// atlas dropped, and the entrance's back button.
#include "street/garden_places_fixture.h"

#include <filesystem>
#include <fstream>

#include "foundation/text_tables.h"
#include "engine/files.h"
#include "street/dog_race_layers.h"

namespace {

using namespace game;
using engine::Ptr;
using Race = DogRaceParkInnerLayer;
using streettest::GardenPlacesTest;

class DogRaceTest : public GardenPlacesTest {
protected:
    void SetUp() override {
        GardenPlacesTest::SetUp();
        setMoney(1000);
    }
    Ptr<Race> race() const {
        for (const auto& n : scene->getChildren())
            if (auto r = std::dynamic_pointer_cast<Race>(n)) return r;
        return nullptr;
    }
    // The entrance, then "试试运气": the race with its opening lines read, the bet prompt up.
    Ptr<Race> toBet() {
        auto entrance = openPlace<DogRaceParkOuterLayer>();
        tap("tryLuck");
        auto r = race();
        EXPECT_TRUE(r);
        EXPECT_EQ(readUntilChoice(), talks("dogRace1"));
        return r;
    }
    // Runs the race until a dog has won (at most 30 s of game time).
    void runToFinish(const Ptr<Race>& r) {
        for (int i = 0; i < 30 * 60 && r->getWinIndex() < 0; ++i) frame();
        ASSERT_GE(r->getWinIndex(), 0);
    }
    // Freezes every dog where it stands and puts the given lanes past the line (by the points
    // given), so that the next check decides.
    static void placeAtLine(const Ptr<Race>& r, std::vector<std::pair<int, float>> past) {
        for (int lane = 0; lane < Race::Lanes; ++lane) {
            r->getDog(lane)->stopAllActions();
            r->getDog(lane)->setPositionX(0);
        }
        for (auto [lane, by] : past) r->getDog(lane)->setPositionX(Race::finishLine() + by);
    }
    // A race bet on the lane and won by the other, up to the plates.
    Ptr<Race> finishedRace(int bet, int winner) {
        auto r = toBet();
        choose("betDog" + std::to_string(bet));
        placeAtLine(r, {{winner, 1}});
        wait(0.12);
        EXPECT_EQ(r->getWinIndex(), winner);
        return r;
    }
    // Taps the race itself, where no box, prompt or button is.
    static void tapRace() {
        engine::tapAt({WIDTH * 0.5f, HEIGHT - 60});
        frame();
    }
    static int timersRunning(const Ptr<Race>& r) {
        int n = 0;
        for (int lane = 0; lane < Race::Lanes; ++lane)
            n += r->isScheduled("BgRun" + std::to_string(lane)) + r->isScheduled("DogGoEnd" + std::to_string(lane));
        return n;
    }
    static std::string line(const char* key, size_t k) { return talks(key).at(k); }
};

TEST_F(DogRaceTest, TheEntrancePlaysTheTracksTuneOnceAndOpensTheRace) {
    auto entrance = openPlace<DogRaceParkOuterLayer>();
    EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(DogRaceParkOuterLayer::MusicId), false}));
    auto picture = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(entrance, "scenePicture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getSource(), "images/gameScene/ChangJing_20.png");
    auto figure = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(entrance, "figure"));
    EXPECT_EQ(figure->getSource(), "images/npc/LiHui_33.png");
    EXPECT_EQ(engine::findByName(entrance, "tryLuck")->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 50}));
    EXPECT_FALSE(box());

    tap("tryLuck");
    auto r = race();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getZOrder(), StreetPlaces::PlaceZ);
    EXPECT_FALSE(entrance->isVisible());
    // The track at the start, the four dogs standing in their lanes on their first frames.
    EXPECT_EQ(r->getTrack()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(r->getTrack()->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_GT(r->getTrack()->getContentSize().width, WIDTH + 20);
    const float lanes[] = {350, 250, 150, 50};
    for (int lane = 0; lane < Race::Lanes; ++lane) {
        EXPECT_EQ(r->getDog(lane)->getPosition(), (engine::Vec2{0, lanes[lane]}));
        EXPECT_EQ(r->getDog(lane)->getParent(), r->getDogSheet().get());
    }
    EXPECT_EQ(readUntilChoice(), talks("dogRace1"));
    // The bet prompt over "dogRace2", four buttons named after the dogs.
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->getDialog()->getTalk(), line("dogRace2", 0));
    auto prompt = choice();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->getZOrder(), DialogBoxZ);
    for (int lane = 0; lane < Race::Lanes; ++lane) {
        auto b = prompt->getButton(lane);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getName(), "betDog" + std::to_string(lane));
    }
}

TEST_F(DogRaceTest, ARaceRunsTheSameUnderOneSeedScrollingTheTrackOnceAndStoppingItsTimersTogether) {
    struct Run {
        int random, winner;
        std::vector<float> xs;
        float track;
        bool operator==(const Run&) const = default;
    };
    auto runOnce = [&](unsigned seed) {
        TearDown();
        SetUp();
        engine::Random::seed(seed);
        auto r = toBet();
        choose("betDog2");
        EXPECT_EQ(timersRunning(r), 8);
        bool scrolled = false, slowed = false;
        float lastTrack = 0;
        int scrolls = 0;
        for (int i = 0; i < 30 * 60 && r->getWinIndex() < 0; ++i) {
            frame();
            const float x = r->getTrack()->getPositionX();
            if (x != lastTrack) {
                // The track only ever moves left, and only while the dogs step slowly.
                EXPECT_LT(x, lastTrack);
                if (!scrolled) ++scrolls;
                scrolled = true;
            }
            slowed = slowed || !r->isDogNormalRun();
            lastTrack = x;
        }
        EXPECT_GE(r->getWinIndex(), 0);
        EXPECT_TRUE(slowed);
        EXPECT_EQ(scrolls, 1);
        // The far end of the track stopped within 20 points beyond the right edge.
        EXPECT_LE(r->getTrack()->getPositionX() + r->getTrack()->getContentSize().width, WIDTH + 20);
        EXPECT_GT(r->getTrack()->getPositionX() + r->getTrack()->getContentSize().width, WIDTH + 20 - Race::ScrollStep);
        EXPECT_EQ(timersRunning(r), 0);
        Run run{r->getRandom(), r->getWinIndex(), {}, r->getTrack()->getPositionX()};
        for (int lane = 0; lane < Race::Lanes; ++lane) run.xs.push_back(r->getDog(lane)->getPositionX());
        // The winner is past the line, and the dogs stand still from the finish on.
        EXPECT_GT(run.xs[size_t(run.winner)], Race::finishLine());
        wait(0.5);
        for (int lane = 0; lane < Race::Lanes; ++lane) EXPECT_EQ(r->getDog(lane)->getPositionX(), run.xs[size_t(lane)]);
        return run;
    };
    const Run first = runOnce(7);
    EXPECT_EQ(runOnce(7), first);
    EXPECT_NE(runOnce(8).xs, first.xs);
}

TEST_F(DogRaceTest, OfTwoDogsPastTheLineAtOneCheckTheLowerLaneWinsThoughTheOtherIsAhead) {
    struct Case {
        std::vector<std::pair<int, float>> past;
        int winner;
    };
    const Case cases[] = {
        {{{1, 1}, {2, 80}}, 1},
        {{{0, 1}, {3, 200}}, 0},
        {{{2, 5}, {3, 5}}, 2},
        {{{3, 1}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        TearDown();
        SetUp();
        auto r = toBet();
        choose("betDog0");
        placeAtLine(r, c.past);
        wait(0.12);
        EXPECT_EQ(r->getWinIndex(), c.winner);
        EXPECT_EQ(timersRunning(r), 0);
        EXPECT_TRUE(r->isSelfTouch());
    }
    // A long frame in which every timer would run several times: one result all the same.
    TearDown();
    SetUp();
    auto r = toBet();
    choose("betDog0");
    placeAtLine(r, {{2, 1}, {1, 30}});
    engine::Director::shared().step(0.45);
    EXPECT_EQ(r->getWinIndex(), 1);
    EXPECT_EQ(timersRunning(r), 0);
    int dimmers = 0, banners = 0;
    for (const auto& c : r->getChildren()) {
        dimmers += c->getName() == "dimmer";
        banners += c->getName() == "winBanner";
    }
    EXPECT_EQ(dimmers, 1);
    EXPECT_EQ(banners, 1);
    // Exactly on the line is not past it.
    TearDown();
    SetUp();
    r = toBet();
    choose("betDog0");
    placeAtLine(r, {{1, 0}});
    wait(0.25);
    EXPECT_EQ(r->getWinIndex(), -1);
}

TEST_F(DogRaceTest, TheSettlingTapPaysOrTakesAndPlaysTheLineOfTheWinnerAndTheBet) {
    struct Case {
        const char* why;
        int bet, winner;
        double money, moneyAfter;
    };
    const Case cases[] = {
        {"a bet on the winner", 1, 1, 1000, 1200},
        {"a bet on another dog", 1, 3, 1000, 900},
        {"winner 2, bet 1: the tenth line", 1, 2, 1000, 900},
        {"30 in the purse, lost: -70", 0, 3, 30, -70},
        {"the first line", 0, 0, 0, 200},
        {"the last line", 3, 3, 500, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        setMoney(c.money);
        PlayTest::setAttribute("evil", 40);
        PlayTest::setAttribute("treason", 10);
        auto r = finishedRace(c.bet, c.winner);
        // The plates and the banner; nothing is settled before the tap.
        ASSERT_TRUE(r->getBetPlate());
        ASSERT_TRUE(r->getResultPlate());
        ASSERT_TRUE(r->getWinBanner());
        EXPECT_EQ(r->getBetPlate()->getAnchorPoint(), (engine::Vec2{0, 1}));
        EXPECT_EQ(r->getBetPlate()->getPosition(), (engine::Vec2{20, HEIGHT - 20}));
        EXPECT_EQ(r->getResultPlate()->getAnchorPoint(), (engine::Vec2{1, 1}));
        EXPECT_EQ(r->getResultPlate()->getPosition(), (engine::Vec2{WIDTH - 20, HEIGHT - 20}));
        EXPECT_EQ(r->getWinBanner()->getPosition(), (engine::Vec2{WIDTH * 0.5f, HEIGHT * 0.85f}));
        EXPECT_TRUE(engine::findLabel(r, "押注的狗为:" + TextTables::listText(DataRegistry::GostreetstringsTxt, "dogs", c.bet + 1).value()));
        EXPECT_TRUE(engine::findLabel(
            r, TextTables::listText(DataRegistry::GostreetstringsTxt, "dogs", c.winner + 1).value() + "获胜,点击继续。"));
        ASSERT_TRUE(r->getDimmer());
        EXPECT_EQ(money(), c.money);
        EXPECT_FALSE(box());

        tapRace();
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(evil(), 41);
        EXPECT_EQ(treason(), 11);
        EXPECT_FALSE(r->isSelfTouch());
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getDialog()->getTalk(), line("dogRace5", size_t(c.winner * 4 + c.bet)));
        // Later taps settle nothing more.
        tapRace();
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(evil(), 41);

        // The result line ends: the again prompt over a line of the won or the lost.
        EXPECT_EQ(readUntilChoice().size(), 1u);
        EXPECT_FALSE(r->getDimmer());
        ASSERT_TRUE(box());
        auto said = talks(c.bet == c.winner ? "dogRace4" : "dogRace3");
        EXPECT_NE(std::find(said.begin(), said.end(), box()->getDialog()->getTalk()), said.end());
        ASSERT_TRUE(choice());
        EXPECT_TRUE(engine::findByName(choice(), "again"));
        EXPECT_TRUE(engine::findByName(choice(), "leave"));
    }
}

TEST_F(DogRaceTest, TapsDuringTheRaceAndUnderABoxOrAPromptSettleNothing) {
    auto r = toBet();
    // Under the prompt.
    tapRace();
    EXPECT_TRUE(choice());
    choose("betDog1");
    for (int i = 0; i < 10; ++i) {
        tapRace();
        wait(0.1);
    }
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(evil(), Property::sharedProperty()->getEvil());
    runToFinish(r);
    EXPECT_EQ(money(), 1000);
    tapRace();
    EXPECT_NE(money(), 1000);
}

TEST_F(DogRaceTest, AgainRunsANewRaceFromTheStartAsOftenAsThePlayerLikes) {
    auto r = finishedRace(2, 2);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each race is settled once, won or lost.
        const double before = money();
        const bool won = r->getWinIndex() == r->getDogIndex();
        tapRace();
        EXPECT_EQ(money() - before, won ? 200 : -100);
        readUntilChoice();
        choose("again");
        EXPECT_FALSE(choice());
        EXPECT_FALSE(r->getBetPlate());
        EXPECT_FALSE(r->getResultPlate());
        EXPECT_FALSE(r->getWinBanner());
        EXPECT_EQ(r->getTrack()->getPositionX(), 0);
        EXPECT_EQ(r->getWinIndex(), -1);
        // New dogs at the start, each standing with the look drawn for its lane.
        frame();
        for (int lane = 0; lane < Race::Lanes; ++lane) {
            EXPECT_EQ(r->getDog(lane)->getPositionX(), 0);
            const std::string shown = r->getDog(lane)->getDisplayFrame()->name;
            EXPECT_EQ(shown.substr(0, 5), "Gou_" + std::to_string((r->getRandom() + lane) % Race::Lanes)) << shown;
        }
        // The box under the prompt went with it; the opening lines play again.
        EXPECT_EQ(readUntilChoice(), talks("dogRace1"));
        choose("betDog2");
        EXPECT_EQ(timersRunning(r), 8);
        runToFinish(r);
    }
}

TEST_F(DogRaceTest, LeavingPlaysItsLinesThenTheEntranceComesBackWithTheStreetsTuneAndTheAtlasGoes) {
    // The dogs' atlas on disk, so that it can be seen loaded and dropped.
    const std::string dir = jhtest::makeTempDir("dogs");
    {
        std::filesystem::create_directories(dir + "/images/GoStreet/dog");
        std::ofstream out(dir + "/" + Race::Atlas);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
        for (int look = 0; look < 4; ++look)
            for (int f = 1; f <= 7; ++f)
                out << "<key>" << Race::dogFrame(look, f) << "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>\n";
        out << "</dict></dict></plist>\n";
    }
    engine::FileUtils::shared().addSearchPath(dir);
    auto& frames = engine::SpriteFrameCache::shared();
    frames.removeSpriteFramesFromFile(Race::Atlas);

    auto r = finishedRace(0, 1);
    EXPECT_EQ(frames.framesOfAtlas(Race::Atlas).size(), 28u);
    auto entrance = std::dynamic_pointer_cast<DogRaceParkOuterLayer>(engine::findByName(scene, "DogRaceParkOuterLayer"));
    ASSERT_TRUE(entrance);
    tapRace();
    readUntilChoice();
    engine::AudioEngine::shared().clearCalls();
    choose("leave");
    EXPECT_TRUE(r->isLeave());
    EXPECT_FALSE(choice());
    // The race takes taps no more.
    EXPECT_FALSE(r->hasActiveTouchListener());
    EXPECT_EQ(talksOf(playLines()), talks("dogRace6"));
    // The entrance shows again at once; the race goes after its closing animation.
    EXPECT_TRUE(entrance->isVisible());
    EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
    EXPECT_EQ(opener->backs, 0);
    wait(0.35);
    EXPECT_FALSE(r->getParent());
    EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(DogRaceParkOuterLayer::StreetMusicId), true}));
    EXPECT_TRUE(frames.framesOfAtlas(Race::Atlas).empty());
    std::filesystem::remove_all(dir);

    // The entrance's back button: the hub at once, the street's tune once the entrance has gone.
    engine::AudioEngine::shared().clearCalls();
    tap("back");
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(musicStarts(), 0);
    wait(0.35);
    EXPECT_FALSE(entrance->getParent());
    EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(DogRaceParkOuterLayer::StreetMusicId), true}));
}

}  // namespace
