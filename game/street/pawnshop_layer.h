// The pawnshop (典当行) of the garden: it lists the props, groceries, treasures, weapons and
// armour in the bag and buys them off the player at a price that depends on each item's label.
// Every item it takes joins the gem lane's stock. Its shop trades in pawn mode: the goods
// pop-ups it opens sell instead of buying.
#pragma once

#include "street/shop_front_layer.h"

namespace game {

class PawnshopLayer : public ShopFront<PawnshopLayer> {
public:
    static const ShopFrontRow Row;

    // A new list: the bag's props, groceries and treasures, then its weapons and armour, each
    // in bag order (the very objects of the bag).
    static GoodsList pawnGoods();

    bool init() override { return build(Row); }
};

}  // namespace game
