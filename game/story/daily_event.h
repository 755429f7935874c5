// The day runner and the record of the month's days it reads.
//
// Every day of a month run, after the day's activity has been applied, the run calls
// DailyEvent::executeEvent with the date. The runner plays what the day holds (birthdays,
// dated scenes and lines, festivals, the start of a rest, travel or adventure block on days 1,
// 11 and 21, a work-advance notice, the left-home dialogue). Whenever it opens a dialogue or a
// scene it posts PAUSE_EVENT first, and EXECUTE_EVENT is posted once when that chain ends; a day
// without events posts neither.
//
// What the runner knows of the month is the DayPlanRecord of the run: the activity really
// applied on each day so far and the days on which a work reached a grade that is a multiple
// of 10.
#pragma once

#include <memory>
#include <vector>

#include "model/schedule_plan.h"

namespace game {

struct DayPlanRecord {
    // The activity applied on each day, in day order: entry n - 1 is day n (a substitute where
    // the day's rules replaced the plan: rest for a lesson without money, the left-home day).
    std::vector<SchedulePlan::Ptr> everyDayPlanScheduleArray;
    // The day numbers on which a work reached a grade that is a positive multiple of 10, in day
    // order. The runner removes the first one once it has announced it.
    std::vector<int> workAdvanced;

    // The activity of day 1..30 so far, or nothing.
    SchedulePlan::Ptr planOfDay(int day) const;

    // The record of the run under way, or of the last one until the next run starts; nothing
    // before the first run of the process.
    static std::shared_ptr<DayPlanRecord> current;
};

struct DailyEvent {
    // Runs the events of the day (year 8..14, month 1..12, day 1..30) at once.
    static void executeEvent(int year, int month, int day);
};

}  // namespace game
