// The imperial household: the audience by reputation (equal fails), its three failures by the
// second draw, the beating with illness below and at fatigue 150, the encounter
// roll and Lu Gonggong's favour, Hong Zhou's first, drunk and ordinary meetings and his "wood"
// gift talk, the staff list by year and flag with its scroll indicator, the entry events one a
// visit with the list after them, the three branching scenes opened over the bare picture, the
// doorkeeper without the token, and the month closed after an audience but not by the close
// button, and from the street, the household shut until the month runner opens it.
#include "street/garden_places_fixture.h"

#include <filesystem>
#include <functional>

#include "engine/files.h"
#include "engine/render_texture.h"
#include "plot/branch_plot_members.h"
#include "story/choice_overlay.h"
#include "street/imperial_house_layer.h"
#include "street/street_rules.h"

namespace {

using namespace game;
using engine::Ptr;
using House = ImperialHouseLayer;
using streettest::GardenPlacesTest;

// The first two draws of the generator after a seed: the encounter roll and the failure's.
struct Draws {
    // The order of the two fields is the order in which a tap on the staff list draws them. The
    // second one decides something only when the audience fails.
    int encounter, failure;
};
// Reseeds the shared generator and leaves it two draws further on, so a caller that wants the same
// two numbers to reach the screen has to seed again before the tap, as audienceWith does.
Draws drawsOf(unsigned seed) {
    engine::Random::seed(seed);
    // Two separate statements, because the numbers have a meaning by position: the first drawn is
    // the encounter roll, the second the failure's.
    const int e = engine::Random::range(0, 100);
    const int f = engine::Random::range(0, 100);
    return {e, f};
}
// The first seed whose draws are as wanted.
unsigned seedWhere(const std::function<bool(Draws)>& wanted) {
    // Seeds are tried upwards from 1, so a given condition yields the same seed on every run. If
    // none fits, a failure is recorded but the test goes on with seed 1, and the checks after it
    // may then fail as a consequence.
    for (unsigned s = 1; s < 100000; ++s)
        if (wanted(drawsOf(s))) return s;
    ADD_FAILURE() << "no such seed";
    return 1;
}
// An encounter draw of 11 or more means no meeting, and a failure draw of 54 or more means
// expulsion. The audience tests use this seed for successes too, where the second draw has no say.
const std::function<bool(Draws)> kNoEncounterExpelled = [](Draws d) { return d.encounter >= 11 && d.failure >= 54; };
// A failure draw of 0 to 13 is the beating with illness. 14 to 53 would be the plain beating,
// which has no seed condition of its own here.
const std::function<bool(Draws)> kNoEncounterBeatenIll = [](Draws d) { return d.encounter >= 11 && d.failure < 14; };
// Leaves the failure draw open, so a test that lets the audience go ahead under this seed must
// work out its ending from drawsOf.
const std::function<bool(Draws)> kEncounter = [](Draws d) { return d.encounter < 11; };

class ImperialHouseTest : public GardenPlacesTest {
protected:
    // Puts every test in the same position: the token in the bag so that the staff list is built,
    // no entry event due, and Hong Zhou already met. A test that wants the doorkeeper, an event or
    // the first meeting undoes that part itself.
    void SetUp() override {
        GardenPlacesTest::SetUp();
        // The scroll block's calibration belongs to the class and outlives a screen. Without these
        // three resets the measure taken in one test would be kept by the next, which expects to
        // see 1, 0 and 0 before its first overflowing list.
        House::isFirst = 1;
        House::offsetY = 0;
        House::ratio = 0;
        // A month in which no entry event holds.
        setDate(8, 6);
        give({{"groceries", House::TokenId}});
        setReputation(100);
        PlayTest::setFlag(First_Meet_HongZhou, 1);
    }
    Ptr<House> openHouse() { return openPlace<House>(); }
    static MainPersonInfo* info() { return MainPersonInfo::sharedMainPersonInfo(); }
    // The entry events, in the order they are tried.
    static const std::vector<StoryBeat>& entryRows() { return StreetRules::imperialHouseEntry().beats; }
    static int reputation() { return info()->getNumberReputation(); }
    // Taps staff entry k under the seed's draws.
    void audienceWith(const Ptr<House>& house, size_t k, unsigned seed) {
        // Seeded directly before the tap, after the screen has been opened: any draw made in
        // between would shift the sequence, and the encounter roll would no longer be the first
        // number that drawsOf reported for this seed.
        engine::Random::seed(seed);
        tapRow(house->getTableView(), k);
    }
    std::vector<std::string> labels(const Ptr<House>& house) {
        std::vector<std::string> out;
        for (const auto& npc : house->getStaff()) out.push_back(npc.getName());
        return out;
    }
    static std::string houseText(const char* list, int k) {
        // A text missing from the table becomes "?", so the comparison shows a readable mismatch
        // and nothing is thrown. The callers count k from 1.
        return TextTables::listText(DataRegistry::ImperialHouseTxt, list, k).value_or("?");
    }
    static std::vector<std::string> houseTalks(const char* key) { return talksIn(ImperialHouseDialogFile, key); }
    // The first list is taken by value and extended, so the caller's own list stays as it was.
    static std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // What closing after an audience leaves: the street's tune, the hub told once, the screen
    // gone and the household shut for the month.
    void expectClosedForTheMonth(const Ptr<House>& house) {
        // Holds only after the audience's dialogue has been played to its end. The hub must have
        // been told exactly once, so a case that comes here needs a fixture in which no earlier
        // household has closed.
        EXPECT_FALSE(house->getParent());
        EXPECT_EQ(opener->backs, 1);
        EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 0);
        EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(House::StreetMusicId), true}));
        EXPECT_EQ(GirlLayer::getSharedGirlLayer()->getZOrder(), 1);
        EXPECT_TRUE(GirlLayer::getSharedGirlLayer()->isVisible());
    }
};

