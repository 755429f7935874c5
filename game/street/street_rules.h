// The street's rule tables, rows of res/jsondata/streetRules.json read by the beat interpreter
// (story/story_beat.h), each with the form of what its host can test and play. Their lines are
// entries of the street's dialogue file.
#pragma once

#include "story/story_beat.h"

namespace game {

struct StreetRules {
    // The street's entry event (`streetEntry`): on the hub's first showing the first row that
    // holds plays its lines, or opens its plot scene; a row whose scene is not built is passed
    // over as if it did not hold. A row tests its date (year and month), its own flag (set to 1
    // when it plays, or left for the hub's hand-back with keepsFlag), flags and values.
    static const StoryBeatTable& entry();
};

}  // namespace game
