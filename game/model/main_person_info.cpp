/*
 * Keeps the state of the household and the labels that show it, in one shared model made on
 * demand. Most setters take a change, clamp the result and rewrite the labels concerned; every
 * change of fatigue also runs the rules that start or end an illness. Words come from a table read
 * into a map by key, and numbers are appended to them. Loading writes the saved values straight
 * into the fields, refreshes the labels and then sets the calendar, where the month has to come
 * last because setting it moves the weekday.
 */
#include "model/main_person_info.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/girl.h"
#include "model/model_support.h"
#include "model/property.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;
using Json = nlohmann::json;

namespace {
std::unique_ptr<MainPersonInfo>& sharedSlot() {
    static std::unique_ptr<MainPersonInfo> m;
    return m;
}

// The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
// again: -2 gives 5, and 9 gives 2.
int weekdayMod(long long v) { return int(((v % 7) + 7) % 7); }

// The status display's words (`MainPersonInfoTxt`): the value names, and the names of the
// weekdays (0 to 6), the years (8 to 14) and the months (101 to 112), by key.
std::map<std::string, std::string> readWords(const RowRead& table) {
    std::map<std::string, std::string> words;
    for (const char* key : {"age", "bust", "fatigue", "money", "physicalpower", "reputation", "stature", "weight"})
        words[key] = table.text(key);
    auto numbered = [&](int from, int to) {
        for (int k = from; k <= to; ++k) words[std::to_string(k)] = table.text(std::to_string(k).c_str());
    };
    // The three runs share one map without clashing because months are kept 100 higher: month 1 is
    // key 101, the same form m_Month holds, so a field can be looked up as it stands.
    numbered(0, 6);
    numbered(8, 14);
    numbered(101, 112);
    // Any other text the table holds is a word too.
    table.eachField([&](const std::string& key, const RowRead& value) {
        if (!words.count(key) && value.isText()) words[key] = value.asText();
    });
    return words;
}

const TableRows<std::map<std::string, std::string>> kWords(DataRegistry::MainPersonInfoTxt, "mainpersoninfo", readWords);

std::string text(const std::string& key) {
    const auto& words = kWords.rows();
    auto it = words.find(key);
    // A key the table lacks gives an empty text, so a year outside the listed ones shows as blank
    // unless the table names it.
    return it == words.end() ? std::string() : it->second;
}

// Puts the table's word, a colon and the whole part together; 1500.9 is shown as 1500, since the
// fraction is cut off and not rounded.
std::string valueText(const char* word, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, ":%lld", ms::wholePart(value));
    return text(word) + buf;
}

Ptr<Label> makeLabel(const std::string& s, float size) {
    auto l = Label::create(s, MVFONT, size);
    // Creation may give nothing, and the helpers that hand out or rewrite a label accept that as
    // well.
    if (l) l->setAnchorPoint({0, 1});
    return l;
}

// Hands out a shared label: taken off the layer that held it before, anchored as asked.
Ptr<Label> handOut(const Ptr<Label>& l, Vec2 anchor) {
    if (!l) return l;
    if (l->getParent()) l->removeFromParent(false);
    l->setAnchorPoint(anchor);
    return l;
}

void setText(const Ptr<Label>& l, const std::string& s) {
    if (l) l->setString(s);
}
}  // namespace

MainPersonInfo* MainPersonInfo::sharedMainPersonInfo() {
    auto& m = sharedSlot();
    // The slot is filled only once the constructor has returned. Code the constructor reaches must
    // not ask for the shared model, or a second construction would begin inside the first.
    if (!m) m = std::make_unique<MainPersonInfo>();
    return m.get();
}

// Pointers obtained earlier from sharedMainPersonInfo dangle after this, and the next call to it
// makes a new model with new-game values. Use exists to ask without creating one.
void MainPersonInfo::purge() { sharedSlot().reset(); }
bool MainPersonInfo::exists() { return sharedSlot() != nullptr; }

