/*
 * Keeps one shared list of goods for the shop, built on first need from two saved id lists and
 * written back to them by saveData. A pending restock event moves ids from a shrinking pool into
 * that list. Stock and pool are made together and dropped together, and a stock that exists is not
 * read from the save again.
 */
#include "street/gem_lane_layer.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/goods/goods_tables.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

GoodsList GemLaneLayer::sellPropArray;
std::optional<std::vector<int>> GemLaneLayer::s_pool;

namespace {

constexpr const char* kSellPropKey = "gemLaneSellProp";

bool isSmithyGoods(const Goods& item) { return item.getGoodsType() == "weapon" || item.getGoodsType() == "equip"; }

std::vector<int> savedIds(const char* key) {
    // Indexing a const Json does not add a missing key and requires the key to exist, so
    // contains() is asked first; a save without the list passes null.
    const Json& save = DataRegistry::DefaultTxt;
    return goodstables::idList(save.contains(key) ? &save[key] : nullptr);
}

// The stock lives on (not a copy): the shop shows it, and what the shop takes leaves it.
GoodsList theStock() {
    if (!GemLaneLayer::sellPropArray) GemLaneLayer::initGemLaneSellPropArray();
    return GemLaneLayer::sellPropArray;
}

}  // namespace

// The row stores the address of theStock, not a list, so setting up this constant does not build
// the stock before play has loaded.
const ShopFrontRow GemLaneLayer::Row = {
    .className = "GemLaneLayer",
    .titleList = "gardenArray",
    .titleEntry = 2,
    .kind = "prop",
    .goods = &theStock,
    .scenePicture = "images/gameScene/ChangJing_13.png",
    .keeperPicture = "images/npc/LiHui_5.png",
    .firstVisitFlag = First_Enter_GemLane,
    .dialogueKey = "gemLane",
    .shopTag = ShopLayer::PropShopTag,
    .mode = ShopMode::Recycle,
};

void GemLaneLayer::initGemLaneSellPropArray() {
    if (!sellPropArray) {
        sellPropArray = std::make_shared<std::vector<GoodsPtr>>();
        auto ids = savedIds(kSellPropKey);
        // Each pass resolves the same ids as one kind, so a reloaded stock is grouped by kind.
        for (const char* kind : {"treasures", "groceries", "prop"}) {
            auto items = Prop::getDefaultPropList(ids, kind);
            sellPropArray->insert(sellPropArray->end(), items.begin(), items.end());
        }
        // Pawned weapons and armour come back as themselves, after the rest.
        for (int id : savedIds(SellEquipKey)) {
            if (auto item = Smithy::getSmityGoodsById(id)) sellPropArray->push_back(item);
            else engine::log("gem lane: no weapon or armour " + std::to_string(id) + " for the stock");
        }
        s_pool = goodstables::shopList("gemLaneRandom");
    }
    auto restock = GameEvent::getEventByEventName(GemLane_Update_Prop);
    if (!restock || restock->getEventStatus() != 1) return;
    std::vector<int> drawn;
    for (int i = 0; i < RestockDraws && !s_pool->empty(); ++i) {
        // The draw counts from 1: with ids {31, 32, 33}, a draw of 2 takes index 1, id 32, and
        // leaves {31, 33} for the next turn.
        int at = engine::Random::upTo(static_cast<int>(s_pool->size()));
        drawn.push_back((*s_pool)[size_t(at - 1)]);
        s_pool->erase(s_pool->begin() + (at - 1));
    }
    if (drawn.size() < size_t(RestockDraws)) engine::log("gem lane: the restock pool has run out");
    // Cleared even after a short draw: with two ids left, two props are added and the restock
    // counts as done.
    restock->setEventStatus(0);
    auto items = Prop::getDefaultPropList(drawn, "prop");
    sellPropArray->insert(sellPropArray->end(), items.begin(), items.end());
}

void GemLaneLayer::saveData() {
    // Going on without a stock would overwrite both saved lists with empty ones.
    if (!sellPropArray) {
        engine::log("gem lane: no stock in this play; the saved stock stays as it is");
        return;
    }
    Json carried = Json::array(), smithy = Json::array();
    for (const auto& item : *sellPropArray)
        if (item) (isSmithyGoods(*item) ? smithy : carried).push_back(item->getID());
    DataRegistry::DefaultTxt[kSellPropKey] = std::move(carried);
    DataRegistry::DefaultTxt[SellEquipKey] = std::move(smithy);
}

void GemLaneLayer::releaseData() {
    // initGemLaneSellPropArray skips the build while a stock exists, so the next play would
    // otherwise inherit this one.
    sellPropArray.reset();
    s_pool.reset();
}

}  // namespace game
