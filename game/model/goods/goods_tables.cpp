/*
 * Finds the lists inside the parsed tables and answers questions about the save records.
 * `tableInfo` ties a module name to its registry field and list key, `table` fetches the parsed
 * JSON, and `rows` steps down to the array and logs a missing one. Shop lists go through
 * `kShopLists`, while owned lists and the global flags are read straight from the records at each
 * call. Numbers pass through `wholeNumber` or `isExactlyOne`, so an entry of the wrong type is
 * left out or counts as not set.
 */
#include "model/goods/goods_tables.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/files.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"

namespace game::goodstables {

namespace {

struct TableInfo {
    // A pointer to the registry's field rather than a copy, so a look-up works on what the field
    // holds at that moment.
    DataTable* field;
    const char* listKey;
};

const std::map<std::string, TableInfo>& tableInfo() {
    static const std::map<std::string, TableInfo> info = {
        {"clothing", {&DataRegistry::ClothingTxt, "clothing"}},
        {"hair", {&DataRegistry::HairTxt, "hair"}},
        {"earrings", {&DataRegistry::EarringsTxt, "earrings"}},
        {"necklace", {&DataRegistry::NeckLaceTxt, "necklace"}},
        {"prop", {&DataRegistry::PropTxt, "prop"}},
        {"treasures", {&DataRegistry::TreasuresTxt, "treasures"}},
        {"groceries", {&DataRegistry::GroceriesTxt, "groceries"}},
        {"smithy", {&DataRegistry::SmithyTxt, "smithy"}},
        {"food", {&DataRegistry::FoodTxt, "food"}},
        {"bakery", {&DataRegistry::BakeryTxt, "bakery"}},
        {"shopDefault", {&DataRegistry::ShopDefaultTxt, ""}},
    };
    return info;
}

// The module name alone is remembered, so a second message about the same module is dropped even
// when its text differs.
void tellOnce(const std::string& module, const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(module).second) engine::log("goods table " + module + ": " + what);
}

// The registry's table, or the module parsed on demand (the same parsed table either way).
const Json* table(const std::string& module) {
    auto it = tableInfo().find(module);
    if (it == tableInfo().end()) return nullptr;
    return tableOrLoad(*it->second.field, module);
}

// Stricter than `wholeOf` in goods.cpp: 4.0 gives 4, but 4.5 gives nothing instead of 4, so a
// fractional id cannot match a neighbouring row.
std::optional<int> wholeNumber(const Json& v) {
    if (v.is_number_integer()) return static_cast<int>(v.get<long long>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2.0e9) return static_cast<int>(d);
    }
    return std::nullopt;
}

// Both 1 and 1.0 count. The JSON value true and the text "1" do not, since neither is a number.
bool isExactlyOne(const Json* v) {
    if (!v || !v->is_number()) return false;
    return v->get<double>() == 1.0;
}

}  // namespace

const Json* rows(const std::string& module) {
    const Json* t = table(module);
    if (!t) return nullptr;
    // `at` cannot throw here: `table` has already returned nullptr for a module that the map
    // lacks.
    const char* key = tableInfo().at(module).listKey;
    // The order of the tests matters: `[]` on a const object requires the key to exist, so
    // `contains` must come first.
    if (!t->is_object() || !t->contains(key) || !(*t)[key].is_array()) {
        tellOnce(module, std::string("no list under \"") + key + "\"");
        return nullptr;
    }
    // Points into the parsed table, so the pointer is good only while that table stays in place
    // unchanged.
    return &(*t)[key];
}

std::string moduleOfType(const std::string& type) {
    static const std::map<std::string, std::string> m = {
        {"clothes", "clothing"},   {"hair", "hair"},         {"earrings", "earrings"}, {"necklace", "necklace"},
        {"weapon", "smithy"},      {"equip", "smithy"},      {"groceries", "groceries"}, {"treasures", "treasures"},
        {"prop", "prop"},          {"food", "food"},         {"bakery", "bakery"},
    };
    // The type key and the module name can differ: "weapon" and "equip" both lead to "smithy".
    auto it = m.find(type);
    return it == m.end() ? std::string() : it->second;
}

// For example, [3, "", 4.5, 7] gives 3 and 7. Positions in the result therefore need not match
// positions in the list.
std::vector<int> idList(const Json* list) {
    std::vector<int> out;
    if (!list || !list->is_array()) return out;
    for (const auto& v : *list)
        if (auto n = wholeNumber(v)) out.push_back(*n);
    return out;
}

namespace {

// The shops' default stock and the packs' lists: lists of goods ids by name.
using ShopLists = std::map<std::string, std::vector<int>>;

ShopLists readShopLists(const RowRead& table) {
    ShopLists lists;
    table.eachField([&](const std::string& key, const RowRead& list) {
        // Creates the entry before reading ids, so an empty list is still present under its key.
        // The reference stays valid because map nodes do not move.
        std::vector<int>& ids = lists[key];
        list.each([&](const RowRead& id) {
            // The hairstyle pack keeps one empty place.
            if (key == "hairFaXing" && id.isText() && id.asText().empty()) return;
            id.asWhole();
            if (auto n = wholeNumber(*id.json())) ids.push_back(*n);
        });
    });
    return lists;
}

const TableRows<ShopLists> kShopLists(DataRegistry::ShopDefaultTxt, "shopDefault", readShopLists);

}  // namespace

// An unknown key gives an empty list, the same answer as a list without ids. The copy lets callers
// append to it, as the salon's offer does.
std::vector<int> shopList(const std::string& key) {
    const ShopLists& lists = kShopLists.rows();
    auto it = lists.find(key);
    return it == lists.end() ? std::vector<int>{} : it->second;
}

std::vector<int> ownedList(const std::string& key) {
    const Json& rec = DataRegistry::DefaultTxt;
    if (!rec.is_object()) return {};
    auto it = rec.find(key);
    return it == rec.end() ? std::vector<int>{} : idList(&*it);
}

bool shopMallOwned(int k) {
    const Json& rec = DataRegistry::RecordTxt;
    // k counts from 1. Without this test k = 0 would pass the size check below and then index with
    // `size_t(-1)`.
    if (k < 1 || !rec.is_object() || !rec.contains("shopMall")) return false;
    const Json& flags = rec["shopMall"];
    if (!flags.is_array() || size_t(k) > flags.size()) return false;
    return isExactlyOne(&flags[size_t(k - 1)]);
}

// Ids count from 1 and stand for positions: id 3 reads entry 2 of the list. An entry that is
// missing or not an object counts as unclaimed.
bool achievementClaimed(int id) {
    const Json& rec = DataRegistry::RecordTxt;
    if (id < 1 || !rec.is_object() || !rec.contains("Achieve")) return false;
    const Json& list = rec["Achieve"];
    if (!list.is_array() || size_t(id) > list.size()) return false;
    const Json& entry = list[size_t(id - 1)];
    if (!entry.is_object()) return false;
    auto it = entry.find("isGet");
    return it != entry.end() && isExactlyOne(&*it);
}

// Rows that share an id are all returned, and `from` lets a caller skip leading rows. The pointers
// refer into the table passed in, so it must outlive their use.
std::vector<const Json*> rowsWithId(const Json* table, int id, size_t from) {
    std::vector<const Json*> out;
    if (!table || !table->is_array()) return out;
    for (size_t i = from; i < table->size(); ++i) {
        const Json& row = (*table)[i];
        if (!row.is_object()) continue;
        auto it = row.find("id");
        if (it == row.end()) continue;
        if (auto n = wholeNumber(*it); n && *n == id) out.push_back(&row);
    }
    return out;
}

}  // namespace game::goodstables
