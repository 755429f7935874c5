/*
 * Reads the ending table into typed rows and picks the world, profession and marriage endings from
 * them. The choosing methods count rows from 1 and keep 0 for none; the judging methods subtract 1
 * to get both the row index and the number of the cross-play flag. On one record the order must be
 * world, profession, marriage, because the marriage verdict reads the key that the profession
 * verdict stored. The galleries go the other way and turn stored flags into open or locked
 * entries.
 */
#include "story/ending.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/game_data_handle.h"
#include "story/dialog_rows.h"
#include "story/event.h"
#include "story/overall_situation_event.h"

namespace game {

using engine::log;

// A condition triple [key, operator, value] as a row writes it; one of another form cannot be
// tested and fails its row.
struct EndingCondition {
    bool valid = false;
    std::string key;
    // Doubles, so a fraction in a table is compared as written and not cut to a whole number.
    double op = 0, value = 0;
    std::string written;  // a faulty triple as written, for its log line
};

// What a row shows: its name, its picture, its closing lines, and for a profession its
// background, its fortune and the key of its marriage.
struct EndingShown {
    std::string name, address, bg, fortunetelling, marriage;
    DialogRows lines;
};

namespace {

struct EndingRow {
    // Stays empty for special marriages, which are chosen by specialKey and not by the girl's
    // state.
    std::vector<EndingCondition> conditions;
    // A special marriage is found by the key in the second place of its condition.
    std::optional<std::string> specialKey;
    EndingShown shown;
};

// openName is matched against chahuaOpenNames to gate the picture; name and address are what the
// gallery shows once it is open.
struct ChahuaRow {
    std::string openName, name, address;
};

// Order is meaningful: a row's position gives its flag number, so moving a row ties it to another
// flag.
struct EndingRows {
    std::vector<EndingRow> world, profession, specialMarriage, normalMarriage;
    std::vector<ChahuaRow> chahua;
};

// Accepts only text, number, number: ["a", 1, 500] is valid, while ["a", "1", 500] is kept as text
// for the log. The size is tested before the elements are indexed.
EndingCondition conditionOf(const Json& triple) {
    EndingCondition c;
    if (!triple.is_array() || triple.size() != 3 || !triple[0].is_string() || !triple[1].is_number() ||
        !triple[2].is_number()) {
        c.written = triple.dump();
        return c;
    }
    c.valid = true;
    c.key = triple[0].get<std::string>();
    c.op = triple[1].get<double>();
    c.value = triple[2].get<double>();
    return c;
}

// [key, operator, value]: a state key or story-flag name, 1 / -1 / 0, the value compared.
std::vector<EndingCondition> readConditions(const RowRead& list) {
    std::vector<EndingCondition> conditions;
    list.each([&](const RowRead& triple) {
        if (triple.strict()) {
            triple.sized(3);
            triple.at(0).asText();
            triple.at(1).asWhole();
            triple.at(2).asWhole();
        }
        // A faulty triple is kept, not dropped, since a row with one condition fewer would hold
        // more easily.
        conditions.push_back(conditionOf(*triple.json()));
    });
    return conditions;
}

EndingShown readShown(const RowRead& part, bool profession) {
    EndingShown s;
    s.name = part.text("name");
    s.address = part.text("address");
    s.lines = readDialogLines(part.field("dialog"));
    // Parts of the other kinds leave these three fields empty.
    if (profession) {
        s.bg = part.text("bg");
        s.fortunetelling = part.text("fortunetelling");
        // The key of a special row, or "" for the normal rows.
        s.marriage = part.text("marriage");
    }
    return s;
}

// The rows are counted by the cross-play flag groups of the global record (2 world, 72
// profession, 41 marriage endings), so a row past its group would have no flag; the gallery
// gates its first 71 illustrations.
EndingRows readEndings(const RowRead& t) {
    EndingRows e;
    // Reads one list of rows. With conditions true each row gets its triples, otherwise the key of
    // a special marriage; part names the field that holds what is shown.
    auto rows = [&](const char* key, size_t atMost, const char* part, bool conditions, bool profession) {
        std::vector<EndingRow> read;
        RowRead list = t.field(key);
        if (list.size() > atMost)
            list.fail("must hold at most " + std::to_string(atMost) + " rows, not " + std::to_string(list.size()));
        list.each([&](const RowRead& row) {
            EndingRow r;
            RowRead condition = row.field("condition");
            if (conditions) {
                r.conditions = readConditions(condition);
            } else {
                const Json* c = condition.json();
                std::string key = condition.at(1).asText();
                // Only real text becomes the key. A faulty row keeps an empty optional, which
                // equals no string, so findSpecialMarriageRow passes over it.
                if (c && c->is_array() && c->size() >= 2 && (*c)[1].is_string()) r.specialKey = key;
            }
            r.shown = readShown(row.field(part), profession);
            read.push_back(std::move(r));
        });
        return read;
    };
    e.world = rows("worldEnding", 2, "ending", true, false);
    e.profession = rows("professionEnding", 72, "ending", true, true);
    // No limit of its own, because special and normal marriages share one group of flags and are
    // counted together below: 30 and 12 make 42, one too many.
    e.specialMarriage = rows("specialMarriageEnding", SIZE_MAX, "marriage", false, false);
    e.normalMarriage = rows("normalMarriageEnding", SIZE_MAX, "marriage", true, false);
    const size_t marriages = e.specialMarriage.size() + e.normalMarriage.size();
    if (marriages > 41) t.fail("must hold at most 41 marriage rows, special and normal, not " + std::to_string(marriages));
    RowRead chahua = t.field("chahua");
    // Index 70 is the 71st row, the last one that getChahuaArray gates.
    chahua.at(70);
    chahua.each([&](const RowRead& row) {
        e.chahua.push_back({row.text("OpenName"), row.text("name"), row.text("address")});
    });
    return e;
}

const TableRows<EndingRows> kEndings(DataRegistry::EndingTxt, "ending", readEndings);

// The format must take exactly one int: "worldEnding%d" with 0 gives "worldEnding0". A name over
// 63 characters would be cut.
std::string flagName(const char* format, int k) {
    char name[64];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

// A missing flag is only logged, so the verdict already stored on the record stands.
void setCrossPlayFlag(const char* format, int k) {
    std::string name = flagName(format, k);
    if (auto flag = OverallSituationEvent::getEventByEventName(name))
        flag->setEventStatus(1);
    else
        log("ending: no cross-play flag " + name);
}

bool conditionHolds(const EndingCondition& c) {
    if (!c.valid) {
        // Remembered by text, so the same faulty triple in several rows is logged once.
        static std::set<std::string> told;
        if (told.insert(c.written).second) log("ending: a condition is not [key, operator, value]: " + c.written);
        return false;
    }
    // The state is whole but the limit may be a fraction: with operator 1 and value 10.5 the
    // condition holds from 11 up.
    const int current = GameDataHandle::getTempValueByKey(c.key);
    if (c.op == 1) return current > c.value;
    if (c.op == -1) return current < c.value;
    if (c.op == 0) return current == c.value;
    return true;
}

// The row test: true when every triple of the list holds.
bool conditionsHold(const std::vector<EndingCondition>& conditions) {
    for (const auto& c : conditions)
        if (!conditionHolds(c)) return false;
    return true;
}

// The first of rows [0, lastTested) that holds, counted from 1; the last row when none does.
int firstHolding(const std::vector<EndingRow>& rows, size_t lastTested) {
    // 0 is kept for an empty list. Otherwise a row is always given: with three rows, two of them
    // tested and neither holding, the result is 3.
    if (rows.empty()) return 0;
    for (size_t i = 0; i < lastTested && i < rows.size(); ++i)
        if (conditionsHold(rows[i].conditions)) return int(i) + 1;
    return int(rows.size());
}

}  // namespace

// Names are compared byte for byte with the OpenName of the illustration rows, so a change of
// spelling has to be made in both places. A name's place here also picks its flag in the record.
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

int Ending::chooseWorldRow() {
    const auto& rows = kEndings.rows().world;
    // Testing the last row too cannot change the result, since it is the fallback anyway; it only
    // means that its conditions are evaluated.
    return firstHolding(rows, rows.size());
}

int Ending::chooseProfessionRow() {
    const auto& rows = kEndings.rows().profession;
    // The last row is the fallback and is not tested: of 72 rows the first 71 are, and 72 is
    // returned when none holds. The check for empty keeps size() - 1 from wrapping round.
    return firstHolding(rows, rows.empty() ? 0 : rows.size() - 1);
}

int Ending::chooseNormalMarriageRow() {
    const auto& rows = kEndings.rows().normalMarriage;
    return firstHolding(rows, rows.empty() ? 0 : rows.size() - 1);
}

// With a repeated key the first row wins.
int Ending::findSpecialMarriageRow(const std::string& key) {
    const auto& rows = kEndings.rows().specialMarriage;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].specialKey == key) return int(i) + 1;
    return 0;
}

