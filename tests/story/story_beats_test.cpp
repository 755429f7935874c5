// The story beats of the month run, played as the daily pass plays them: the dated story chain
// (at most one beat a day, its flag, money, fatigue and goods; the rank-gated rows that end the
// chain for the day; row 15's two outcomes; the support money; the undated riding rows), then
// the independent beats (the else pairs, the marriage group chosen by its flag, the random
// variants, the row that only sets its flag), their lines after the chain's in one day's list,
// and the palace list after the emperor's assassination.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/log.h"
#include "foundation/registry_fixture.h"
#include "model/game_data_handle.h"
#include "model/imperial_house_npc.h"
#include "model/play_fixture.h"
#include "story/dated_story_chain.h"
#include "story/dialog_tables.h"
#include "story/faction.h"
#include "story/independent_daily_beats.h"
#include "story/monster_event.h"
#include "story/story_beat.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using jhtest::Doc;
using jhtest::Spot;

// What one day of the daily pass added, step by step.
struct Day {
    // Both steps of the day append to this one list, so the order of its lines is the order in
    // which the steps ran.
    DayLineList list;
    bool chainAdded = false;
    // False also when an independent row took effect without a line: on 8/1/1 a flag is set and
    // this stays false.
    bool independentAdded = false;
};

// The helpers are static and work on the game's shared state (flags, favours, grades, bag, purse,
// calendar), not on the fixture. State therefore carries over from one play to the next within a
// test, and a test that needs a new game calls SetUp again by hand.
class StoryBeatsTest : public playtest::PlayTest {
protected:
    // Tests also call this in mid-test to start a new game. A beat whose flag is set does not play
    // again, so cases that reuse a date, such as 11/7/22 played four times, depend on the flags
    // being cleared here.
    void SetUp() override {
        PlayTest::SetUp();
        // A new girl's kindliness is drawn; the steward's dishes must not come on their own.
        setAttribute("affine", 0);
        // Comes last, so that the log a test reads afterwards holds what its own play wrote and
        // nothing from setting up the game.
        engine::logrec::clear();
    }

    // One daily pass of the beats, with the calendar standing at the day's month as in the
    // month run (the season pictures and the speakers' looks follow it).
    static Day play(int year, int month, int day, DayLineList list = {}) {
        // The calendar is written only where it differs from the day asked for, so thirty days
        // played in one month set the month once at most.
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        if (info->getNumberYear() != year) info->setYear(year);
        if (info->getRealMonth() != month) info->setMonth(month);
        // The caller's list is moved in, which lets a test hand over lines that are already there.
        // Without one the day starts with an empty list.
        Day d{std::move(list)};
        // The chain must run before the independent beats: its lines come first in the list, and a
        // flag it sets today is already seen by the second step. On 12/10/1, for example, it moves
        // the Qin flag from 1 to 2.
        d.chainAdded = DatedStoryChain::addDayLines(year, month, day, d.list);
        d.independentAdded = IndependentDailyBeats::addDayLines(year, month, day, d.list);
        return d;
    }
    // The chain's step alone.
    static Day chain(int year, int month, int day) {
        // Same calendar handling as in play. Leaving out the second step means that lines, money
        // and goods found afterwards can come from the chain alone.
        auto* info = MainPersonInfo::sharedMainPersonInfo();
        if (info->getNumberYear() != year) info->setYear(year);
        if (info->getRealMonth() != month) info->setMonth(month);
        Day d;
        d.chainAdded = DatedStoryChain::addDayLines(year, month, day, d.list);
        return d;
    }
    // Reduces a day to its texts in order, the form entry() gives too, so a day and the table can
    // be compared with a plain equality.
    static std::vector<std::string> talks(const DayLineList& list) {
        std::vector<std::string> t;
        for (const auto& d : *list.lines) t.push_back(d->getTalk());
        return t;
    }
    // The texts of a daily entry as the table holds them, entries one after another.
    static std::vector<std::string> entry(std::initializer_list<const char*> keys) {
        // The expected texts are read from the same table the game reads, so a change of wording
        // does not break the tests; what they check is which entry plays and when. A row without a
        // talk becomes an empty text, which keeps the number of lines right. A missing key is
        // reported as a failure and adds nothing.
        std::vector<std::string> t;
        for (const char* key : keys) {
            const Json* e = DialogTables::entry(Daily_Data_File, key);
            EXPECT_TRUE(e) << key;
            if (e)
                for (const Spot& row : Spot(*e).elements()) t.push_back(row["talk"].textOr(""));
        }
        return t;
    }
    // A name without an event fails the test here, and the -999 returned then matches none of the
    // statuses the tests expect.
    static int flag(const char* name) {
        auto e = GameEvent::getEventByEventName(name);
        EXPECT_TRUE(e) << name;
        return e ? e->getEventStatus() : -999;
    }
    // Leaving out the gifts sets the gift count to 0; it does not keep the earlier count. The
    // assertion for an unknown name leaves this helper, not the test that called it.
    static void setFavour(const char* name, int favour, int gifts = 0) {
        auto npc = FriendlyNPC::getFriendlyNPCByName(name);
        ASSERT_TRUE(npc) << name;
        npc->setFriendlyAttr(favour);
        npc->setSendGiftAttr(gifts);
    }
    // Strengths that put the Red Flower Society at the given place (1 strongest) of six.
    static void rankRedFlowerSociety(int place) {
        // Place 1 gives 600 and place 6 gives 100. The strengths are 100 apart, so no two factions
        // tie and the rank is beyond doubt.
        auto strength = [](int p) { return 700 - 100 * p; };
        // Hands the other factions the places in order and steps over the one kept for the
        // society. For place 4, slots 1 to 5 get places 1, 2, 3, 5 and 6, which is 600, 500, 400,
        // 200 and 100, and the society then gets 300.
        int next = 1;
        for (int slot = 1; slot < Faction_Count; ++slot, ++next) {
            if (next == place) ++next;
            setFlag(Faction::strengthFlagName(slot).c_str(), strength(next));
        }
        setFlag(Faction::strengthFlagName(Hong_Hua_Hui).c_str(), strength(place));
    }
    // A lesson's or a work's grade, set outright (a work's grade stays under its cap).
    static void setGrade(const char* key, int grade) {
        // A negative id means the key is no lesson, and it is then looked up as a work. Both grade
        // setters take a change and not a new value, so the current grade is subtracted: from 5 to
        // 50 the call passes 45.
        if (int s = GameDataHandle::studyId(key); s >= 0)
            return SchedulePlan::setStudyGrade(s, grade - SchedulePlan::getStudyGrade(s));
        int w = GameDataHandle::workId(key);
        SchedulePlan::setWorkGrade(w, grade - SchedulePlan::getWorkGrade(w));
    }
    static double money() { return MainPersonInfo::sharedMainPersonInfo()->getNumberMoney(); }
    static std::vector<int> clothesIds() { return ids(BagsGoodsLayer::m_ClothingArray); }
    static std::vector<int> propIds() { return ids(BagsGoodsLayer::m_PropArray); }
    // The bag may already hold the goods, so tests compare this count before and after a day and
    // do not expect a fixed number.
    static int count(const std::vector<int>& v, int id) { return int(std::count(v.begin(), v.end(), id)); }
};

