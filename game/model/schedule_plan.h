// Activities of a month's plan: works, lessons and the other pursuits (rest, travel holiday,
// adventure, running away). A SchedulePlan object is one activity as the plan screen offers
// it and the month run applies it; the class also holds the progress of the play (open flags,
// grades, experience and the works' grade caps), loaded from and saved into the slot save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

// One attribute effect of a level-up.
class SchedulePlanAdd {
public:
    static std::shared_ptr<SchedulePlanAdd> create(const std::string& type, int value);
    const std::string& getAddType() const { return m_addType; }
    int getaddValue() const { return m_addValue; }
    // The attribute's display name followed by "+%d" (0 or more) or "%d".
    std::string getAddInfoString() const;

private:
    std::string m_addType;
    int m_addValue = 0;
};

// A link that raises another work's grade cap at each level-up.
class RelevancyWork {
public:
    static std::shared_ptr<RelevancyWork> create(int workId, int grade);
    int getWorkId() const { return m_workId; }
    int getAddGrade() const { return m_addGrade; }
    // The linked work's cap in the play's cap list goes up by the grade.
    void addGradeUpperLimit() const;

private:
    int m_workId = 0;
    int m_addGrade = 0;
};

class SchedulePlan {
public:
    using Ptr = std::shared_ptr<SchedulePlan>;

    // --- progress of the play (slot-save keys work, workGrade, workExp, workUpperLimit,
    //     study, studyGrade, studyExp, other); empty while not loaded ---
    static constexpr int WorkCount = 29;
    static constexpr int StudyCount = 20;
    static constexpr int OtherFlagCount = 3;
    static std::vector<int> m_WorkArray;
    static std::vector<int> m_WorkGradeArray;
    static std::vector<int> m_WorkExpArray;
    static std::vector<int> m_WorkUpperLimitArray;
    static std::vector<int> m_StudyArray;
    static std::vector<int> m_StudyGradeArray;
    static std::vector<int> m_StudyExpArray;
    static std::vector<int> m_OtherArray;

    // Loads each list from the slot save unless that list is held already. A list of the wrong
    // length or with values of the wrong type is taken as far as it fits; the rest keeps the
    // new-game values.
    static void initSchedulePlanData();
    // Rewrites the eight slot-save lists from the progress, at their full lengths.
    static void saveSchedulePlanData();
    // Drops the progress (return to the main menu).
    static void releaseSchedulePlanData();

    // Records of the open activities of a type ("work", "study", "other"), in table order.
    static std::vector<Ptr> getSchedulePlanArrayByType(const std::string& type);
    // The "other" activity with that id (0 rest, 1 travel holiday, 2 adventure, 3 running
    // away), whether open or not; nullptr for an id without a row.
    static Ptr getOtherSchedulePlanById(int id);
    // Last month's plan as records (closed activities are skipped).
    static std::vector<Ptr> lastMonthSchdulePlan();
    // Replaces lastMonth in the slot save with one [type, id] pair per record.
    static void setLastMonthSchdulePlan(const std::vector<Ptr>& plans);

    static int getWorkGrade(int workId);
    // grade + amount, held at the work's cap; no floor.
    static void setWorkGrade(int workId, int amount);
    static int getStudyGrade(int studyId);
    // grade + amount, held at 100; no floor. The text form takes a number written as text
    // ("5"); a text that is no number changes nothing.
    static void setStudyGrade(int studyId, int amount);
    static void setStudyGrade(int studyId, std::string_view amount);

    // Experience needed for the next grade: (grade + 4) / 5 + 4.
    static int expNeeded(int grade);

    // --- one activity ---
    // Adds n experience; at most one level-up per call (effects and cap links applied).
    bool setExp(int n);
    // Applies one attribute effect through the attribute setters; other keys do nothing.
    static void addProperty(const std::string& key, int amount);
    // Rebuilds the effect text from the effects.
    void getAddInfo();

    int getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    int getFrame() const { return m_Frame; }
    int getUpperLimit() const { return m_UpperLimit; }
    int getSalary() const { return m_Salary; }
    double getExpend() const { return m_Expend; }
    int getExp() const { return m_Exp; }
    const std::string& getPlanType() const { return m_PlanType; }
    int getGrade() const { return m_Grade; }
    const std::string& getAddInfoStr() const { return m_addInfoStr; }
    const std::vector<std::shared_ptr<SchedulePlanAdd>>& getAddArray() const { return m_addArray; }
    const std::vector<std::shared_ptr<RelevancyWork>>& getRelevancyArray() const { return m_relevancyArray; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_Frame = 0;
    int m_Open = 1;
    int m_UpperLimit = 0;
    int m_Grade = 0;
    int m_Exp = 0;
    int m_Salary = 0;
    double m_Expend = 0;
    std::string m_PlanType;
    std::vector<std::shared_ptr<SchedulePlanAdd>> m_addArray;
    std::string m_addInfoStr;
    std::vector<std::shared_ptr<RelevancyWork>> m_relevancyArray;

    static Ptr fromRow(const std::string& type, int position, bool withProgress);
};

// One line of the month's diary.
class SchedulePlanText {
public:
    using Ptr = std::shared_ptr<SchedulePlanText>;
    static Ptr create(const std::string& monthDay, const std::string& weekday, const std::string& nameStatus,
                      const std::string& result, const std::string& upgrade, const std::string& addInfo, int frame);

    const std::string& getMonthDayStr() const { return m_monthDayStr; }
    const std::string& getWeekdayStr() const { return m_weekdayStr; }
    const std::string& getNameStatusStr() const { return m_nameStatusStr; }
    const std::string& getResultStr() const { return m_resultStr; }
    const std::string& getUpgrade() const { return m_upgrade; }
    const std::string& getAddInfoStr() const { return m_addInfoStr; }
    int getFrame() const { return m_frame; }
    engine::Color3B getNameStatusColor() const { return m_nameStatusColor; }
    engine::Color3B getresultColor() const { return m_resultColor; }
    engine::Color3B getupgradeColor() const { return m_upgradeColor; }
    engine::Color3B getaddInfoColor() const { return m_addInfoColor; }

    void setMonthDayStr(const std::string& s) { m_monthDayStr = s; }
    void setWeekdayStr(const std::string& s) { m_weekdayStr = s; }
    void setNameStatusStr(const std::string& s) { m_nameStatusStr = s; }
    void setResultStr(const std::string& s) { m_resultStr = s; }
    void setUpgrade(const std::string& s) { m_upgrade = s; }
    void setAddInfoStr(const std::string& s) { m_addInfoStr = s; }
    void setNameStatusColor(engine::Color3B c) { m_nameStatusColor = c; }
    void setresultColor(engine::Color3B c) { m_resultColor = c; }
    void setupgradeColor(engine::Color3B c) { m_upgradeColor = c; }
    void setaddInfoColor(engine::Color3B c) { m_addInfoColor = c; }

    // The date text of a day: month name and day name from the schedule texts (month 1..12,
    // day 1..30); "" outside.
    static std::string dateText(int month, int day);

private:
    std::string m_monthDayStr, m_weekdayStr, m_nameStatusStr, m_resultStr, m_upgrade, m_addInfoStr;
    int m_frame = 0;
    engine::Color3B m_nameStatusColor{255, 255, 255};
    engine::Color3B m_resultColor{255, 255, 255};
    engine::Color3B m_upgradeColor{0, 204, 255};
    engine::Color3B m_addInfoColor{0, 204, 255};
};

}  // namespace game
