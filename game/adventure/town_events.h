// The dated story of the towns as rows of data: the events a hub may play as it is entered,
// the old house's cases, the temple's story events and Qiu Xingyu's rules in his shop. A row
// holds when every one of its tests holds (the encounter rules' tests); the first row of a
// list that holds is taken, its flags are set as it starts, and its dialogue, or its plot
// scene, is what the place plays.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventure/encounter_rules.h"
#include "story/dialogue_keys.h"

namespace game {

// The plot scenes a town place opens in place of a dialogue.
enum class TownScene { None, MeetLSN, CongerStop };

struct TownEvent {
    std::vector<RuleTest> when = {};
    // Flags assigned as the event starts, in order.
    std::vector<std::pair<const char*, int>> sets = {};
    // The dialogue of risk.data it plays (none for a plot scene) ...
    const char* key = nullptr;
    // ... or this one instead while the variant flag is 1.
    const char* variantFlag = nullptr;
    const char* variantKey = nullptr;
    TownScene scene = TownScene::None;
    // A grocery appended to the bag's props, without a notice of its own (0: none).
    int grocery = 0;
};

// A taken event: what the place plays.
struct TakenTownEvent {
    std::string key;  // empty for a plot scene
    TownScene scene;
};

struct TownEvents {
    // The first event whose tests all hold, applied (flags, grocery); nothing when none holds.
    static std::optional<TakenTownEvent> takeFirst(const std::vector<TownEvent>& events);
    // The keys the events play (both variants), as line lists of risk.data, for the data check.
    static void addKeys(const std::vector<TownEvent>& events, std::vector<DialogueKey>& keys);
};

}  // namespace game
