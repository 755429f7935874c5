// The street's rule tables, rows of res/jsondata/streetRules.json read by the beat interpreter
// (story/story_beat.h), each with the form of what its host can test and play. Their lines are
// entries of the street's dialogue file, but for the imperial household's, which are its own.
#pragma once

#include "story/story_beat.h"

namespace game {

struct StreetRules {
    // The street's entry event (`streetEntry`): on the hub's first showing the first row that
    // holds plays its lines, or opens its plot scene; a row whose scene is not built is passed
    // over as if it did not hold. A row tests its date (year and month), its own flag (set to 1
    // when it plays, or left for the hub's hand-back with keepsFlag), flags and values.
    static const StoryBeatTable& entry();
    // The dialogues a place plays as it is entered (`qinFuEntry`, `yuanBoFuEntry`,
    // `yunQiWeiFuEntry`, `kwunYamTempleEntry`, `bakeryEntry`): a row tests its date (year and
    // month), its own flag (set to 1 when it plays), a character's favour and flags; its lines
    // show their portraits at the bottom centre when centred, else at the place's corner.
    static const StoryBeatTable& placeEntry(const std::string& list);
    // The month's evaluation (`evaluations`): a row for each of reputation, weight, physical
    // power, charm and evil, whose outcomes are its bands, lowest first; the first that holds
    // gives its line of the row's entry, with the father's or the girl's name in front.
    static const StoryBeatTable& evaluations();
    // The imperial household's entry events (`imperialHouseEntry`): at each opening the first
    // row that holds plays its lines of the household's table, or opens its branching scene,
    // before the screen is built. A row tests its years and months, its own flag (set to 1 when
    // it plays, whether or not its scene then opens), flags and a character's favour.
    static const StoryBeatTable& imperialHouseEntry();
    // The lists of place entries, for the data check.
    static const std::vector<std::string>& placeEntryLists();
};

}  // namespace game
