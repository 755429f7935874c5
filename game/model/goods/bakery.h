// The bakery's pastries and drinks: the whole bakery table every time, nothing kept.
#pragma once

#include "model/goods/food.h"

namespace game {

class Bakery;
using BakeryPtr = std::shared_ptr<Bakery>;
using BakeryArray = std::vector<BakeryPtr>;

class Bakery : public Dish {
public:
    static BakeryPtr create(const GoodsRow& row);

    // A new item for every row of the bakery table, in table order.
    static BakeryArray getFoodList();
    static BakeryArray getFood() { return getFoodList(); }
};

}  // namespace game
