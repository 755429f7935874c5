/*
 * Hands the day to the shipped independent-beats table and reports whether any line was added.
 */
#include "story/independent_daily_beats.h"

#include "story/story_beat.h"

namespace game {

bool IndependentDailyBeats::addDayLines(int year, int month, int day, DayLineList& list) {
    return shippedIndependentBeats().playEveryThatHolds(year, month, day, list);
}

}  // namespace game
