// Readers of the fixed display texts: OtherTxt, GostreetstringsTxt, StoryTxt, SetPersonInfoTxt,
// StrategyTxt and GoodTypeTxt of the registry. A table is one record keyed by name whose values
// are texts or lists of texts (StrategyTxt is a list of career rows). Everything a table does
// not hold reads as nothing.
#pragma once

#include <optional>
#include <string>

#include "foundation/data_registry.h"

namespace game {

// One row of the father's career guide.
struct StrategyRow {
    std::string ID;         // the row's number as text, "1" upwards
    std::string Job;        // the career
    std::string Condition;  // its requirements: label, sign and number, separated by blanks
};

struct TextTables {
    // The text under key, e.g. text(DataRegistry::OtherTxt, "saveSuccess").
    static std::optional<std::string> text(const DataTable& table, const std::string& key);
    // Position `position` (counted from 1) of the list of texts under key.
    static std::optional<std::string> listText(const DataTable& table, const std::string& key,
                                               int position);
    // The label of a screen's choice `index` (counted from 0), that is position index + 1.
    static std::optional<std::string> choiceText(const DataTable& table, const std::string& key,
                                                 int index);
    // How many entries the list under key has (0 when there is none).
    static int listSize(const DataTable& table, const std::string& key);

    // The career guide: its row count sizes the guide's list; rows are counted from 1.
    static int strategyRowCount();
    static std::optional<StrategyRow> strategyRow(int row);

    // The kind tag shown under an item's name for a goods type ("groceries" → "【杂货】");
    // nothing for the kinds that have no tag (food and bakery goods).
    static std::optional<std::string> goodsTypeTag(const std::string& goodsType);
};

// Narration and dialogue mark a line break with a backslash; this is the text as shown.
std::string withLineBreaks(std::string text);

}  // namespace game
