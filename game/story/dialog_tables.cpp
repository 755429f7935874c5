#include "story/dialog_tables.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/log.h"
#include "foundation/common.h"

namespace game {

namespace {

struct WorkingCopy {
    engine::Weak<const Json> source;  // the table the copy was made from
    Json entry;
};

std::map<std::string, DataTable>& filesByName() {
    static std::map<std::string, DataTable> files;
    return files;
}

std::map<std::pair<std::string, std::string>, WorkingCopy>& workingCopies() {
    static std::map<std::pair<std::string, std::string>, WorkingCopy> copies;
    return copies;
}

// The registry's table for a dialogue data file name; nothing for any other name.
std::optional<DataTable> registryTable(const std::string& fileName) {
    for (const auto& [module, file] : dialogueDataFiles()) {
        if (file != fileName) continue;
        for (const auto& f : DataRegistry::fields()) {
            if (module != f.module) continue;
            if (*f.slot) return *f.slot;
            try {
                return loadDataTable(module);
            } catch (const std::exception& e) {
                static std::set<std::string> told;
                if (told.insert(module).second) engine::log("dialogue: table " + fileName + " missing: " + e.what());
                return DataTable();
            }
        }
    }
    return std::nullopt;
}

DataTable selectTable(const std::string& fileName) {
    if (auto t = registryTable(fileName)) return *t;
    auto& files = filesByName();
    if (auto it = files.find(fileName); it != files.end()) return it->second;
    auto json = common::readJson(fileName);
    if (!json) return nullptr;
    return files[fileName] = std::make_shared<const Json>(std::move(*json));
}

const Json* tableEntry(const DataTable& table, const std::string& key) {
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : &*it;
}

}  // namespace

std::string DialogTables::missingEntryLine(const std::string& fileName, const std::string& key) {
    return "dialogue: no entry \"" + key + "\" in " + fileName;
}

const Json* DialogTables::table(const std::string& fileName) { return selectTable(fileName).get(); }

const Json* DialogTables::entry(const std::string& fileName, const std::string& key) {
    DataTable table = selectTable(fileName);
    auto& copies = workingCopies();
    if (auto it = copies.find({fileName, key}); it != copies.end() && table && it->second.source.lock() == table)
        return &it->second.entry;
    const Json* e = tableEntry(table, key);
    if (!e) engine::log(missingEntryLine(fileName, key));
    return e;
}

Json* DialogTables::workingEntry(const std::string& fileName, const std::string& key) {
    DataTable table = selectTable(fileName);
    auto& copies = workingCopies();
    auto it = copies.find({fileName, key});
    if (it != copies.end() && table && it->second.source.lock() == table) return &it->second.entry;
    const Json* e = tableEntry(table, key);
    if (!e) {
        engine::log(missingEntryLine(fileName, key));
        return nullptr;
    }
    WorkingCopy& copy = copies[{fileName, key}];
    copy.source = table;
    copy.entry = *e;
    return &copy.entry;
}

std::optional<DialogForm> DialogTables::formOf(const Json& entry) {
    if (entry.is_object()) return entry.contains("choose") ? DialogForm::Branching : DialogForm::SingleLine;
    if (!entry.is_array()) return std::nullopt;
    auto rows = [](const Json& list) {
        return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& r) { return r.is_object(); });
    };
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
    return "?";
}

void DialogTables::reset() {
    workingCopies().clear();
    filesByName().clear();
}

}  // namespace game
