/*
 * Joins the fixed rows of the schedule table with the progress of the current play to build
 * activity records, and carries level-ups and caps back into that progress. The progress sits in
 * eight static lists indexed by a row's place in the table, not by its id; an empty list means
 * "not loaded", and the accessors fill it from the slot record on first use. Records copy grade,
 * experience and cap when they are built, so later changes to the lists do not reach a record
 * already handed out. Changes to the lists reach the slot record when saveSchedulePlanData runs,
 * so saving must come before releasing.
 */
#include "model/schedule_plan.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/model_support.h"
#include "model/property.h"
#include "model/schedule_words.h"

using namespace engine;

namespace game {

namespace ms = modelsupport;

std::vector<int> SchedulePlan::m_WorkArray;
std::vector<int> SchedulePlan::m_WorkGradeArray;
std::vector<int> SchedulePlan::m_WorkExpArray;
std::vector<int> SchedulePlan::m_WorkUpperLimitArray;
std::vector<int> SchedulePlan::m_StudyArray;
std::vector<int> SchedulePlan::m_StudyGradeArray;
std::vector<int> SchedulePlan::m_StudyExpArray;
std::vector<int> SchedulePlan::m_OtherArray;

namespace {

// One activity of the schedule table as written.
struct ActivityRow {
    int id = 0;
    std::string name;
    int frame = 0, open = 0, grade = 0, upperLimit = 0, salary = 0;
    double expend = 0;
    std::vector<std::pair<std::string, int>> add;  // the effects of a grade gained
    std::vector<std::pair<int, int>> relevancy;    // [work, grades] whose cap a grade gained raises
};

// The rows by type and place; a row that is no record (a lenient read) stands empty.
using ActivityRows = std::map<std::string, std::vector<std::optional<ActivityRow>>>;

ActivityRow readActivity(const RowRead& row, int position) {
    ActivityRow a;
    a.id = row.whole("id", position);
    a.name = row.text("name");
    a.frame = row.whole("frame");
    a.open = row.whole("open");
    a.grade = row.whole("grade");
    a.upperLimit = row.whole("upperLimit");
    a.salary = row.whole("salary");
    a.expend = row.number("expend");
    // An effect needs both its key and its value; an entry lacking either is dropped, so the add
    // list holds complete pairs only.
    row.field("add").each([&](const RowRead& e) {
        auto key = e.optionalText("addType");
        auto value = e.optionalWhole("value");
        if (key && value) a.add.emplace_back(*key, *value);
    });
    if (auto links = row.optionalField("relevancy"))
        links->each([&](const RowRead& link) {
            link.sized(2);
            const RowRead work = link.at(0), grades = link.at(1);
            // On a strict read the pair goes straight to asWhole. On a lenient one a link counts
            // only if both parts are JSON numbers; otherwise it is skipped, so no made-up work id
            // gets in.
            auto isNumber = [](const RowRead& v) { return v.strict() || (v.json() && v.json()->is_number()); };
            if (isNumber(work) && isNumber(grades)) a.relevancy.emplace_back(work.asWhole(), grades.asWhole());
        });
    return a;
}

ActivityRows readActivities(const RowRead& table) {
    ActivityRows rows;
    // The saves keep 29 works, 20 lessons and the other activities' flags by these rows.
    const std::pair<const char*, size_t> types[] = {
        {"work", SchedulePlan::WorkCount}, {"study", SchedulePlan::StudyCount}, {"other", 4}};
    // "other" has 4 rows but only 3 open flags, so the row at place 3 never appears among the open
    // activities and is reached through getOtherSchedulePlanById(3).
    for (auto [type, count] : types) {
        auto& list = rows[type];
        table.field(type).sized(count).each([&](const RowRead& row) {
            // The empty placeholder keeps the later rows at their own places. Leaving it out would
            // shift them against the progress lists, which use the same index.
            if (!row.strict() && !row.isRecord()) list.push_back(std::nullopt);
            else list.push_back(readActivity(row, int(list.size())));
        });
    }
    return rows;
}

const TableRows<ActivityRows> kActivities(DataRegistry::ScheduleTxt, "schedule", readActivities);

// The row at that place of a type, or nullptr.
const ActivityRow* activityRow(const std::string& type, int position) {
    const ActivityRows& rows = kActivities.rows();
    auto it = rows.find(type);
    // The size test must come before the look at the optional, since it guards the indexing. An
    // unknown type, a place outside the list and an empty placeholder all end as nullptr.
    if (it == rows.end() || position < 0 || size_t(position) >= it->second.size() || !it->second[size_t(position)])
        return nullptr;
    return &*it->second[size_t(position)];
}

// The new-game values of each progress list.
int defaultWork(size_t i) { return i < 5 ? 1 : 0; }
int zero(size_t) { return 0; }
// Every work's cap starts at 30 in a new game, whatever upperLimit its table row gives.
int defaultCap(size_t) { return 30; }
// Only the first "other" activity starts open; flags 1 and 2 start at 0.
int defaultOther(size_t i) { return i == 0 ? 1 : 0; }

// Ties a save key to its list, its length and its new-game values. Loading, saving, releasing and
// the loaded check all walk these entries, so a new progress list has to be entered here to take
// part in them.
struct ProgressList {
    const char* key;
    std::vector<int>* array;
    size_t length;
    int (*fallback)(size_t);
};

// In the save order of the slot-save lists.
const std::vector<ProgressList>& progressLists() {
    // Holds the addresses of the static vectors, so those are resized and cleared in place and the
    // pointers stay good across a release and a reload.
    static const std::vector<ProgressList> lists = {
        {"work", &SchedulePlan::m_WorkArray, SchedulePlan::WorkCount, defaultWork},
        {"study", &SchedulePlan::m_StudyArray, SchedulePlan::StudyCount, zero},
        {"other", &SchedulePlan::m_OtherArray, SchedulePlan::OtherFlagCount, defaultOther},
        {"workExp", &SchedulePlan::m_WorkExpArray, SchedulePlan::WorkCount, zero},
        {"studyExp", &SchedulePlan::m_StudyExpArray, SchedulePlan::StudyCount, zero},
        {"workGrade", &SchedulePlan::m_WorkGradeArray, SchedulePlan::WorkCount, zero},
        {"studyGrade", &SchedulePlan::m_StudyGradeArray, SchedulePlan::StudyCount, zero},
        {"workUpperLimit", &SchedulePlan::m_WorkUpperLimitArray, SchedulePlan::WorkCount, defaultCap},
    };
    return lists;
}

// One empty list is enough to start a load, which fills the empty ones and leaves the others
// alone. All lengths are above zero, so after a load no list is empty and this does not load
// again.
void ensureLoaded() {
    for (const auto& l : progressLists())
        if (l.array->empty()) {
            SchedulePlan::initSchedulePlanData();
            return;
        }
}

// Element i of a progress list, or nullptr when out of range.
int* at(std::vector<int>& list, int i) {
    // Loading comes before the range check, because an unloaded list is empty and would reject
    // every index. The returned pointer is good until the list is released.
    ensureLoaded();
    if (i < 0 || size_t(i) >= list.size()) return nullptr;
    return &list[size_t(i)];
}

}  // namespace

// ---------------------------------------------------------------- effects and links

std::shared_ptr<SchedulePlanAdd> SchedulePlanAdd::create(const std::string& type, int value) {
    auto a = std::make_shared<SchedulePlanAdd>();
    a->m_addType = type;
    a->m_addValue = value;
    return a;
}

std::string SchedulePlanAdd::getAddInfoString() const {
    // The raw key stands in when the attribute has no label.
    std::string name = m_addType;
    if (auto label = PropertyTexts::label(m_addType)) name = *label;
    // Only the plus sign is added by hand, as to_string writes the minus itself: 3 gives "+3", 0
    // gives "+0", -2 gives "-2".
    return name + (m_addValue >= 0 ? "+" : "") + std::to_string(m_addValue);
}

std::shared_ptr<RelevancyWork> RelevancyWork::create(int workId, int grade) {
    auto r = std::make_shared<RelevancyWork>();
    r->m_workId = workId;
    r->m_addGrade = grade;
    return r;
}

// Raises the cap in the shared list, so it lasts for the play and is saved with it. A record built
// earlier keeps the cap it copied.
void RelevancyWork::addGradeUpperLimit() const {
    if (int* cap = at(SchedulePlan::m_WorkUpperLimitArray, m_workId)) *cap += m_addGrade;
    else logf("activity link to work %d, which has no cap", m_workId);
}

// ---------------------------------------------------------------- progress of the play

void SchedulePlan::initSchedulePlanData() {
    const Json& record = ms::slotRecord();
    for (const auto& l : progressLists()) {
        // A list already held may contain progress not yet saved; reading it again would put the
        // older saved values over it.
        if (!l.array->empty()) continue;
        const Json* saved = ms::find(&record, l.key);
        // A saved value that is no array counts as missing, so the whole list takes its new-game
        // values.
        if (saved && !saved->is_array()) saved = nullptr;
        if (saved && saved->size() != l.length)
            logf("slot save list %s holds %zu values, not %zu", l.key, saved->size(), l.length);
        l.array->resize(l.length);
        for (size_t i = 0; i < l.length; ++i) {
            // Each place falls back by itself. A saved "work" list of 27 numbers fills places 0 to
            // 26, and 27 and 28 get the fallback 0; saved entries beyond the length are not read.
            auto v = ms::asInt(ms::element(saved, i));
            (*l.array)[i] = v ? *v : l.fallback(i);
        }
    }
}

void SchedulePlan::saveSchedulePlanData() {
    // After a release the lists are empty; without this load, empty arrays would replace the saved
    // progress.
    ensureLoaded();
    Json& record = ms::slotRecord();
    for (const auto& l : progressLists()) {
        Json list = Json::array();
        for (int v : *l.array) list.push_back(v);
        record[l.key] = std::move(list);
    }
}

// Clearing marks the lists as not loaded, so the next access reads the slot record again. Progress
// not saved before this call is lost.
void SchedulePlan::releaseSchedulePlanData() {
    for (const auto& l : progressLists()) l.array->clear();
}

int SchedulePlan::getWorkGrade(int workId) {
    const int* g = at(m_WorkGradeArray, workId);
    return g ? *g : 0;
}

// Adds to the grade rather than replacing it, and needs both the grade and the cap of the work; an
// unknown id is logged and changes nothing.
void SchedulePlan::setWorkGrade(int workId, int amount) {
    int* g = at(m_WorkGradeArray, workId);
    int* cap = at(m_WorkUpperLimitArray, workId);
    if (!g || !cap) {
        logf("setWorkGrade: no work %d", workId);
        return;
    }
    // The sum is taken in long long so that a large amount cannot overflow before it is compared
    // with the cap. With grade 28 and cap 30, an amount of 5 gives 30 and an amount of -3 gives
    // 25.
    long long sum = static_cast<long long>(*g) + amount;
    *g = sum >= *cap ? *cap : static_cast<int>(sum);
}

int SchedulePlan::getStudyGrade(int studyId) {
    const int* g = at(m_StudyGradeArray, studyId);
    return g ? *g : 0;
}

void SchedulePlan::setStudyGrade(int studyId, int amount) {
    int* g = at(m_StudyGradeArray, studyId);
    if (!g) {
        logf("setStudyGrade: no lesson %d", studyId);
        return;
    }
    // Lessons have a fixed ceiling instead of a cap list: 98 + 5 = 103 is held at 100.
    long long sum = static_cast<long long>(*g) + amount;
    *g = sum >= 100 ? 100 : static_cast<int>(sum);
}

void SchedulePlan::setStudyGrade(int studyId, std::string_view amount) {
    std::string text(amount);
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    // A text of blanks alone becomes empty here and is refused below.
    text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    char* end = nullptr;
    double v = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    // strtod must use up the whole text, so "5x" is refused; "inf" and "nan" fail the finite test.
    // The bound of 1e9 keeps the later cast within int.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > 1e9) {
        log("setStudyGrade: \"" + std::string(amount) + "\" is no number");
        return;
    }
    // Fractions are cut toward zero: "7.9" adds 7 and "-2.5" adds -2.
    setStudyGrade(studyId, static_cast<int>(std::trunc(v)));
}