std::optional<std::string> Ending::professionFortune(int row) {
    const auto& rows = kEndings.rows().profession;
    // Stops the 0 that chooseProfessionRow gives for an empty table; row - 1 would otherwise
    // become a huge index.
    if (row < 1 || size_t(row) > rows.size()) return std::nullopt;
    return rows[size_t(row - 1)].shown.fortunetelling;
}

// A record is returned even when there is no row, with its world fields empty, so the result is
// not null and the other verdicts can still run on it.
Ending::Ptr Ending::judgeWorldEnding() {
    auto ending = std::make_shared<Ending>();
    int i = chooseWorldRow();
    if (i == 0) {
        log("ending: the ending table holds no world ending");
        return ending;
    }
    ending->initworldEnding(kEndings.rows().world[size_t(i - 1)].shown);
    setCrossPlayFlag("worldEnding%d", i - 1);
    return ending;
}

// With no row the record is left as it was, so a marriage key not yet set stays empty and the
// normal marriages decide.
void Ending::judgeProfessionEnding() {
    int i = chooseProfessionRow();
    if (i == 0) {
        log("ending: the ending table holds no profession ending");
        return;
    }
    initProfessionEnding(kEndings.rows().profession[size_t(i - 1)].shown);
    setCrossPlayFlag("professionEnding%d", i - 1);
}

