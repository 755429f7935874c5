#include "story/ending.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "model/game_data_handle.h"
#include "story/event.h"
#include "story/overall_situation_event.h"

namespace game {

using engine::log;

namespace {

const Json& endingTable() {
    static const Json none = Json::object();
    const Json* t = tableOrLoad(DataRegistry::EndingTxt, "ending");
    return t && t->is_object() ? *t : none;
}

const Json& rowsOf(const char* key) {
    static const Json none = Json::array();
    const Json& t = endingTable();
    auto it = t.find(key);
    return it != t.end() && it->is_array() ? *it : none;
}

const Json& part(const Json& row, const char* key) {
    static const Json none = Json::object();
    auto it = row.is_object() ? row.find(key) : row.end();
    return it != row.end() && it->is_object() ? *it : none;
}

std::string text(const Json& record, const char* key) {
    auto it = record.is_object() ? record.find(key) : record.end();
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const Json& lines(const Json& record) {
    static const Json none = Json::array();
    auto it = record.is_object() ? record.find("dialog") : record.end();
    return it != record.end() && it->is_array() ? *it : none;
}

const Json& conditionsOf(const Json& row) {
    static const Json none = Json::array();
    auto it = row.is_object() ? row.find("condition") : row.end();
    return it != row.end() && it->is_array() ? *it : none;
}

std::string flagName(const char* format, int k) {
    char name[64];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

void setCrossPlayFlag(const char* format, int k) {
    std::string name = flagName(format, k);
    if (auto flag = OverallSituationEvent::getEventByEventName(name))
        flag->setEventStatus(1);
    else
        log("ending: no cross-play flag " + name);
}

// The first of rows [0, lastTested) that holds, counted from 1; the last row when none does.
int firstHolding(const Json& rows, size_t lastTested) {
    if (rows.empty()) return 0;
    for (size_t i = 0; i < lastTested && i < rows.size(); ++i)
        if (Ending::isMeetCondition(conditionsOf(rows[i]))) return int(i) + 1;
    return int(rows.size());
}

bool tripleHolds(const Json& triple) {
    if (!triple.is_array() || triple.size() != 3 || !triple[0].is_string() || !triple[1].is_number() ||
        !triple[2].is_number()) {
        // A triple of another form cannot be tested; it fails its row rather than open it.
        static std::set<std::string> told;
        if (told.insert(triple.dump()).second) log("ending: a condition is not [key, operator, value]: " + triple.dump());
        return false;
    }
    const int current = GameDataHandle::getTempValueByKey(triple[0].get<std::string>());
    const double op = triple[1].get<double>();
    const double value = triple[2].get<double>();
    if (op == 1) return current > value;
    if (op == -1) return current < value;
    if (op == 0) return current == value;
    return true;
}

}  // namespace

const std::array<const char*, 14>& Ending::chahuaOpenNames() {
    static const std::array<const char*, 14> names = {"回到未来", "帮派护法", "经营发屋", "嫁给管家", "丐帮夫人",
                                                      "糕点师傅", "贵妃",     "皇后一",   "嫁给父亲", "隐迹山林",
                                                      "夜莺双侠", "经营武馆", "弘昼福晋", "男爵夫人"};
    return names;
}

int Ending::chahuaIndex(std::string_view professionName) {
    const auto& names = chahuaOpenNames();
    for (size_t k = 0; k < names.size(); ++k)
        if (professionName == names[k]) return int(k) + 1;
    return 0;
}

bool Ending::isMeetCondition(const Json& conditions) {
    if (!conditions.is_array()) return false;
    for (const auto& triple : conditions)
        if (!tripleHolds(triple)) return false;
    return true;
}

int Ending::chooseWorldRow() {
    const Json& rows = rowsOf("worldEnding");
    return firstHolding(rows, rows.size());
}

int Ending::chooseProfessionRow() {
    const Json& rows = rowsOf("professionEnding");
    return firstHolding(rows, rows.empty() ? 0 : rows.size() - 1);
}

int Ending::chooseNormalMarriageRow() {
    const Json& rows = rowsOf("normalMarriageEnding");
    return firstHolding(rows, rows.empty() ? 0 : rows.size() - 1);
}

int Ending::findSpecialMarriageRow(const std::string& key) {
    const Json& rows = rowsOf("specialMarriageEnding");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& c = conditionsOf(rows[i]);
        if (c.size() >= 2 && c[1].is_string() && c[1].get<std::string>() == key) return int(i) + 1;
    }
    return 0;
}

Ending::Ptr Ending::judgeWorldEnding() {
    auto ending = std::make_shared<Ending>();
    const Json& rows = rowsOf("worldEnding");
    int i = chooseWorldRow();
    if (i == 0) {
        log("ending: the ending table holds no world ending");
        return ending;
    }
    ending->initworldEnding(rows[size_t(i - 1)]);
    setCrossPlayFlag("worldEnding%d", i - 1);
    return ending;
}

void Ending::judgeProfessionEnding() {
    const Json& rows = rowsOf("professionEnding");
    int i = chooseProfessionRow();
    if (i == 0) {
        log("ending: the ending table holds no profession ending");
        return;
    }
    initProfessionEnding(rows[size_t(i - 1)]);
    setCrossPlayFlag("professionEnding%d", i - 1);
}

void Ending::judgeMarriageEnding() {
    if (!m_marriage.empty()) {
        if (int i = findSpecialMarriageRow(m_marriage)) {
            initMarriageEnding(rowsOf("specialMarriageEnding")[size_t(i - 1)]);
            setCrossPlayFlag("marriageEnding%d", i - 1);
            return;
        }
        // A data fault the data check reports; the girl still gets a marriage.
        log("ending: no special marriage for the key \"" + m_marriage + "\"; the normal marriages decide");
    }
    const Json& rows = rowsOf("normalMarriageEnding");
    int i = chooseNormalMarriageRow();
    if (i == 0) {
        log("ending: the ending table holds no normal marriage");
        return;
    }
    initMarriageEnding(rows[size_t(i - 1)]);
    const int specials = int(rowsOf("specialMarriageEnding").size());
    setCrossPlayFlag("marriageEnding%d", specials + i - 1);
}

void Ending::initworldEnding(const Json& row) {
    const Json& e = part(row, "ending");
    m_worldName = text(e, "name");
    m_worldAddress = text(e, "address");
    m_worldDialogArray = Dialog::getDialogs_C(lines(e), ScenePictureFolder + m_worldAddress);
}

void Ending::initProfessionEnding(const Json& row) {
    const Json& e = part(row, "ending");
    m_professionName = text(e, "name");
    m_marriage = text(e, "marriage");
    m_fortunetelling = text(e, "fortunetelling");
    m_bg = text(e, "bg");
    m_professionAddress = text(e, "address");
    m_professionDialogArray = Dialog::getDialogs_C(lines(e), ScenePictureFolder + m_bg);
}

void Ending::initMarriageEnding(const Json& row) {
    const Json& m = part(row, "marriage");
    m_marriageName = text(m, "name");
    m_marriageAddress = text(m, "address");
    m_marriageDialogArray = Dialog::getDialogs_C(lines(m), m_marriageAddress);
}

Ending::Ptr Ending::galleryEntry(const std::string& name, const std::string& path) {
    auto entry = std::make_shared<Ending>();
    entry->m_name = name;
    entry->m_path = path;
    return entry;
}

std::vector<Ending::Ptr> Ending::getEndingIncludeArray() {
    const Json& rows = rowsOf("professionEnding");
    const auto& flags = OverallSituationEvent::m_OverallSituationEventArray();
    std::vector<Ptr> entries;
    for (size_t i = 1; i <= rows.size(); ++i) {
        // Read by position: the profession flags follow the bad and world ending flags.
        const size_t position = size_t(Bad_Ending_Count + World_Ending_Count) + i;
        const bool reached = position <= flags.size() && flags[position - 1]->getEventStatus() == 1;
        const Json& e = part(rows[i - 1], "ending");
        entries.push_back(reached ? galleryEntry(text(e, "name"), text(e, "address"))
                                  : galleryEntry(LockedName, LockedPicture));
    }
    return entries;
}

std::vector<Ending::Ptr> Ending::getChahuaArray() {
    const Json& rows = rowsOf("chahua");
    const Json& record = DataRegistry::RecordTxt;
    auto openFlag = [&](int k) {
        auto it = record.is_object() ? record.find("chahua") : record.end();
        if (it == record.end() || !it->is_array() || size_t(k) > it->size()) return false;
        const Json& flag = (*it)[size_t(k - 1)];
        return flag.is_number() && flag.get<double>() == 1;
    };
    std::vector<Ptr> entries;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        bool open = true;
        if (int(i) < Gated_Chahua_Count) {
            int k = chahuaIndex(text(row, "OpenName"));
            open = k != 0 && openFlag(k);
        }
        entries.push_back(open ? galleryEntry(text(row, "name"), text(row, "address"))
                               : galleryEntry(LockedName, LockedPicture));
    }
    return entries;
}

}  // namespace game
