/*
 * Keeps the wardrobe's single item grid and the static lists it shows. The opener hands over the
 * lists when the grid is first made, changeGoodsType switches between them, and a tapped item
 * opens a card chosen by the current kind. That kind and the list on show must change together.
 * Age tests ask the wardrobe's figure each time, so they follow her present age.
 */
#include "home/dressing_room_goods_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "home/dressing_room_goods_explain_layer.h"
#include "home/dressing_room_layer.h"
#include "model/bags_goods_layer.h"

namespace game {

using namespace engine;

Ptr<DressingRoomGoodsLayer> DressingRoomGoodsLayer::m_sharedDressingRoomGoodsLayer;
HairArray DressingRoomGoodsLayer::m_HairArray;
ClothingArray DressingRoomGoodsLayer::m_ClothingArray;
DecorationsArray DressingRoomGoodsLayer::m_NeckLaceArray;
DecorationsArray DressingRoomGoodsLayer::m_EarringArray;
PropArray DressingRoomGoodsLayer::m_PropArray;
SmithyArray DressingRoomGoodsLayer::m_EquipArray;

namespace {
// The age of a girl fresh from Girl::create, for a test asked with no wardrobe open.
constexpr int kFreshAge = 12;
}  // namespace

Ptr<DressingRoomGoodsLayer> DressingRoomGoodsLayer::shareDressingRoomGoodsLayer(PropArray props, HairArray hair,
                                                                                ClothingArray clothing,
                                                                                DecorationsArray necklaces,
                                                                                DecorationsArray earrings) {
    // While a grid exists the arguments are ignored; new lists are taken only after purge.
    if (m_sharedDressingRoomGoodsLayer) return m_sharedDressingRoomGoodsLayer;
    m_PropArray = std::move(props);
    m_HairArray = std::move(hair);
    m_ClothingArray = std::move(clothing);
    m_NeckLaceArray = std::move(necklaces);
    m_EarringArray = std::move(earrings);
    m_EquipArray.clear();
    // The lists have to be filled before this, because init already opens the hair list.
    m_sharedDressingRoomGoodsLayer = makeNode<DressingRoomGoodsLayer>();
    return m_sharedDressingRoomGoodsLayer;
}

Ptr<DressingRoomGoodsLayer> DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer() {
    return m_sharedDressingRoomGoodsLayer;
}

// Drops the shared reference and empties the lists, so the next share call starts from its own
// arguments. It does not take the grid off the scene.
void DressingRoomGoodsLayer::purge() {
    m_sharedDressingRoomGoodsLayer = nullptr;
    m_HairArray.clear();
    m_ClothingArray.clear();
    m_NeckLaceArray.clear();
    m_EarringArray.clear();
    m_PropArray.clear();
    m_EquipArray.clear();
}

bool DressingRoomGoodsLayer::init() {
    if (!Layer::init()) return false;
    setName("DressingRoomGoodsLayer");
    // Pages and dots get the same shift, which keeps them lined up.
    const float shift = 1.5f * OFFSET;
    // Must name the list passed to initGrid, since openGoods goes by it.
    m_GoodsType = "hair";
    return initGrid({GridLeft + shift, PagesBottom}, {FirstDotX + shift, DotsY}, GoodsListView::of(&m_HairArray));
}

// These are the grid's kind names, which differ from the goods' own types: garments are "clothing"
// here but "clothes" on the item. Props and equipment have no kind, so their lists cannot be
// shown.
GoodsListView DressingRoomGoodsLayer::listOfKind(const std::string& kind) {
    if (kind == "hair") return GoodsListView::of(&m_HairArray);
    if (kind == "clothing") return GoodsListView::of(&m_ClothingArray);
    if (kind == "earrings") return GoodsListView::of(&m_EarringArray);
    if (kind == "necklace") return GoodsListView::of(&m_NeckLaceArray);
    return {};
}

void DressingRoomGoodsLayer::changeGoodsType(const std::string& kind) {
    GoodsListView list = listOfKind(kind);
    if (!list.exists()) log("wardrobe: no goods kind \"" + kind + "\"; it shows an empty page");
    showList(std::move(list));
    // Stored even for an unknown kind, for which openGoods then makes no card and returns false.
    m_GoodsType = kind;
}

bool DressingRoomGoodsLayer::judgeGoodsAge(const Goods& item) {
    auto girl = DressingRoomLayer::getGirl();
    // With no figure the item is judged for age 12, so the test still gives an answer.
    return BagsGoodsLayer::goodsFitsAge(item, girl ? girl->getAge() : kFreshAge);
}

bool DressingRoomGoodsLayer::judgeGoodsIsUseByAge(const std::string& band) {
    auto girl = DressingRoomLayer::getGirl();
    return BagsGoodsLayer::bandFitsAge(band, girl ? girl->getAge() : kFreshAge);
}

// An earlier card may have turned the shared switch off, so it is set again before each tap is
// handled.
void DressingRoomGoodsLayer::beforeTap() { DressingRoomGoodsExplainLayer::m_isShowUseBtn = true; }

bool DressingRoomGoodsLayer::openGoods(const GoodsPtr& item) {
    Ptr<DressingRoomGoodsExplainLayer> card;
    if (m_GoodsType == "hair") card = DressingRoomGoodsExplainLayer::createHair(item);
    else if (m_GoodsType == "clothing") card = DressingRoomGoodsExplainLayer::createClothes(item);
    else if (m_GoodsType == "earrings" || m_GoodsType == "necklace")
        card = DressingRoomGoodsExplainLayer::createDecoration(item);
    auto scene = Director::shared().getRunningScene();
    // Tested before the delegate is set, so a failed opening leaves the previous delegate in
    // place.
    if (!card || !scene) return false;
    DressingRoomGoodsExplainLayer::setDelegate(selfAs<DressingRoomGoodsLayer>());
    scene->addChild(card, ItemCardLayer::CardZ);
    return true;
}

}  // namespace game
