// The story rules every encounter of the adventure tries before its own content: meetings on
// the road, dated story events, plot scenes in the wild, and the opening of eight hidden
// places after enough visits to a neighbouring one. The rules are rows of one table (in the
// .cpp), tested in order by one small interpreter; the first whose every test holds is taken.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/dialogue_keys.h"

namespace game {

// Which encounter runs the chain: the three differ only in one rule's dialogue key.
enum class EncounterKind { Treasure, HotSpring, Monster };

// One test of a rule's condition.
struct RuleTest {
    enum Kind {
        Place,            // the encounter's place id is value
        Year,             // the year is value
        YearBelow,        // the year is below value
        Month,            // the month (1 to 12) is value
        MonthBelow,       // the month is below value
        Flag,             // story flag `name` has status value
        FavourAbove,      // the favour of character `name` is above value
        FavourAtLeast,    // ... at least value
        KillsAtLeast,     // the defeat count of monster counter `name` ("monster1") is at least value
        CounterAbove,     // story counter `name` is above value
        DrawBelow,        // a draw of 0..9 is below value (made only when the tests before hold)
        StoredAbove,      // the stored value of state key `name`, without worn goods, is above value
    };
    Kind kind;
    const char* name;
    int value;
};

// What a taken rule plays, with the encounter as delegate.
enum class RuleContent {
    PlaceDialogue,   // the key's lines, each over the place picture
    StoredDialogue,  // the key's lines as stored
    PlotScene,       // a plot scene, given the encounter (and the place picture)
};

enum class RulePlotScene { None, FindZhanInCave, GoldSilverAxe, MeetNoblewomenInRisk };

struct EncounterRule {
    int number = 0;
    std::vector<RuleTest> when;
    const char* sets = nullptr;  // the flag set to 1, or none
    RuleContent content = RuleContent::PlaceDialogue;
    const char* key = nullptr;         // the dialogue key
    const char* monsterKey = nullptr;  // the monster encounter's key instead, or none
    RulePlotScene scene = RulePlotScene::None;
    // Side effects.
    int grocery = 0;                 // a grocery into the bag, or 0
    const char* favour = nullptr;    // a character whose favour rises by one, or none
    const char* stateKey = nullptr;  // an attribute or "fatigue" changed by amount, or none
    int amount = 0;
    // The rule needs this diamond-shop pack owned to fire (0: none); without it the rule is
    // taken without firing and the chain ends. When owned, packFlag is set to 1 as well.
    int needsPack = 0;
    const char* packFlag = nullptr;
};

// A rule that fired: what the encounter plays.
struct FiredRule {
    int number;
    RuleContent content;
    std::string key;  // empty for a plot scene
    RulePlotScene scene;
};

class EncounterRules {
public:
    // The 28 rules, in order.
    static const std::vector<EncounterRule>& rules();
    // The places whose visits are counted, with their counters and the hidden place each opens.
    struct CountedPlace {
        int place;
        const char* counter;
        int opens;
    };
    static const std::vector<CountedPlace>& countedPlaces();

    // The chain for an encounter at a place: the place's visit counter rises (if counted), then
    // the rules are tried in order; the first whose tests all hold is taken and applied. Nothing
    // when no rule fired (rule 17 without its pack is taken without firing).
    static std::optional<FiredRule> judgeEvent(int placeId, EncounterKind kind);

    // The dialogue keys the rules play, with their forms, for the data check.
    static std::vector<DialogueKey> dialogueKeys();

    // Whether every test holds, read left to right (a draw is made only when the tests before
    // it hold); the towns' story rows use the same tests. A place test holds for placeId alone.
    static bool allHold(const std::vector<RuleTest>& when, int placeId = 0);
};

}  // namespace game
