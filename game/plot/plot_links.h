// What the plot scenes need of the layers built above them: the streets' shop grid, which the
// travelling merchant lays out his wares in, and the adventure's day counter, which the scene
// that loses the girl on an adventure sets to its last day. The streets fill the shop
// (registerStreetServices, street/street_services.h) and the adventure its counter, before the
// first scene; an empty link is logged once and the scene goes on without it: the merchant
// talks and takes his leave with no wares, and the adventure keeps its day.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "model/goods/goods.h"

namespace game {

struct PlotLinks {
    // The goods a shop shows; the shop takes the very list (street/shop_layer.h's GoodsList).
    using Goods = std::shared_ptr<std::vector<GoodsPtr>>;
    // ShopLayer::create(title, kind, goods): the grid, for its holder to add.
    using ShopFactory = std::function<engine::Ptr<engine::Node>(const std::string& title, const std::string& kind,
                                                                Goods goods)>;
    static ShopFactory createShop;
    // RiskMapLayer::day := its last day, so the adventure ends at its next step.
    static std::function<void()> setAdventureDayToLast;

    // The link's shop, or nothing (logged once) when the link is empty.
    static engine::Ptr<engine::Node> makeShop(const std::string& title, const std::string& kind, Goods goods);
    // Runs the link, or logs once that it is empty.
    static void endAdventureDay();
};

}  // namespace game