// Each case is one row of the chain with the least state it needs. The day is played twice: the
// first time must bring exactly the row's entry, its flag and its effect, and the second time
// nothing.
TEST_F(StoryBeatsTest, AChainBeatPlaysOnceWithItsFlagMoneyFatigueAndGifts) {
    struct Case {
        const char* what;
        int year, month, day;
        std::function<void()> state;
        const char* key;
        const char* flagName;
        std::function<void()> effect;  // checks beside the lines and the flag
    };
    // Declared before the cases because their effect checks capture these by reference. The checks
    // read whatever snapshot() stored last, not the values at the time the table was built.
    double before = 0;
    std::vector<int> clothes, props;
    auto snapshot = [&] {
        before = money();
        clothes = clothesIds();
        props = propIds();
    };
    // The state functions run after SetUp and before the snapshot, so what they change, such as
    // fatigue, belongs to the starting point and is not taken for an effect of the beat.
    const std::vector<Case> cases = {
        {"a plain dated beat", 8, 1, 6, [] {}, "sendMeal", "firstSendMeal", [] {}},
        {"the support money adds 2000", 8, 11, 21, [] {}, "alimony1", "First_Alimony_1",
         [&] { EXPECT_EQ(money(), before + 2000); }},
        {"the brother's reward adds 800 while his society ranks third or lower", 11, 6, 3,
         [] { rankRedFlowerSociety(4); }, "First_MoneyAward_CJL", "First_MoneyAward_CJL",
         [&] { EXPECT_EQ(money(), before + 800); }},
        {"a summer treat takes all fatigue away", 9, 7, 18,
         [] {
             // Two flags open the row. The fatigue is raised to 150 first, since a check for 0
             // would show nothing if she were already rested.
             setFlag("firstBulliedIsHelp", 1);
             setFlag("Girl_Father_Chat_Count", 16);
             MainPersonInfo::sharedMainPersonInfo()->setFatigue(150);
         },
         "fatherBringGirlTreat", "First_Father_Bring_Girl_Treat",
         [] { EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(), 0); }},
        {"a garment goes into the bag", 13, 3, 5,
         [] {
             setFlag("First_Fishing_Six", 1);
             setFavour(Zhu_XiaoLiu, 10);
         },
         "First_Gift_Cloth_Six", "First_Gift_Cloth_Six", [&] { EXPECT_EQ(count(clothesIds(), 72), count(clothes, 72) + 1); }},
        {"a prop goes into the bag", 11, 6, 2, [] {}, "First_West_Open", "First_West_Open",
         [&] { EXPECT_EQ(count(propIds(), 493), count(props, 493) + 1); }},
        {"the household token goes into the bag", 8, 2, 7, [] {}, "sendToken", "First_SendToken",
         [&] { EXPECT_EQ(count(propIds(), 172), count(props, 172) + 1); }},
        {"a beat that sets another flag", 10, 10, 21, [] { setFlag("First_Zhou_FallowDown_Dau", 3); },
         "First_Apologize_Zhou", "First_Apologize_Zhou", [] { EXPECT_EQ(flag("First_Zhou_Meet_Der"), 2); }},
        {"a beat that raises a counter", 8, 5, 5, [] { setFlag("Kan_LongZhou_Count", 2); }, "JingXianDuanErLongZhou",
         "firstJingXianHunErLongZhou", [] { EXPECT_EQ(flag("Kan_LongZhou_Count"), 3); }},
        {"the emperor's assassination moves the Qin flag to 2", 12, 10, 1,
         [] {
             // The row both requires and changes the Qin flag: it has to stand at 1 before the day
             // for the step to 2 to be seen. The marriage group of the independent beats is chosen
             // by this same flag.
             setFlag("First_ThirdTimeMeeting_Emperor", 2);
             setFlag("First_Qin_CastFor_Der", 1);
         },
         "First_Assassination_Emperor", "First_Assassination_Emperor",
         [] { EXPECT_EQ(flag("First_Qin_CastFor_Der"), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.state();
        snapshot();
        // Only the chain runs, so the comparison with a single entry below is exact and an
        // independent beat on the same date cannot disturb it.
        Day d = chain(c.year, c.month, c.day);
        EXPECT_TRUE(d.chainAdded);
        EXPECT_TRUE(d.list.linesAdded);
        EXPECT_EQ(talks(d.list), entry({c.key}));
        EXPECT_EQ(flag(c.flagName), 1);
        c.effect();
        // The flag guards it: the same day again adds nothing of the chain, and changes nothing.
        snapshot();
        // The second run also shows that no later row of the chain takes the day once the first
        // one is used up.
        Day again = chain(c.year, c.month, c.day);
        EXPECT_FALSE(again.chainAdded);
        EXPECT_EQ(money(), before);
        EXPECT_EQ(clothesIds(), clothes);
        EXPECT_EQ(propIds(), props);
    }
}

// Table order decides between rows that hold on the same day. A row that is passed over keeps its
// flag at 0.
TEST_F(StoryBeatsTest, TheChainPlaysTheFirstBeatThatHoldsAndNoOther) {
    // Both sixteenth-birthday rows of Dun Er hold on the day; the first is taken.
    setFavour(Jing_Xian, 16);
    // Together with Jing Xian's 16 this satisfies both rows. Below, her favour of 15 is enough to
    // rule out the first row while Dun Er's stays the same, so the choice turns on that one point.
    setFavour(Dun_Er, 16);
    Day d = chain(10, 1, 7);
    EXPECT_EQ(talks(d.list), entry({"DunEr16Age2"}));
    EXPECT_EQ(flag("First_DunEr_16Age_1"), 0);
    // With lower favour the other one plays.
    SetUp();
    setFavour(Jing_Xian, 15);
    setFavour(Dun_Er, 16);
    EXPECT_EQ(talks(chain(10, 1, 7).list), entry({"DunEr16Age1"}));
    // Year 13, month 6, day 17 with favour 17: the goods beat comes first, so the lace dress
    // is never given.
    SetUp();
    // This flag and the favour of 17 make both the goods row and the dress row hold on 13/6/17.
    // The bag and the dress row's flag are checked as well as the lines, because a gift could
    // arrive without a text.
    setFlag("First_Meet_YLC_inCity", 1);
    setFavour(Yu_LianCheng, 17);
    auto clothes = clothesIds();
    EXPECT_EQ(talks(chain(13, 6, 17).list), entry({"First_DeliverGoods_YLC"}));
    EXPECT_EQ(clothesIds(), clothes);
    EXPECT_EQ(flag("First_DeliverCloth_YLC"), 0);
}

// A row whose date and other terms hold but whose rank does not fit stops the search; it is not
// skipped like an ordinary row that fails. The riding grade of 50 makes the difference visible: if
// the search went on, a riding beat would fill the day.
TEST_F(StoryBeatsTest, ARankGatedRowThatFailsEndsTheChainForTheDayWithNothing) {
    // The riding lessons would play on any day on which no earlier row is taken.
    setGrade("mashu", 50);
    struct Case {
        int place;        // of the Red Flower Society
        bool talkPlays;   // 11/9/12, favour of Zhu Xiaoliu 6: ranks first or second
        bool rewardPlays; // 11/6/3: ranks third to sixth
    };
    // Places 2 and 3 lie on either side of the limit, and 1 and 6 are the ends of the range. At
    // each place exactly one of the two beats may play.
    for (const Case c : {Case{1, true, false}, Case{2, true, false}, Case{3, false, true}, Case{6, false, true}}) {
        SCOPED_TRACE(testing::Message() << "the society ranks " << c.place);
        SetUp();
        // Needed again in each case, since SetUp has just started a new game.
        setGrade("mashu", 50);
        rankRedFlowerSociety(c.place);
        setFavour(Zhu_XiaoLiu, 6);
        double before = money();
        // Both steps run here, so the empty list expected when the reward is refused also shows
        // that no independent beat falls on this date.
        Day reward = play(11, 6, 3);
        EXPECT_EQ(reward.chainAdded, c.rewardPlays);
        EXPECT_EQ(talks(reward.list), c.rewardPlays ? entry({"First_MoneyAward_CJL"}) : std::vector<std::string>{});
        // Checked before the second day is played, so that the difference can only come from
        // 11/6/3.
        EXPECT_EQ(money(), before + (c.rewardPlays ? 800 : 0));
        EXPECT_EQ(flag("First_MoneyAward_CJL"), c.rewardPlays ? 1 : 0);
        Day talk = play(11, 9, 12);
        EXPECT_EQ(talk.chainAdded, c.talkPlays);
        EXPECT_EQ(talks(talk.list), c.talkPlays ? entry({"First_TalkAlance_CJL"}) : std::vector<std::string>{});
        EXPECT_EQ(flag("First_TalkAlance_CJL"), c.talkPlays ? 1 : 0);
        // linesAdded covers both steps of the day. Its being equal to the chain's result means the
        // independent beats add nothing on 11/9/12.
        EXPECT_EQ(talk.list.linesAdded, c.talkPlays);
        // Neither day let the first riding beat through.
        EXPECT_EQ(flag("First_MaShu_0"), 0);
    }
}

// One row with two endings: either way its flag leaves 0, but with a different status, and a later
// row reads that status.
TEST_F(StoryBeatsTest, RowFifteenHasTwoOutcomes) {
    struct Case {
        int favour, gifts;
        const char* key;
        int status;
    };
    // Favour 6 and 2 gifts are just enough for the first outcome. Favour 5 with 2 gifts and favour
    // 6 with 1 gift each miss one of the two bounds by one, so both terms are shown to be needed.
    for (const Case c : {Case{6, 2, "First_Zhou_Leave_1", 2}, Case{5, 2, "First_Zhou_Leave_2", 1},
                         Case{6, 1, "First_Zhou_Leave_2", 1}, Case{20, 9, "First_Zhou_Leave_1", 2}}) {
        SCOPED_TRACE(testing::Message() << "favour " << c.favour << ", gifts " << c.gifts);
        SetUp();
        setFavour(Hong_Zhou, c.favour, c.gifts);
        EXPECT_EQ(talks(play(11, 7, 22).list), entry({c.key}));
        EXPECT_EQ(flag("First_Zhou_Leave"), c.status);
        // Only the first outcome opens the letters.
        Day letter = play(11, 10, 12);
        // Played in the same game as 11/7/22, with no SetUp between, because the letter depends on
        // the status that day left.
        EXPECT_EQ(letter.chainAdded, c.status == 2);
    }
}

// The six dates are played in one game without a reset, so each payment must have a flag of its
// own; with a shared flag the second date would bring nothing.
TEST_F(StoryBeatsTest, TheSupportMoneyComesOnItsSixDatesAndAddsTwelveThousand) {
    struct Case {
        int year, month, day;
        const char* key;
    };
    // The month is not the same each year: 10 has it in month 12 and 11 in month 9, the other four
    // in month 11.
    const Case dates[] = {{8, 11, 21, "alimony1"}, {9, 11, 21, "alimony2"}, {10, 12, 21, "alimony3"},
                          {11, 9, 21, "alimony4"}, {12, 11, 21, "alimony5"}, {13, 11, 21, "alimony6"}};
    double start = money();
    for (const auto& c : dates) {
        SCOPED_TRACE(c.key);
        // Taken before the day without a payment, so the 2000 checked below covers both days and a
        // payment a day early would not go unnoticed.
        double before = money();
        // The day before brings nothing.
        EXPECT_FALSE(play(c.year, c.month, c.day - 1).chainAdded);
        Day d = play(c.year, c.month, c.day);
        EXPECT_EQ(talks(d.list), entry({c.key}));
        EXPECT_EQ(money(), before + 2000);
    }
    // Six payments of 2000 make 12000. The sum over the whole run also shows that none of the
    // twelve days played took or gave other money.
    EXPECT_EQ(money(), start + 12000);
}

// Rows without a fixed date hold on whatever day their conditions do, so what spreads them out is
// the limit of one chain beat a day together with their flags.
TEST_F(StoryBeatsTest, TheUndatedRidingBeatsComeInOrderOnSixDifferentDays) {
    setGrade("mashu", 50);
    const char* keys[] = {"maShuKe0", "maShuKe1", "maShuKe2", "maShuKe3", "maShuKe4", "maShuKe5"};
    std::vector<std::string> played;
    // Thirty days for six beats: the days left over show that none plays a second time.
    for (int day = 1; day <= 30; ++day) {
        Day d = chain(9, 3, day);
        if (!d.chainAdded) continue;
        // One beat a day: the day's lines are exactly one riding entry.
        auto t = talks(d.list);
        // The whole day is compared with one entry at a time. Two beats on one day, or a foreign
        // beat, would match no key and stop the test with the day's number.
        auto it = std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return t == entry({k}); });
        ASSERT_NE(it, std::end(keys)) << "day " << day;
        played.push_back(*it);
        // Every line of a riding beat is over the street picture of the season.
        for (const auto& line : *d.list.lines) EXPECT_EQ(line->getBackground(), "images/gameScene/ChangJing_1_1.png");
    }
    EXPECT_EQ(played, (std::vector<std::string>{"maShuKe0", "maShuKe1", "maShuKe2", "maShuKe3", "maShuKe4", "maShuKe5"}));
    // Below the bounds, nothing: a grade of exactly 5 is not above 5.
    SetUp();
    // Set in a new game, so that no riding flag from the run above can be the reason why the day
    // stays empty.
    setGrade("mashu", 5);
    EXPECT_FALSE(chain(9, 3, 1).chainAdded);
}

