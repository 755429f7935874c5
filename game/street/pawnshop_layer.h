// The pawnshop (典当行) of the garden: it lists the props, groceries, treasures, weapons and
// armour in the bag and buys them off the player at a price that depends on each item's label.
// Every item it takes joins the gem lane's stock. While a pawnshop exists, every goods pop-up
// sells instead of buying (pawn mode).
#pragma once

#include "street/shop_front_layer.h"

namespace game {

class PawnshopLayer : public ShopFront<PawnshopLayer> {
public:
    static const ShopFrontRow Row;

    // Pawn mode: true from the building of a pawnshop until its closing has removed it.
    static bool isSell;

    // A new list: the bag's props, groceries and treasures, then its weapons and armour, each
    // in bag order (the very objects of the bag).
    static GoodsList pawnGoods();

    bool init() override { return build(Row); }
};

}  // namespace game
