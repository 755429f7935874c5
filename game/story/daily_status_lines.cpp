/*
 * Builds the day's opening remarks by running four hand-written tests in a fixed order and then
 * the table rows of shippedStatusRemarks, each appending to the one list passed in. The tests read
 * shared singletons and the month's DayPlanRecord. Two also write back: the illness hint clears
 * the healing flag and the work reminder shortens workAdvanced.
 */
#include "story/daily_status_lines.h"

#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/daily_event.h"
#include "story/dialog.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/story_beat.h"

namespace game {

namespace {

constexpr const char* kDaily = "json/data/daily.data";

bool startsABlock(int day) { return day == 1 || day == 11 || day == 21; }

DialogList asStored(const char* key) { return Dialog::create(kDaily, key)->getDialogs_A(); }
DialogList overTheSeason(const char* key) { return Dialog::create(kDaily, key)->getSeasonBackgroundDialog(); }

// The healing flag doubles as the sign that the hint is still due, so once it is cleared the
// following ill days return early.
void illnessHint(DayLineList& list) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (!info->getIsIll() || !info->getIsHealing()) return;
    // She now stays ill until a cure sets the flag again.
    info->setIsHealing(false);
    list.add(asStored("illHint"));
}

// Only the front entry is compared, so workAdvanced must stay in day order. With a work plan at
// grade 20 on day 14 and 14 in front, the remark is added and the entry dropped.
void workAdvanceReminder(int day, const SchedulePlan* plan, DayLineList& list) {
    auto record = DayPlanRecord::current;
    if (!plan || !record) return;
    int grade = plan->getGrade();
    if (grade <= 0 || grade % 10 != 0 || plan->getPlanType() != "work") return;
    auto& advanced = record->workAdvanced;
    if (advanced.empty() || advanced.front() != day) return;
    auto line = Dialog::createSeasonBackgroundGirdDialog(1, DailyEvent::getWorkAdvanceRemindTalkStr(*plan));
    list.add(makeDialogList({line}));
    advanced.erase(advanced.begin());
}

void leavingHome(int day, DayLineList& list) {
    auto* property = Property::sharedProperty();
    if (!property->getisLeaveHome()) return;
    int leftOn = property->getLeaveHomeDay();
    // Leaving on day 5 gives leaveHome that day and leaveHome2 on days 11 and 21.
    if (leftOn == day) list.add(asStored("leaveHome"));
    else if (leftOn < day && startsABlock(day)) list.add(overTheSeason("leaveHome2"));
}

void studyWithoutMoney(int day, const SchedulePlan* plan, DayLineList& list) {
    // From the next day the month run replaces the lesson by rest while money stays below 0.
    if (MainPersonInfo::sharedMainPersonInfo()->getNumberMoney() < 0 && plan && plan->getPlanType() == "study" && startsABlock(day))
        list.add(asStored("stopClass"));
}

}  // namespace

void DailyStatusLines::addDayLines(int day, DayLineList& list) {
    auto record = DayPlanRecord::current;
    // Without a record the plan is null, and both tests that take a plan add nothing.
    SchedulePlan::Ptr plan = record ? record->planOfDay(day) : nullptr;
    illnessHint(list);
    workAdvanceReminder(day, plan.get(), list);
    leavingHome(day, list);
    studyWithoutMoney(day, plan.get(), list);
    const auto* info = MainPersonInfo::sharedMainPersonInfo();
    shippedStatusRemarks().playEveryThatHolds(info->getNumberYear(), info->getRealMonth(), day, list);
}

}  // namespace game