void Ending::judgeMarriageEnding() {
    const EndingRows& rows = kEndings.rows();
    // An empty key means that the profession has no marriage of its own, and the search for a
    // special row is skipped.
    if (!m_marriage.empty()) {
        if (int i = findSpecialMarriageRow(m_marriage)) {
            initMarriageEnding(rows.specialMarriage[size_t(i - 1)].shown);
            setCrossPlayFlag("marriageEnding%d", i - 1);
            return;
        }
        // A data fault the data check reports; the girl still gets a marriage.
        log("ending: no special marriage for the key \"" + m_marriage + "\"; the normal marriages decide");
    }
    int i = chooseNormalMarriageRow();
    if (i == 0) {
        log("ending: the ending table holds no normal marriage");
        return;
    }
    initMarriageEnding(rows.normalMarriage[size_t(i - 1)].shown);
    const int specials = int(rows.specialMarriage.size());
    // Flags of normal rows follow those of the special rows: with 10 special rows using 0 to 9,
    // normal row 1 sets 10 + 1 - 1 = 10.
    setCrossPlayFlag("marriageEnding%d", specials + i - 1);
}

void Ending::initworldEnding(const EndingShown& e) {
    m_worldName = e.name;
    m_worldAddress = e.address;
    m_worldDialogArray = Dialog::linesFromRows(e.lines, ScenePictureFolder + m_worldAddress);
}

void Ending::initProfessionEnding(const EndingShown& e) {
    m_professionName = e.name;
    // judgeMarriageEnding reads this key, so it has to be stored before that call.
    m_marriage = e.marriage;
    m_fortunetelling = e.fortunetelling;
    m_bg = e.bg;
    m_professionAddress = e.address;
    // Built from m_bg, so it must follow that assignment; the profession's own address is not used
    // for the lines.
    m_professionDialogArray = Dialog::linesFromRows(e.lines, ScenePictureFolder + m_bg);
}

void Ending::initMarriageEnding(const EndingShown& m) {
    m_marriageName = m.name;
    m_marriageAddress = m.address;
    // The address is passed as written, without ScenePictureFolder before it as in the other two
    // parts.
    m_marriageDialogArray = Dialog::linesFromRows(m.lines, m_marriageAddress);
}

Ending::Ptr Ending::galleryEntry(const std::string& name, const std::string& path) {
    auto entry = std::make_shared<Ending>();
    entry->m_name = name;
    entry->m_path = path;
    return entry;
}

std::vector<Ending::Ptr> Ending::getEndingIncludeArray() {
    const auto& rows = kEndings.rows().profession;
    // The judging methods set flags by name but here they are found by position, so the order of
    // this array must match the order of the rows.
    const auto& flags = OverallSituationEvent::m_OverallSituationEventArray();
    std::vector<Ptr> entries;
    for (size_t i = 1; i <= rows.size(); ++i) {
        // Read by position: the profession flags follow the bad and world ending flags.
        const size_t position = size_t(Bad_Ending_Count + World_Ending_Count) + i;
        // position counts from 1, hence the index position - 1. A flag list that is too short
        // leaves the row locked.
        const bool reached = position <= flags.size() && flags[position - 1]->getEventStatus() == 1;
        const EndingShown& e = rows[i - 1].shown;
        entries.push_back(reached ? galleryEntry(e.name, e.address)
                                  : galleryEntry(LockedName, LockedPicture));
    }
    return entries;
}

std::vector<Ending::Ptr> Ending::getChahuaArray() {
    const auto& rows = kEndings.rows().chahua;
    const Json& record = DataRegistry::RecordTxt;
    // k counts from 1. A missing record, a missing list or one that is too short counts as closed.
    auto openFlag = [&](int k) {
        auto it = record.is_object() ? record.find("chahua") : record.end();
        if (it == record.end() || !it->is_array() || size_t(k) > it->size()) return false;
        const Json& flag = (*it)[size_t(k - 1)];
        // Only a number equal to 1 opens; a stored true is not a number and stays closed.
        return flag.is_number() && flag.get<double>() == 1;
    };
    std::vector<Ptr> entries;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChahuaRow& row = rows[i];
        bool open = true;
        // Index 70 is the last gated row; from index 71 on, rows are open whatever the record
        // holds.
        if (int(i) < Gated_Chahua_Count) {
            int k = chahuaIndex(row.openName);
            // An unknown name gives 0 and stays locked; it must not reach openFlag, which indexes
            // with k - 1.
            open = k != 0 && openFlag(k);
        }
        entries.push_back(open ? galleryEntry(row.name, row.address)
                               : galleryEntry(LockedName, LockedPicture));
    }
    return entries;
}

}  // namespace game
