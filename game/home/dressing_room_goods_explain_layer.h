// The wardrobe's item card: a recorded hairstyle, garment, pair of earrings or necklace shown
// as the bag's card shows it (without the season and type lines the bag adds), with a try-on
// button and a close button. Trying on dresses the wardrobe's own figure only, and only when
// the item fits the try-on girl's age; a garment's wear conditions are not asked. Nothing in
// the bag, the play or the record changes, and no file is written.
//
// How the wardrobe grid opens it:
//     DressingRoomGoodsExplainLayer::m_isShowUseBtn = true;
//     auto card = DressingRoomGoodsExplainLayer::createClothes(item);
//     DressingRoomGoodsExplainLayer::setDelegate(grid);   // getBackAction when the card ends
//     Director::shared().getRunningScene()->addChild(card, ItemCardLayer::CardZ);
#pragma once

#include "home/item_card_layer.h"
#include "story/back_action_delegate.h"

namespace game {

class DressingRoomGoodsExplainLayer : public ItemCardLayer {
public:
    // Set by the opener before every card: whether it offers the try-on button. The card turns
    // it off for groceries and treasures.
    static bool m_isShowUseBtn;

    // One card; the five are the same and take any item.
    static engine::Ptr<DressingRoomGoodsExplainLayer> createHair(const GoodsPtr& item);
    static engine::Ptr<DressingRoomGoodsExplainLayer> createProp(const GoodsPtr& item);
    static engine::Ptr<DressingRoomGoodsExplainLayer> createClothes(const GoodsPtr& item);
    static engine::Ptr<DressingRoomGoodsExplainLayer> createDecoration(const GoodsPtr& item);
    static engine::Ptr<DressingRoomGoodsExplainLayer> createSmithy(const GoodsPtr& item);
    // Whom the card tells when it ends (held weakly; the last call wins).
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate);

    using ItemCardLayer::init;
    bool init(const GoodsPtr& item);
    const char* className() const override { return "DressingRoomGoodsExplainLayer"; }

private:
    static engine::Weak<BackActionDelegate> m_delegate;

    void onTryOn();
    // Tells the grid and goes.
    void finish();
};

}  // namespace game
