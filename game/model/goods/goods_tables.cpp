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

void tellOnce(const std::string& module, const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(module).second) engine::log("goods table " + module + ": " + what);
}

std::optional<int> wholeNumber(const Json& v) {
    if (v.is_number_integer()) return static_cast<int>(v.get<long long>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2.0e9) return static_cast<int>(d);
    }
    return std::nullopt;
}

bool isExactlyOne(const Json* v) {
    if (!v || !v->is_number()) return false;
    return v->get<double>() == 1.0;
}

}  // namespace

namespace {

// A goods table read: its entries and, by id, where they stand (in table order).
struct GoodsTable {
    bool present = false;  // the table was there
    bool listed = false;   // and held its rows under the module's name
    std::vector<GoodsEntry> entries;
    std::map<int, std::vector<size_t>> byId;
};

// The form of a goods row: the fields every goods kind reads, with their kinds. Only a strict
// read checks; a lenient one takes the row as the look-ups always have.
void checkGoodsRow(const RowRead& row) {
    for (const char* f : {"id", "ico", "frame", "price"}) row.whole(f);
    for (const char* f : {"type", "name", "label", "classify", "da_type", "explain", "season"}) row.text(f);
    row.pairs("add");
    row.field("condition").each([](const RowRead& e) {
        e.sized(3);
        e.at(0).asText();
        e.at(1).asText();
        e.at(2).asWhole();
    });
    row.field("influence").size();
    row.field("dialogue").size();
    if (row.has("sell")) row.whole("sell");
    if (row.has("age")) row.text("age");
    if (row.has("weightAdd")) row.whole("weightAdd");
}

GoodsTable readGoodsTable(const RowRead& table, const char* module) {
    GoodsTable t;
    t.present = true;
    if (!table.strict() && !(table.isRecord() && table.has(module) && table.field(module).isList())) return t;
    t.listed = true;
    table.field(module).each([&](const RowRead& e) {
        GoodsEntry entry;
        if (e.strict()) checkGoodsRow(e);
        const Json* row = e.json();
        entry.record = row && row->is_object();
        if (entry.record) {
            entry.row = GoodsRow::fromJson(*row);
            if (auto it = row->find("id"); it != row->end()) entry.id = wholeNumber(*it);
            if (entry.id) t.byId[*entry.id].push_back(t.entries.size());
        }
        t.entries.push_back(std::move(entry));
    });
    return t;
}

constexpr const char* kModules[] = {"clothing", "hair",      "earrings", "necklace", "prop",
                                    "treasures", "groceries", "smithy",   "food",     "bakery"};

template <size_t K>
GoodsTable readModule(const RowRead& table) {
    return readGoodsTable(table, kModules[K]);
}

const TableRows<GoodsTable> kGoodsTables[] = {
    {DataRegistry::ClothingTxt, kModules[0], readModule<0>},  {DataRegistry::HairTxt, kModules[1], readModule<1>},
    {DataRegistry::EarringsTxt, kModules[2], readModule<2>},  {DataRegistry::NeckLaceTxt, kModules[3], readModule<3>},
    {DataRegistry::PropTxt, kModules[4], readModule<4>},      {DataRegistry::TreasuresTxt, kModules[5], readModule<5>},
    {DataRegistry::GroceriesTxt, kModules[6], readModule<6>}, {DataRegistry::SmithyTxt, kModules[7], readModule<7>},
    {DataRegistry::FoodTxt, kModules[8], readModule<8>},      {DataRegistry::BakeryTxt, kModules[9], readModule<9>},
};

// The module's table as read, or nullptr when the table is not to be had.
const GoodsTable* goodsTable(const std::string& module) {
    for (size_t k = 0; k < std::size(kModules); ++k) {
        if (module != kModules[k]) continue;
        const GoodsTable& t = kGoodsTables[k].rows();
        if (!t.present) return nullptr;
        if (!t.listed) {
            tellOnce(module, "no list under \"" + module + "\"");
            return nullptr;
        }
        return &t;
    }
    return nullptr;
}

}  // namespace

const std::vector<GoodsEntry>* entries(const std::string& module) {
    const GoodsTable* t = goodsTable(module);
    return t ? &t->entries : nullptr;
}

std::string moduleOfType(const std::string& type) {
    static const std::map<std::string, std::string> m = {
        {"clothes", "clothing"},   {"hair", "hair"},         {"earrings", "earrings"}, {"necklace", "necklace"},
        {"weapon", "smithy"},      {"equip", "smithy"},      {"groceries", "groceries"}, {"treasures", "treasures"},
        {"prop", "prop"},          {"food", "food"},         {"bakery", "bakery"},
    };
    auto it = m.find(type);
    return it == m.end() ? std::string() : it->second;
}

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
    if (k < 1 || !rec.is_object() || !rec.contains("shopMall")) return false;
    const Json& flags = rec["shopMall"];
    if (!flags.is_array() || size_t(k) > flags.size()) return false;
    return isExactlyOne(&flags[size_t(k - 1)]);
}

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

std::vector<const GoodsRow*> rowsWithId(const std::string& module, int id, size_t from) {
    std::vector<const GoodsRow*> out;
    const GoodsTable* t = goodsTable(module);
    if (!t) return out;
    auto it = t->byId.find(id);
    if (it == t->byId.end()) return out;
    for (size_t i : it->second)
        if (i >= from) out.push_back(&t->entries[i].row);
    return out;
}

}  // namespace game::goodstables