// Covers pairs in which the second row is tried only if the first did not play. Each case sets the
// state that tips the choice one way and names the entries expected, where an empty list means a
// day without beats.
TEST_F(StoryBeatsTest, AnElseRowPlaysOnlyWhenTheRowAboveDidNot) {
    struct Case {
        const char* what;
        int year, month, day;
        std::function<void()> state;
        std::vector<const char*> keys;  // the independent beats of the day, in order
    };
    const std::vector<Case> cases = {
        {"both steward dishes hold: the first plays", 9, 3, 1,
         [] {
             // Meets the terms of both dishes at once, so only the order of the two rows can
             // decide. The next case keeps these values and marks the first dish as played, which
             // frees the second.
             setAttribute("affine", 250);
             setGrade("pengren", 25);
         },
         {"stewardFood1"}},
        {"the second dish once the first has played", 9, 3, 1,
         [] {
             setAttribute("affine", 250);
             setGrade("pengren", 25);
             setFlag("First_Steward_Food_1", 1);
         },
         {"stewardFood3"}},
        {"the dumplings without Meng Sanjian", 10, 12, 20, [] { setFavour(Meng_Sanjian, 10); }, {"stewardDumpling1"}},
        {"the harbour fight after following the lion head", 10, 3, 12,
         [] {
             // A favour of 1 is enough; the case below without favour brings no fight. Which of
             // the two fights plays depends on which of the lion head flags is set.
             setFavour(Chen_Jialuo, 1);
             setFlag("First_CJL_FollowLionHead_2", 1);
         },
         {"HHHAndJJBFight2"}},
        {"the harbour fight heard of", 10, 3, 12,
         [] {
             setFavour(Chen_Jialuo, 1);
             setFlag("First_CJL_FollowLionHead_1", 1);
         },
         {"HHHAndJJBFight1"}},
        {"no fight with no favour for the brother", 10, 3, 12, [] {}, {}},
        {"Qiu Xingyu finds the professor", 13, 2, 11,
         [] {
             // The favour is the same in this case and the next. The flag set below it alone turns
             // the beat from seeking into finding.
             setFavour(Qiu_Xingyu, 26);
             setFlag("First_QXY_Perk", 1);
         },
         {"QXYTZXFind"}},
        {"the professor seeks Qiu Xingyu", 13, 2, 11, [] { setFavour(Qiu_Xingyu, 26); }, {"QXYTZXSeek"}},
        {"neither when Qiu Xingyu was helped", 13, 2, 11, [] { setFlag("First_QXY_BeDriven_Is_Help", 1); }, {}},
        {"the lion head followed by a strong girl", 10, 1, 12,
         [] {
             // The bound is above 300: 301 follows the lion head and 300, with the same grade of
             // 6, only glimpses it.
             setAttribute("muscle", 301);
             setGrade("wushu", 6);
         },
         {"CJLFollowLionHead2"}},
        {"the lion head only glimpsed", 10, 1, 12,
         [] {
             setAttribute("muscle", 300);
             setGrade("wushu", 6);
         },
         {"CJLFollowLionHead1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.state();
        DayLineList list;
        // The step is called directly, without the chain and without moving the calendar, so no
        // flag set by a chain beat can alter the pair being tested.
        bool added = IndependentDailyBeats::addDayLines(c.year, c.month, c.day, list);
        std::vector<std::string> expected;
        for (const char* k : c.keys)
            for (auto& t : entry({k})) expected.push_back(t);
        EXPECT_EQ(talks(list), expected);
        EXPECT_EQ(added, !c.keys.empty());
    }
    // The visit after the fight needs one of the fights; the day after Find, the professor
    // goes back.
    SetUp();
    setFavour(Chen_Jialuo, 1);
    // The fight day is played for its flags alone. The visit on 10/3/17 has to find them, so there
    // is no SetUp between the two days.
    play(10, 3, 12);
    EXPECT_TRUE(play(10, 3, 17).independentAdded);
    SetUp();
    // This game never played 10/3/12, so there is no fight for the visit to follow.
    EXPECT_FALSE(play(10, 3, 17).independentAdded);
    SetUp();
    setFavour(Qiu_Xingyu, 26);
    setFlag("First_QXY_Perk", 1);
    // Leaves the mark of Find in the game. The next day reads it, which is why the 12th is played
    // without a new SetUp.
    play(13, 2, 11);
    EXPECT_EQ(talks(play(13, 2, 12).list), entry({"QXYTZXGoBack"}));
}

// The beat is a fixed opening followed by one ending drawn from a table of alternatives. Both
// parts are checked by their texts, over enough seeds to see each ending.
TEST_F(StoryBeatsTest, TheDumplingsWithMengSanjianEndWithOneDrawnAlternative) {
    const Json* table = DialogTables::entry(Daily_Data_File, "stewardDumplingRandom");
    // With fewer than two alternatives there would be no draw to test, so the test stops here.
    ASSERT_TRUE(table && Spot(*table).size() >= 2);
    const Spot alternatives(*table);
    std::set<size_t> drawn;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetUp();
        // Seeded after SetUp, because starting a new game draws numbers too (her kindliness is
        // one) and would otherwise shift the draw under test.
        engine::Random::seed(seed);
        // One more than the 10 with which the other dumpling beat plays on this same date, so the
        // limit lies between the two.
        setFavour(Meng_Sanjian, 11);
        auto t = talks(play(10, 12, 20).list);
        auto head = entry({"stewardDumpling2"});
        // Makes sure the iterators below stay within the list and that something is left over for
        // the drawn ending.
        ASSERT_GT(t.size(), head.size());
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + long(head.size())), head);
        std::vector<std::string> tail(t.begin() + long(head.size()), t.end());
        size_t matches = 0;
        // An alternative is itself a list of rows, one level deeper than the entries entry()
        // reads, so its texts are collected here.
        for (size_t k = 0; k < alternatives.size(); ++k) {
            std::vector<std::string> alt;
            for (const Spot& row : alternatives[k].elements()) alt.push_back(row["talk"].textOr(""));
            if (alt == tail) {
                ++matches;
                drawn.insert(k);
            }
        }
        // Exactly one match means the ending is a whole alternative, neither mixed nor cut short.
        EXPECT_EQ(matches, 1u) << "seed " << seed;
        // The drawn version must not mark the other dumpling row as played.
        EXPECT_EQ(flag("First_Steward_Dumpling_1"), 0);
    }
    // Forty seeds have to reach every alternative, which would fail if one were left out of the
    // draw.
    EXPECT_EQ(drawn.size(), alternatives.size());
}