TEST_F(ImperialHouseTest, WithTheTokenTheHouseholdsTuneItsPictureItsCloseButtonAndTheStaffList) {
    auto house = openHouse();
    EXPECT_FALSE(box());
    EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(House::MusicId), true}));
    auto bg = house->getChildByTag(House::BackgroundTag);
    ASSERT_TRUE(bg);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(bg)->getSource(), House::Background);
    EXPECT_FLOAT_EQ(bg->getScale(), 2);
    EXPECT_EQ(engine::findByName(house, "back")->getPosition(), (engine::Vec2{WIDTH - 30, 30}));
    EXPECT_TRUE(house->isTokenHeld());
    EXPECT_FALSE(engine::findByName(house, "doorkeeper"));
    auto table = house->getTableView();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getPosition(), (engine::Vec2{WIDTH - 193, HEIGHT * 0.5f - 195}));
    EXPECT_EQ(table->getViewSize(), (engine::Size{158, 480}));
    EXPECT_EQ(house->getStaff().size(), 11u);
    // Each name on its row: the first at the top, the last once the list is scrolled down.
    auto cell = table->cellAtIndex(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getName(), "staff0");
    EXPECT_TRUE(engine::findLabel(cell, "禄公公"));
    // Offset 0 is the far end of the scroll, with the foot of the list at the foot of the frame.
    // The list opens at a negative offset, which shows row 0 at the top.
    table->setContentOffset({0, 0});
    cell = table->cellAtIndex(10);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(engine::findLabel(cell, "薛门卫"));
}

TEST_F(ImperialHouseTest, TheStaffListByYearAndTheAssassinationFlag) {
    struct Case {
        int year, assassinated;
        const char* sixth;
        int speaker;
    };
    // The sixth place changes hands in year 10: year 9 gives speaker 19, years 10 and 12 give
    // speaker 68. The last row has year 10 with the flag set, and speaker 19 is back, so the flag
    // outweighs the year.
    const Case cases[] = {{9, 0, "李姑姑", 19}, {10, 0, "吕姑姑", 68}, {12, 0, "吕姑姑", 68}, {10, 1, "李姑姑", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "year " << c.year << ", flag " << c.assassinated);
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // tearing down first and setting up again keeps the pairs balanced and starts each case
        // from a new game. The other tables of cases below do the same.
        TearDown();
        SetUp();
        setDate(c.year, 6);
        PlayTest::setFlag(First_Assassination_Emperor, c.assassinated);
        // No entry event: their flags set.
        for (const auto& e : entryRows()) PlayTest::setFlag(e.flag.c_str(), 1);
        auto house = openHouse();
        ASSERT_EQ(house->getStaff().size(), 11u);
        EXPECT_EQ(house->getStaff()[5].getName(), c.sixth);
        EXPECT_EQ(house->getStaff()[5].getNPCID(), c.speaker);
        EXPECT_EQ(house->getStaff().front().getName(), "禄公公");
        EXPECT_EQ(house->getStaff().back().getName(), "薛门卫");
        // Her audience is given in her palace guise.
        PlayTest::setFlag(First_Zhou_Leave, 1);
        // Only the first line's speaker matters here, and that is the tapped member whether the
        // audience succeeds or fails. The seed has no encounter, so Hong Zhou cannot take the
        // member's place.
        setReputation(300);
        audienceWith(house, 5, seedWhere(kNoEncounterExpelled));
        ASSERT_TRUE(box());
        auto line = box()->getDialog();
        EXPECT_EQ(line->getNPCID(), c.speaker);
        if (c.speaker == 68) {
            EXPECT_EQ(line->getName(), "吕姑姑");
            EXPECT_EQ(line->getNPCImage(), "images/npc/LiHui_137.png");
        }
    }
}