MainPersonInfo::MainPersonInfo() {
    // The three body values start at or above the floors their setters enforce: 130, 65 and 68.
    m_Stature = 130 + Random::range(0, 5);
    m_Weight = 67 + Random::range(0, 5);
    m_Bust = 68 + Random::range(0, 5);
    // The labels take their first text from the fields, so they are made after the values are set.
    m_YearLabel = makeLabel(getYear(), 20);
    m_MonthLabel = makeLabel(getMonth(), 20);
    m_DayLabel = makeLabel(getDay(), 20);
    m_MoneyLabel = makeLabel(getMoney(), 20);
    m_MoneyNumberLabel = makeLabel(getMoneyNumber(), 25);
    m_AgeLabel = makeLabel(getAgeStr(), 20);
    m_ReputationLabel = makeLabel(getReputation(), 20);
    m_FatigueLabel = makeLabel(getFatigue(), 20);
}

// --- calendar ---

void MainPersonInfo::setYear(int year) {
    m_Year = (m_Year >= 8 && m_Year <= 14) ? year : 8;
    refreshYearLabels();
}

void MainPersonInfo::setMonth(int month) {
    // Every month counts 30 days, which moves the first weekday on by two: a month that began on 3
    // is followed by one that begins on 5. This happens at each call, even when the month number
    // stays the same.
    m_Day = weekdayMod(m_Day + 30);
    m_Weekday = m_Day;
    if (month >= 1 && month <= 12) {
        m_Month = 100 + month;
    } else {
        m_Month = 101;
        // A year from an edited save can sit at the end of int; past 14 setYear gives 8 anyway.
        if (m_Year < 2147483647) m_Year += 1;
        // The age follows the year just reached: year 9 gives 12 + 9 - 8 = 13. It is set before
        // setYear because that call rewrites the age label too. The outer tests keep extreme years
        // from overflowing the sum.
        Girl::sharedGirl()->setAge(m_Year > 100 ? 100 : (m_Year < 0 ? 0 : 12 + m_Year - 8));
        // m_Year already holds the new year here, so the range test in setYear sees it, and 15
        // turns back into 8.
        setYear(m_Year);
    }
    refreshMonthLabels();
}

void MainPersonInfo::setWeekday(int d) { m_Weekday = weekdayMod(static_cast<long long>(m_Day) + d); }

// --- signed changes ---

void MainPersonInfo::setMoney(double delta) {
    // Debt is allowed down to -9999, and there is no upper limit.
    m_Money += delta;
    if (m_Money <= -9999) m_Money = -9999;
    refreshMoneyLabels();
}

void MainPersonInfo::setReputation(int delta) {
    // The sum is made in a wider type so that a huge change cannot overflow before it is clamped
    // to 0 to 999. With 10 points, a change of -50 ends at 0.
    long long v = static_cast<long long>(m_Reputation) + delta;
    m_Reputation = v >= 999 ? 999 : (v < 0 ? 0 : int(v));
    refreshReputationLabel();
}

// Stature, weight and bust are clamped the same way, each to its own range; they have no label
// here, so nothing is refreshed.
void MainPersonInfo::setStature(int delta) {
    long long v = static_cast<long long>(m_Stature) + delta;
    m_Stature = v >= 180 ? 180 : (v < 130 ? 130 : int(v));
}

void MainPersonInfo::setWeight(int delta) {
    long long v = static_cast<long long>(m_Weight) + delta;
    m_Weight = v >= 300 ? 300 : (v < 65 ? 65 : int(v));
}

void MainPersonInfo::setBust(int delta) {
    long long v = static_cast<long long>(m_Bust) + delta;
    m_Bust = v >= 148 ? 148 : (v < 68 ? 68 : int(v));
}

double MainPersonInfo::getIllFatigueLimit() const {
    // The division is done in doubles, so each point counts a hundredth: a physicalpower of 1
    // gives 201, and 51 gives 201.5.
    return 200.0 + (double(Property::sharedProperty()->getPhysicalpower()) + 99) / 100.0;
}

void MainPersonInfo::setFatigue(double delta) {
    m_Fatigue += delta;
    if (m_Fatigue >= 400) m_Fatigue = 400;
    if (m_Fatigue < 0) m_Fatigue = 0;
    applyFatigueRules();
}

