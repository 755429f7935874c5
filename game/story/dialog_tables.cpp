/*
 * Turns dialogue JSON into typed rows and answers look-ups by file name and key. A look-up goes
 * through selectTable, which tries the registry first, then the files already read by name, and
 * last reads the file itself. JSON and typed entries come from the same selection, so both
 * describe one table. A change made through workingEntry shows in later calls of rows, while entry
 * keeps giving the JSON as written.
 */
#include "story/dialog_tables.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/table_forms.h"
#include "foundation/table_rows.h"
#include "model/model_support.h"

namespace game {

namespace ms = modelsupport;

// Reads leniently: anything but an object gives a default row with record left unset, and a field
// that yields no value becomes 0 or empty text.
DialogRow readDialogRow(const Json& row) {
    DialogRow r;
    if (!row.is_object()) return r;
    r.record = true;
    if (const Json* id = ms::find(&row, "id"); id && id->is_array()) {
        // An element that yields no number still takes a place, as 0, so positions match the
        // written list.
        for (const Json& speaker : *id) r.speakers.push_back(ms::asInt(&speaker).value_or(0));
    } else {
        r.id = ms::asInt(id).value_or(0);
    }
    r.expression = ms::asInt(ms::find(&row, "expression")).value_or(0);
    r.talk = ms::asText(ms::find(&row, "talk")).value_or("");
    r.bg = ms::asText(ms::find(&row, "bg")).value_or("");
    if (const Json* inset = ms::find(&row, "inset")) {
        // An empty string leaves insets empty, while an empty string inside a list is kept.
        if (inset->is_string() && !inset->get<std::string>().empty()) r.insets.push_back(inset->get<std::string>());
        if (inset->is_array()) {
            // Tells a list of one picture from a plain string, since both leave exactly one inset.
            r.insetList = true;
            // A non-text element becomes empty text, so that later pictures keep their index.
            for (const Json& p : *inset) r.insets.push_back(p.is_string() ? p.get<std::string>() : std::string());
        }
    }
    // A [kind, id] pair; "" or anything else is no sound.
    const Json* music = ms::find(&row, "music");
    // The size must be exactly two: ["a", 3] gives the pair (a, 3), while ["a"] and ["a", 3, 1]
    // give no sound.
    auto kind = music && music->is_array() && music->size() == 2 ? ms::asText(ms::element(music, 0)) : std::nullopt;
    auto id = kind ? ms::asInt(ms::element(music, 1)) : std::nullopt;
    if (kind && id) r.music = std::make_pair(*kind, *id);
    return r;
}

// Each element gives one row, even a faulty one, so indexes match the JSON; anything but a list
// gives no rows.
DialogRows readDialogRows(const Json& rows) {
    DialogRows read;
    if (!rows.is_array()) return read;
    read.reserve(rows.size());
    for (const Json& row : rows) read.push_back(readDialogRow(row));
    return read;
}

// The form is settled first and decides which members are filled. An entry of no known form is
// still returned, with form empty.
DialogEntry readDialogEntry(const Json& entry) {
    DialogEntry e;
    e.form = DialogTables::formOf(entry);
    if (e.form == DialogForm::LineList) e.rows = readDialogRows(entry);
    if (e.form == DialogForm::Alternatives || e.form == DialogForm::FactionAlternatives)
        for (const Json& alternative : entry) e.alternatives.push_back(readDialogRows(alternative));
    // Lists end here; what follows applies to single lines and branching entries.
    if (!entry.is_object()) return e;
    // A branching entry is also read as a row of its own, beside its intro, question and answers.
    e.rows = {readDialogRow(entry)};
    // Labels and answers are read independently and their counts are not compared here. A faulty
    // label becomes empty text and a faulty answer an empty list, so neither shifts those after
    // it.
    if (const Json* labels = ms::find(&entry, "choose"); labels && labels->is_array())
        for (const Json& l : *labels) e.labels.push_back(l.is_string() ? l.get<std::string>() : "");
    if (const Json* intro = ms::find(&entry, "dialog1")) e.intro = readDialogRows(*intro);
    if (const Json* question = ms::find(&entry, "dialog2")) e.question = readDialogRows(*question);
    if (const Json* answers = ms::find(&entry, "branch"); answers && answers->is_array())
        for (const Json& answer : *answers) e.answers.push_back(readDialogRows(answer));
    return e;
}

// The form is checked before reading, because readDialogRows accepts any JSON and would hide a
// fault behind defaults.
DialogRows readDialogLines(const RowRead& rows) {
    if (rows.strict()) checkDialogueLinesForm(*rows.json(), rows.path());
    return rows.json() ? readDialogRows(*rows.json()) : DialogRows{};
}

DialogRow readDialogLine(const RowRead& row) {
    if (row.strict()) checkDialogueLineForm(*row.json(), row.path());
    return row.json() ? readDialogRow(*row.json()) : DialogRow{};
}

namespace {

// A table's entries by key. Every key of a table that also holds rows of its own (the risk,
// ending and travel tables) is read too: the builders may be asked for any key, and read one
// of another form as they always have.
using Entries = std::map<std::string, DialogEntry>;

// The table has been checked against its form when it is loaded; the entries are read the
// same way whether it was or was put in place by hand.
Entries readEntries(const RowRead& table) {
    Entries entries;
    const Json* t = table.json();
    // With no object to read the map is empty, so each key asked of it counts as missing.
    if (!t || !t->is_object()) return entries;
    // Values of no known form are stored as well, so looking one up succeeds and gives an entry
    // without a form.
    for (auto it = t->begin(); it != t->end(); ++it) entries.emplace(it.key(), readDialogEntry(it.value()));
    return entries;
}

// A further dialogue table needs an object here and a place in the list of rowsOfModule; without
// them its JSON can be found but its rows cannot.
const TableRows<Entries> kDaily(DataRegistry::DailyTxt, "daily", readEntries);
const TableRows<Entries> kMonthEvent(DataRegistry::MonthEventTxt, "monthEvent", readEntries);
const TableRows<Entries> kStreet(DataRegistry::StreetDialogTxt, "streetDialog", readEntries);
const TableRows<Entries> kRisk(DataRegistry::RiskTxt, "risk", readEntries);
const TableRows<Entries> kImperialHouse(DataRegistry::ImperialHouseTxt, "imperialHouse", readEntries);
const TableRows<Entries> kEnding(DataRegistry::EndingTxt, "ending", readEntries);
const TableRows<Entries> kTravelHoliday(DataRegistry::TravelHolidayTxt, "travelHoliday", readEntries);

const TableRows<Entries>* rowsOfModule(const std::string& module) {
    for (const TableRows<Entries>* t : {&kDaily, &kMonthEvent, &kStreet, &kRisk, &kImperialHouse, &kEnding, &kTravelHoliday})
        if (t->module() == module) return t;
    return nullptr;
}

struct FileByName {
    DataTable table;
    Entries entries;
};

struct WorkingCopy {
    // Held weakly, so that a copy does not keep a replaced table alive.
    engine::Weak<const Json> source;  // the table the copy was made from
    DialogEntry entry;
};

// Map nodes do not move when others are added, so pointers to these entries stay good until reset.
std::map<std::string, FileByName>& filesByName() {
    static std::map<std::string, FileByName> files;
    return files;
}

std::map<std::pair<std::string, std::string>, WorkingCopy>& workingCopies() {
    static std::map<std::pair<std::string, std::string>, WorkingCopy> copies;
    return copies;
}

// A selected table: as written, and its entries' rows (nullptr both when it cannot be had).
struct Selected {
    DataTable table;
    const Entries* entries = nullptr;
};

// The registry's table for a dialogue data file name; nothing for any other name.
std::optional<Selected> registryTable(const std::string& fileName) {
    // There are three outcomes: a table, an empty Selected for a known name whose table fails to
    // load, and nothing for a name that selectTable should try as a file.
    for (const auto& [module, file] : dialogueDataFiles()) {
        if (file != fileName) continue;
        for (const auto& f : DataRegistry::fields()) {
            if (module != f.module) continue;
            DataTable table = *f.slot;
            if (!table) {
                try {
                    table = loadDataTable(module);
                } catch (const std::exception& e) {
                    // Remembers the modules already reported; loading is still tried again on
                    // later calls.
                    static std::set<std::string> told;
                    if (told.insert(module).second) engine::log("dialogue: table " + fileName + " missing: " + e.what());
                    // An empty Selected, not nullopt, keeps selectTable from reading the same name
                    // as a plain file.
                    return Selected{};
                }
            }
            const TableRows<Entries>* rows = rowsOfModule(module);
            return Selected{table, rows ? &rows->rows() : nullptr};
        }
    }
    return std::nullopt;
}

Selected selectTable(const std::string& fileName) {
    if (auto t = registryTable(fileName)) return *t;
    auto& files = filesByName();
    if (auto it = files.find(fileName); it != files.end()) return {it->second.table, &it->second.entries};
    auto json = common::readJson(fileName);
    // A failed read stores nothing, so the next call tries the file again.
    if (!json) return {};
    FileByName& file = files[fileName];
    file.table = std::make_shared<const Json>(std::move(*json));
    file.entries = readEntries(RowRead(file.table.get(), "", false));
    return {file.table, &file.entries};
}

const DialogEntry* entryRows(const Selected& selected, const std::string& key) {
    if (!selected.entries) return nullptr;
    auto it = selected.entries->find(key);
    return it == selected.entries->end() ? nullptr : &it->second;
}

}  // namespace

std::string DialogTables::missingEntryLine(const std::string& fileName, const std::string& key) {
    return "dialogue: no entry \"" + key + "\" in " + fileName;
}

// The Selected is gone when this returns, so the pointer is good only while the registry or the
// file map holds the table.
const Json* DialogTables::table(const std::string& fileName) { return selectTable(fileName).table.get(); }

const Json* DialogTables::entry(const std::string& fileName, const std::string& key) {
    const Json* table = selectTable(fileName).table.get();
    const Json* e = table ? ms::find(table, key.c_str()) : nullptr;
    // A missing table and a missing key give the same log line.
    if (!e) engine::log(missingEntryLine(fileName, key));
    return e;
}

const DialogEntry* DialogTables::rows(const std::string& fileName, const std::string& key) {
    Selected selected = selectTable(fileName);
    auto& copies = workingCopies();
    // The copy counts only if it was made from the table selected now: after A is replaced by B,
    // its source is A or null, and B's own entry is used. Without the test of selected.table, a
    // lost table would match a copy whose source has expired, as both are null.
    if (auto it = copies.find({fileName, key});
        it != copies.end() && selected.table && it->second.source.lock() == selected.table)
        return &it->second.entry;
    const DialogEntry* e = entryRows(selected, key);
    if (!e) engine::log(missingEntryLine(fileName, key));
    return e;
}

DialogEntry* DialogTables::workingEntry(const std::string& fileName, const std::string& key) {
    Selected selected = selectTable(fileName);
    auto& copies = workingCopies();
    auto it = copies.find({fileName, key});
    if (it != copies.end() && selected.table && it->second.source.lock() == selected.table) return &it->second.entry;
    const DialogEntry* e = entryRows(selected, key);
    if (!e) {
        engine::log(missingEntryLine(fileName, key));
        return nullptr;
    }
    // A stale copy under the same key is overwritten in place, so a pointer handed out earlier
    // then sees the fresh rows.
    WorkingCopy& copy = copies[{fileName, key}];
    copy.source = selected.table;
    copy.entry = *e;
    return &copy.entry;
}

// Tests run from the plainest form on: [] is a line list, [[], []] is alternatives, [[{"id": [1,
// 2]}]] is a faction list, and a list mixing records and lists has no form.
std::optional<DialogForm> DialogTables::formOf(const Json& entry) {
    if (entry.is_object()) return entry.contains("choose") ? DialogForm::Branching : DialogForm::SingleLine;
    if (!entry.is_array()) return std::nullopt;
    auto rows = [](const Json& list) {
        return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& r) { return r.is_object(); });
    };
    // Must come before the test for alternatives, which an empty list would also pass.
    if (rows(entry)) return DialogForm::LineList;
    if (!std::all_of(entry.begin(), entry.end(), rows)) return std::nullopt;
    for (const auto& alternative : entry)
        for (const auto& row : alternative)
            if (row.contains("id") && row["id"].is_array()) return DialogForm::FactionAlternatives;
    return DialogForm::Alternatives;
}

const char* DialogTables::formName(DialogForm form) {
    switch (form) {
        case DialogForm::LineList: return "a line list";
        case DialogForm::SingleLine: return "a single line";
        case DialogForm::Alternatives: return "a list of alternatives";
        case DialogForm::FactionAlternatives: return "a faction list of alternatives";
        case DialogForm::Branching: return "a branching entry";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// Invalidates pointers from workingEntry, those from rows that point to a copy, and those into
// files read by name. Registry tables are not touched.
void DialogTables::reset() {
    workingCopies().clear();
    filesByName().clear();
}

}  // namespace game