TEST_F(ImperialHouseTest, AnAudienceSucceedsOnlyAboveTheRequirementAndClosesTheHouseholdForTheMonth) {
    struct Case {
        const char* why;
        size_t entry;
        int reputation, after;
        bool succeeds;
    };
    // The comparison is strict and the result is held between 0 and 999. Row 0 needs more than
    // 450: 450 fails and loses 4, giving 446, while 451 gains 10, giving 461. 995 + 10 would be
    // 1005 and stops at 999; 2 - 4 would be -2 and stops at 0. The door guard needs more than 0,
    // so 1 is enough and brings 6.
    const Case cases[] = {
        {"the door guard above 0", 10, 1, 7, true},
        {"the door guard refuses a girl at 0", 10, 0, 0, false},
        {"equal to Lu Gonggong's 450 fails", 0, 450, 446, false},
        {"one above succeeds", 0, 451, 461, true},
        {"995 with 10 ends at 999", 0, 995, 999, true},
        {"2 less 4 ends at 0", 7, 2, 0, false},
        {"the cook at 101", 7, 101, 108, true},
    };
    const unsigned seed = seedWhere(kNoEncounterExpelled);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        setReputation(c.reputation);
        auto house = openHouse();
        const ImperialHouseNPC member = house->getStaff()[c.entry];
        audienceWith(house, c.entry, seed);
        // The reputation has already moved at the tap, before any line of the audience has been
        // played.
        EXPECT_EQ(reputation(), c.after);
        // The screen's children hide under the audience, its picture stays.
        EXPECT_FALSE(house->getTableView()->isVisible());
        EXPECT_TRUE(house->getChildByTag(House::BackgroundTag)->isVisible());
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getDialog()->getNPCID(), member.getNPCID());
        auto lines = played();
        if (c.succeeds) {
            // A success is three lines, the middle one put together around the member's name. A
            // failure is the staff's first remark followed by the whole expulsion talk, since the
            // seed draws expulsion.
            EXPECT_EQ(lines, (std::vector<std::string>{houseText("succeedDialog", 1),
                                                       "和" + member.getName() + houseText("succeedDialog", 2),
                                                       houseText("succeedDialog", 3)}));
        } else {
            EXPECT_EQ(lines, concat({houseText("failFirstTalk", 1)}, houseTalks("expel")));
        }
        expectClosedForTheMonth(house);
        EXPECT_FALSE(info()->getIsIll());
    }
}

TEST_F(ImperialHouseTest, AFailedAudienceEndsAsItsSecondDrawSays) {
    PlayTest::setFlag(First_Zhou_Leave, 1);
    setReputation(0);
    info()->setInitFatigue(50);
    // Counts how often each ending came up. The check after the loop needs all three above 0;
    // without it the test could pass although some ending had not occurred among the 120 seeds.
    int seen[3] = {0, 0, 0};
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        const Draws d = drawsOf(seed);
        // The borders belong to the higher outcome: 13 is beaten ill, 14 and 53 are beaten, 54 is
        // expelled. drawsOf has used up the two draws by now, and audienceWith seeds again so that
        // the screen gets the same pair.
        const int expected = d.failure < 14 ? 0 : d.failure < 54 ? 1 : 2;  // beaten ill, beaten, expelled
        auto house = openHouse();
        audienceWith(house, 10, seed);
        ASSERT_TRUE(box());
        EXPECT_EQ(house->isBeatenIll(), expected == 0);
        // Before either beating the second of the staff's words, before expulsion the first.
        EXPECT_EQ(box()->getDialog()->getTalk(), houseText("failFirstTalk", expected == 2 ? 1 : 2));
        ++seen[expected];
        // One fixture serves all the seeds, so the dialogue is taken away unread and not played
        // out. box() is asked again after each removal, in case another box is on show behind the
        // first.
        for (auto b = box(); b; b = box()) b->removeFromParent();
        house->removeFromParent();
        // The door guard receives her at any reputation above 0, so each seed has to start from 0
        // for the failure to come about.
        setReputation(0);
    }
    for (int outcome : {0, 1, 2}) EXPECT_GT(seen[outcome], 0) << outcome;
}

TEST_F(ImperialHouseTest, TheBeatingWithIllnessMakesHerIllBelowFatigue150Only) {
    struct Case {
        double fatigue, after;
        bool ill;
    };
    const unsigned seed = seedWhere(kNoEncounterBeatenIll);
    // The beating sets the fatigue and does not add to it: both 0 and 149 end at 190. From 150 up
    // it leaves the fatigue alone. At 300 she counts as ill all the same, because setting that
    // fatigue had made her ill before she came.
    for (const auto& c : {Case{149, 190, true}, Case{0, 190, true}, Case{150, 150, false}, Case{300, 300, true}}) {
        SCOPED_TRACE(c.fatigue);
        TearDown();
        SetUp();
        setReputation(0);
        info()->setInitFatigue(c.fatigue);
        // Read after the fatigue is set and before the tap, to tell an illness she brought along
        // from one the beating caused.
        const bool illBefore = info()->getIsIll();
        auto house = openHouse();
        audienceWith(house, 10, seed);
        ASSERT_TRUE(house->isBeatenIll());
        EXPECT_EQ(played(), concat({houseText("failFirstTalk", 2)}, houseTalks("beatUpIll")));
        EXPECT_EQ(info()->getNumberFatigue(), c.after);
        // With 300 the first half is false, so this check and the next agree only if she was ill
        // beforehand. With 150 both halves are false and she must leave in health.
        EXPECT_EQ(info()->getIsIll(), c.fatigue < 150 || illBefore);
        EXPECT_EQ(info()->getIsIll(), c.ill);
        expectClosedForTheMonth(house);
    }
}

