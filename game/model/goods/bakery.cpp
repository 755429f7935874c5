#include "model/goods/bakery.h"

#include <nlohmann/json.hpp>

#include "model/goods/goods_tables.h"

namespace game {

BakeryPtr Bakery::create(const GoodsRow& row) {
    auto b = std::make_shared<Bakery>();
    b->fill(row);
    return b;
}

BakeryArray Bakery::getFoodList() {
    BakeryArray all;
    if (const auto* rows = goodstables::rows("bakery"))
        for (const auto& row : *rows) all.push_back(create(GoodsRow::fromJson(row)));
    return all;
}

}  // namespace game
