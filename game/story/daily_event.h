// The day runner and the record of the month's days it reads.
//
// Every day of a month run, after the day's activity has been applied, the run calls
// DailyEvent::executeEvent with the date. The runner plays what the day holds, in this order:
// the father's birthday (a dialogue box), the girl's birthday (a scene with a gift), the plot
// scenes of the launch chain that are due (one after another), one dialogue box with every
// status remark and story beat of the day, and last a festival or, on days 1, 11 and 21, the
// screen of a rest, travel-holiday or adventure block.
//
// Whenever it opens a dialogue or a scene it posts PAUSE_EVENT first, and the day ends with
// exactly one EXECUTE_EVENT: the runner's own when it finishes, or the festival's or the
// block's screen's when it handed the month to one. A day without events posts neither.
//
// What the runner knows of the month is the DayPlanRecord of the run: the activity really
// applied on each day so far and the days on which a work reached a grade that is a multiple
// of 10.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "model/schedule_plan.h"
#include "story/back_action_delegate.h"
#include "story/day_line_list.h"
#include "story/dialogue_keys.h"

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

// The dialogue the day runner plays itself (the status remarks keep their own table).
inline constexpr DialogueKey kDailyEventDialogue[] = {
    {"json/data/daily.data", "fatherBirthday1", DialogForm::LineList},
    {"json/data/daily.data", "fatherBirthday2", DialogForm::LineList},
    {"json/data/daily.data", "fatherBirthday3", DialogForm::LineList},
    {"json/data/daily.data", "fatherBirthday4", DialogForm::LineList},
    {"json/data/daily.data", "fatherBirthday5", DialogForm::LineList},
    {"json/data/daily.data", "fatherBirthday6", DialogForm::LineList},
};

class DailyEvent : public BackActionDelegate, public std::enable_shared_from_this<DailyEvent> {
public:
    // Runs the events of the day (year 8..14, month 1..12, day 1..30) at once.
    static void executeEvent(int year, int month, int day);

    // The runner of the day still waiting for a box or scene to hand back, or nothing. It is
    // kept from the first pause until it finishes or hands the month to a screen; boxes and
    // scenes hold it only weakly.
    static std::shared_ptr<DailyEvent> getRunningDailyEvent();

    // The steps, in the order a day takes them.
    void fatherBirthdayEvent();
    void girlBirthdayEvent();
    void dailyEvent();
    void festivalEvent();
    // On days 1, 11 and 21: opens the screen of the rest, travel-holiday or adventure block
    // that starts that day; true when it opened one.
    bool judgeSchedulePlan();
    // The girl's remark when a work has gone up a rank.
    static std::string getWorkAdvanceRemindTalkStr(const SchedulePlan& plan);
    // A box or scene opened by the runner has ended.
    void getBackAction() override;
    void finishAction();

    // The class names of the launch chain's scenes, in table order (without repeats): the keys
    // of StoryLinks::launchScenes that the chain opens.
    static std::vector<std::string> launchSceneNames();

    int getYear() const { return m_year; }
    int getMonth() const { return m_month; }
    int getDay() const { return m_day; }

    DailyEvent(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

private:
    int m_year, m_month, m_day;
    bool m_isFatherBirthday = false;
    bool m_isGrilBirthday = false;
    bool m_DailyIsChoose = false;
    bool m_isDaily = false;
    bool m_isFestival = false;
    engine::Ptr<engine::Node> m_girlBirthdayLayer;
    // The runner has posted PAUSE_EVENT this day and owes the EXECUTE_EVENT that ends it.
    bool m_isPaused = false;
    // The day is over: the runner finished or handed the month to a screen.
    bool m_isOver = false;

    // Posts PAUSE_EVENT and keeps the runner until the day is over.
    void pauseMonth();
    // Opens the first launch-chain scene due; true when one opened.
    bool openLaunchScene();
    void showDayLines();
    // A box of lines on the running scene with the runner as its delegate.
    void openBox(const DialogList& lines);
    // Adds a screen that takes the month over; true when there was one.
    bool handMonthTo(const engine::Ptr<engine::Node>& screen, int order, int tag = -1);
    // The day is over: the runner lets go of itself and of the birthday controller.
    void release();
};

}  // namespace game
