// The story-flag registry, the cross-play flags and the monster counters: slots, defaults,
// name texts, the save lists, and stored lists of every shape a hand-edited save may hold.
#include <gtest/gtest.h>

#include <set>

#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/monster_event.h"
#include "story/overall_situation_event.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Event;
using game::GameEvent;
using game::MonsterEvent;
using game::OverallSituationEvent;
using jhtest::Doc;
using jhtest::Spot;

// A monster table of n rows in the table's form (only what the counters need).
game::DataTable monsterTable(int rows) {
    Doc t = Doc::parse(R"({"monster": []})");
    // Writing to the index just past the end appends a row. The id equals the row's position, as
    // the counters are looked up by names such as monster7 and stand at that same position.
    for (int i = 0; i < rows; ++i) {
        const Spot row = t["monster"][i];
        row["id"] = i;
        row["name"] = "怪" + std::to_string(i);
    }
    game::DataTable table;
    jhtest::setTable(table, t.dump());
    return table;
}

// A list of n copies of a number, in the compact text dump() writes.
std::string listOf(int n, int value) {
    std::string text = "[";
    // The comma goes before each number but the first: listOf(3, 7) gives [7,7,7]. There are no
    // spaces, so the text can be compared directly with dump().
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::to_string(value);
    return text + "]";
}

// Drives the three flag registries through their cycle: initEventData builds them, a test changes
// statuses, saveEventData writes them to the current slot, and another initEventData shows what
// came back. Story flags and monster counters are read from the slot, cross-play flags from the
// global record. The registries, the slot, the record and the monster table are shared static
// state, so each test starts from fresh templates with the registries released.
class StoryFlagsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    void SetUp() override {
        savedMonsters = DataRegistry::MonsterTxt;
        // Sixty rows fix the number of monster counters, so the tests can name exact sizes and a
        // first name past the end, monster60. The table must be in place before initEventData,
        // which makes one counter pair per row.
        DataRegistry::MonsterTxt = monsterTable(60);
        jhtest::setCurrentSlot(jhtest::slotTemplate());
        jhtest::setCurrentRecord(jhtest::recordTemplate());
        // Leaves the registries empty. A test has to call initEventData before it looks up a flag,
        // and the test of saving without registries relies on this state.
        Event::releaseEventData();
    }
    void TearDown() override {
        Event::releaseEventData();
        DataRegistry::MonsterTxt = savedMonsters;
    }
    static int status(const char* name) {
        auto e = GameEvent::getEventByEventName(name);
        // An unknown name gives -999 instead of a crash. The number differs from the real
        // defaults, among them -1, so a missing flag can't pass for an unset one.
        return e ? e->getEventStatus() : -999;
    }
    game::DataTable savedMonsters;
};

TEST_F(StoryFlagsTest, NewGameHasTheDefaultsAndSavesThreeListsInOrder) {
    Event::initEventData(true);
    const auto& flags = GameEvent::m_GameEventArray();
    ASSERT_EQ(flags.size(), 499u);
    Event::saveEventData();
    const Spot saved = jhtest::currentSlot()["gameEvent"];
    ASSERT_EQ(saved.size(), 499u);
    // Keys are slots counted from 1, so slot 154 is list entry 153. Slots 372 to 377 hold the
    // starting strengths of factions 0 to 5, and the single -1, at 364, is the yearly notice flag,
    // where 0 would already mean an open notice.
    const std::map<int, int> nonZero = {{154, 5}, {351, 1}, {364, -1}, {372, 160}, {373, 220},
                                        {374, 150}, {375, 170}, {376, 90}, {377, 110}};
    for (int slot = 1; slot <= 499; ++slot) {
        int expected = nonZero.count(slot) ? nonZero.at(slot) : 0;
        ASSERT_EQ(saved[slot - 1].asInt(), expected) << "slot " << slot;
        ASSERT_EQ(flags[slot - 1]->getEventStatus(), expected) << "slot " << slot;
    }
    // The slot gets its own copy of the 453 cross-play flags, although building the registry reads
    // them from the global record.
    EXPECT_EQ(jhtest::currentSlot()["overallSituationEvent"].dump(), listOf(453, 0));
    const Spot monsters = jhtest::currentSlot()["monsterEvent"];
    ASSERT_EQ(monsters.size(), 60u);
    for (const Spot& pair : monsters.elements()) EXPECT_EQ(pair.dump(), "[0,0]");

    // Saving twice gives the same lists.
    const std::string first = jhtest::currentSlot().dump();
    Event::saveEventData();
    EXPECT_EQ(jhtest::currentSlot().dump(), first);
}