// Integer division makes the need rise once every five grades: grade 0 needs 4, grades 1 to 5 need
// 5, grade 6 needs 6.
int SchedulePlan::expNeeded(int grade) { return (grade + 4) / 5 + 4; }

// ---------------------------------------------------------------- records

SchedulePlan::Ptr SchedulePlan::fromRow(const std::string& type, int position, bool withProgress) {
    const ActivityRow* row = activityRow(type, position);
    if (!row) return nullptr;
    auto p = std::make_shared<SchedulePlan>();
    p->m_ID = row->id;
    p->m_Name = row->name;
    p->m_Frame = row->frame;
    p->m_Open = 1;
    p->m_PlanType = type;
    p->m_UpperLimit = row->upperLimit;
    // A record without progress stops here: its salary, expense, effects and links stay at their
    // defaults, and its limit is the table's.
    if (!withProgress) return p;

    if (type == "work") {
        // These dereferences need a position inside the progress lists. The caller that asks for
        // progress walks the open flags of the same type, which have the same length.
        p->m_UpperLimit = *at(m_WorkUpperLimitArray, position);
        p->m_Grade = *at(m_WorkGradeArray, position);
        p->m_Exp = *at(m_WorkExpArray, position);
    } else if (type == "study") {
        // Lessons take grade and experience from the play but keep the table's limit; "other"
        // records keep grade and experience at 0.
        p->m_Grade = *at(m_StudyGradeArray, position);
        p->m_Exp = *at(m_StudyExpArray, position);
    }
    p->m_Salary = row->salary;
    p->m_Expend = row->expend;
    for (const auto& [work, grades] : row->relevancy) p->m_relevancyArray.push_back(RelevancyWork::create(work, grades));
    for (const auto& [key, value] : row->add) p->m_addArray.push_back(SchedulePlanAdd::create(key, value));
    // Must follow the filling of the effects, since the text is built from them.
    p->getAddInfo();
    return p;
}

