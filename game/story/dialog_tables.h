// The dialogue tables as the builders see them: a data file name selects a table and a key
// one entry of it.
//
// The names of the dialogue data files ("json/data/daily.data", "json/streetDialog.data" ...,
// foundation/data_registry.h) select the registry's tables; any other name is the JSON file of
// that name, read with common::readJson the first time it is asked for and kept like a table.
// Each table's entries are read once into typed rows (story/dialog_rows.h) when the table is
// read; the builders take those.
//
// The tables are read-only but for one change that the game relies on: the alternative-inset
// carry-over (Dialog::getRandomInsetDialogs_B, BranchDialog::create) changes a branching entry
// for as long as the program runs. It is made to a working copy of the entry's rows kept here,
// which every later look-up of that entry's rows sees.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "foundation/data_registry.h"
#include "story/dialog_rows.h"
#include "story/dialogue_keys.h"

namespace game {

struct DialogTables {
    // The table that the file name selects, as it is written, or nullptr when it cannot be had
    // (a missing registry table is logged once; a file that cannot be read, each time it is
    // asked for).
    static const Json* table(const std::string& fileName);
    // The entry under key as the table writes it (the working copy's changes are in its rows
    // only). nullptr when there is none, logged as `dialogue: no entry "<key>" in <file>`.
    static const Json* entry(const std::string& fileName, const std::string& key);
    // The entry's rows: its working copy when the carry-over has made one, else the table's.
    // nullptr, logged as above, when there is none.
    static const DialogEntry* rows(const std::string& fileName, const std::string& key);
    // The working copy of the entry's rows, made from the table's on first use; nullptr
    // (logged as above) when there is no such entry. A table replaced in the registry (tests)
    // gets fresh copies.
    static DialogEntry* workingEntry(const std::string& fileName, const std::string& key);
    // The form of an entry, or nothing when it has none of them. A line list holds rows
    // (records); a list of alternatives holds at least one line list, a faction one then has
    // a list of speaker ids in some row; a branching entry is a record with `choose`, any other
    // record a single line.
    static std::optional<DialogForm> formOf(const Json& entry);
    static const char* formName(DialogForm form);

    // Forgets the working copies and the files read by name (tests).
    static void reset();

    // The log line of a missing entry.
    static std::string missingEntryLine(const std::string& fileName, const std::string& key);
};

}  // namespace game
