#include "foundation/text_tables.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "foundation/table_rows.h"

namespace game {

namespace {

// A value of a text table as its look-ups take it: a text, or a list whose entries are texts
// (an entry of another kind reads as nothing); anything else is neither.
struct TextValue {
    std::optional<std::string> text;
    bool isList = false;
    std::vector<std::optional<std::string>> items;
};
using Texts = std::map<std::string, TextValue, std::less<>>;

std::optional<std::string> asText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Every table read here has its form, checked when it loads; the texts are read the same way
// whether it was or was put in place by hand.
Texts readTexts(const RowRead& table) {
    Texts texts;
    const Json* t = table.json();
    if (!t || !t->is_object()) return texts;
    for (auto it = t->begin(); it != t->end(); ++it) {
        TextValue& v = texts[it.key()];
        v.text = asText(it.value());
        if (!it.value().is_array()) continue;
        v.isList = true;
        v.items.reserve(it.value().size());
        for (const Json& item : it.value()) v.items.push_back(asText(item));
    }
    return texts;
}

const TableRows<Texts> kOther(DataRegistry::OtherTxt, "other", readTexts);
const TableRows<Texts> kGoStreet(DataRegistry::GostreetstringsTxt, "gostreetstrings", readTexts);
const TableRows<Texts> kScheduleStrings(DataRegistry::SchedulestringsTxt, "schedulestrings", readTexts);
const TableRows<Texts> kStory(DataRegistry::StoryTxt, "story", readTexts);
const TableRows<Texts> kSetPersonInfo(DataRegistry::SetPersonInfoTxt, "setPersonInfo", readTexts);
const TableRows<Texts> kGoodsType(DataRegistry::GoodTypeTxt, "goodsType", readTexts);
const TableRows<Texts> kImperialHouse(DataRegistry::ImperialHouseTxt, "imperialHouse", readTexts);
const TableRows<Texts> kRisk(DataRegistry::RiskTxt, "risk", readTexts);
const TableRows<Texts> kEnding(DataRegistry::EndingTxt, "ending", readTexts);

// The texts of a text table, or nothing for a table that is none of them. The table is taken
// by its field, or by itself when a caller holds a copy of the field or the module's table
// loaded on demand (fieldOrLoad).
const Texts* textsOf(const DataTable& table) {
    struct TextTable {
        const DataTable* field;
        const char* module;
        const TableRows<Texts>* rows;
    };
    static const TextTable tables[] = {
        {&DataRegistry::OtherTxt, "other", &kOther},
        {&DataRegistry::GostreetstringsTxt, "gostreetstrings", &kGoStreet},
        {&DataRegistry::SchedulestringsTxt, "schedulestrings", &kScheduleStrings},
        {&DataRegistry::StoryTxt, "story", &kStory},
        {&DataRegistry::SetPersonInfoTxt, "setPersonInfo", &kSetPersonInfo},
        {&DataRegistry::GoodTypeTxt, "goodsType", &kGoodsType},
        {&DataRegistry::ImperialHouseTxt, "imperialHouse", &kImperialHouse},
        {&DataRegistry::RiskTxt, "risk", &kRisk},
        {&DataRegistry::EndingTxt, "ending", &kEnding},
    };
    for (const TextTable& t : tables)
        if (t.field == &table || (*t.field && *t.field == table)) return &t.rows->rows();
    for (const TextTable& t : tables)
        if (!*t.field && isDataTableLoaded(t.module) && loadDataTable(t.module) == table) return &t.rows->rows();
    return nullptr;
}

// The value under key, or nullptr. A table that is none of the text tables' (a tool's, a
// test's) is read the same way the first time it is asked for, and kept while it is asked for.
const TextValue* valueOf(const DataTable& table, const std::string& key) {
    // An empty field is no table: nothing is loaded for it.
    if (!table) return nullptr;
    const Texts* texts = textsOf(table);
    if (!texts) {
        static std::pair<DataTable, Texts> other;
        if (other.first != table) other = {table, readTexts(RowRead(table.get(), "", false))};
        texts = &other.second;
    }
    auto it = texts->find(key);
    return it == texts->end() ? nullptr : &it->second;
}

struct StrategyRows {
    bool isList = false;
    std::vector<std::optional<StrategyRow>> rows;
};

StrategyRows readStrategy(const RowRead& table) {
    StrategyRows s;
    const Json* t = table.json();
    if (!t || !t->is_array()) return s;
    s.isList = true;
    for (const Json& r : *t) {
        if (!r.is_object()) {
            s.rows.emplace_back();
            continue;
        }
        auto field = [&r](const char* name) {
            auto it = r.find(name);
            return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        s.rows.push_back(StrategyRow{field("ID"), field("Job"), field("Condition")});
    }
    return s;
}

const TableRows<StrategyRows> kStrategy(DataRegistry::StrategyTxt, "gonglue", readStrategy);

}  // namespace

std::optional<std::string> TextTables::text(const DataTable& table, const std::string& key) {
    const TextValue* v = valueOf(table, key);
    return v ? v->text : std::nullopt;
}

std::optional<std::string> TextTables::listText(const DataTable& table, const std::string& key,
                                                int position) {
    const TextValue* v = valueOf(table, key);
    if (!v || !v->isList || position < 1 || size_t(position) > v->items.size()) return std::nullopt;
    return v->items[size_t(position) - 1];
}

std::optional<std::string> TextTables::choiceText(const DataTable& table, const std::string& key,
                                                  int index) {
    if (index < 0) return std::nullopt;
    return listText(table, key, index + 1);
}

int TextTables::listSize(const DataTable& table, const std::string& key) {
    const TextValue* v = valueOf(table, key);
    return v && v->isList ? int(v->items.size()) : 0;
}

int TextTables::strategyRowCount() {
    if (!DataRegistry::StrategyTxt) return 0;
    return int(kStrategy.rows().rows.size());
}

std::optional<StrategyRow> TextTables::strategyRow(int row) {
    if (row < 1 || row > strategyRowCount()) return std::nullopt;
    return kStrategy.rows().rows[size_t(row) - 1];
}

std::optional<std::string> TextTables::goodsTypeTag(const std::string& goodsType) {
    return text(DataRegistry::GoodTypeTxt, goodsType);
}

std::string withLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\\') c = '\n';
    return text;
}

}  // namespace game