std::vector<SchedulePlan::Ptr> SchedulePlan::getSchedulePlanArrayByType(const std::string& type) {
    std::vector<Ptr> out;
    const std::vector<int>* flags = type == "work"    ? &m_WorkArray
                                    : type == "study" ? &m_StudyArray
                                    : type == "other" ? &m_OtherArray
                                                      : nullptr;
    if (!flags) return out;
    ensureLoaded();
    for (size_t i = 0; i < flags->size(); ++i) {
        // Any value but 0 counts as open. The index is the row's place, and an open place without
        // a usable row is left out.
        if ((*flags)[i] == 0) continue;
        if (auto p = fromRow(type, int(i), true)) out.push_back(std::move(p));
    }
    return out;
}

SchedulePlan::Ptr SchedulePlan::getOtherSchedulePlanById(int id) {
    if (id < 0) return nullptr;
    auto p = fromRow("other", id, false);
    if (!p) return nullptr;
    // The argument is used as a row place, and the record takes it as its id whatever id the row
    // carries; the row's limit is replaced too.
    p->m_ID = id;
    p->m_UpperLimit = 1000;
    return p;
}

std::vector<SchedulePlan::Ptr> SchedulePlan::lastMonthSchdulePlan() {
    std::vector<Ptr> out;
    const Json* last = ms::find(&ms::slotRecord(), "lastMonth");
    log("lastMonth: " + (last ? last->dump() : std::string("none")));
    if (!last || !last->is_array()) return out;
    // The records of each type are built once, on the first entry of that type.
    std::map<std::string, std::vector<Ptr>> built;
    for (const Json& entry : *last) {
        auto type = ms::asText(ms::element(&entry, 0));
        auto id = ms::asInt(ms::element(&entry, 1));
        // An entry without a readable type and id, or of an unknown type, is skipped and the rest
        // of the plan is still read.
        if (!type || !id || (*type != "work" && *type != "study" && *type != "other")) continue;
        auto it = built.find(*type);
        // Because each type is built once, two entries [work, 3] yield the same shared record, and
        // experience added through one shows in the other. Separate records would each start from
        // the stored progress.
        if (it == built.end()) it = built.emplace(*type, getSchedulePlanArrayByType(*type)).first;
        const std::vector<Ptr>* list = &it->second;
        // Every kind is found by its id among the open ones, so a closed activity gives nothing.
        // An "other" entry too: its place in the open list moves when the holiday is closed
        // and the adventure open.
        for (const auto& p : *list)
            if (p->getID() == *id) {
                out.push_back(p);
                break;
            }
    }
    return out;
}

