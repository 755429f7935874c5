// The independent daily beats: the steward's dishes and dumplings, the story lines of the
// brother, Meng Sanjian, Qiu Xingyu, Dun Er, Jing Xian and the fourth prince, the friends'
// marriages and the daughter's leaving home. Any number of them may play on one day; their
// lines follow the dated story chain's in the day's dialogue box. The beats are rows of
// res/jsondata/storyBeats.json, played by the beat interpreter (story/story_beat.h).
#pragma once

#include "story/day_line_list.h"

namespace game {

class IndependentDailyBeats {
public:
    // The step of the daily pass right after the dated story chain, whatever the chain did:
    // every beat whose date, flag and conditions hold plays in table order (a row marked else
    // only when the row above did not play), its lines appended to the end of the list. Flag
    // changes take effect at once, so later rows of the same day see them. True when some beat
    // added lines (and set the list's mark).
    static bool addDayLines(int year, int month, int day, DayLineList& list);
};

}  // namespace game
