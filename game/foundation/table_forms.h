// The form of every data table and of the two save templates: the records, lists, fields and
// kinds their readers rely on. The registry checks each table against its form when it loads
// it, so a table of the wrong form stops start-up naming the file and the field; the data
// check runs the same forms over the shipped tables. What a table must hold beyond its form
// (ids that resolve, counts, told values) is the data check's alone.
//
// A table read into typed rows has its form in its reader instead (foundation/table_rows.h):
// the registry runs the reader strictly at load, after the form here for what the rows do not
// cover. A new table gets one or the other: its typed rows' reader beside the code that looks
// them up, or a function here, in tableForms(), written with the words of
// foundation/table_form.h.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "foundation/table_form.h"

namespace game {

using TableForm = void (*)(const Form& table);

// The form of each module's table, by module ("clothing", "default", "Record" ...).
const std::map<std::string, TableForm>& tableForms();
bool hasTableForm(const std::string& module);

// Checks a parsed table against its module's form; throws FormError naming the field that is
// wrong. A module without a form passes: its table is only parsed.
void checkTableForm(const std::string& module, const nlohmann::json& table);

// Holds a record read back from one of the game's own files to its module's form (the save
// templates' "default" and "Record"): numbers to the ranges the game writes, texts to their
// lengths, each change logged naming the file (foundation/table_form.h). Returns how many
// fields it changed; a module without a form changes nothing.
int holdToTableForm(const std::string& module, nlohmann::json& record, const std::string& file);

// The form of one entry of dialogue scenes, as the tables that hold them check each entry; path
// names the entry in the messages. For readers of a dialogue entry from a table whose form
// does not cover it (the data check's walk over the keys the game plays).
void checkDialogueEntryForm(const nlohmann::json& entry, const std::string& path);
// The form of a line list, or of one line, kept inside a row of a table's own (an ending's
// closing lines, a trip's lines).
void checkDialogueLinesForm(const nlohmann::json& rows, const std::string& path);
void checkDialogueLineForm(const nlohmann::json& row, const std::string& path);

}  // namespace game