void SchedulePlan::setLastMonthSchdulePlan(const std::vector<Ptr>& plans) {
    Json list = Json::array();
    for (const auto& p : plans) {
        if (!p) continue;
        // Order and repeats are kept, so lastMonthSchdulePlan gives the activities back in the
        // same sequence.
        list.push_back(Json::array({p->getPlanType(), p->getID()}));
        logf("last month: %s [%s, %d]", p->getName().c_str(), p->getPlanType().c_str(), p->getID());
    }
    ms::slotRecord()["lastMonth"] = std::move(list);
}

bool SchedulePlan::setExp(int n) {
    // Zero or a negative amount adds nothing, but the level-up check below still runs, so
    // setExp(0) can use up experience already stored.
    if (n > 0) m_Exp += n;
    int need = expNeeded(m_Grade);
    if (m_Exp < need) return false;
    // The surplus is carried over. At grade 0 with 3 experience, setExp(8) makes 11, pays 4 and
    // leaves 7 at grade 1; that already covers the next need of 5, but the second level-up waits
    // for another call. Grade and experience change in this record only, not in the static lists.
    m_Exp -= need;
    m_Grade += 1;
    for (const auto& a : m_addArray) addProperty(a->getAddType(), a->getaddValue());
    for (const auto& r : m_relevancyArray) r->addGradeUpperLimit();
    return true;
}

