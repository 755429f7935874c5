// The bag's item card: one item of the bag with its information lines and at most one action
// besides closing. An item tapped in the grid is used (a prop), worn (a hairstyle, clothes, a
// necklace, earrings) or equipped (a weapon, armour); an item tapped in a worn slot is recorded
// for the wardrobe. Groceries and treasures have no use; weapons and armour are never recorded.
//
// How the grid opens it:
//     BagsGoodsExplainLayer::m_isShowUseBtn = true;    // a listed item: use, no record
//     BagsGoodsExplainLayer::m_RecordBtn = false;
//     auto card = BagsGoodsExplainLayer::createProp(item);
//     BagsGoodsExplainLayer::setDelegate(grid);       // getBackAction when the card ends
//     Director::shared().getRunningScene()->addChild(card, ItemCardLayer::CardZ);
//
// Using a prop and a refused wear play a dialogue of the girl's; the card waits for it hidden,
// with the bag screen and the grid hidden too, and ends when the dialogue hands back to it.
#pragma once

#include <string>
#include <vector>

#include "home/item_card_layer.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game {

class BagsGoodsExplainLayer : public ItemCardLayer, public BackActionDelegate {
public:
    // Set by the opener before every card: whether it offers the use button and the record
    // button. The card turns off the use for groceries and treasures and the record for
    // weapons and armour.
    static bool m_isShowUseBtn;
    static bool m_RecordBtn;

    // One card; the five are the same and take any item.
    static engine::Ptr<BagsGoodsExplainLayer> createHair(const GoodsPtr& item);
    static engine::Ptr<BagsGoodsExplainLayer> createProp(const GoodsPtr& item);
    static engine::Ptr<BagsGoodsExplainLayer> createClothes(const GoodsPtr& item);
    static engine::Ptr<BagsGoodsExplainLayer> createDecoration(const GoodsPtr& item);
    static engine::Ptr<BagsGoodsExplainLayer> createSmithy(const GoodsPtr& item);
    // Whom the card tells when it ends (held weakly; the last call wins).
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate);

    using ItemCardLayer::init;
    bool init(const GoodsPtr& item);
    const char* className() const override { return "BagsGoodsExplainLayer"; }

    // The end of the dialogue the card played: the figure back beside the panel with a fresh
    // face, the bag screen and the grid shown again, and the card gone.
    void getBackAction() override;

    // The lines the card shows: the item's own, then the season of clothes or the type of a
    // prop (an empty line when it has none of the told ones), then a garment's wear conditions.
    static std::vector<std::string> infoLines(Goods& item);
    // The use button's label picture of a goods type.
    static std::string useLabel(const std::string& goodsType);

    // The prop's narration: "属性：" and the names of its effects' keys, then "轻微的发生变化~".
    static std::string propSummary(const std::vector<std::string>& keys);

private:
    static engine::Weak<BackActionDelegate> m_delegate;

    void onUse();
    void onRecord();
    void onClose();
    // Tells the grid and goes.
    void finish();

    void useProp();
    // Wears or equips by kind, or plays the refusal; false when refused.
    bool wear();
    // Whether wear condition i of the garment holds for the girl's effective value.
    bool judgeClothesCondition(size_t index) const;
    void createPropDialog();
    void createGoodsDisabledDialogByAge(const std::string& name);
    void createGoodsDisabledDialogByCondition(const std::string& name);
    void createTooltip(int kind);
    // Hides the bag screen, the grid and the card and plays the lines with the card as the
    // box's delegate, the figure at (0, 0).
    void playDialogue(const DialogList& lines);
};

}  // namespace game
