// The dated story of the towns as rows of res/jsondata/adventureRules.json, read by the beat
// interpreter (story/story_beat.h): the events a hub may play as it is entered (`heiShuiEntry`,
// `xiangHeEntry`, `yiEntry`), the old house's cases (`oldHouse`), the temple's story events
// (`guanDiMiao`), Qiu Xingyu's rules in his shop (`shiGuangWu`) and the day he is driven out
// (`qxyBeDriven`). The first row of a list that holds is taken: its own flag and its flags are
// set as it starts, and its dialogue of risk.data, or its plot scene, is what the place plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/dialogue_keys.h"
#include "story/story_beat.h"

namespace game {

// A taken event: what the place plays.
struct TakenTownEvent {
    std::string key;    // empty for a plot scene
    std::string scene;  // the plot scene's class name, or empty
};

struct TownEvents {
    // The list of adventureRules.json, read with the towns' form.
    static const StoryBeatTable& table(const std::string& list);
    // Every list of the towns' events, for the data check.
    static const std::vector<std::string>& lists();
    // The first event of the list whose tests all hold, applied (flags, grocery); nothing when
    // none holds.
    static std::optional<TakenTownEvent> takeFirst(const std::string& list);
    // The keys the list plays (every outcome's), as line lists of risk.data, for the data check.
    static void addKeys(const std::string& list, std::vector<DialogueKey>& keys);
};

}  // namespace game
