/*
 * Describes the pawnshop front as a table row and gathers the bag's goods that it offers to buy.
 */
#include "street/pawnshop_layer.h"

#include "model/bags_goods_layer.h"
#include "story/event.h"

namespace game {

// goods holds the function itself, not a list, so the bag is read when it is called and not at
// program start.
const ShopFrontRow PawnshopLayer::Row = {
    .className = "PawnshopLayer",
    .titleList = "gardenArray",
    .titleEntry = 1,
    .kind = "prop",
    .goods = &PawnshopLayer::pawnGoods,
    .scenePicture = "images/gameScene/ChangJing_12.png",
    .keeperPicture = "images/npc/LiHui_5.png",
    .firstVisitFlag = First_Enter_Pawnshop,
    .dialogueKey = "pawnshop",
    .buildsAfterDialogue = true,
    .shopTag = ShopLayer::PropShopTag,
    .mode = ShopMode::Pawn,
};

GoodsList PawnshopLayer::pawnGoods() {
    auto list = makeGoodsList(BagsGoodsLayer::m_PropArray);
    // Empty slots among the equipment are skipped. The items are appended to the list made above,
    // so the bag's own arrays keep their length.
    for (const auto& item : BagsGoodsLayer::m_EquipArray)
        if (item) list->push_back(item);
    return list;
}

}  // namespace game