TEST_F(ImperialHouseTest, TheEncounterRollAndLuGonggongsFavour) {
    struct Case {
        const char* why;
        unsigned seed;
        size_t entry;
        int zhouLeave;
        int luAfter, zhouAfter;
    };
    // Under the first seed Hong Zhou appears unless his leave flag is set; under the second the
    // audience goes ahead for whichever member is tapped. Comparing them on the same row shows who
    // gets the point of favour.
    const unsigned meets = seedWhere(kEncounter), noMeeting = seedWhere(kNoEncounterExpelled);
    const Case cases[] = {
        {"a tap on Lu Gonggong raises his favour, failing or not", noMeeting, 0, 0, 1, 0},
        {"another member's does not", noMeeting, 3, 0, 0, 0},
        {"Hong Zhou turns up in its place: only his favour rises", meets, 0, 0, 0, 1},
        {"once he has left, the same draw gives Lu Gonggong his audience", meets, 0, 1, 1, 0},
        {"or left the other way", meets, 0, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        PlayTest::setFlag(First_Zhou_Leave, c.zhouLeave);
        setReputation(0);
        auto house = openHouse();
        audienceWith(house, c.entry, c.seed);
        EXPECT_EQ(favour(Lu_GongGong), c.luAfter);
        EXPECT_EQ(favour(Hong_Zhou), c.zhouAfter);
        if (c.zhouAfter == 1) {
            // The meeting took the audience's place: the reputation is untouched.
            EXPECT_EQ(reputation(), 0);
            // Row 0 was tapped, yet speaker 69 has the first line: the meeting has replaced the
            // audience and was not put in front of it.
            EXPECT_EQ(box()->getDialog()->getNPCID(), 69);
        }
        // The roll is made at every tap: a left Hong Zhou's draw still leads to the failure
        // draw that comes second.
        if (c.zhouLeave != 0) {
            // drawsOf seeds the generator anew, which does no harm at this point because the tap
            // has already settled the outcome. If the encounter roll were skipped once he has
            // left, the failure would take the first number and this comparison would break.
            EXPECT_EQ(house->isBeatenIll(), drawsOf(c.seed).failure < 14);
        }
        played();
        expectClosedForTheMonth(house);
    }
}

TEST_F(ImperialHouseTest, HongZhouFirstThenDrunkWhileHisStoryWindowIsOpenThenOrdinary) {
    struct Case {
        const char* why;
        int met, meetDer, clearup;
        std::vector<const char*> keys;  // one of them plays
        int metAfter;
    };
    // The first meeting comes before everything else: its row also has the drunk window open
    // (meetDer 1, clearup 0) and still plays the first talk. The window needs exactly that pair,
    // so meetDer 0 or 2, or clearup 1, leads to one of the four ordinary talks.
    const Case cases[] = {
        {"the first meeting", 0, 1, 0, {"firstMeetHongZhou"}, 1},
        {"drunk after Dun Er's refusal", 1, 1, 0, {"meetDrunkHongZhou1", "meetDrunkHongZhou2"}, 1},
        {"sober again", 1, 1, 1, {"meetHongZhou0", "meetHongZhou1", "meetHongZhou2", "meetHongZhou3"}, 1},
        {"before the window", 1, 0, 0, {"meetHongZhou0", "meetHongZhou1", "meetHongZhou2", "meetHongZhou3"}, 1},
        {"after the apology", 1, 2, 0, {"meetHongZhou0", "meetHongZhou1", "meetHongZhou2", "meetHongZhou3"}, 1},
    };
    const unsigned seed = seedWhere(kEncounter);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        // Year 10, month 6 keeps the entry events away even when the flags set below put some of
        // them back to 0: the event behind First_Zhou_Meet_Der falls in month 4, and the one
        // behind First_Zhou_Clearup in years 11 and 13.
        setDate(10, 6);
        // This loop has to run before the case's own flags are set. First_Zhou_Meet_Der and
        // First_Zhou_Clearup are entry event flags too, and the loop would otherwise overwrite the
        // case's values with 1.
        for (const auto& e : entryRows()) PlayTest::setFlag(e.flag.c_str(), 1);
        PlayTest::setFlag(First_Meet_HongZhou, c.met);
        PlayTest::setFlag(First_Zhou_Meet_Der, c.meetDer);
        PlayTest::setFlag(First_Zhou_Clearup, c.clearup);
        // Even with wood in the bag the first and the drunk meetings ask nothing.
        if (c.met == 0 || (c.meetDer == 1 && c.clearup == 0)) give({{"groceries", 131}});
        auto house = openHouse();
        audienceWith(house, 4, seed);
        auto lines = played();
        bool one = false;
        // Which of the possible talks plays depends on a draw the test does not predict, so the
        // lines have to match one of them as a whole.
        for (const char* k : c.keys) one = one || lines == houseTalks(k);
        EXPECT_TRUE(one);
        EXPECT_EQ(flag(First_Meet_HongZhou), c.metAfter);
        EXPECT_EQ(favour(Hong_Zhou), 1);
        expectClosedForTheMonth(house);
    }
}

