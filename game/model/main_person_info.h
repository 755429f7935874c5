// The household of a play: the calendar, money, reputation, the girl's fatigue and illness,
// and her stature, weight and bust. It owns the status texts the home screen shows.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/label.h"
#include "engine/node.h"

namespace game {

class MainPersonInfo {
public:
    // Made on first use with the new-game values and its labels.
    static MainPersonInfo* sharedMainPersonInfo();
    // Drops the model with its labels (return to the main menu).
    static void purge();
    static bool exists();

    // --- calendar ---
    void setYear(int year);
    // 1..12 sets the month; any other number rolls into month 1 of the next year.
    void setMonth(int month);
    // d: the day index 0..29 of the month run.
    void setWeekday(int d);
    int getNumberYear() const { return m_Year; }
    int getRealMonth() const { return m_Month - 100; }
    int getWeekday() const { return m_Weekday; }
    // The weekday 0..6 of the month's first day.
    int getFirstWeekday() const { return m_Day; }

    // --- signed changes, clamped ---
    void setMoney(double delta);
    void setReputation(int delta);
    void setFatigue(double delta);
    void setStature(int delta);
    void setWeight(int delta);
    void setBust(int delta);
    // Sets fatigue to the value, then applies the fatigue rules as a change of 0.
    void setInitFatigue(double value);

    // --- illness ---
    void setGirlIll();
    void setIsHealing(bool healing);
    bool getIsIll() const { return m_Ill; }
    bool getIsHealing() const { return m_IsHealing; }
    // The fatigue at which she falls ill: 200 + (physicalpower + 99) / 100.
    double getIllFatigueLimit() const;

    // --- numbers ---
    double getNumberMoney() const { return m_Money; }
    int getNumberReputation() const { return m_Reputation; }
    double getNumberFatigue() const { return m_Fatigue; }
    int getNumberStature() const { return m_Stature; }
    int getNumberWeight() const { return m_Weight; }
    int getNumberBust() const { return m_Bust; }
    std::string getName() const;

    // --- texts from MainPersonInfoTxt ---
    std::string getYear() const;
    std::string getMonth() const;
    std::string getDay() const;
    std::string getWeekdayStr() const;
    std::string getMoney() const;
    std::string getMoneyNumber() const;
    std::string getReputation() const;
    std::string getFatigue() const;
    std::string getAgeStr() const;
    std::string getStature() const;
    std::string getWeight() const;
    std::string getBust() const;

    // --- the shared labels (anchored top-left when fetched; the money number bottom-left) ---
    // A label that already sits on another layer is taken off it first.
    engine::Ptr<engine::Label> getYearLabel();
    engine::Ptr<engine::Label> getMonthLabel();
    engine::Ptr<engine::Label> getDayLabel();
    engine::Ptr<engine::Label> getMoneyLabel();
    engine::Ptr<engine::Label> getMoneyNumberLabel();
    engine::Ptr<engine::Label> getAgeLabel();
    engine::Ptr<engine::Label> getReputationLabel();
    engine::Ptr<engine::Label> getFatigueLabel();

    // The status display hands over its fatigue-bar fill; every fatigue change scales it.
    void setTiredValueSp(const engine::Ptr<engine::Node>& fill) { m_tiredValueSp = fill; }

    // --- slot-save record ---
    void initMainPersonInfoData();
    // index 1..9 of mainData.girl.mainProperty.
    void initMainPropertyByIndex(int index, const nlohmann::json& value);
    void saveMainPersonInfoData();

    MainPersonInfo();

private:
    int m_Year = 8;
    int m_Month = 101;
    int m_Day = 0;
    int m_Weekday = 0;
    double m_Money = 1500;
    int m_Reputation = 10;
    double m_Fatigue = 0;
    int m_Stature = 130;
    int m_Weight = 67;
    int m_Bust = 68;
    bool m_Ill = false;
    bool m_IsHealing = true;

    engine::Ptr<engine::Label> m_YearLabel, m_MonthLabel, m_DayLabel, m_MoneyLabel, m_MoneyNumberLabel,
        m_AgeLabel, m_ReputationLabel, m_FatigueLabel;
    engine::Weak<engine::Node> m_tiredValueSp;

    void refreshYearLabels();
    void refreshMonthLabels();
    void refreshMoneyLabels();
    void refreshReputationLabel();
    void refreshFatigueLabel();
    void applyFatigueRules();
};

}  // namespace game
