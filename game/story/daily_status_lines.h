// The day's status remarks: the first lines of the daily pass, before the story beats. They
// turn the girl's state on the day into short remarks: an illness beginning, a work gone up a
// rank, running away from home, a lesson that can no longer be paid, then the rows of the
// status remarks' table: a hidden work that opens when a related work is mastered, and one-off
// remarks when attributes or money reach marked levels. Each test that holds appends the lines
// of one entry to the day's line list; some also change state (the healing flag, the
// work-advance list, the once-only flags, the opened work, a gift).
#pragma once

#include "story/day_line_list.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue the status remarks play themselves; the hidden works and the one-off remarks are
// rows of storyBeats.json `statusRemarks` (story/story_beat.h), which name their own.
inline constexpr DialogueKey kDailyStatusLinesDialogue[] = {
    {"json/data/daily.data", "illHint", DialogForm::LineList},
    {"json/data/daily.data", "leaveHome", DialogForm::LineList},
    {"json/data/daily.data", "leaveHome2", DialogForm::LineList},
    {"json/data/daily.data", "stopClass", DialogForm::LineList},
};

class DailyStatusLines {
public:
    // Appends the day's remarks (day 1..30 of the running month) to the list.
    static void addDayLines(int day, DayLineList& list);
};

}  // namespace game