TEST_F(ImperialHouseTest, WithWoodInTheBagHongZhouAsksForItAndTheReplyClosesTheVisit) {
    const unsigned seed = seedWhere(kEncounter);
    for (bool giveIt : {true, false}) {
        SCOPED_TRACE(giveIt ? "given" : "kept");
        TearDown();
        SetUp();
        // Two wood goods and another kind: the one asked for is the only one that may go.
        auto goods = give({{"groceries", 131}, {"prop", 418}, {"groceries", 100}});
        auto house = openHouse();
        audienceWith(house, 2, seed);
        EXPECT_EQ(favour(Hong_Zhou), 1);
        auto* talk = house->getTalk();
        ASSERT_TRUE(talk);
        // Holding the good itself lets the test look for this very one in the bag later. Its name
        // is also part of the lines that follow, whichever of the two wood goods was picked.
        const PropPtr asked = talk->getProp();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->getClassify(), "wood");
        // The asking lines over the hidden screen: the girl's notice, then his.
        auto asking = playTalks();
        ASSERT_EQ(asking.size(), 2u);
        EXPECT_EQ(asking[0], Dialog::getADialog_A(ImperialHouseDialogFile, "askGift")->getTalk());
        EXPECT_EQ(asking[1], Dialog::getADialog_A(ImperialHouseDialogFile, "askGift1")->getTalk() + asked->getGoodsName() +
                                 TextTables::text(DataRegistry::OtherTxt, "ILike").value());
        EXPECT_FALSE(house->getTableView()->isVisible());
        // The question beneath the overlay.
        auto overlay = scene->getChildByName("ChoiceOverlay");
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->getZOrder(), DialogBoxZ + 1);
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getZOrder(), DialogBoxZ);
        EXPECT_EQ(box()->getDialog()->getTalk(), Dialog::getADialog_A(ImperialHouseDialogFile, "askGift2")->getTalk() +
                                                     asked->getGoodsName() + " 赠送给弘昼吗？");
        // The visit is still open while the question stands; the hub is told only once the reply
        // has been played.
        EXPECT_EQ(opener->backs, 0);
        tap(giveIt ? "giveGift" : "keepGift");
        frame();
        EXPECT_EQ(played(), houseTalks(giveIt ? "sendGift" : "notSendGift"));
        EXPECT_EQ(gifts(Hong_Zhou), giveIt ? 1 : 0);
        const auto& bag = BagsGoodsLayer::m_PropArray;
        EXPECT_EQ(std::count(bag.begin(), bag.end(), asked), giveIt ? 0 : 1);
        // The token and the rest stay.
        EXPECT_EQ(bag.size(), giveIt ? 3u : 4u);
        // Still the one point from the meeting. The gift is counted on its own and adds no favour,
        // and a refusal costs none.
        EXPECT_EQ(favour(Hong_Zhou), 1);
        expectClosedForTheMonth(house);
    }
}

TEST_F(ImperialHouseTest, TheCloseButtonKeepsTheMonthsAudienceAndTheHouseholdsTune) {
    auto house = openHouse();
    // Opening the household has started its tune. The record is cleared here so that the count of
    // starts further down covers the close button alone.
    engine::AudioEngine::shared().clearCalls();
    tap("back");
    EXPECT_EQ(opener->backs, 1);
    // The screen is still on the stage while it closes, but its list no longer answers: no
    // audience opens and the hub is not told a second time.
    tapRow(house->getTableView(), 3);
    EXPECT_FALSE(box());
    wait(0.35);
    EXPECT_FALSE(house->getParent());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1);
    // The tune stays as it is when she leaves by the button, unlike after an audience, whose end
    // starts the street's tune.
    EXPECT_EQ(musicStarts(), 0);
    // Another visit the same month.
    house = openHouse();
    EXPECT_TRUE(house->getTableView());
}

TEST_F(ImperialHouseTest, WithoutTheTokenTheDoorkeeperTurnsHerAwayAsOftenAsSheAsks) {
    // SetUp has put the token in the bag, so it is emptied first. The good given instead is from
    // the groceries as well, so owning something of that class is not enough to get in.
    BagsGoodsLayer::m_PropArray.clear();
    give({{"groceries", 173}});
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto house = openHouse();
        EXPECT_FALSE(house->isTokenHeld());
        EXPECT_FALSE(house->getTableView());
        auto doorkeeper = engine::findByName(house, "doorkeeper");
        ASSERT_TRUE(doorkeeper);
        EXPECT_EQ(doorkeeper->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 50}));
        EXPECT_EQ(doorkeeper->getParent()->getZOrder(), 3);
        // The street's lines at every opening, over the bare picture.
        EXPECT_FALSE(doorkeeper->isVisibleInTree());
        EXPECT_EQ(played(), talks("imperialHouse"));
        EXPECT_TRUE(doorkeeper->isVisibleInTree());
        for (int ask = 0; ask < 2; ++ask) {
            tap("doorkeeper");
            EXPECT_FALSE(doorkeeper->isVisibleInTree());
            EXPECT_EQ(played(), houseTalks("noHaveToken"));
            EXPECT_TRUE(doorkeeper->isVisibleInTree());
            EXPECT_TRUE(house->getParent());
        }
        // Being turned away uses up no audience, however often she asks, so the household stays
        // open for the month.
        EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1);
        tap("back");
        wait(0.35);
        EXPECT_FALSE(house->getParent());
    }
    EXPECT_EQ(opener->backs, 2);
}

