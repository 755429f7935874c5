#include "story/daily_status_lines.h"

#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/daily_event.h"
#include "story/dialog.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

namespace {

constexpr const char* kDaily = "json/data/daily.data";

using Test = SpecialRemark::Test;
constexpr SpecialRemark::Condition kNone{nullptr, Test::AtLeast, 0};

bool startsABlock(int day) { return day == 1 || day == 11 || day == 21; }

DialogList asStored(const char* key) { return Dialog::create(kDaily, key)->getDialogs_A(); }
DialogList overTheSeason(const char* key) { return Dialog::create(kDaily, key)->getSeasonBackgroundDialog(); }

// A once-only flag of the remarks: 0 until its remark has come.
bool isUnused(const char* name) {
    auto flag = GameEvent::getEventByEventName(name);
    return flag && flag->getEventStatus() == 0;
}
void markUsed(const char* name) {
    if (auto flag = GameEvent::getEventByEventName(name)) flag->setEventStatus(1);
}

void illnessHint(DayLineList& list) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (!info->getIsIll() || !info->getIsHealing()) return;
    // She now stays ill until a cure sets the flag again.
    info->setIsHealing(false);
    list.add(asStored("illHint"));
}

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
    if (leftOn == day) list.add(asStored("leaveHome"));
    else if (leftOn < day && startsABlock(day)) list.add(overTheSeason("leaveHome2"));
}

void studyWithoutMoney(int day, const SchedulePlan* plan, DayLineList& list) {
    // From the next day the month run replaces the lesson by rest while money stays below 0.
    if (MainPersonInfo::sharedMainPersonInfo()->getNumberMoney() < 0 && plan && plan->getPlanType() == "study" && startsABlock(day))
        list.add(asStored("stopClass"));
}

void openHiddenWorks(DayLineList& list) {
    for (const auto& w : DailyStatusLines::hiddenWorks()) {
        if (GameDataHandle::getValueByKey(w.requiredWork) < w.grade || !isUnused(w.flag)) continue;
        list.add(overTheSeason(w.entry));
        markUsed(w.flag);
        // A change of 0 opens the work on the plan screen and leaves its grade alone.
        GameDataHandle::setValueByKey(w.openedWork, 0);
    }
}

void specialRemarksOfTheDay(DayLineList& list) {
    for (const auto& r : DailyStatusLines::specialRemarks()) {
        if (!r.first.holds() || !r.second.holds() || !isUnused(r.flag)) continue;
        list.add(asStored(r.entry));
        markUsed(r.flag);
        if (r.groceriesGift >= 0) GameDataHandle::setValueByKey("groceries", r.groceriesGift);
    }
}

}  // namespace

bool SpecialRemark::Condition::holds() const {
    if (!key) return true;
    int v = GameDataHandle::getValueByKey(key);
    switch (test) {
        case Test::AtLeast: return v >= value;
        case Test::Above: return v > value;
        case Test::Below: return v < value;
    }
    return false;
}

const std::vector<HiddenWork>& DailyStatusLines::hiddenWorks() {
    static const std::vector<HiddenWork> works = {
        {"caiyao", 15, First_Open_ZhenSuo, "First_Open_ZhenSuo", "zhensuo"},
        {"wenxueshe", 15, First_Open_SiShu, "First_Open_SiShu", "sishu"},
        {"dageng", 15, First_Open_ShouMu, "First_Open_ShouMu", "shoumu"},
        {"kezhan", 15, First_Open_NvPu, "First_Open_NvPu", "nvpuguan"},
        {"simiao", 15, First_Open_FaShiZhuShou, "First_Open_FaShiZhuShou", "fashizhushou"},
    };
    return works;
}

const std::vector<SpecialRemark>& DailyStatusLines::specialRemarks() {
    static const std::vector<SpecialRemark> remarks = {
        {{"money", Test::Above, 12000}, kNone, Special_YQL, "specialYQL", -1},
        {{"leadership", Test::AtLeast, 500}, {"scheming", Test::Above, 450}, Special_HZW, "specialHZW", -1},
        // The music lesson carried far and the troupe's stage mastered with it: the troupe's
        // grade can pass 45 once the lessons have raised its cap.
        {{"yinyue", Test::AtLeast, 30}, {"xiban", Test::Above, 45}, Special_HGZY, "specialHGZY", -1},
        {{"muscle", Test::AtLeast, 550}, {"actualCombat", Test::Above, 80}, Special_CFEB, "specialCFEB", -1},
        {{"wakan", Test::AtLeast, 550}, {"belief", Test::Above, 480}, Special_LLSJ, "specialLLSJ", -1},
        {{"charm", Test::AtLeast, 550}, {"temperament", Test::Above, 480}, Special_SMDH, "specialSMDH", -1},
        {{"treason", Test::AtLeast, 170}, {"evil", Test::Above, 40}, Special_BZSM1, "specialBZSM1", -1},
        {{"treason", Test::AtLeast, 220}, {"evil", Test::Above, 100}, Special_BZSM2, "specialBZSM2", -1},
        {{"treason", Test::AtLeast, 280}, {"evil", Test::Above, 140}, Special_BZSM3, "specialBZSM3", -1},
        {{"communication", Test::AtLeast, 480}, {"ceremony", Test::Above, 480}, Special_JJHD, "specialJJHD", -1},
        {{"wuqi", Test::AtLeast, 40}, {"selfconfidence", Test::Above, 480}, Special_SJ, "specialSJ", -1},
        {{"mashu", Test::AtLeast, 40}, {"courage", Test::Above, 480}, Special_XM, "specialXM", -1},
        {{"feel", Test::AtLeast, 450}, {"affine", Test::Above, 390}, Special_XSQ, "specialXSQ", -1},
        {{"money", Test::Below, 300}, kNone, Special_QFL, "specialQFL", 177},
    };
    return remarks;
}

void DailyStatusLines::addDayLines(int day, DayLineList& list) {
    auto record = DayPlanRecord::current;
    SchedulePlan::Ptr plan = record ? record->planOfDay(day) : nullptr;
    illnessHint(list);
    workAdvanceReminder(day, plan.get(), list);
    leavingHome(day, list);
    studyWithoutMoney(day, plan.get(), list);
    openHiddenWorks(list);
    specialRemarksOfTheDay(list);
}

}  // namespace game