void SchedulePlan::addProperty(const std::string& key, int amount) {
    // Combat experience comes from fights alone; an activity's effect on it does nothing.
    if (key == "actualCombat") return;
    Property::sharedProperty()->addByKey(key, amount);
}

void SchedulePlan::getAddInfo() {
    // Starting from an empty text lets this be called again without doubling the effects.
    m_addInfoStr.clear();
    for (size_t i = 0; i < m_addArray.size(); ++i) {
        if (i) m_addInfoStr += ",";
        m_addInfoStr += m_addArray[i]->getAddInfoString();
    }
}

// ---------------------------------------------------------------- diary line

SchedulePlanText::Ptr SchedulePlanText::create(const std::string& monthDay, const std::string& weekday,
                                               const std::string& nameStatus, const std::string& result,
                                               const std::string& upgrade, const std::string& addInfo, int frame) {
    auto t = std::make_shared<SchedulePlanText>();
    t->m_monthDayStr = monthDay;
    t->m_weekdayStr = weekday;
    t->m_nameStatusStr = nameStatus;
    t->m_resultStr = result;
    t->m_upgrade = upgrade;
    t->m_addInfoStr = addInfo;
    t->m_frame = frame;
    return t;
}

std::string SchedulePlanText::dateText(int month, int day) {
    // Tested before the casts below, where a negative number would turn into a huge index.
    if (month < 1 || day < 1) return "";
    const ScheduleWords& words = ScheduleWords::table();
    const auto& months = words.list("months");
    const auto& days = words.list("days");
    // Checks the real list sizes, which also covers a table whose lists came out short.
    if (size_t(month) > months.size() || size_t(day) > days.size()) return "";
    // The names are joined without a separator: month 3, day 15 gives months[2] followed by
    // days[14].
    return months[size_t(month - 1)] + days[size_t(day - 1)];
}

}  // namespace game