TEST_F(ImperialHouseTest, EachEntryEventFiresOnItsOwnConditionsAndOnlyTheFirstThatHolds) {
    struct Case {
        const char* why;
        int year, month;
        std::vector<std::pair<const char*, int>> flags;
        std::vector<std::pair<const char*, int>> favour;
        const char* fires;  // the flag of the event that fires, or nullptr
    };
    using F = std::vector<std::pair<const char*, int>>;
    // The rows that fire nothing lack a single condition: favour 1 where the purse needs 2, favour
    // 5 where the fall needs 6, or the draft without First_Meet_LSN. Each stands against a row
    // that has it and fires, so a changed threshold shows in one of the pair.
    const Case cases[] = {
        {"Lu Gonggong's purse", 12, 1, F{{First_ServeSelection_LSN, 2}}, F{{Lu_GongGong, 2}}, First_LuGongGong_Send_Money},
        {"his favour one short", 12, 1, F{{First_ServeSelection_LSN, 2}}, F{{Lu_GongGong, 1}}, nullptr},
        {"Lady Lü in the palace", 10, 1, F{{First_Meet_LSN, 1}}, F{}, First_Meet_LSN_inPalace},
        {"sober in year 11", 11, 5, F{{First_Zhou_Meet_Der, 1}}, F{}, First_Zhou_Clearup},
        {"or in year 13", 13, 8, F{{First_Zhou_Meet_Der, 1}}, F{}, First_Zhou_Clearup},
        {"the fall in month 9", 10, 9, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 6}}, First_Zhou_FallowDown_Dau},
        {"the fight in month 11", 10, 11, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 4}}, First_Qin_Flight_Zhou},
        {"or 12", 10, 12, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 4}}, First_Qin_Flight_Zhou},
        {"the meeting in month 4", 10, 4, F{{First_Zhou_Gift_Der, 1}}, F{{Hong_Zhou, 4}}, First_Zhou_Meet_Der},
        {"the gift in month 2", 10, 2, F{{First_Zhou_AskAbout_Der, 1}}, F{{Hong_Zhou, 3}}, First_Zhou_Gift_Der},
        {"asked about her in year 9", 9, 7, F{}, F{{Hong_Zhou, 3}}, First_Zhou_AskAbout_Der},
        {"Qin and the sixth prince, once he has asked", 9, 7, F{{First_Zhou_AskAbout_Der, 1}}, F{{Hong_Zhou, 4}},
         First_QinJianQuanAndLiuAGe},
        {"the draft", 11, 10, F{{First_Meet_LSN, 1}}, F{}, First_ServeSelection_LSN},
        {"the draft without the old house", 11, 10, F{}, F{}, nullptr},
        {"the fall at favour 5", 10, 9, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 5}}, nullptr},
        // Two that hold: the earlier row.
        {"the fall before the fight", 10, 9, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 9}}, First_Zhou_FallowDown_Dau},
        {"asked before Qin", 9, 3, F{}, F{{Hong_Zhou, 9}}, First_Zhou_AskAbout_Der},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        setDate(c.year, c.month);
        // The flag that keeps Hong Zhou out of the encounters does not hold back the entry events:
        // the rows below that fire his events run with it set.
        PlayTest::setFlag(First_Zhou_Leave, 1);
        for (auto [f, v] : c.flags) PlayTest::setFlag(f, v);
        for (auto [who, v] : c.favour) setFavour(who, v);
        auto house = openHouse();
        // The flag of the event that fired is 1; every other stands as it was set.
        for (const auto& e : entryRows()) {
            // In the first row, for example, First_ServeSelection_LSN must still be 2,
            // First_LuGongGong_Send_Money must have become 1, and the other events' flags must be
            // 0. A second event fired in the same opening would show up here.
            int expected = 0;
            for (auto [f, v] : c.flags)
                if (f == e.flag) expected = v;
            // Comes after the case's own values so that the fired event wins. The null test must
            // stand first, because comparing a string with a null pointer is undefined.
            if (c.fires && e.flag == c.fires) expected = 1;
            EXPECT_EQ(flag(e.flag.c_str()), expected) << e.flag;
        }
        EXPECT_EQ(house->isEventRunning(), c.fires != nullptr);
        // Nothing of the screen but its picture while an event plays.
        EXPECT_EQ(bool(house->getTableView()), c.fires == nullptr);
        EXPECT_EQ(bool(engine::findByName(house, "back")), c.fires == nullptr);
        EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1);
    }
}

TEST_F(ImperialHouseTest, OneEntryEventAVisitAndTheListOnlyAfterIt) {
    // With favour 4 in year 9 two events are within reach, asking about Dun Er and Qin with the
    // sixth prince. They are spread over two visits only because one opening plays a single event.
    setDate(9, 4);
    setFavour(Hong_Zhou, 4);
    // First visit: he asks about Dun Er.
    auto house = openHouse();
    EXPECT_TRUE(house->isEventRunning());
    EXPECT_EQ(house->getChildrenCount(), 1u);  // the picture alone
    EXPECT_EQ(played(), houseTalks("First_Zhou_AskAbout_Der"));
    EXPECT_FALSE(house->isEventRunning());
    ASSERT_TRUE(house->getTableView());
    EXPECT_TRUE(house->getTableView()->isTouchEnabled());
    EXPECT_TRUE(engine::findByName(house, "back"));
    EXPECT_FALSE(box());
    // The event used no audience: leaving and coming back plays the next one.
    EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1);
    tap("back");
    wait(0.35);
    house = openHouse();
    EXPECT_EQ(played(), houseTalks("First_QinJianQuanAndLiuAGe"));
    ASSERT_TRUE(house->getTableView());
    // Built once: one list, one close button.
    int lists = 0, backs = 0;
    for (const auto& child : house->getChildren()) {
        // Each comparison adds 1 when true, so these are counts. A screen built once at the
        // opening and again after the event would give 2.
        lists += child == house->getTableView();
        backs += child->getName() == "backMenu";
    }
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(backs, 1);
    tap("back");
    wait(0.35);
    // A third visit: nothing more this year.
    house = openHouse();
    EXPECT_FALSE(box());
    EXPECT_FALSE(house->isEventRunning());
    EXPECT_EQ(opener->backs, 2);
}

