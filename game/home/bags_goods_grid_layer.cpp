/*
 * Builds the paged view of one bag's goods and the row of worn slots, and opens an item's card
 * from either. The bag model holds the current kind: changeGoodsType stores it there and hands the
 * matching list to the pager, and openGoods reads it back to choose the card. Worn slots draw
 * their icons while the grid is built and afterwards through a redraw callback registered with the
 * model. One shared grid serves one bag; asking for it with another bag drops it and builds a new
 * one.
 */
#include "home/bags_goods_grid_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "home/bags_goods_explain_layer.h"

namespace game {

using namespace engine;

Ptr<BagsGoodsGridLayer> BagsGoodsGridLayer::s_shared;
// Kept only to compare with the current bag; it is neither owned nor read through.
const BagsGoodsLayer* BagsGoodsGridLayer::s_bag = nullptr;

namespace {
constexpr const char* kSlotPicture = "images/Bags/Zhuangbeige.png";
constexpr const char* kSlotIconName = "wornIcon";
// The six slots in slot order: their names and the card each opens.
struct SlotLook {
    const char* name;
    Ptr<BagsGoodsExplainLayer> (*card)(const GoodsPtr&);
};
// An entry's index is the slot number that wornItem, onSlot and m_SixGoodsGridArray use, so a new
// order here needs the same order in wornItem and BagSlot.
const SlotLook kSlots[] = {
    {"wornHair", &BagsGoodsExplainLayer::createHair},
    {"wornClothes", &BagsGoodsExplainLayer::createClothes},
    {"wornNecklace", &BagsGoodsExplainLayer::createDecoration},
    {"wornEarrings", &BagsGoodsExplainLayer::createDecoration},
    {"wornWeapon", &BagsGoodsExplainLayer::createSmithy},
    {"wornEquip", &BagsGoodsExplainLayer::createSmithy},
};
// The card a grid kind opens.
Ptr<BagsGoodsExplainLayer> cardOfKind(const std::string& kind, const GoodsPtr& item) {
    if (kind == "prop") return BagsGoodsExplainLayer::createProp(item);
    if (kind == "hair") return BagsGoodsExplainLayer::createHair(item);
    if (kind == "clothing") return BagsGoodsExplainLayer::createClothes(item);
    if (kind == "decorations") return BagsGoodsExplainLayer::createDecoration(item);
    if (kind == "equip") return BagsGoodsExplainLayer::createSmithy(item);
    return nullptr;
}
}  // namespace

Ptr<BagsGoodsGridLayer> BagsGoodsGridLayer::sharedBagsGoodsGrid() {
    const BagsGoodsLayer* bag = BagsGoodsLayer::getSharedBagsGoodsLayer();
    if (!bag) {
        log("bag screen: no bag has been built in this play");
        return nullptr;
    }
    // A grid made for another bag would still show the worn icons drawn for that bag. If the new
    // grid cannot be built, s_bag stays null and the next call tries again.
    if (!s_shared || s_bag != bag) {
        purge();
        s_shared = makeNode<BagsGoodsGridLayer>();
        s_bag = s_shared ? bag : nullptr;
    }
    return s_shared;
}

Ptr<BagsGoodsGridLayer> BagsGoodsGridLayer::getSharedBagsGoodsGrid() { return s_shared; }

void BagsGoodsGridLayer::purge() {
    // Without this the model would go on holding the callback of a dropped grid.
    if (s_shared) BagsGoodsLayer::setSlotRedraw({});
    s_shared = nullptr;
    s_bag = nullptr;
}

bool BagsGoodsGridLayer::init() {
    if (!Layer::init()) return false;
    setName("BagsGoodsGridLayer");
    const float shift = 1.5f * OFFSET;
    auto* bag = BagsGoodsLayer::getSharedBagsGoodsLayer();
    if (!bag) return false;
    if (!initGrid({GridLeft + shift, PagesBottom}, {FirstDotX + shift, DotsY}, listOfKind(bag->getGoodsType())))
        return false;
    loadSixGoods();
    // The model keeps this callback, so it holds the grid weakly: it does not prolong the grid's
    // life, and a redraw after the grid is gone does nothing.
    Weak<BagsGoodsGridLayer> weak = selfAs<BagsGoodsGridLayer>();
    BagsGoodsLayer::setSlotRedraw([weak](BagSlot slot, const std::string& iconPath) {
        if (auto grid = weak.lock()) grid->redrawSlot(slot, iconPath);
    });
    return true;
}

GoodsListView BagsGoodsGridLayer::listOfKind(const std::string& kind) {
    if (kind == "prop") return GoodsListView::of(&BagsGoodsLayer::m_PropArray);
    if (kind == "hair") return GoodsListView::of(&BagsGoodsLayer::m_HairArray);
    if (kind == "clothing") return GoodsListView::of(&BagsGoodsLayer::m_ClothingArray);
    if (kind == "decorations") return GoodsListView::of(&BagsGoodsLayer::m_DecorationsArray);
    if (kind == "equip") return GoodsListView::of(&BagsGoodsLayer::m_EquipArray);
    return {};
}

std::string BagsGoodsGridLayer::getGoodsType() const {
    auto* bag = BagsGoodsLayer::getSharedBagsGoodsLayer();
    return bag ? bag->getGoodsType() : "";
}

void BagsGoodsGridLayer::changeGoodsType(const std::string& kind) {
    auto* bag = BagsGoodsLayer::getSharedBagsGoodsLayer();
    if (!bag) return;
    GoodsListView list = listOfKind(kind);
    if (!list.exists()) log("bag screen: no goods kind \"" + kind + "\"; it shows an empty page");
    // The stored kind has to be compared before setGoodsType overwrites it; afterwards every
    // request for props would look like a repeat.
    if (bag->getGoodsType() == "prop" && kind == "prop") {
        reloadPages(std::move(list));
        return;
    }
    // An unknown word is stored too; cardOfKind then finds no card for it and openGoods returns
    // false.
    bag->setGoodsType(kind);
    showList(std::move(list));
}

GoodsPtr BagsGoodsGridLayer::wornItem(int slot) {
    switch (slot) {
        case 0: return BagsGoodsLayer::m_Hair;
        case 1: return BagsGoodsLayer::m_Clothes;
        case 2: return BagsGoodsLayer::m_NeckLace;
        case 3: return BagsGoodsLayer::m_Earrings;
        case 4: return BagsGoodsLayer::m_Weapon;
        case 5: return BagsGoodsLayer::m_Equip;
        default: return nullptr;
    }
}

void BagsGoodsGridLayer::loadSixGoods() {
    auto slots = Menu::create();
    slots->setName("wornSlots");
    slots->setPosition(0, 0);
    const float left = GridLeft + 1.5f * OFFSET;
    for (int i = 0; i < 6; ++i) {
        auto slot = MenuItemSprite::create(Sprite::create(kSlotPicture), Sprite::create(kSlotPicture),
                                           [this, i](MenuItem*) { onSlot(i); });
        slot->setName(kSlots[i].name);
        // Centres lie half a step in from the left edge: before the shift, slot 0 is at 330 + 80 x
        // 0.5 = 370 and slot 5 at 330 + 80 x 5.5 = 770.
        slot->setPosition(left + SlotStep * (float(i) + 0.5f), SlotsY);
        slots->addItem(slot, 0, i);
        m_SixGoodsGridArray.push_back(slot);
        // The slot must already be in the array, because redrawSlot ignores an index past its end.
        if (auto worn = wornItem(i)) redrawSlot(BagSlot(i + 1), BagsGoodsLayer::iconPath(*worn));
    }
    addChild(slots, TapTargetsZ);
}

void BagsGoodsGridLayer::redrawSlot(BagSlot slot, const std::string& iconPath) {
    // BagSlot counts from 1, so 1 becomes index 0. A value of 0 would wrap to the largest size_t
    // and be turned away by the bound check.
    const size_t i = size_t(slot) - 1;
    if (i >= m_SixGoodsGridArray.size()) return;
    auto& item = m_SixGoodsGridArray[i];
    // The old icon is found by name, so it goes before its successor takes the same name;
    // otherwise icons would pile up in the slot.
    if (auto old = item->getChildByName(kSlotIconName)) old->removeFromParent();
    auto icon = Sprite::create(iconPath);
    icon->setName(kSlotIconName);
    icon->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(icon, 1);
}

bool BagsGoodsGridLayer::fitsAge(const Goods& item) const { return BagsGoodsLayer::judgeGoodsAge(item); }

// Both flags are static and keep what the last opener set; an earlier tap on a worn slot leaves
// them the other way round.
void BagsGoodsGridLayer::beforeTap() {
    // A listed item is used, worn or equipped; only a worn one is recorded.
    BagsGoodsExplainLayer::m_isShowUseBtn = true;
    BagsGoodsExplainLayer::m_RecordBtn = false;
}

bool BagsGoodsGridLayer::openGoods(const GoodsPtr& item) {
    auto card = cardOfKind(getGoodsType(), item);
    auto scene = Director::shared().getRunningScene();
    // Nothing has been changed at this point, so the previous delegate stays when no card can be
    // shown.
    if (!card || !scene) return false;
    BagsGoodsExplainLayer::setDelegate(selfAs<BagsGoodsGridLayer>());
    scene->addChild(card, ItemCardLayer::CardZ);
    return true;
}

void BagsGoodsGridLayer::onSlot(int slot) {
    showSelectionAt(m_SixGoodsGridArray[size_t(slot)]->getPosition());
    BagsGoodsExplainLayer::m_isShowUseBtn = false;
    BagsGoodsExplainLayer::m_RecordBtn = true;
    GoodsPtr worn = wornItem(slot);
    auto scene = Director::shared().getRunningScene();
    // An empty slot still gets the selection mark, but opens no card.
    if (!worn || !scene) return;
    auto card = kSlots[slot].card(worn);
    if (!card) return;
    BagsGoodsExplainLayer::setDelegate(selfAs<BagsGoodsGridLayer>());
    scene->addChild(card, ItemCardLayer::CardZ);
}

}  // namespace game
