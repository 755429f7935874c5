// The story rules every encounter of the adventure tries before its own content: meetings on
// the road, dated story events, plot scenes in the wild, and the opening of eight hidden
// places after enough visits to a neighbouring one. The rules are rows of
// res/jsondata/adventureRules.json (`encounterRules`) read by the beat interpreter
// (story/story_beat.h); they are tested in order and the first whose every test holds is taken.
// A row tests its date, its own flag (set to 1 when it fires), the place and kind of the
// encounter, flags, counters, favour, kills, values, a diamond-shop pack and a draw of 0 to 9
// (made only when the tests before it hold). Rules 14 and 19 wait on flags that nothing in the
// adventure sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/dialogue_keys.h"
#include "story/story_beat.h"

namespace game {

// Which encounter runs the chain: the three differ only in one rule's dialogue key.
enum class EncounterKind { Treasure, HotSpring, Monster };

// What a taken rule plays, with the encounter as delegate.
enum class RuleContent {
    PlaceDialogue,   // the key's lines, each over the place picture
    StoredDialogue,  // the key's lines as stored
    PlotScene,       // a plot scene, given the encounter (and the place picture)
};

// A rule that fired: what the encounter plays.
struct FiredRule {
    int number;
    RuleContent content;
    std::string key;    // empty for a plot scene
    std::string scene;  // the plot scene's class name, or empty
};

class EncounterRules {
public:
    // The 28 rules, in order.
    static const StoryBeatTable& rules();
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
};

}  // namespace game
