/*
 * Plays one day of the plan and applies its effects as it goes to the household, the girl's
 * attributes and the activity's progress. playDay picks the slot's activity, may replace it, and
 * then follows one of three paths: an "other" activity, the weekly rest day, or a work or lesson.
 * On the last, a status code chooses the text and drives pay, fatigue and experience. Days build
 * on each other's state, so they are to be run once each and in order.
 */
#include "model/day_outcome.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "model/main_person_info.h"
#include "model/property.h"

namespace game {

using namespace engine;

namespace {

constexpr int kDays = 30;
constexpr int kTempleWork = 3;
// The other activities by id.
enum Other { RestId = 0, TravelId = 1, AdventureId = 2, LeftHomeId = 3 };

// The day's fatigue change goes through the setter even when it is 0: the setter re-judges
// illness and leaving home.
void changeFatigue(double amount) { MainPersonInfo::sharedMainPersonInfo()->setFatigue(amount); }

}  // namespace

// The slots are held by reference, so the caller's vector must outlive this object and sees the
// records renewed here. Missing words are replaced by an empty set, which lets playDay dereference
// m_words unchecked.
DayOutcomeRules::DayOutcomeRules(std::vector<SchedulePlan::Ptr>& slots, std::shared_ptr<const ScheduleWords> words)
    : m_slots(slots), m_words(words ? std::move(words) : std::make_shared<const ScheduleWords>()) {}

// --- texts ---

std::string DayOutcomeRules::drawSentence(const std::vector<std::string>& pool) {
    if (pool.empty()) return "";
    return pool[size_t(Random::range(0, int(pool.size()) - 1))];
}

// --- the rules ---

void DayOutcomeRules::startSlot(size_t slot) {
    // Mended: a slot starts from the activity's progress as it stands, so that two slots
    // holding separate records of one activity each add to it instead of the later one
    // writing back over what the earlier one gained.
    const auto& plan = m_slots[slot];
    if (plan->getPlanType() != "work" && plan->getPlanType() != "study") return;
    for (const auto& fresh : SchedulePlan::getSchedulePlanArrayByType(plan->getPlanType()))
        if (fresh->getID() == plan->getID()) {
            for (auto& held : m_slots)
                if (held == plan) held = fresh;
            return;
        }
}

DayOutcome DayOutcomeRules::playDay(int day, const std::string& date) {
    const ScheduleWords& words = *m_words;
    const int d = std::clamp(day, 0, kDays - 1);
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    auto* property = Property::sharedProperty();

    // 1. The planned activity of the day's ten-day slot.
    const size_t slot = size_t(d / 10);
    // Renewing comes before the slot is read below; otherwise day index 10 would still run on the
    // record slot 1 was planned with.
    if (d % 10 == 0) startSlot(slot);
    const SchedulePlan::Ptr planned = m_slots[slot];
    // 2, 3. The date and the weekday.
    household->setWeekday(d);
    const std::string weekday = household->getWeekdayStr();
    // 4. The daily temper roll.
    property->setTreason(0);

    // 5. Substitutions.
    SchedulePlan::Ptr applied = planned;
    double fatigue = 0;
    if (property->getisLeaveHome()) {
        // 0 stands for not yet recorded, so the day is stored counted from 1: day index 0 becomes
        // 1.
        if (property->getLeaveHomeDay() == 0) property->setLeaveHomeDay(d + 1);
        if (Random::range(0, 1) == 0) {
            property->setTreason(1);
            property->setEvil(1);
        } else {
            fatigue = -2;
        }
        if (auto leftHome = SchedulePlan::getOtherSchedulePlanById(LeftHomeId)) applied = leftHome;
    } else if (planned->getPlanType() == "study" && household->getNumberMoney() < 0) {
        if (auto rest = SchedulePlan::getOtherSchedulePlanById(RestId)) applied = rest;
    }

    std::string nameText, result, upgrade, effect;
    int code = DayOutcome::NoGrade;
    bool workAdvanced = false;
    if (applied->getPlanType() == "other") {
        // 6. Rest, travel, adventure, left home: the weekday does not count.
        switch (applied->getID()) {
        case RestId:
            code = DayOutcome::Rest;
            nameText = applied->getName() + ":" + words.listText("other", 0);
            if (household->getIsIll()) {
                // While she is ill, only fatigue above 175 eases, by 1 or 2; at 175 or less the
                // change is 0.
                fatigue = household->getNumberFatigue() > 175 ? -(1 + Random::range(0, 1)) : 0;
                nameText = applied->getName() + "," + words.listText("weekendRest", 3);
            } else {
                const int k = Random::range(0, 3);
                fatigue = -(5 + k);
                if (k != 0) property->setTreason(1);
            }
            break;
        case TravelId:
            code = DayOutcome::TravelHoliday;
            nameText = words.listText("other", 1) + ":" + applied->getName();
            fatigue = -(9 + Random::range(0, 4));
            break;
        case AdventureId:
            code = DayOutcome::NoGrade;
            nameText = words.listText("other", 2) + ":" + applied->getName();
            break;
        default:
            code = DayOutcome::LeftHome;
            nameText = applied->getName();
            break;
        }
        changeFatigue(fatigue);
    } else if (household->getWeekday() == 0) {
        // 7. The weekly rest day of a work or lesson.
        code = DayOutcome::Rest;
        // The fatigue setter re-judges illness, so this comes before the illness test: the text
        // shows her state after the rest.
        changeFatigue(-(3 + Random::range(0, 2)));
        if (household->getIsIll()) {
            nameText = words.listText("weekendRest", 2);
            result = words.listText("weekendRest", 3);
        } else if (property->getTreason() > 180) {
            nameText = words.listText("weekendRest", 4);
            result = words.listText("weekendRest", 5);
        } else {
            nameText = words.listText("weekendRest", 1);
            result = drawSentence(words.list("weekend"));
        }
    } else {
        const bool isWork = applied->getPlanType() == "work";
        const std::vector<std::string>* list = nullptr;
        std::string statusWord;
        // Temple work is tested first, so neither illness nor rebellion spoils it. It skips the
        // roll but still goes through pay and experience below with code 2.
        if (isWork && applied->getID() == kTempleWork) {
            code = DayOutcome::Average;
            list = &words.list("temple");
            statusWord = words.listText("status", 2);
            property->setTreason(-2);
            property->setEvil(-1);
            property->setMorality(1);
        } else if (household->getIsIll()) {
            code = DayOutcome::Worst;
            list = &words.list("fallIll");
            statusWord = words.listText("status", 5);
        } else if (property->getisTreason()) {
            code = DayOutcome::Worst;
            list = &words.list("studyBad");
            statusWord = words.listText("status", 6);
        } else {
            // At grade 0 a work draws 0 to 59 and can reach code 3 at best, while a lesson draws 0
            // to 99 and can reach 4. Work gets there from grade 16, as 59 + 16 = 75.
            code = scheduleStatus(isWork ? 60 : 100, applied->getGrade());
            list = &words.tier(isWork ? "work" : "study", size_t(code));
            statusWord = words.listText("status", size_t(code));
        }
        nameText = applied->getName() + ":" + statusWord;
        // Pay has to come before the experience, which can raise the grade that the pay is worked
        // out from.
        salaryFatigueByStatus(applied->getSalary(), applied->getExpend(), applied->getGrade(), code);
        if (scheduleExpStatus(applied, code)) {
            upgrade = words.text("upgrade");
            effect = applied->getAddInfoStr();
            // Read after the level-up, so it is the new grade that counts: arriving at 10 sets the
            // flag, arriving at 11 does not.
            workAdvanced = isWork && applied->getGrade() > 0 && applied->getGrade() % 10 == 0;
        }
        result = drawSentence(*list);
    }

    // 8. The row.
    return {SchedulePlanText::create(date, weekday, nameText, result, upgrade, effect, applied->getFrame()), applied, code,
            workAdvanced};
}

int DayOutcomeRules::scheduleStatus(int n, int grade) {
    // The sum is widened so that a huge grade cannot overflow. With n 60 and grade 20 it lies
    // between 20 and 79, giving codes 1 to 4.
    const long long r = Random::range(0, n - 1) + static_cast<long long>(grade);
    if (r < 15) return 0;
    if (r < 30) return 1;
    if (r < 50) return 2;
    if (r < 75) return 3;
    return 4;
}

DayOutcomeRules::PayAndFatigue DayOutcomeRules::payAndFatigueByStatus(int salary, double expend, int grade,
                                                                           int code) {
    // Rounds a tenth of the grade up: 0 gives 0, 1 to 10 give 1, 11 gives 2. With salary 10,
    // expend 5 and grade 11, p is 14, and code 3 yields 19.6 rounded up to 20 money and 5.5
    // rounded up to 6 fatigue.
    const long long t = (grade + 9LL) / 10;
    const double p = salary + 2.0 * double(t);
    switch (code) {
    case 0: return {0, std::ceil(1.8 * expend)};
    case 1: return {std::ceil(0.5 * p), std::ceil(1.5 * expend)};
    case 2: return {p, std::ceil(1.3 * expend)};
    case 3: return {std::ceil(1.4 * p), std::ceil(1.1 * expend)};
    case 4: return {std::ceil(1.6 * p), std::ceil(expend)};
    default: return {0, 0};
    }
}

void DayOutcomeRules::salaryFatigueByStatus(int salary, double expend, int grade, int code) {
    const PayAndFatigue change = payAndFatigueByStatus(salary, expend, grade, code);
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    household->setMoney(change.money);
    household->setFatigue(change.fatigue);
}

bool DayOutcomeRules::scheduleExpStatus(const SchedulePlan::Ptr& plan, int code) {
    // At the limit the day earns no experience and reports no level-up, though playDay has settled
    // its pay already.
    if (plan->getGrade() >= plan->getUpperLimit()) return false;
    // Integer division gives 0 for code 0, 1 for codes 1 and 2, and 2 for codes 3 and 4.
    const bool levelUp = plan->setExp((code + 1) / 2);
    const bool isWork = plan->getPlanType() == "work";
    auto& exps = isWork ? SchedulePlan::m_WorkExpArray : SchedulePlan::m_StudyExpArray;
    auto& grades = isWork ? SchedulePlan::m_WorkGradeArray : SchedulePlan::m_StudyGradeArray;
    const size_t at = size_t(plan->getID());
    // The id is used as an index, so both arrays are checked. When it does not fit, the record
    // itself has still been given its experience; only the arrays miss it.
    if (plan->getID() >= 0 && at < exps.size() && at < grades.size()) {
        exps[at] = plan->getExp();
        grades[at] = plan->getGrade();
    } else {
        logf("month run: no progress for %s %d", plan->getPlanType().c_str(), plan->getID());
    }
    return levelUp;
}

}  // namespace game
