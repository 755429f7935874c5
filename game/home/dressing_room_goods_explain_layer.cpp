/*
 * Shows one wardrobe item on the shared card layout and lets the player try it on. The five
 * factories all lead to the same init, which decides from the item's type and the static switch
 * whether there is a try-on button. Both buttons end in finish, which tells the delegate and takes
 * the card down, so the opener hears of the end whether or not anything was worn.
 */
#include "home/dressing_room_goods_explain_layer.h"

#include "engine/log.h"
#include "home/bags_goods_explain_layer.h"
#include "home/dressing_room_goods_layer.h"
#include "home/dressing_room_layer.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/girl.h"

namespace game {

using namespace engine;

bool DressingRoomGoodsExplainLayer::m_isShowUseBtn = true;
Weak<BackActionDelegate> DressingRoomGoodsExplainLayer::m_delegate;

Ptr<DressingRoomGoodsExplainLayer> DressingRoomGoodsExplainLayer::createHair(const GoodsPtr& item) {
    return makeNode<DressingRoomGoodsExplainLayer>(item);
}
Ptr<DressingRoomGoodsExplainLayer> DressingRoomGoodsExplainLayer::createProp(const GoodsPtr& item) {
    return makeNode<DressingRoomGoodsExplainLayer>(item);
}
Ptr<DressingRoomGoodsExplainLayer> DressingRoomGoodsExplainLayer::createClothes(const GoodsPtr& item) {
    return makeNode<DressingRoomGoodsExplainLayer>(item);
}
Ptr<DressingRoomGoodsExplainLayer> DressingRoomGoodsExplainLayer::createDecoration(const GoodsPtr& item) {
    return makeNode<DressingRoomGoodsExplainLayer>(item);
}
Ptr<DressingRoomGoodsExplainLayer> DressingRoomGoodsExplainLayer::createSmithy(const GoodsPtr& item) {
    return makeNode<DressingRoomGoodsExplainLayer>(item);
}

void DressingRoomGoodsExplainLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

bool DressingRoomGoodsExplainLayer::init(const GoodsPtr& item) {
    if (!item) return false;
    const std::string& t = item->getGoodsType();
    // The switch is static, so it stays off for later cards until an opener sets it again, as the
    // grid does in beforeTap.
    if (t == "groceries" || t == "treasures") m_isShowUseBtn = false;

    // Stays null when the switch is off, and the card is then laid out without it.
    Ptr<MenuItem> tryOn;
    if (m_isShowUseBtn) {
        std::string label = BagsGoodsExplainLayer::useLabel(t);
        // Replaces the last four characters, so the label must end in ".png": "x/use.png" gives
        // "x/use-anxia.png".
        std::string pressed = label.substr(0, label.size() - 4) + "-anxia.png";
        tryOn = createMenuItem(label, pressed, [this](MenuItem*) { onTryOn(); });
        tryOn->setName("tryOn");
    }
    auto close = createMenuItem("images/Bags/Prop/Guanbi.png", "images/Bags/Prop/GuanbiAnxia.png",
                                [this](MenuItem*) { finish(); });
    close->setName("closeGoods");
    if (!initCard(item, infoRows(item->getAllInfo(), laterLinesColor(t)), tryOn, close)) return false;
    setName("DressingRoomGoodsExplainLayer");
    return true;
}

// The delegate is told while the card is still in place. Its callback or the removal may release
// the card, hence the local reference, and the parent is tested in case the card has already been
// taken down.
void DressingRoomGoodsExplainLayer::finish() {
    auto keep = selfAs<DressingRoomGoodsExplainLayer>();
    if (auto d = m_delegate.lock()) d->getBackAction();
    if (getParent()) removeFromParent();
}

// The goods' own type picks the slot, and the cast confirms the class before frame and id are
// read; on a mismatch nothing is worn. With no figure, or an item of the wrong age, the card
// simply closes.
void DressingRoomGoodsExplainLayer::onTryOn() {
    auto girl = DressingRoomLayer::getGirl();
    const std::string& t = m_GoodsType;
    // An item of another age band is left on the rail, without a word.
    if (girl && DressingRoomGoodsLayer::judgeGoodsAge(*m_Goods)) {
        if (t == "hair") {
            if (auto hair = std::dynamic_pointer_cast<Hair>(m_Goods)) girl->setHair(hair->getFrame(), hair->getID());
        } else if (t == "clothes") {
            if (auto clothes = std::dynamic_pointer_cast<Clothing>(m_Goods))
                girl->setClothes(clothes->getFrame(), clothes->getID());
        } else if (t == "necklace" || t == "earrings") {
            if (auto jewel = std::dynamic_pointer_cast<Decorations>(m_Goods)) {
                if (t == "necklace") girl->setNecklace(jewel->getFrame(), jewel->getID());
                else girl->setEarrings(jewel->getFrame(), jewel->getID());
            }
        } else {
            log("wardrobe card: a " + t + " is not tried on");
        }
    }
    finish();
}

}  // namespace game
