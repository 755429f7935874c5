// The dialogue tables' entries as typed rows, read once when a table is read
// (story/dialog_tables.h) and built into lines by the dialogue builders (story/dialog.h).
//
// A row is kept as the builders take it: what a row does not hold, or holds in another kind,
// is its default (speaker 0, "", no sound), as the builders have always read it. A table that
// is loaded has been checked against its form before (foundation/table_forms.cpp), so these
// defaults only ever meet a table put in place by hand or a file read by name.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "story/dialogue_keys.h"

namespace game {

struct DialogRow {
    // A row that is no record builds no line, but keeps its place in its list (the inset
    // carry-over looks at the next row).
    bool record = false;
    int id = 0;
    // A faction row's speakers, one of which is drawn each time the line is built; empty when
    // the row names one speaker.
    std::vector<int> speakers;
    int expression = 0;
    std::string talk;
    std::string bg;
    // The row's picture, or in a branching entry its list of alternatives (an entry of
    // another kind reads as ""); empty for none.
    std::vector<std::string> insets;
    bool insetList = false;
    // A [kind, id] pair of the music table.
    std::optional<std::pair<std::string, int>> music;

    // The one picture a row names ("" for none, or when it names a list).
    std::string inset() const { return insetList || insets.empty() ? std::string() : insets.front(); }
};

using DialogRows = std::vector<DialogRow>;

struct DialogEntry {
    // The entry's form, or nothing when it has none of them.
    std::optional<DialogForm> form;
    // A list's rows (a line list's; a single line's one row).
    DialogRows rows;
    // A list of alternatives: each a line list (an entry that is not a list has none).
    std::vector<DialogRows> alternatives;
    // The parts of a record: a branching entry's labels, intro, question and answers (empty
    // for a part it lacks).
    std::vector<std::string> labels;
    DialogRows intro, question;
    std::vector<DialogRows> answers;
};

// The readers, for the tables that keep dialogue rows inside rows of their own.
DialogRow readDialogRow(const nlohmann::json& row);
// A list's rows; a value that is no list has none.
DialogRows readDialogRows(const nlohmann::json& rows);
DialogEntry readDialogEntry(const nlohmann::json& entry);

class RowRead;
// A line list, or one line, inside a row of a typed table's own (foundation/table_rows.h):
// read strictly, it must be of the dialogue rows' form.
DialogRows readDialogLines(const RowRead& rows);
DialogRow readDialogLine(const RowRead& row);

}  // namespace game