void MainPersonInfo::setInitFatigue(double value) {
    m_Fatigue = value;
    // A change of 0 sends the raw value through the clamp and the rules, so 500 ends at 400.
    setFatigue(0);
}

void MainPersonInfo::applyFatigueRules() {
    Property::sharedProperty()->judgeIsLeaveHome();
    double limit = getIllFatigueLimit();
    Girl* girl = Girl::sharedGirl();
    // Reaching the limit makes her ill once; the flag keeps later changes from setting the
    // expression again. Clothes and the healing flag are left alone here, unlike in setGirlIll.
    if (m_Fatigue >= limit) {
        if (!m_Ill) {
            m_Ill = true;
            girl->setExpression(Expression_Ill);
        }
    } else if (m_Ill && m_IsHealing) {
        m_Ill = false;
        girl->setExpression(Expression_Normal);
    }
    // The bar is held weakly, so once its screen is gone this step is skipped. It is full at the
    // illness limit and not at 400: 100.5 of 201 scales it to a half.
    if (auto bar = m_tiredValueSp.lock()) bar->setScaleX(float(std::min(1.0, m_Fatigue / limit)));
    refreshFatigueLabel();
}

// --- illness ---

void MainPersonInfo::setGirlIll() {
    m_Ill = true;
    Girl* girl = Girl::sharedGirl();
    girl->setClothes(Clothes_Ill, girl->getClothesID());
    girl->setExpression(Expression_Ill);
    m_IsHealing = false;
}

void MainPersonInfo::setIsHealing(bool healing) {
    // Clothes change only if healing was off before: turning it on puts back what she wore, and
    // passing false again reapplies the ill clothes. If it was on, just the flag is stored.
    if (!m_IsHealing) {
        m_IsHealing = healing;
        Girl* girl = Girl::sharedGirl();
        if (healing) {
            WornClothes worn = girl->getWornClothes();
            girl->setClothes(worn.frame, worn.id);
        } else {
            girl->setClothes(Clothes_Ill, girl->getClothesID());
        }
    }
    m_IsHealing = healing;
}

// --- texts ---

std::string MainPersonInfo::getName() const { return Girl::sharedGirl()->getName(); }
std::string MainPersonInfo::getYear() const { return text(std::to_string(m_Year)); }
std::string MainPersonInfo::getMonth() const { return text(std::to_string(m_Month)); }
std::string MainPersonInfo::getDay() const { return text(std::to_string(m_Day)); }
std::string MainPersonInfo::getWeekdayStr() const { return text(std::to_string(m_Weekday)); }
std::string MainPersonInfo::getMoney() const { return valueText("money", m_Money); }
std::string MainPersonInfo::getMoneyNumber() const { return std::to_string(ms::wholePart(m_Money)); }
std::string MainPersonInfo::getReputation() const { return valueText("reputation", m_Reputation); }
std::string MainPersonInfo::getFatigue() const { return valueText("fatigue", m_Fatigue); }
std::string MainPersonInfo::getAgeStr() const { return valueText("age", Girl::sharedGirl()->getAge()); }
std::string MainPersonInfo::getStature() const { return valueText("stature", m_Stature); }
std::string MainPersonInfo::getWeight() const { return valueText("weight", m_Weight); }
std::string MainPersonInfo::getBust() const { return valueText("bust", m_Bust); }

// --- labels ---

