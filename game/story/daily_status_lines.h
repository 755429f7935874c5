// The day's status remarks: the first lines of the daily pass, before the story beats. They
// turn the girl's state on the day into short remarks: an illness beginning, a work gone up a
// rank, running away from home, a lesson that can no longer be paid, a hidden work that opens
// when a related work is mastered, and one-off remarks when attributes or money reach marked
// levels. Each test that holds appends the lines of one entry to the day's line list; some
// also change state (the healing flag, the work-advance list, the once-only flags, the opened
// work, a gift).
#pragma once

#include <string>
#include <vector>

#include "story/day_line_list.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue the status remarks play.
inline constexpr DialogueKey kDailyStatusLinesDialogue[] = {
    {"json/data/daily.data", "illHint", DialogForm::LineList},
    {"json/data/daily.data", "leaveHome", DialogForm::LineList},
    {"json/data/daily.data", "leaveHome2", DialogForm::LineList},
    {"json/data/daily.data", "stopClass", DialogForm::LineList},
    {"json/data/daily.data", "First_Open_ZhenSuo", DialogForm::LineList},
    {"json/data/daily.data", "First_Open_SiShu", DialogForm::LineList},
    {"json/data/daily.data", "First_Open_ShouMu", DialogForm::LineList},
    {"json/data/daily.data", "First_Open_NvPu", DialogForm::LineList},
    {"json/data/daily.data", "First_Open_FaShiZhuShou", DialogForm::LineList},
    {"json/data/daily.data", "specialYQL", DialogForm::LineList},
    {"json/data/daily.data", "specialHZW", DialogForm::LineList},
    {"json/data/daily.data", "specialHGZY", DialogForm::LineList},
    {"json/data/daily.data", "specialCFEB", DialogForm::LineList},
    {"json/data/daily.data", "specialLLSJ", DialogForm::LineList},
    {"json/data/daily.data", "specialSMDH", DialogForm::LineList},
    {"json/data/daily.data", "specialBZSM1", DialogForm::LineList},
    {"json/data/daily.data", "specialBZSM2", DialogForm::LineList},
    {"json/data/daily.data", "specialBZSM3", DialogForm::LineList},
    {"json/data/daily.data", "specialJJHD", DialogForm::LineList},
    {"json/data/daily.data", "specialSJ", DialogForm::LineList},
    {"json/data/daily.data", "specialXM", DialogForm::LineList},
    {"json/data/daily.data", "specialXSQ", DialogForm::LineList},
    {"json/data/daily.data", "specialQFL", DialogForm::LineList},
};

// A hidden work: opened, with its remark, once the work it grows from reaches grade 15.
struct HiddenWork {
    const char* requiredWork;  // work key
    int grade;                 // at least
    const char* flag;
    const char* entry;
    const char* openedWork;    // work key
};

// A one-off remark when a state value passes a mark (and, for most, a second one too).
struct SpecialRemark {
    enum class Test { AtLeast, Above, Below };
    struct Condition {
        const char* key;  // state key; nullptr: no condition
        Test test;
        int value;
        bool holds() const;
    };
    Condition first, second;
    const char* flag;
    const char* entry;
    int groceriesGift;  // a groceries id given with the remark, or -1
};

class DailyStatusLines {
public:
    // Appends the day's remarks (day 1..30 of the running month) to the list.
    static void addDayLines(int day, DayLineList& list);

    static const std::vector<HiddenWork>& hiddenWorks();
    static const std::vector<SpecialRemark>& specialRemarks();
};

}  // namespace game