TEST_F(StoryFlagsTest, SlotsAndNameTexts) {
    Event::initEventData(false);
    const auto& flags = GameEvent::m_GameEventArray();
    struct Case {
        int slot;
        const char* text;
    };
    // The save holds statuses by position, without names, so a name that moves to another slot
    // would pick up another flag's value. Most rows pin an end of a numbered run: firstLvYou0 at
    // 418 and firstLvYou23 at 441 leave exactly 24 slots between them, and a name added or dropped
    // inside would shift the second.
    const Case cases[] = {
        {1, game::First_Duner_Find_Gege},  {3, game::First_Challenge0},       {8, game::First_Challenge5},
        {182, "startExplain"},             {184, "First_brotherBeaten"},      {187, "firstEnterGreatLoft"},
        {222, "firstJingXianHunErLongZhou"}, {223, "firstJingXianDunErPleaseTheatre"},
        {274, "First_QXY_TZX_GoBack"},     {282, "First_QXY_Perk"},           {302, game::First_Gold_Silver_Axe},
        {303, game::First_Girl_Birthday_1}, {314, game::First_Father_Birthday_6}, {350, game::First_MaShu_5},
        {361, "Every_Month_Qiu_Xingyu"},   {375, "factionStrength3"},         {417, game::Buy_GuNanjue_ExtentPackage},
        {418, "firstLvYou0"},              {441, "firstLvYou23"},             {442, game::Enter_WanGuKu_Count},
        {449, game::Enter_ChengJiaoBei_Count}, {450, game::First_Event_1},    {499, game::First_Event_50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(flags[c.slot - 1]->getEventName(), c.text);
        // The lookup must return the very object in the list, not a copy, or a status set by name
        // would never reach the save.
        EXPECT_EQ(GameEvent::getEventByEventName(c.text), flags[c.slot - 1]);
    }
    EXPECT_EQ(status("factionStrength3"), 170);
    // The story flags stop at firstLvYou23, while the cross-play registry has names of the same
    // form up to firstLvYou34. The two lookups are separate, so this one must not find the longer
    // run.
    EXPECT_EQ(GameEvent::getEventByEventName("firstLvYou24"), nullptr);
    EXPECT_EQ(GameEvent::getEventByEventName("startexplain"), nullptr);  // case-sensitive

    std::set<std::string> names;
    for (const auto& f : flags) names.insert(f->getEventName());
    // A set drops duplicates, so 499 names for 499 flags means no two slots share a name. With a
    // shared name, a lookup could reach just one of the two.
    EXPECT_EQ(names.size(), 499u);
    // Name texts must not be read as state keys or favour keys.
    for (const char* key : {"money", "wit", "jiawu", "shuhua", "year", "month", "DunEr", "clothes"})
        EXPECT_EQ(names.count(key), 0u) << key;

    Event::releaseEventData();
    EXPECT_EQ(GameEvent::getEventByEventName("startExplain"), nullptr);
    EXPECT_TRUE(GameEvent::m_GameEventArray().empty());
}

TEST_F(StoryFlagsTest, StoredListsAreTakenAsFarAsTheyFit) {
    struct Case {
        const char* what;
        std::string stored;  // JSON text
        std::map<int, int> expected;  // slot -> status after the build
    };
    // Each entry is judged by itself, and one that isn't a whole number in range leaves its slot
    // at the default. In the second case 3.0 counts as 3, while 2.5, true and 1e12 are refused. A
    // short list leaves the remaining slots at their defaults; of 520 entries the last 21 are
    // dropped.
    const Case cases[] = {
        {"one entry", "[4]", {{1, 4}, {154, 5}, {364, -1}}},
        {"wrong types keep the default", R"([1, "x", null, 2.5, true, 3.0, [1], 1e12])",
         {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 3}, {7, 0}, {8, 0}}},
        {"not a list", R"("garbage")", {{1, 0}, {154, 5}}},
        {"longer than the registry", listOf(520, 7), {{1, 7}, {499, 7}, {154, 7}}},
        {"negative and counter values", "[-3, 0, 12]", {{1, -3}, {3, 12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        jhtest::currentSlot()["gameEvent"].setJson(c.stored);
        Event::initEventData(false);
        const auto& flags = GameEvent::m_GameEventArray();
        ASSERT_EQ(flags.size(), 499u);
        for (const auto& [slot, value] : c.expected) EXPECT_EQ(flags[slot - 1]->getEventStatus(), value) << slot;
        Event::saveEventData();
        // Whatever shape was loaded, saving writes the full 499 entries, so an odd list is put in
        // order by one load and save.
        EXPECT_EQ(jhtest::currentSlot()["gameEvent"].size(), 499u);
    }
    // A missing key builds the defaults too.
    jhtest::currentSlot().erase("gameEvent");
    Event::initEventData(false);
    // This flag starts at -1, so the check tells a slot built from its default apart from one
    // merely filled with 0.
    EXPECT_EQ(status(game::Every_Year_HuangBang), -1);
}

TEST_F(StoryFlagsTest, StatusesSurviveSaveAndRebuildAndUnsavedOnesAreLost) {
    Event::initEventData(true);
    GameEvent::getEventByEventName(game::First_QXY_BeDriven_Event)->setEventStatus(2);
    GameEvent::getEventByEventName(game::First_Zhou_FallowDown_Dau)->setEventStatus(3);
    GameEvent::getEventByEventName("firstLvYou5")->setEventStatus(1);
    Event::saveEventData();
    GameEvent::getEventByEventName(game::First_Mid_Autumn_3)->setEventStatus(3);  // not saved
    // The rebuild reads the slot again and forgets the live statuses. The flag set after the save
    // therefore falls back to 0, the value the slot holds for it.
    Event::initEventData(false);
    EXPECT_EQ(status(game::First_QXY_BeDriven_Event), 2);
    EXPECT_EQ(status(game::First_Zhou_FallowDown_Dau), 3);
    EXPECT_EQ(status("firstLvYou5"), 1);
    EXPECT_EQ(status(game::First_Mid_Autumn_3), 0);
}

TEST_F(StoryFlagsTest, SaveWithoutRegistriesLeavesTheListsAlone) {
    const Spot slot = jhtest::currentSlot();
    // Ones differ from the template and from nearly all defaults, so if saving wrote an empty or
    // default list over them, the comparison would show it.
    slot["gameEvent"].setJson(listOf(499, 1));
    Event::saveEventData();
    EXPECT_EQ(slot["gameEvent"].dump(), listOf(499, 1));
    const Doc fresh = jhtest::slotTemplate();
    EXPECT_EQ(slot["monsterEvent"].dump(), fresh["monsterEvent"].dump());
    jhtest::currentRecord()["overallSituationEvent"].setJson("[1, 1]");
    // With no registry built the copy reports false and must not touch the record. Otherwise,
    // calling it before a play is loaded would wipe the flags gathered over earlier plays.
    EXPECT_FALSE(Event::copyOverallSituationEventToRecord());
    EXPECT_EQ(jhtest::currentRecord()["overallSituationEvent"].dump(), "[1,1]");
}

TEST_F(StoryFlagsTest, CrossPlayFlagsComeFromTheGlobalRecordAndCarryOver) {
    Event::initEventData(true);
    const auto& all = OverallSituationEvent::m_OverallSituationEventArray();
    ASSERT_EQ(all.size(), 453u);
    struct Case {
        int position;
        const char* name;
    };
    // Positions count from 1 and mark where the groups meet: 3 bad endings, 2 world, 72
    // profession, 41 marriage, 35 firstLvYou and 300 monster flags, 453 in all. Code that reads by
    // position depends on these offsets, so a flag added to an early group moves all the later
    // ones.
    const Case cases[] = {{1, "badEnding0"},         {3, "badEnding2"},        {4, "worldEnding0"},
                          {6, "professionEnding0"},  {77, "professionEnding71"}, {78, "marriageEnding0"},
                          {118, "marriageEnding40"}, {119, "firstLvYou0"},     {153, "firstLvYou34"},
                          {154, "firstMonster0"},    {453, "firstMonster299"}};
    for (const auto& c : cases) {
        EXPECT_EQ(all[c.position - 1]->getEventName(), c.name) << c.position;
        EXPECT_EQ(OverallSituationEvent::getEventByEventName(c.name), all[c.position - 1]);
    }
    EXPECT_EQ(game::Overall_Situation_Count, 453);

    // A play reaches profession row 5 and monster 7; the whole-game save copies the flags.
    OverallSituationEvent::getEventByEventName("professionEnding4")->setEventStatus(1);
    // 153 flags come before the monster group, so row 8 stands at index 160, the entry checked in
    // the copied list below. By name it is firstMonster7, as the names count from 0.
    all[153 + 8 - 1]->setEventStatus(1);  // monster row 8 (id 7)
    ASSERT_TRUE(Event::copyOverallSituationEventToRecord());
    const Spot copied = jhtest::currentRecord()["overallSituationEvent"];
    ASSERT_EQ(copied.size(), 453u);
    EXPECT_EQ(copied[9].asInt(), 1);
    EXPECT_EQ(copied[160].asInt(), 1);

    // A new game keeps them; a slot copy with other values is not read.
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    // The slot says 0 for every flag while the record has two set. If the build read the slot,
    // both checks below would find 0.
    jhtest::currentSlot()["overallSituationEvent"].setJson(listOf(453, 0));
    Event::initEventData(true);
    EXPECT_EQ(OverallSituationEvent::getEventByEventName("professionEnding4")->getEventStatus(), 1);
    EXPECT_EQ(OverallSituationEvent::getEventByEventName("firstMonster7")->getEventStatus(), 1);

    // Stored lists of other shapes: short, long, mistyped.
    jhtest::currentRecord()["overallSituationEvent"].setJson(listOf(600, 1));
    Event::initEventData(false);
    EXPECT_EQ(all.size(), 453u);
    EXPECT_EQ(OverallSituationEvent::m_OverallSituationEventArray()[452]->getEventStatus(), 1);
    // The text "1" isn't taken as a number, nor is an object, so both entries end at 0. The list
    // of ones stored before it must leave no trace either.
    jhtest::currentRecord()["overallSituationEvent"].setJson(R"([1, "1", {}])");
    Event::initEventData(false);
    const auto& rebuilt = OverallSituationEvent::m_OverallSituationEventArray();
    EXPECT_EQ(rebuilt[0]->getEventStatus(), 1);
    EXPECT_EQ(rebuilt[1]->getEventStatus(), 0);
    EXPECT_EQ(rebuilt[2]->getEventStatus(), 0);
}

TEST_F(StoryFlagsTest, MonsterCountersAddUpAndComeBackAsSaved) {
    Event::initEventData(true);
    ASSERT_EQ(MonsterEvent::m_MonsterEventArray().size(), 60u);
    auto seven = MonsterEvent::getEventByEventName("monster7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven, MonsterEvent::m_MonsterEventArray()[7]);
    // Unlike setEventStatus, which replaces the value, the counter setters add their argument: two
    // calls with 1 give 2.
    seven->setTalkCount(1);
    seven->setTalkCount(1);
    seven->setKillCount(1);
    EXPECT_EQ(seven->getTalkCount(), 2);
    Event::saveEventData();
    // The saved pair is talks first, then kills.
    EXPECT_EQ(jhtest::currentSlot()["monsterEvent"][7].dump(), "[2,1]");
    Event::initEventData(false);
    // Loading must put the saved 2 back exactly once. As the setters add, restoring on top of a
    // kept counter would give 4.
    EXPECT_EQ(MonsterEvent::getEventByEventName("monster7")->getTalkCount(), 2);
    EXPECT_EQ(MonsterEvent::getEventByEventName("monster7")->getKillCount(), 1);
    EXPECT_EQ(MonsterEvent::getEventByEventName("monster60"), nullptr);

    // Odd stored entries give what they hold; entries past the table have no record.
    Doc odd = Doc::parse(R"([[3], "x", [4, 5, 6], [1.5, 2], {}, null])");
    // Six odd entries and 70 pairs make 76 for a table of 60 rows, so the last 16 have no counter
    // to go to. Index 59 is one of the plain pairs, hence its talk count of 1.
    for (int i = 0; i < 70; ++i) odd.root().pushJson("[1, 1]");
    jhtest::currentSlot()["monsterEvent"].set(odd.root());
    Event::initEventData(false);
    const auto& m = MonsterEvent::m_MonsterEventArray();
    ASSERT_EQ(m.size(), 60u);
    EXPECT_EQ(m[0]->getTalkCount(), 3);
    EXPECT_EQ(m[0]->getKillCount(), 0);
    EXPECT_EQ(m[1]->getTalkCount(), 0);
    EXPECT_EQ(m[2]->getTalkCount(), 4);
    EXPECT_EQ(m[2]->getKillCount(), 5);
    // The two numbers of a pair are judged separately: 1.5 is refused and leaves 0 talks, yet the
    // 2 beside it is kept as kills.
    EXPECT_EQ(m[3]->getTalkCount(), 0);
    EXPECT_EQ(m[3]->getKillCount(), 2);
    EXPECT_EQ(m[59]->getTalkCount(), 1);
}

TEST_F(StoryFlagsTest, TheShippedMonsterTableGivesOneCounterPairPerRow) {
    // Takes the place of the 60-row table from SetUp and has to come before initEventData.
    // TearDown puts back the table saved before either of them.
    DataRegistry::MonsterTxt = game::loadDataTable("monster");
    Event::initEventData(true);
    EXPECT_EQ(MonsterEvent::m_MonsterEventArray().size(), Spot(*DataRegistry::MonsterTxt)["monster"].size());
    // The saleswoman whose talks a dated beat counts.
    EXPECT_TRUE(MonsterEvent::getEventByEventName("monster44"));
}

}  // namespace
