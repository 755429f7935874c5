// The month run: plays out a confirmed plan. It stores the three activities as last month's
// plan, opens the diet scene that charges the month's food, and once the execute notification
// comes advances one day per tick of its day ticker, 30 days in all. Each day applies the day
// outcome rules (below), counts an ill day and calls the day runner (DailyEvent), which may
// pause the run for a dialogue or a scene and resume it afterwards. After day 30 the confirm
// button ends the month: the calendar moves on, the home screen comes back, the month runner
// starts the new month, the diet's body effects apply and the food and grocery offers renew.
//
//   state     panel                 ticker   entered by                 left by
//   diet      hidden                stopped  creation                   the execute notification
//   running   shown                 running  the execute notification   a pause, or day 30 done
//   paused    hidden                stopped  the pause notification     the execute notification
//   finished  shown, with confirm   stopped  the tick after day 30      the confirm button
//
// The day outcome rules (model/day_outcome.h) work out what one day did: which activity was
// really done, how well, and what it did to money, fatigue, attributes, the activity's grade
// and the girl's temper; the run draws the row of each day in its list.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "model/day_outcome.h"
#include "model/schedule_plan.h"
#include "story/daily_event.h"

namespace game {

// The days of every month run.
inline constexpr int DAY_COUNT = 30;

class ScheduleDailyLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    using SlotMap = std::map<std::string, SchedulePlan::Ptr>;
    static constexpr const char* DayTicker = "dayTicker";
    // The music of the run: 2 while it waits (the diet, a pause), 0 while the days run, 8
    // (looping) back home.
    static constexpr int WaitMusicId = 2, RunMusicId = 0, HomeMusicId = 8;
    // Seconds a day at a game speed: 0.03 x the speed.
    static double dayInterval(double gameSpeed) { return 0.03 * gameSpeed; }

    // The slot map of the plan screen: "1", "2", "3" each holding an activity. Hidden, not
    // ticking; the diet scene is already on the running scene. The caller adds the panel to
    // the running scene at order 3. Nothing when a slot is empty.
    static engine::Ptr<ScheduleDailyLayer> create(const SlotMap& slots);
    using engine::Layer::init;
    bool init(const SlotMap& slots);
    ~ScheduleDailyLayer() override;
    const char* className() const override { return "ScheduleDailyLayer"; }
    void onExit() override;

    // --- the day outcome ---
    // Runs the day with index m_curDay (0..29) by the day outcome rules (model/day_outcome.h)
    // and draws its row; the caller moves m_curDay on afterwards.
    void createScheduleEveryDayData();
    // The colour of a day's name and status by its code.
    static engine::Color3B getFontColorByStatus(int code);
    // The money and fatigue figures' colours.
    static engine::Color3B moneyColor(double money);
    static engine::Color3B fatigueColor(double fatigue);

    // --- the run ---
    int getCurDay() const { return m_curDay; }
    void setCurDay(int day) { m_curDay = day; }
    const std::vector<SchedulePlan::Ptr>& getSchedulePlanArray() const { return m_schedulePlanArray; }
    const std::vector<SchedulePlanText::Ptr>& getSchedulePlanTextArray() const { return m_schedulePlanTextArray; }
    // The run's record of its days, which the day runner reads as the class-wide lists.
    const std::shared_ptr<DayPlanRecord>& getDayPlanRecord() const { return m_dayPlan; }
    const std::vector<SchedulePlan::Ptr>& getScheduleEveryDayPlanArray() const { return m_dayPlan->everyDayPlanScheduleArray; }
    const std::vector<int>& getWorkAdvanced() const { return m_dayPlan->workAdvanced; }
    engine::Ptr<engine::Label> getMoneyLabel() const { return m_moneyLabel; }
    engine::Ptr<engine::Label> getFatigueLabel() const { return m_FatigueLabel; }
    engine::Ptr<engine::TableView> getTableView() const { return m_tableView; }
    bool isTicking() const { return isScheduled(DayTicker); }
    bool isFinished() const { return m_confirmMenu != nullptr; }

    // The observers' work, also run by the notifications.
    void onExecute();
    void onPause();
    // One tick of the day ticker.
    void tick();

    // TableViewDataSource
    engine::Size cellSize(engine::TableView* table) override;
    size_t numberOfCells(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;

private:
    std::vector<SchedulePlan::Ptr> m_schedulePlanArray;
    int m_curDay = 0;
    std::string m_monthStr;
    std::vector<std::string> m_dayArray;
    std::vector<SchedulePlanText::Ptr> m_schedulePlanTextArray;
    // m_scheduleEveryDayPlanArray and m_workAdvanced: the lists of the record the day runner
    // reads (DayPlanRecord::current while this run is the last one made).
    std::shared_ptr<DayPlanRecord> m_dayPlan;
    engine::Ptr<engine::Label> m_moneyLabel, m_FatigueLabel;
    engine::Ptr<engine::TableView> m_tableView;
    engine::Size m_cellSize;
    engine::Ptr<engine::Menu> m_confirmMenu;
    bool m_confirmed = false;

    void buildPanel();
    void refreshFigures();
    void addConfirmButton();
    void onConfirm();
    // The day rules, over the schedule words as this run found them.
    std::unique_ptr<DayOutcomeRules> m_rules;
};

}  // namespace game
