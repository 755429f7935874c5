/*
 * Passes the date and the list to the shipped beat table and returns its answer.
 */
#include "story/dated_story_chain.h"

#include "story/story_beat.h"

namespace game {

bool DatedStoryChain::addDayLines(int year, int month, int day, DayLineList& list) {
    return shippedDatedStoryChain().playFirstThatHolds(year, month, day, list);
}

}  // namespace game
