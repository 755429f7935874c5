#include "model/make_goods.h"

#include <optional>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"
#include "model/game_data_handle.h"

namespace game {

namespace {

// One row of the recipe table as written; the goods are resolved when the list is made, since
// the catalogue's rows can change between two calls.
struct RecipeRow {
    std::optional<std::string> name;
    std::optional<std::string> type;  // the product's goods kind
    std::optional<int> goodsID;       // and id
    int price = 0;
    std::string extend;
    std::vector<std::optional<RowRead::Pair>> conditions;  // [grade key, minimum]
    std::vector<std::optional<RowRead::Pair>> formula;     // [goods kind, id], four of them
};

std::vector<std::optional<RecipeRow>> readRecipes(const RowRead& table) {
    std::vector<std::optional<RecipeRow>> rows;
    table.field("makeGoods").each([&](const RowRead& row) {
        // Leniently a row that is no record is no recipe.
        if (!row.strict() && !row.isRecord()) {
            rows.push_back(std::nullopt);
            return;
        }
        rows.push_back(RecipeRow{row.optionalText("name"), row.optionalText("type"), row.optionalWhole("goodsID"),
                                 row.whole("price"), row.text("extend"), row.pairs("condition"), row.pairs("formula")});
    });
    return rows;
}

const TableRows<std::vector<std::optional<RecipeRow>>> kRecipes(DataRegistry::MakeGoodsTxt, "makeGoods", readRecipes);

// Every [key, minimum] of the row holds; an empty list always holds. The first that fails
// decides.
bool conditionsHold(const RecipeRow& row) {
    for (const auto& c : row.conditions)
        if (c && GameDataHandle::getTempValueByKey(c->first) < c->second) return false;
    return true;
}

GoodsPtr resolve(const std::optional<RowRead::Pair>& good) {
    return good ? MakeGoods::getGoodsByTypeAndId(good->first, good->second) : nullptr;
}

}  // namespace

GoodsPtr MakeGoods::getGoodsByTypeAndId(const std::string& kind, int id) { return game::getGoodsByTypeAndId(kind, id); }

std::vector<MakeGoods> MakeGoods::getMakeGoodsArrayByConditions() {
    std::vector<MakeGoods> list;
    for (const auto& row : kRecipes.rows()) {
        if (!row || !conditionsHold(*row)) continue;
        MakeGoods recipe;
        for (const auto& f : row->formula) recipe.m_formulaArray.push_back(resolve(f));
        recipe.m_formulaArray.push_back(row->type && row->goodsID ? resolve(RowRead::Pair{*row->type, *row->goodsID})
                                                                  : nullptr);
        recipe.m_price = row->price;
        // A recipe the catalogue cannot fill would show empty places; it is left out.
        bool whole = recipe.m_formulaArray.size() == 5;
        for (const auto& g : recipe.m_formulaArray) whole = whole && g != nullptr;
        if (!whole) {
            engine::log("recipe " + row->name.value_or("?") + ": a good it names is missing; left out");
            continue;
        }
        list.push_back(std::move(recipe));
    }
    return list;
}

}  // namespace game