Ptr<Label> MainPersonInfo::getYearLabel() { return handOut(m_YearLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getMonthLabel() { return handOut(m_MonthLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getDayLabel() { return handOut(m_DayLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getMoneyLabel() { return handOut(m_MoneyLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getAgeLabel() { return handOut(m_AgeLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getReputationLabel() { return handOut(m_ReputationLabel, {0, 1}); }
Ptr<Label> MainPersonInfo::getFatigueLabel() { return handOut(m_FatigueLabel, {0, 1}); }

Ptr<Label> MainPersonInfo::getMoneyNumberLabel() {
    if (m_MoneyNumberLabel) {
        // Full size and full opacity, whatever the last screen left behind.
        m_MoneyNumberLabel->setScale(1);
        m_MoneyNumberLabel->setOpacity(255);
    }
    return handOut(m_MoneyNumberLabel, {0, 0});
}

void MainPersonInfo::refreshYearLabels() {
    setText(m_YearLabel, getYear());
    setText(m_AgeLabel, getAgeStr());
}
void MainPersonInfo::refreshMonthLabels() {
    // setMonth moves the first weekday along with the month, so both labels are rewritten
    // together.
    setText(m_MonthLabel, getMonth());
    setText(m_DayLabel, getDay());
}
void MainPersonInfo::refreshMoneyLabels() {
    setText(m_MoneyLabel, getMoney());
    setText(m_MoneyNumberLabel, getMoneyNumber());
}
void MainPersonInfo::refreshReputationLabel() { setText(m_ReputationLabel, getReputation()); }
void MainPersonInfo::refreshFatigueLabel() { setText(m_FatigueLabel, getFatigue()); }

// --- slot-save record ---

void MainPersonInfo::initMainPropertyByIndex(int index, const Json& value) {
    auto number = ms::asNumber(&value);
    auto flag = ms::asFlag(&value);
    switch (index) {
        case 1:
            // asInt starts from the same number check, so it holds a value whenever number does
            // and can be read without a test of its own.
            if (number) Girl::sharedGirl()->setAge(*ms::asInt(&value));
            break;
        case 2:
            // Saved values are assigned directly because the setters take changes and would add
            // them to the starting values.
            if (number) m_Reputation = *ms::asInt(&value);
            break;
        case 3:
            if (number) m_Fatigue = *number;
            break;
        case 4:
            if (number) m_Stature = *ms::asInt(&value);
            break;
        case 5:
            if (number) m_Weight = *ms::asInt(&value);
            break;
        case 6:
            if (number) m_Bust = *ms::asInt(&value);
            break;
        case 7:
            if (number) m_Money = *number;
            break;
        case 8:
            // Illness is restored before healing, since setGirlIll turns healing off; a saved true
            // at index 9 then finds it off and puts the worn clothes back.
            if (flag && *flag) setGirlIll();
            break;
        case 9:
            if (flag) setIsHealing(*flag);
            break;
        default:
            return;
    }
    if (!number && !flag) log("household: saved value " + std::to_string(index) + " has the wrong type");
}

void MainPersonInfo::initMainPersonInfoData() {
    const Json* mainData = ms::find(&ms::slotRecord(), "mainData");
    const Json* list = ms::find(ms::find(mainData, "girl"), "mainProperty");
    if (list && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) initMainPropertyByIndex(int(i) + 1, (*list)[i]);
    }
    // The direct assignments above touch no label, so these are brought up to date here.
    refreshReputationLabel();
    refreshFatigueLabel();
    refreshMoneyLabels();

    if (auto year = ms::asInt(ms::find(mainData, "year"))) setYear(*year);
    int day = ms::asInt(ms::find(mainData, "day")).value_or(m_Day);
    int week = ms::asInt(ms::find(mainData, "week")).value_or(0);
    int month = ms::asInt(ms::find(mainData, "month")).value_or(getRealMonth());
    // setMonth below moves the first weekday on by two, so two are taken off beforehand: a saved 3
    // becomes 1, and 1 + 30 gives 3 again.
    m_Day = weekdayMod(static_cast<long long>(day) - 2);
    setWeekday(week);
    setMonth(month);
}

void MainPersonInfo::saveMainPersonInfoData() {
    Json& mainData = ms::objectAt(ms::slotRecord(), "mainData");
    mainData["day"] = m_Day;
    // Stored as 1 to 12, the form setMonth takes when loading.
    mainData["month"] = m_Month - 100;
    mainData["week"] = m_Weekday;
    mainData["year"] = m_Year;
    Json& girl = ms::objectAt(mainData, "girl");
    // The order is the index order of initMainPropertyByIndex, starting at 1; a value moved here
    // must be moved there as well.
    girl["mainProperty"] = Json::array({Girl::sharedGirl()->getAge(), m_Reputation, ms::numberJson(m_Fatigue),
                                        m_Stature, m_Weight, m_Bust, ms::numberJson(m_Money), m_Ill,
                                        m_IsHealing});
}

}  // namespace game