// The ending is drawn anew in each of 600 plays of the same day, and the candy is tied to the
// third ending's text.
TEST_F(StoryBeatsTest, TheStewardsFirstMeetingHasThreeEndingsAndOnlyTheThirdGivesACandy) {
    std::map<std::string, int> endings;
    const int games = 600;
    for (int game = 0; game < games; ++game) {
        // Clearing this one flag is enough to let the beat play again and is cheaper than a new
        // game. The bag is not emptied, so the candies pile up and are compared with the count
        // just before the play.
        setFlag("First_Meet_Tang_Steward", 0);
        auto props = propIds();
        auto t = talks(play(8, 2, 2).list);
        auto head = entry({"First_Meet_Tang_Steward0"});
        ASSERT_GT(t.size(), head.size());
        std::vector<std::string> tail(t.begin() + long(head.size()), t.end());
        std::string which;
        for (const char* key : {"First_Meet_Tang_Steward1", "First_Meet_Tang_Steward2", "First_Meet_Tang_Steward3"})
            if (tail == entry({key})) which = key;
        // The rest of the day must be one of the three endings as a whole; a line from any other
        // beat on this date would leave this empty.
        ASSERT_FALSE(which.empty());
        ++endings[which];
        EXPECT_EQ(count(propIds(), 178), count(props, 178) + (which == "First_Meet_Tang_Steward3" ? 1 : 0));
        EXPECT_EQ(flag("First_Meet_Tang_Steward"), 1);
    }
    ASSERT_EQ(endings.size(), 3u);
    // 600 games give 200 for each ending, and 60 either way is allowed, so 140 to 260 passes. With
    // equal chances the standard deviation is about 11.5, which leaves this margin more than five
    // times as wide.
    for (const auto& [key, n] : endings) EXPECT_NEAR(n, games / 3, games / 10) << key;
}

