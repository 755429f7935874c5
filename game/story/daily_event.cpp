#include "story/daily_event.h"

#include "engine/log.h"

namespace game {

std::shared_ptr<DayPlanRecord> DayPlanRecord::current;

SchedulePlan::Ptr DayPlanRecord::planOfDay(int day) const {
    if (day < 1 || size_t(day) > everyDayPlanScheduleArray.size()) return nullptr;
    return everyDayPlanScheduleArray[size_t(day) - 1];
}

void DailyEvent::executeEvent(int year, int month, int day) {
    // The day's events are not written yet: every day runs quietly.
    static bool told = false;
    if (!told) engine::logf("daily runner: no day events yet (first asked for %d-%d-%d)", year, month, day);
    told = true;
}

}  // namespace game