TEST_F(ImperialHouseTest, WithoutTheTokenTheEntryEventStillPlaysFirstAndTheDoorkeeperAfter) {
    BagsGoodsLayer::m_PropArray.clear();
    setDate(9, 4);
    setFavour(Hong_Zhou, 3);
    auto house = openHouse();
    // The doorkeeper is part of the screen that is built after the event, so he does not exist
    // yet, whereas without an event he is there but hidden under the street's lines.
    EXPECT_FALSE(engine::findByName(house, "doorkeeper"));
    // One reading runs through both talks: the end of the event builds the screen, and that opens
    // the street's lines without any tap in between.
    EXPECT_EQ(readUntilChoice(), concat(houseTalks("First_Zhou_AskAbout_Der"), talks("imperialHouse")));
    EXPECT_TRUE(engine::findByName(house, "doorkeeper")->isVisibleInTree());
}

TEST_F(ImperialHouseTest, TheBranchingScenesOpenAboveTheBarePictureAndTheirHandBackBuildsTheScreen) {
    struct Case {
        const char* scene;
        int year, month;
        std::vector<std::pair<const char*, int>> flags;
        std::vector<std::pair<const char*, int>> favour;
        const char* ownFlag;
        int choice, flagAfter;
    };
    using F = std::vector<std::pair<const char*, int>>;
    // The event sets its flag to 1 before the scene opens, and the choice may then replace it. A
    // final 1 means the choice left it alone, as the second choice does in two of the scenes; the
    // fall gives 2 or 3. The 2 left by the first choice in LSNHelpServerLayer is also the value
    // the purse event is given here as its condition.
    const Case cases[] = {
        {"HongZhouPuDaoNvZhuLayer", 10, 9, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 6}}, First_Zhou_FallowDown_Dau, 1, 2},
        {"HongZhouPuDaoNvZhuLayer", 10, 9, F{{First_Zhou_Meet_Der, 1}}, F{{Hong_Zhou, 6}}, First_Zhou_FallowDown_Dau, 2, 3},
        {"LSNHelpServerLayer", 11, 10, F{{First_Meet_LSN, 1}}, F{}, First_ServeSelection_LSN, 1, 2},
        {"LSNHelpServerLayer", 11, 10, F{{First_Meet_LSN, 1}}, F{}, First_ServeSelection_LSN, 2, 1},
        {"LuGongGongSendMoneyLayer", 12, 1, F{{First_ServeSelection_LSN, 2}}, F{{Lu_GongGong, 2}},
         First_LuGongGong_Send_Money, 1, 2},
        {"LuGongGongSendMoneyLayer", 12, 1, F{{First_ServeSelection_LSN, 2}}, F{{Lu_GongGong, 2}},
         First_LuGongGong_Send_Money, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " choice " + std::to_string(c.choice));
        TearDown();
        SetUp();
        setDate(c.year, c.month);
        for (auto [f, v] : c.flags) PlayTest::setFlag(f, v);
        for (auto [who, v] : c.favour) setFavour(who, v);
        setMoney(700);
        const int rep = reputation();
        auto house = openHouse();
        // Its flag at 1 before the scene, the scene above the household, the household beneath.
        EXPECT_EQ(flag(c.ownFlag), 1);
        auto s = std::dynamic_pointer_cast<BranchPlotScene>(engine::findByName(scene, c.scene));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->getParent(), scene.get());
        EXPECT_EQ(s->getZOrder(), House::SceneZ);
        EXPECT_FALSE(house->getTableView());
        readUntilChoice();
        choose("choice" + std::to_string(c.choice));
        // Checked before the rest of the scene is played: the choice is recorded as soon as it is
        // made and does not wait for the closing lines.
        EXPECT_EQ(flag(c.ownFlag), c.flagAfter);
        played();
        // The scene has handed back and gone; the screen is built, nothing else changed.
        EXPECT_FALSE(s->getParent());
        ASSERT_TRUE(house->getTableView());
        EXPECT_TRUE(house->getTableView()->isTouchEnabled());
        EXPECT_EQ(money(), 700);
        EXPECT_EQ(reputation(), rep);
        EXPECT_EQ(flag(Every_Month_NeiWuFu_OpenClose), 1);
        // The hand-back goes to the household and not to the hub, so the visit carries on with the
        // list.
        EXPECT_EQ(opener->backs, 0);
    }
}