// The flag's status 0, 1 or 2 selects one set of beats from the same stretch of dates. The texts
// of all the dates are joined and compared as a whole, so a beat from another set shows up as well
// as a missing one.
TEST_F(StoryBeatsTest, TheMarriageGroupFollowsTheQinFlag) {
    // The group's dates, in calendar order.
    struct Date {
        int year, month, day;
    };
    const Date dates[] = {{12, 7, 12}, {12, 7, 22}, {12, 9, 12}, {12, 10, 23}, {13, 1, 22}, {13, 2, 22}, {13, 3, 23}};
    struct Case {
        int status;
        bool wearsDunErsDress;
        std::vector<const char*> keys;
    };
    // The two cases with status 1 differ only in the dress, which adds the one mistaken beat and
    // leaves the rest of the set as it was.
    const Case cases[] = {
        {0, false, {"First_Der_Marry", "First_Der_Marry_1FuJing", "First_Jing_Marry", "First_Jing_Marry_2FuJing"}},
        {1, true, {"First_Der_Leave", "First_Mistaken_Li", "new_First_Jing_Marry", "new_First_Jing_Marry_2FuJing"}},
        {1, false, {"First_Der_Leave", "new_First_Jing_Marry", "new_First_Jing_Marry_2FuJing"}},
        {2, true, {"First_Jing_Leave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << (c.wearsDunErsDress ? ", in Dun Er's dress" : ""));
        SetUp();
        setFlag("First_Qin_CastFor_Der", c.status);
        // Putting the dress on also counts as a condition here: the row asks what she wears, not
        // what is in her bag.
        if (c.wearsDunErsDress) BagsGoodsLayer::changeBagClothes(Clothing::getClothesByID(167));
        std::vector<std::string> played, expected;
        for (const auto& d : dates) {
            DayLineList list;
            // Without the chain, nothing can move the Qin flag during the run, so the status set
            // above holds for all seven dates.
            IndependentDailyBeats::addDayLines(d.year, d.month, d.day, list);
            for (auto& t : talks(list)) played.push_back(t);
        }
        for (const char* k : c.keys)
            for (auto& t : entry({k})) expected.push_back(t);
        EXPECT_EQ(played, expected);
    }
    // The chain's assassination on 12/10/1 turns 1 into 2: of the group, only Jing Xian's
    // leaving is left.
    SetUp();
    setFlag("First_Qin_CastFor_Der", 1);
    setFlag("First_ThirdTimeMeeting_Emperor", 2);
    // Played with both steps because it is the chain that changes the flag. The dates that follow
    // must then see 2 and no longer the 1 the game began with.
    play(12, 10, 1);
    EXPECT_EQ(flag("First_Qin_CastFor_Der"), 2);
    std::vector<std::string> played;
    for (const auto& d : {Date{12, 10, 23}, Date{13, 1, 22}, Date{13, 2, 22}, Date{13, 3, 23}})
        for (auto& t : talks(play(d.year, d.month, d.day).list)) played.push_back(t);
    EXPECT_EQ(played, entry({"First_Jing_Leave"}));
}

// A row may have no lines and still do its work. Such a row must not report that it added
// something, or the day would count as having a dialogue when its list is empty.
TEST_F(StoryBeatsTest, TheFirstDayOfTheFirstMonthSetsTheLadyFlagWithoutALine) {
    EXPECT_EQ(flag("First_MSJ_Lady_Together"), 0);
    Day d = play(8, 1, 1);
    EXPECT_FALSE(d.independentAdded);
    EXPECT_FALSE(d.list.linesAdded);
    EXPECT_TRUE(d.list.lines->empty());
    EXPECT_EQ(flag("First_MSJ_Lady_Together"), 1);
    // A save made then records it, in the flag's slot.
    Event::saveEventData();
    // Flag ids start at 1 and the saved array at 0, so flag 268 lies at index 267.
    EXPECT_EQ(jhtest::currentSlot()["gameEvent"][268 - 1].asInt(), 1);
}

TEST_F(StoryBeatsTest, TheChainsLinesComeBeforeTheIndependentLinesInTheDaysList) {
    // Opens the independent beat of 12/1/3, so that the chain and the independent beats both have
    // lines on that day.
    setFavour(Hong_Zhan, 4);
    // What the status remarks put first stays first.
    DayLineList list;
    // Stands for a line that an earlier step of the day put in the list; both steps must append
    // behind it.
    list.add(makeDialogList({Dialog::createGirdDialog_A(0, "身体不太舒服……")}));
    Day d = play(12, 1, 3, std::move(list));
    EXPECT_TRUE(d.chainAdded);
    EXPECT_TRUE(d.independentAdded);
    auto expected = entry({"girl16Age", "First_Zhan_ComeBack"});
    expected.insert(expected.begin(), "身体不太舒服……");
    EXPECT_EQ(talks(d.list), expected);
    // An effect of this day apart from its lines: opening this place is recorded in a flag of its
    // own.
    EXPECT_EQ(flag("First_Open_NanSanSuo"), 1);
    // Two undated independent beats that hold on one day both play, in table order, after the
    // chain's beat of the day.
    SetUp();
    setAttribute("affine", 100);
    setFavour(Meng_Sanjian, 19);
    setFlag("First_MSJ_OnTheRoof", 1);
    setGrade("pengren", 29);
    // The first entry is the chain's beat for 8/1/6 and the other three are independent ones. The
    // chain stops after one beat, while the independent table goes on to every row that holds.
    EXPECT_EQ(talks(play(8, 1, 6).list), entry({"sendMeal", "stewardFood1", "MSJTeachDance", "MSJScones"}));
}

TEST_F(StoryBeatsTest, RowsThatNeverPlay) {
    // The steward's lazy day is dated the 31st of a month of 30 days.
    setAttribute("affine", 800);
    setGrade("pengren", 41);
    // Attribute and grade are high enough throughout, so only the date keeps the row from playing.
    for (int day = 1; day <= 30; ++day) play(13, 3, day);
    EXPECT_EQ(flag("First_Steward_LazyToGo"), 0);
    // Dun Er's dress is worn on no other day: the mistaken prince needs both.
    SetUp();
    // Only half of what the row needs: the flag is right but the dress is not worn, so the beat
    // must stay out and its flag at 0.
    setFlag("First_Qin_CastFor_Der", 1);
    play(12, 9, 12);
    EXPECT_EQ(flag("First_Mistaken_Li"), 0);
    // Meng Sanjian's dress comes on the first 12th with favour above 23 and three gifts.
    SetUp();
    // Two gifts are one short. The refusals on this day and on the 11th leave the row unused, so
    // the same game can still play it on the 12th.
    setFavour(Meng_Sanjian, 24, 2);
    EXPECT_FALSE(play(9, 2, 12).independentAdded);
    setFavour(Meng_Sanjian, 24, 3);
    EXPECT_FALSE(play(9, 2, 11).independentAdded);
    auto clothes = clothesIds();
    EXPECT_EQ(talks(play(9, 2, 12).list), entry({"MSJSendClothes"}));
    EXPECT_EQ(count(clothesIds(), 62), count(clothes, 62) + 1);
}

// The list is built from the year and the flags each time it is asked for, so it is fetched again
// after the day is played. The sixth place, index 5, shows which version is in force.
TEST_F(StoryBeatsTest, ThePalaceListChangesBackAfterTheAssassination) {
    MainPersonInfo::sharedMainPersonInfo()->setYear(12);
    EXPECT_EQ(ImperialHouseNPC::getImperialHouseNPCArray()[5].getName(), "吕姑姑");
    setFlag("First_ThirdTimeMeeting_Emperor", 2);
    setFlag("First_Qin_CastFor_Der", 1);
    play(12, 10, 1);
    auto list = ImperialHouseNPC::getImperialHouseNPCArray();
    // The size is asserted before the list is indexed, so a shorter list ends the test and is not
    // read past its end.
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[5].getName(), "李姑姑");
}

// The unknown id stands first among the effects on purpose: the effect after it must still be
// applied, and the lines and flag must not depend on whether the goods were found.
TEST_F(StoryBeatsTest, AGoodsIdItsTableLacksGivesNothingAndTheBeatStillPlays) {
    const Doc rows = Doc::parse(R"([
      {"row": 1, "date": [9, 3, 1], "flag": "First_Event_1", "lines": "sendMeal", "effects": [{"clothes": 9999}, {"groceries": 172}]}
    ])");
    StoryBeatTable table = StoryBeatTable::parse(rows.raw(), "fixture");
    // The parser does not check ids against the goods tables, so the row is accepted and the
    // missing id is met only when the beat plays.
    ASSERT_TRUE(table.problems.empty());
    auto clothes = clothesIds();
    auto props = propIds();
    DayLineList list;
    // The table is played directly, without the shipped rows, so the day's list and the bag can
    // show only what this one row did.
    EXPECT_TRUE(table.playFirstThatHolds(9, 3, 1, list));
    EXPECT_EQ(talks(list), entry({"sendMeal"}));
    EXPECT_EQ(flag("First_Event_1"), 1);
    EXPECT_EQ(clothesIds(), clothes);
    EXPECT_EQ(count(propIds(), 172), count(props, 172) + 1);
}

