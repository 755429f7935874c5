#include "foundation/text_tables.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

const Json* entry(const DataTable& table, const std::string& key) {
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : &*it;
}

std::optional<std::string> asText(const Json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

std::optional<std::string> TextTables::text(const DataTable& table, const std::string& key) {
    return asText(entry(table, key));
}

std::optional<std::string> TextTables::listText(const DataTable& table, const std::string& key,
                                                int position) {
    const Json* list = entry(table, key);
    if (!list || !list->is_array() || position < 1 || size_t(position) > list->size())
        return std::nullopt;
    return asText(&(*list)[size_t(position) - 1]);
}

std::optional<std::string> TextTables::choiceText(const DataTable& table, const std::string& key,
                                                  int index) {
    if (index < 0) return std::nullopt;
    return listText(table, key, index + 1);
}

int TextTables::listSize(const DataTable& table, const std::string& key) {
    const Json* list = entry(table, key);
    return list && list->is_array() ? int(list->size()) : 0;
}

int TextTables::strategyRowCount() {
    const DataTable& table = DataRegistry::StrategyTxt;
    return table && table->is_array() ? int(table->size()) : 0;
}

std::optional<StrategyRow> TextTables::strategyRow(int row) {
    const DataTable& table = DataRegistry::StrategyTxt;
    if (row < 1 || row > strategyRowCount()) return std::nullopt;
    const Json& r = (*table)[size_t(row) - 1];
    if (!r.is_object()) return std::nullopt;
    auto field = [&r](const char* name) {
        auto it = r.find(name);
        return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return StrategyRow{field("ID"), field("Job"), field("Condition")};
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
