// The dated story chain: the small story moments of the six years, at most one a day, each
// told as a few lines in the day's dialogue box (a friend drops by, a gift of clothes, a letter,
// the riding lessons reaching a new stage, the yearly support money brought to the house).
// The beats are rows of res/jsondata/storyBeats.json, played by the beat interpreter
// (story/story_beat.h): the first row whose date, flag and conditions hold is taken, and no
// later row is tested that day.
#pragma once

#include "story/day_line_list.h"

namespace game {

class DatedStoryChain {
public:
    // The chain's step of the daily pass, after the status remarks and before the independent
    // beats: appends the lines of at most one beat of the day (year 8 to 14, month 1 to 12,
    // day 1 to 30) to the end of the list and applies its flag, money, fatigue and goods. True
    // when it added lines (and set the list's mark); a beat taken without lines (a faction-rank
    // row whose rank does not hold) still ends the chain for the day and returns false.
    static bool addDayLines(int year, int month, int day, DayLineList& list);
};

}  // namespace game