// A fault in a row is reported as text and the row is dropped; parsing does not stop or throw. The
// messages name the table and the row, so they lead straight to the place in the data.
TEST_F(StoryBeatsTest, ARowOfTheWrongFormIsNamedAndLeftOut) {
    struct Case {
        const char* row;
        const char* problem;
    };
    // The number in a message is the row's position in the table, not its own row field: the row
    // that calls itself 2 is reported as row 1.
    const Case cases[] = {
        {R"({"row": 1, "date": [8, 1], "flag": "x", "lines": "k"})", "t row 1: date is not [year, month, day]"},
        {R"({"row": 1, "date": [8, "~1", 1], "flag": "x", "lines": "k"})",
         "t row 1: date has a part that is neither a number, \"*\" nor a comparison"},
        {R"({"row": 2, "date": [8, 1, 1], "flag": "x", "lines": "k"})", "t row 1: row is not its place in the table, 1"},
        {R"({"row": 1, "date": [8, 1, 1], "lines": "k"})", "t row 1: flag is not a story flag's name"},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x"})", "t row 1: the row has no lines (an entry key, or null for none)"},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x", "lines": "k", "when": [{"key": "wit", "op": "~", "value": 1}]})",
         "t row 1: when[0] op is not one of = != > >= < <="},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x", "lines": "k", "when": [{"key": "wit", "favour": "DunEr", "op": "=", "value": 1}]})",
         "t row 1: when[0] must name exactly one of flag, key, favour, gifts, monsterTalks, factionRank, wornClothes, anyOf"},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x", "lines": "k", "effects": [{"gold": 5}]})",
         "t row 1: the row.effects[0] is none of setFlag, raise, money, fatigue or a goods kind"},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x", "lines": "k", "sound": 3})",
         "t row 1: the row has an unknown field \"sound\""},
        {R"({"row": 1, "date": [8, 1, 1], "flag": "x", "outcomes": [{"when": [{"key": "wit", "op": ">", "value": 1}], "lines": "k"}]})",
         "t row 1: outcomes must end with one that always holds"},
    };
    // Each faulty row gets a table of its own, so it stands in first place and the first problem
    // belongs to it.
    for (const auto& c : cases) {
        Doc rows;
        rows.root().pushJson(c.row);
        StoryBeatTable table = StoryBeatTable::parse(rows.raw(), "t");
        EXPECT_TRUE(table.beats.empty()) << c.row;
        ASSERT_FALSE(table.problems.empty()) << c.row;
        EXPECT_EQ(table.problems[0], c.problem);
    }
}

