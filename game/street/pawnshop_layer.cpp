#include "street/pawnshop_layer.h"

#include "model/bags_goods_layer.h"
#include "story/event.h"

namespace game {

bool PawnshopLayer::isSell = false;

const ShopFrontRow PawnshopLayer::Row = {
    "PawnshopLayer", "gardenArray", 1, "prop", &PawnshopLayer::pawnGoods, "images/gameScene/ChangJing_12.png",
    "images/npc/LiHui_5.png", 0, First_Enter_Pawnshop, "pawnshop", true, engine::kInvalidTag,
    ShopLayer::PropShopTag, &PawnshopLayer::isSell};

GoodsList PawnshopLayer::pawnGoods() {
    auto list = makeGoodsList(BagsGoodsLayer::m_PropArray);
    for (const auto& item : BagsGoodsLayer::m_EquipArray)
        if (item) list->push_back(item);
    return list;
}

}  // namespace game
