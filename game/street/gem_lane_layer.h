// The gem lane (珍宝坊) of the garden, a treasure shop over a stock that lasts the whole play:
// what the pawnshop takes is sold here, and each leaflet the street hands out brings four new
// props from a pool of twenty. Its shop trades in recycle mode: a bought item leaves the
// stock.
//
// The stock lives in the slot save in two lists: `gemLaneSellProp`, the ids of its props,
// groceries and treasures (resolved as treasures, then groceries, then props when the stock is
// built), and `gemLaneSellEquip`, the ids of the weapons and armour pawned into it, which share
// id ranges with the groceries and so are kept apart to come back as themselves.
#pragma once

#include <optional>
#include <vector>

#include "street/shop_front_layer.h"

namespace game {

class GemLaneLayer : public ShopFront<GemLaneLayer> {
public:
    static const ShopFrontRow Row;
    // The slot-save list of the stock's weapons and armour.
    static constexpr const char* SellEquipKey = "gemLaneSellEquip";
    static constexpr int RestockDraws = 4;

    // The stock, in stock order; nothing until it is built at the start of play.
    static GoodsList sellPropArray;

    // Builds the stock when there is none (from the slot save, with a fresh restock pool), then
    // makes a pending restock (GemLane_Update_Prop at 1): four props drawn from the pool, each
    // position once, appended in the order drawn. The game scene calls it when play starts,
    // the street after a leaflet.
    static void initGemLaneSellPropArray();
    // The stock into the slot save (the whole-game save).
    static void saveData();
    // Drops the stock and the pool (the return to the main menu).
    static void releaseData();
    // The pool's ids still to draw (nothing while there is no stock).
    static const std::optional<std::vector<int>>& restockPool() { return s_pool; }

    bool init() override { return build(Row); }

private:
    static std::optional<std::vector<int>> s_pool;
};

}  // namespace game