// A form lists the terms, effects and extra words a table may use, and the parser refuses the
// rest. The same row can therefore be right in one table and wrong in another, as the scene row is
// with and without the scenes form.
TEST_F(StoryBeatsTest, ATableTakesOnlyTheWordsOfItsForm) {
    // A form like the launch chain's: no lines, three kinds of term, a scene.
    BeatForm scenes;
    scenes.name = "s";
    // With no lines in the form, a lines field is refused as unknown and a row without one is
    // complete.
    scenes.lines = BeatForm::Lines::None;
    // The list serves for the message too: a term outside it is answered with exactly these names
    // in this order.
    scenes.terms = {BeatTerm::Subject::Flag, BeatTerm::Subject::Key, BeatTerm::Subject::Favour};
    scenes.words = {"scene"};
    // A form tested once a month, whose rows need neither a date nor a flag.
    BeatForm monthly = BeatForm::storyBeats("m");
    // A table that is not tested by day may give a year and a month, but its day has to be "*"; a
    // number there is refused because it would never be compared.
    monthly.daily = false;
    monthly.needsDateAndFlag = false;
    monthly.terms.push_back(BeatTerm::Subject::Girl);
    monthly.terms.push_back(BeatTerm::Subject::Date);
    // The added kinds follow the ones of the story beats, and the message about an unknown effect
    // lists them in this order.
    monthly.effects.push_back(BeatEffect::Kind::OpenWork);
    monthly.effects.push_back(BeatEffect::Kind::OpenOther);
    monthly.effects.push_back(BeatEffect::Kind::Healing);
    monthly.effects.push_back(BeatEffect::Kind::SaveRecords);
    monthly.words.push_back("line");
    monthly.words.push_back("nameFirst");
    // A form like the encounter rules': the place and kind of the encounter, a pack, a draw.
    BeatForm encounter = monthly;
    // A copy of the monthly form, so rows here need neither date nor flag either. The lists below
    // are assigned, not extended, which drops the monthly terms, effects and words.
    encounter.name = "e";
    encounter.terms = {BeatTerm::Subject::Flag, BeatTerm::Subject::Kills, BeatTerm::Subject::Place,
                       BeatTerm::Subject::Encounter, BeatTerm::Subject::Pack, BeatTerm::Subject::Draw};
    encounter.effects = {BeatEffect::Kind::Change, BeatEffect::Kind::Favour};
    encounter.words = {"overPlace", "scene"};
    // A form like the portraits': the line's speaker and expression, the line dressed.
    BeatForm portraits = monthly;
    portraits.name = "p";
    portraits.lines = BeatForm::Lines::None;
    portraits.terms = {BeatTerm::Subject::Speaker, BeatTerm::Subject::Expression, BeatTerm::Subject::AnyOf};
    portraits.effects = {BeatEffect::Kind::Portrait, BeatEffect::Kind::Name, BeatEffect::Kind::NameFromText,
                         BeatEffect::Kind::Expression};
    // No extra words at all: the ones copied from the monthly form are taken away.
    portraits.words = {};
    struct Case {
        const BeatForm* form;  // nullptr: the month run's beats
        const char* row;
        const char* problem;   // "" when the row is of its form
    };
    // For most rules there is a row that passes and one that breaks just that rule. The letter at
    // the start of a message is the name of the form used, and t is the name given for the month
    // run's beats.
    const Case cases[] = {
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "scene": "GirlBulliedLayer"})", ""},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "scene": "A", "order": 0})", ""},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "lines": "k"})", "s row 1: the row has an unknown field \"lines\""},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "scene": "A", "when": [{"gifts": "DunEr", "op": "=", "value": 1}]})",
         "s row 1: when[0] must name exactly one of flag, key, favour"},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "scene": "A", "effects": [{"money": 5}]})",
         "s row 1: the row has an unknown field \"effects\""},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "order": 2})", "s row 1: the row order is given for no scene"},
        {&scenes, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "scene": "", "order": 2})", "s row 1: the row scene is not a class name"},
        {nullptr, R"({"row": 1, "date": [9, 1, 11], "flag": "x", "lines": "k", "scene": "A"})",
         "t row 1: the row has an unknown field \"scene\""},
        {&monthly, R"({"row": 1, "lines": "k"})", ""},
        {&monthly, R"({"row": 1, "date": [9, 1, "*"], "lines": "k"})", ""},
        {&monthly, R"({"row": 1, "date": [9, 1, 2], "lines": "k"})", "m row 1: date names a day, but its table is not tested on days"},
        {&monthly, R"({"row": 1, "when": [{"date": [9, ">3", "*"]}, {"girl": "age", "op": "<", "value": 14}], "lines": "k"})", ""},
        {&monthly, R"({"row": 1, "when": [{"date": [9, 3, "*"], "op": "=", "value": 1}], "lines": "k"})", "m row 1: when[0] date takes no op or value"},
        {&monthly, R"({"row": 1, "when": [{"girl": "mood", "op": "=", "value": 1}], "lines": "k"})", "m row 1: when[0] girl is not one of ill, healing, leftHome, age"},
        {&monthly, R"({"row": 1, "when": [{"wornClothes": "season", "op": "=", "value": "winter"}], "lines": "k"})", ""},
        {&monthly, R"({"row": 1, "when": [{"wornClothes": "season", "op": ">", "value": "winter"}], "lines": "k"})", "m row 1: when[0] op is not = or != for a text"},
        {&monthly, R"({"row": 1, "lines": "k", "effects": [{"openWork": ["kezhan", "sishu"]}, {"openOther": [1]}, {"healing": false}, {"saveRecords": true}]})", ""},
        {&monthly, R"({"row": 1, "lines": "k", "effects": [{"openWork": ["kezhan", "shuhua"]}]})", "m row 1: the row.effects[0] openWork names no work: \"shuhua\""},
        {&monthly, R"({"row": 1, "lines": "k", "effects": [{"saveRecords": false}]})", "m row 1: the row.effects[0] saveRecords is not true"},
        {&monthly, R"({"row": 1, "when": [{"key": "weight", "op": "<", "value": 69, "perYear": 3}], "lines": "k", "line": 2, "nameFirst": "girl"})", ""},
        {&monthly, R"({"row": 1, "when": [{"key": "weight", "op": "<", "value": 69, "perYear": "3"}], "lines": "k"})", "m row 1: when[0] perYear is not a whole number"},
        {&monthly, R"({"row": 1, "lines": "k", "line": 0})", "m row 1: the row line is not a line's place, from 1"},
        {&monthly, R"({"row": 1, "lines": "k", "nameFirst": "mother"})", "m row 1: the row nameFirst is not \"father\" or \"girl\""},
        {&monthly, R"({"row": 1, "lines": "k", "effects": [{"raise": "x"}, {"homeScene": true}]})", "m row 1: the row.effects[1] is none of setFlag, raise, money, fatigue, openWork, openOther, healing, saveRecords or a goods kind"},
        {&encounter, R"({"row": 1, "when": [{"place": 3}, {"encounter": "monster"}, {"pack": 13}, {"kills": "monster1", "op": ">=", "value": 1}, {"draw": 10, "op": "<", "value": 2}], "lines": "k", "overPlace": true, "effects": [{"change": "wit", "by": 20, "drawUpTo": 9}, {"favour": "DunEr", "by": 1}]})", ""},
        {&encounter, R"({"row": 1, "when": [{"place": 3, "op": "=", "value": 3}], "lines": "k"})", "e row 1: when[0] place takes no op or value"},
        {&encounter, R"({"row": 1, "when": [{"encounter": "fishing"}], "lines": "k"})", "e row 1: when[0] encounter is not one of treasure, hotSpring, monster"},
        {&encounter, R"({"row": 1, "when": [{"draw": 0, "op": "<", "value": 2}], "lines": "k"})", "e row 1: when[0] draw is not how many numbers it draws from"},
        {&encounter, R"({"row": 1, "lines": "k", "effects": [{"favour": "DunEr", "by": 1, "drawUpTo": 3}]})", "e row 1: the row.effects[0] drawUpTo is not a whole number from 0 for a change"},
        {&encounter, R"({"row": 1, "lines": "k", "effects": [{"change": "wit"}]})", "e row 1: the row.effects[0] by is not a whole number"},
        {&portraits, R"({"row": 1, "when": [{"speaker": 54}, {"expression": 30}], "effects": [{"portrait": 88}, {"nameFromText": "traditionalOperaBoyName", "position": 1, "otherwise": "李逍遥"}, {"expression": 0}]})", ""},
        {&portraits, R"({"row": 1, "when": [{"speaker": 54}], "effects": [{"name": 3}]})", "p row 1: the row.effects[0] name is not a text"},
        {&portraits, R"({"row": 1, "when": [{"speaker": 54}], "effects": [{"nameFromText": "t", "position": 1}]})", "p row 1: the row.effects[0] otherwise is not the name where the text table has none"},
        {&portraits, R"({"row": 1, "when": [{"speaker": "54"}], "effects": [{"portrait": 1}]})", "p row 1: when[0] speaker is not an id"},
        {&portraits, R"({"row": 1, "when": [{"speaker": 54}], "lines": "k", "effects": [{"portrait": 1}]})", "p row 1: the row has an unknown field \"lines\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Doc rows;
        rows.root().pushJson(c.row);
        // The two overloads differ in what the second argument gives: a whole form, or only a
        // table name for the form of the month run's beats.
        StoryBeatTable table = c.form ? StoryBeatTable::parse(rows.raw(), *c.form) : StoryBeatTable::parse(rows.raw(), "t");
        if (std::string(c.problem).empty()) {
            // front() is reached only when the expectation fails, and then the list is not empty.
            EXPECT_TRUE(table.problems.empty()) << table.problems.front();
            EXPECT_EQ(table.beats.size(), 1u);
        } else {
            ASSERT_FALSE(table.problems.empty());
            // Only the beginning is compared, so a message may go on after the text given in the
            // case.
            EXPECT_EQ(table.problems[0].substr(0, std::string(c.problem).size()), c.problem);
            EXPECT_TRUE(table.beats.empty());
        }
    }
}

