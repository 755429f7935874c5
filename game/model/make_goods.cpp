#include "model/make_goods.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "foundation/data_registry.h"
#include "model/game_data_handle.h"
#include "model/model_support.h"

namespace game {

namespace ms = modelsupport;

namespace {

const Json* recipeRows() {
    const Json* rows = ms::find(tableOrLoad(DataRegistry::MakeGoodsTxt, "makeGoods"), "makeGoods");
    return rows && rows->is_array() ? rows : nullptr;
}

// Every [key, minimum] of the row holds; an empty list always holds. The first that fails
// decides.
bool conditionsHold(const Json& row) {
    const Json* conditions = ms::find(&row, "condition");
    if (!conditions || !conditions->is_array()) return true;
    for (const auto& c : *conditions) {
        auto key = ms::asText(ms::element(&c, 0));
        auto minimum = ms::asInt(ms::element(&c, 1));
        if (!key || !minimum) continue;
        if (GameDataHandle::getTempValueByKey(*key) < *minimum) return false;
    }
    return true;
}

GoodsPtr resolve(const Json* kind, const Json* id) {
    auto k = ms::asText(kind);
    auto i = ms::asInt(id);
    return k && i ? MakeGoods::getGoodsByTypeAndId(*k, *i) : nullptr;
}

}  // namespace

GoodsPtr MakeGoods::getGoodsByTypeAndId(const std::string& kind, int id) { return game::getGoodsByTypeAndId(kind, id); }

std::vector<MakeGoods> MakeGoods::getMakeGoodsArrayByConditions() {
    std::vector<MakeGoods> list;
    const Json* rows = recipeRows();
    if (!rows) return list;
    for (const auto& row : *rows) {
        if (!row.is_object() || !conditionsHold(row)) continue;
        MakeGoods recipe;
        if (const Json* formula = ms::find(&row, "formula"); formula && formula->is_array())
            for (const auto& f : *formula) recipe.m_formulaArray.push_back(resolve(ms::element(&f, 0), ms::element(&f, 1)));
        recipe.m_formulaArray.push_back(resolve(ms::find(&row, "type"), ms::find(&row, "goodsID")));
        recipe.m_price = ms::asInt(ms::find(&row, "price")).value_or(0);
        // A recipe the catalogue cannot fill would show empty places; it is left out.
        bool whole = recipe.m_formulaArray.size() == 5;
        for (const auto& g : recipe.m_formulaArray) whole = whole && g != nullptr;
        if (!whole) {
            engine::log("recipe " + ms::asText(ms::find(&row, "name")).value_or("?") + ": a good it names is missing; left out");
            continue;
        }
        list.push_back(std::move(recipe));
    }
    return list;
}

}  // namespace game
