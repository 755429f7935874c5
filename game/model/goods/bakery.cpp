/*
 * Builds new items from the bakery table on each call; without that table the list is empty.
 */
#include "model/goods/bakery.h"


#include "model/goods/goods_tables.h"

namespace game {

BakeryPtr Bakery::create(const GoodsRow& row) {
    auto b = std::make_shared<Bakery>();
    b->fill(row);
    return b;
}

BakeryArray Bakery::getFoodList() {
    BakeryArray all;
    if (const auto* table = goodstables::entries("bakery"))
        for (const auto& entry : *table) all.push_back(create(entry.row));
    return all;
}

}  // namespace game