// Runs every day of the game twice with both shipped tables and gathers which beats played. One
// play cannot reach them all, because some rows exclude each other by rank, favour or the Qin
// flag.
TEST_F(StoryBeatsTest, TwoPlaysOfSixYearsPlayEveryBeatThatCanPlayWithNoMissingLine) {
    // Two plays that grow into opposite conditions; the scenes, streets and towns of other
    // screens set on the way what they would set. Between them every beat that can play does.
    struct Play {
        const char* what;
        int favour, gifts;   // everyone's favour and gifts
        int place;           // the Red Flower Society's place
        bool highAttributes; // strong enough to follow the lion head
        // Called before the first day of each month. It sets flags that beats of that month or
        // later ask for and that the two tables do not set themselves.
        std::function<void(int year, int month)> monthStart;
    };
    const Play plays[] = {
        {"close to everyone, the society first, Dun Er flees", 30, 5, 1, true,
         [](int year, int month) {
             if (year == 11 && month == 10) setFlag("First_TalkAlance_CJL", 2);
             if (year == 12 && month == 7) setFlag("First_Qin_CastFor_Der", 1);
             if (year == 12 && month == 9) {
                 setFlag("First_ThirdTimeMeeting_Emperor", 2);
                 // Worn from month 9 of year 12, in time for the mistaken prince on 12/9/12, which
                 // needs both the dress and the Qin flag at 1.
                 BagsGoodsLayer::changeBagClothes(Clothing::getClothesByID(167));
             }
             if (year == 13 && month == 2) setFlag("First_Meet_Drunk_Li", 2);
             if (year == 13 && month == 11) setFlag("First_Li_GoFinding_Der", 2);
         }},
        {"distant friends, the society fourth, the marriages go ahead", 6, 1, 4, false,
         [](int year, int month) {
             if (year == 8 && month == 8) setFlag("firstXiangChuQu", 2);
             if (year == 10 && month == 9) setFlag("First_Zhou_FallowDown_Dau", 3);
             if (year == 12 && month == 2) setFlag("First_FirstTimeMeeting_Emperor", 1);
             if (year == 13 && month == 4) {
                 auto talks = MonsterEvent::getEventByEventName("monster44");
                 // The assertion leaves only this function; the failure is recorded and the play
                 // goes on.
                 ASSERT_TRUE(talks);
                 talks->setTalkCount(4);
             }
         }},
    };
    std::set<std::string> everPlayed;
    for (const auto& p : plays) {
        SCOPED_TRACE(p.what);
        SetUp();
        setAttribute("affine", 900);
        // 400 and 300 fall on the two sides of the bound above 300, so each play takes a different
        // one of the lion head beats.
        setAttribute("muscle", p.highAttributes ? 400 : 300);
        setAttribute("wit", 300);
        setAttribute("charm", 500);
        setAttribute("actualCombat", 100);
        setAttribute("evil", 70);
        MainPersonInfo::sharedMainPersonInfo()->setMoney(20000);
        for (const char* study : {"mashu", "wushu", "wudao", "pengren"}) setGrade(study, 50);
        // The cap is raised first, because a work's grade cannot be set above it and 40 might be
        // cut down.
        SchedulePlan::m_WorkUpperLimitArray[size_t(GameDataHandle::workId("xiban"))] = 100;
        setGrade("xiban", 40);
        for (const auto& m : FriendlyNPC::members()) setFavour(m.name, p.favour, p.gifts);
        for (const char* f : {"firstBulliedIsHelp", "First_Six_Save", "First_Meet_YLC_Risk", "First_Meet_FangandUncle_Risk",
                              "First_Meet_Conger", "firstPlaygoing", "First_CJL_Appointment1", "First_QXY_Perk"})
            setFlag(f, 1);
        setFlag("Girl_Father_Chat_Count", 25);
        setFlag("First_StrangeUncle_ShoppingTime_Count", 11);
        rankRedFlowerSociety(p.place);
        int days = 0;
        // Years 8 to 13 run in full and year 14 stops after month 2, as the game itself does.
        for (int year = 8; year <= 14; ++year)
            for (int month = 1; month <= (year == 14 ? 2 : 12); ++month) {
                p.monthStart(year, month);
                for (int day = 1; day <= 30; ++day) {
                    ++days;
                    Day d = play(year, month, day);
                    // The list's own mark must agree with what the two steps returned, on empty
                    // days as well.
                    EXPECT_EQ(d.list.linesAdded, d.chainAdded || d.independentAdded);
                    if (d.list.linesAdded) {
                        EXPECT_FALSE(d.list.lines->empty()) << year << "/" << month << "/" << day;
                    }
                }
            }
        // Six years of 360 days and two months of 30 make 2220, which guards the loops against
        // skipping days unnoticed.
        EXPECT_EQ(days, 6 * 12 * 30 + 60);
        // SetUp emptied the log at the start of this play, so these lines cover its days only.
        // They must tell of no missing entry, no trouble with a beat and no error.
        for (const auto& line : engine::logrec::lines()) {
            EXPECT_EQ(line.find("dialogue: no entry"), std::string::npos) << line;
            EXPECT_EQ(line.find("story beat"), std::string::npos) << line;
            EXPECT_EQ(line.find("ERROR: "), std::string::npos) << line;
        }
        // A beat is known by its flag, and a status other than 0 counts as played. The flags are
        // read at the end of each play, before the next SetUp clears them.
        for (const StoryBeatTable* t : {&shippedDatedStoryChain(), &shippedIndependentBeats()})
            for (const auto& b : t->beats)
                if (flag(b.flag.c_str()) != 0) everPlayed.insert(b.flag);
    }
    // The rows that never play, as their tables give them: the lace dress (row 11 comes
    // first) and the lazy day on a 31st. (The failure after the play-outside scene plays here
    // only because this play sets the flag that no scene sets to 2.)
    std::set<std::string> never;
    for (const StoryBeatTable* t : {&shippedDatedStoryChain(), &shippedIndependentBeats()})
        for (const auto& b : t->beats)
            if (!everPlayed.count(b.flag)) never.insert(b.flag);
    // Compared for equality, so the test fails when a beat can no longer be reached and also when
    // one of these two begins to play.
    EXPECT_EQ(never, (std::set<std::string>{"First_DeliverCloth_YLC", "First_Steward_LazyToGo"}));
}

}  // namespace