TEST_F(ImperialHouseTest, TheScrollBlockFollowsTheListAndKeepsTheFirstCalibration) {
    auto house = openHouse();
    auto table = house->getTableView();
    auto block = house->getSlidingBlock();
    ASSERT_TRUE(block);
    auto track = house->getDrawSlip();
    EXPECT_EQ(track->getAnchorPoint(), (engine::Vec2{1, 1}));
    EXPECT_EQ(track->getPosition(), (engine::Vec2{WIDTH - 8, HEIGHT - 35}));
    EXPECT_EQ(track->getContentSize(), (engine::Size{10, 480}));
    // Filled from the top: the block at its top.
    const float overflow = table->getViewSize().height - table->getContainerSize().height;
    ASSERT_LT(overflow, 0);
    EXPECT_EQ(House::isFirst, 2);
    EXPECT_FLOAT_EQ(House::offsetY, overflow);
    EXPECT_EQ(block->getPosition(), (engine::Vec2{5, 452}));
    table->setContentOffset({0, overflow / 2});
    // The block's travel is 455 points for the whole overflow, so halfway it stands at 452 - 227.5
    // = 224.5. At offset 0 the sum would be 452 - 455 = -3, which is held at 0, and a pull past
    // the top is held at 452.
    EXPECT_NEAR(block->getPositionY(), 452 - 455.f / 2, 0.01f);
    table->setContentOffset({0, 0});
    EXPECT_FLOAT_EQ(block->getPositionY(), 0);
    table->setContentOffset({0, overflow - 40});  // pulled past the top
    EXPECT_FLOAT_EQ(block->getPositionY(), 452);
    // A later household keeps the first one's calibration.
    house->removeFromParent();
    // A value this list could not have measured itself, standing in for an earlier calibration.
    // isFirst is already 2, so the new screen must leave it unchanged; a fresh measurement would
    // bring back the plain overflow.
    House::offsetY = overflow * 2;
    house = openHouse();
    EXPECT_FLOAT_EQ(House::offsetY, overflow * 2);
}

TEST_F(ImperialHouseTest, OverAListThatDoesNotOverflowItsFrameTheBlockStaysAtTheTopAndNothingDivides) {
    // A real row picture 42 points high: eleven rows of 43 fall short of the 480-point frame.
    // (The folder stays a search path, empty, after the test.)
    const std::filesystem::path dir = jhtest::makeTempDir("jh_house_rows");
    std::filesystem::create_directories(dir / "images/GoStreet");
    {
        auto picture = engine::RenderTexture::create(150, 42);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(picture->saveToFile((dir / "images/GoStreet/anniu.png").string()));
    }
    engine::FileUtils::shared().addSearchPath(dir.string() + "/", true);
    // The row picture may be cached from an earlier test under the same name. Without clearing it
    // the small one would not be loaded, and the rows would keep their usual height.
    engine::TextureCache::shared().removeAll();

    auto house = openHouse();
    auto table = house->getTableView();
    // A row is one point taller than its picture, so eleven rows come to 473 points, 7 short of
    // the frame.
    EXPECT_FLOAT_EQ(table->getContainerSize().height, 11 * 43);
    EXPECT_FLOAT_EQ(house->getSlidingBlock()->getPositionY(), 452);
    // Such a list leaves the calibration untouched, at its starting values, so a later household
    // whose list does overflow can still take the first measurement.
    EXPECT_EQ(House::isFirst, 1);
    EXPECT_FLOAT_EQ(House::ratio, 0);
    table->setContentOffset({0, -20});
    EXPECT_FLOAT_EQ(house->getSlidingBlock()->getPositionY(), 452);

    house->removeFromParent();
    std::filesystem::remove_all(dir);
    // Cleared once more, after the screen and the folder are gone, so that later tests load the
    // usual row picture and not the small one from the cache.
    engine::TextureCache::shared().removeAll();
}

TEST_F(ImperialHouseTest, AnAudienceClosesTheHouseholdUntilTheMonthRunnerOpensItAgain) {
    PlayTest::setFlag(First_Zhou_Leave, 1);
    // Above 0, which is all the door guard asks, so the audience below succeeds.
    setReputation(10);
    auto hub = openHub();
    // Here the household is opened by the hub's first row and not by the fixture, so the month's
    // flag is tested where the hub reads it.
    tapRow(hub->getTableView(), 0);
    auto house = std::dynamic_pointer_cast<ImperialHouseLayer>(placeOnStage());
    ASSERT_TRUE(house);
    EXPECT_FALSE(hub->isVisible());
    // The door guard's audience.
    audienceWith(house, 10, seedWhere(kNoEncounterExpelled));
    played();
    EXPECT_FALSE(house->getParent());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_TRUE(touchable(hub->getTableView()));
    EXPECT_EQ(lastMusic().first, music(ImperialHouseLayer::StreetMusicId));
    // The same month: the hub's closing lines and no screen.
    tapRow(hub->getTableView(), 0);
    EXPECT_FALSE(placeOnStage());
    EXPECT_EQ(played(), talks("neiwufuclose"));
    // The next month it opens again.
    nextMonth();
    tapRow(hub->getTableView(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<ImperialHouseLayer>(placeOnStage()));
}

}  // namespace
