// The day outcome rules of the month run: what one day of a confirmed plan did. Which activity
// was really done (rest for a lesson without money, the left-home day while she is away), how
// well, and what it did to money, fatigue, attributes, the activity's grade and the girl's
// temper. The month run (home/schedule_daily_layer.h) asks for each day in turn and draws the
// row it gets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/schedule_plan.h"
#include "model/schedule_words.h"

namespace game {

// One day as the rules worked it out.
struct DayOutcome {
    // The status codes of a day.
    enum Status {
        NoGrade = -1,      // the adventure
        Worst = 0,         // 0..4: how a work or lesson day went (0 too for an ill or rebellious day)
        Average = 2,       // every temple day
        Best = 4,
        LeftHome = 5,
        Rest = 6,          // rest, or the weekly rest day of a work or lesson
        TravelHoliday = 7,
    };

    // The diary's row of the day (its colour is the drawing's, by the code).
    SchedulePlanText::Ptr row;
    // The activity really done.
    SchedulePlan::Ptr applied;
    int code = NoGrade;
    // A work reached a grade that is a positive multiple of 10 on this day.
    bool workAdvanced = false;
};

class DayOutcomeRules {
public:
    // The rules over one run's three slot activities and the schedule words it found; the
    // run's slots are its own, and a slot's record is renewed as its ten days begin.
    DayOutcomeRules(std::vector<SchedulePlan::Ptr>& slots, std::shared_ptr<const ScheduleWords> words);

    // Runs the day with index day (0..29; others are held to that) whose date text is given.
    DayOutcome playDay(int day, const std::string& date);

    // The performance roll: a draw from 0 to n - 1 plus the grade, in five bands.
    static int scheduleStatus(int n, int grade);
    // The money and the fatigue change of a code (what salaryFatigueByStatus applies).
    struct PayAndFatigue {
        double money;
        double fatigue;
    };
    static PayAndFatigue payAndFatigueByStatus(int salary, double expend, int grade, int code);
    // Pay first, then fatigue, by the code (the ceiling of each double product).
    static void salaryFatigueByStatus(int salary, double expend, int grade, int code);
    // Experience for the day; the record's grade and experience go back into the play's
    // progress. True on a level-up.
    static bool scheduleExpStatus(const SchedulePlan::Ptr& plan, int code);

private:
    std::vector<SchedulePlan::Ptr>& m_slots;
    std::shared_ptr<const ScheduleWords> m_words;

    // The record a slot starts its ten days with.
    void startSlot(size_t slot);
    // One sentence of a pool, drawn; "" from an empty pool.
    static std::string drawSentence(const std::vector<std::string>& pool);
};

}  // namespace game
