// The goods pop-up that a shop opens for a tapped item: the item card of the bag (icon, name,
// kind tag and information lines, an action button and a close button, over a dimmed screen
// that swallows every touch), with the shops' own name colours and, in the pawnshop, the offer
// on line 2.
//
// The action depends on where the pop-up stands and on the item: in the pawnshop it sells the
// item from the bag (the price by the item's label, some deals with a word from the
// pawnbroker); a dish or a bakery item is the once-a-month meal with its dialogue; a hairstyle
// is a haircut the girl wears at once; anything else is bought into the bag. Then it calls the
// shop back (a bought or sold item may leave the shop's list) and goes.
//
// How a shop opens it, telling it how it trades and its kind:
//     auto popUp = GoodsExplainLayer::createProp(item, {ShopMode::Buy, "prop"});
//     GoodsExplainLayer::setDelegate(shop);          // getBackAction when it closes
//     GoodsExplainLayer::setShoppingDelegate(shop);  // removeShopGoods after a purchase or sale
//     Director::shared().getRunningScene()->addChild(popUp, GoodsExplainLayer::PopUpZ);
// Both delegates are class-wide (the last shop to open a pop-up wins) and held weakly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "home/item_card_layer.h"
#include "model/goods/goods.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"
#include "street/street_dialog.h"

namespace game {

// How the shop that opens the pop-up trades: it sells into the bag; the pawnshop buys from
// the bag; the gem lane sells its own stock, which a purchase leaves.
enum class ShopMode { Buy, Pawn, Recycle };

// What the opener tells the pop-up: the shop's trade and its kind key (a purchase in the
// travelling merchant's shop is counted).
struct GoodsOpening {
    ShopMode mode = ShopMode::Buy;
    std::string shopKind;
};

// What a shop offers the pop-up besides getBackAction: the call after a completed purchase
// or sale, so that the item may leave the shop's list.
class ShoppingDelegate {
public:
    virtual ~ShoppingDelegate() = default;
    virtual void removeShopGoods() = 0;
};

// The dialogue the pop-up plays, all in the street's dialogue table.
inline constexpr DialogueKey kGoodsExplainDialogue[] = {
    {StreetDialogFile, "order", DialogForm::SingleLine},
    {StreetDialogFile, "eat", DialogForm::LineList},
    {StreetDialogFile, "ate", DialogForm::LineList},
    {StreetDialogFile, "orderBakery", DialogForm::SingleLine},
    {StreetDialogFile, "eatBakery", DialogForm::LineList},
    {StreetDialogFile, "ateBakery", DialogForm::LineList},
    {StreetDialogFile, "salonToilet", DialogForm::LineList},
    {StreetDialogFile, "pawnshopEvil", DialogForm::LineList},
    {StreetDialogFile, "pawnshopPrecious", DialogForm::LineList},
    {StreetDialogFile, "pawnshopExpensive", DialogForm::LineList},
};

class GoodsExplainLayer : public ItemCardLayer, public BackActionDelegate {
public:
    // On the running scene: the pop-up, and the tip it shows.
    static constexpr int PopUpZ = CardZ;
    static constexpr int TipZ = 5;

    // One constructor per goods family; each takes any item and shows it as it is.
    static engine::Ptr<GoodsExplainLayer> createClothes(const GoodsPtr& item, const GoodsOpening& opening = {});
    static engine::Ptr<GoodsExplainLayer> createDecoration(const GoodsPtr& item, const GoodsOpening& opening = {});
    static engine::Ptr<GoodsExplainLayer> createHair(const GoodsPtr& item, const GoodsOpening& opening = {});
    static engine::Ptr<GoodsExplainLayer> createFood(const GoodsPtr& item, const GoodsOpening& opening = {});
    static engine::Ptr<GoodsExplainLayer> createSmithy(const GoodsPtr& item, const GoodsOpening& opening = {});
    static engine::Ptr<GoodsExplainLayer> createProp(const GoodsPtr& item, const GoodsOpening& opening = {});

    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate);
    static void setShoppingDelegate(const engine::Ptr<ShoppingDelegate>& delegate);

    // The end of a meal or pawn dialogue it started: the girl's figure and a fresh face, and
    // the pop-up off the screen if it still is.
    void getBackAction() override;

    using ItemCardLayer::init;
    bool init(const GoodsPtr& item, const GoodsOpening& opening);
    const char* className() const override { return "GoodsExplainLayer"; }

    // What the pawnshop does with an item of a price label: the money it pays (none when it
    // refuses) and the pawnbroker's dialogue (none for a plain sale, which shows a tip).
    struct PawnDeal {
        const char* label;
        int times2;  // the sale price times this, halved and rounded down, is paid
        const char* dialogueKey;
        bool refused;
    };
    // The deal of a label; nothing for a label the pawnshop does not know.
    static const PawnDeal* pawnDeal(const std::string& label);
    static int pawnPrice(const PawnDeal& deal, int sell) { return deal.times2 * sell / 2; }

    // The rows of an item's information lines, in pawn mode with the sale price on line 2.
    static std::vector<InfoRow> infoRows(Goods& item, bool pawnMode);
    // The colour of an item's name: the bag's, but white for weapons and armour.
    static engine::Color3B nameColor(const std::string& goodsType);

    // The tip bar of the shops: the text over "images/Common/tishitiao.png" at (0.5, 0.8) of
    // the screen, at TipZ on the running scene; at once, fading out over a second.
    static void createTooltip(const std::string& text);

    // What its opener told it.
    const GoodsOpening& getOpening() const { return m_opening; }
    // "eat" for dishes and bakery items, "buy" for everything else.
    const std::string& getOperationType() const { return m_operationType; }
    // Whether it waits for a meal or pawn dialogue it started.
    static bool isAwaitingDialogue() { return static_cast<bool>(s_awaitingDialogue); }

protected:
    engine::Color3B headerNameColor() const override { return nameColor(m_GoodsType); }

private:
    std::string m_operationType;
    GoodsOpening m_opening;
    bool pawnMode() const { return m_opening.mode == ShopMode::Pawn; }

    static engine::Weak<BackActionDelegate> m_delegate;
    static engine::Weak<ShoppingDelegate> m_shoppingDelegate;
    // The extra reference of a pop-up whose meal or pawn dialogue still plays: the dialogue box
    // holds its delegate weakly, and the pop-up has left the screen by then.
    static engine::Ptr<GoodsExplainLayer> s_awaitingDialogue;

    static engine::Ptr<GoodsExplainLayer> make(const GoodsPtr& item, const GoodsOpening& opening);
    static engine::Ptr<engine::MenuItem> button(const std::string& word, const std::string& wordPressed,
                                                const char* name, engine::MenuItem::Callback cb);
    void onAction();
    void onClose();
    void finish();

    // Takes the price off the money; with too little money, the tip and false.
    bool pay();
    void buy();
    void sell();
    void eat();
    void cutHair();
    // Plays lines with the pop-up as the box's delegate, holding the extra reference.
    void playOwnDialogue(const DialogList& lines, engine::Vec2 portrait);
};

}  // namespace game
