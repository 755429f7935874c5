// The wardrobe's grid: the goods recorded for the wardrobe across plays, one kind at a time
// ("hair", "clothing", "earrings" or "necklace"), on the paged grid the bag shares. An item
// that does not fit the try-on girl's age carries the disabled mark and still opens; a tap
// opens the wardrobe's item card. It only shows: it owns no goods, writes nothing and has no
// row of worn items (what she wears is seen on her figure).
//
// The wardrobe makes a fresh grid at every opening over the lists it read from the record:
//     DressingRoomGoodsLayer::m_sharedDressingRoomGoodsLayer = nullptr;
//     auto grid = DressingRoomGoodsLayer::shareDressingRoomGoodsLayer({}, hair, clothes, necklaces, earrings);
//     scene->addChild(grid, DressingRoomGoodsLayer::GridZ);
#pragma once

#include <string>

#include "home/goods_page_grid.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"

namespace game {

class DressingRoomGoodsLayer : public GoodsPageGrid {
public:
    // The bag's places: the wardrobe's panel is the bag's, with the age buttons where the bag
    // has its worn slots. Before the 1.5 x OFFSET shift of every horizontal place.
    static constexpr float GridLeft = 330;
    static constexpr float PagesBottom = 150;
    static constexpr float FirstDotX = 520;
    static constexpr float DotsY = 215;
    // On the running scene.
    static constexpr int GridZ = 4;

    static engine::Ptr<DressingRoomGoodsLayer> m_sharedDressingRoomGoodsLayer;
    // The lists shown, in the order of the recorded ids; set at creation, never changed by the
    // grid. No tab shows the props or the equipment; the wardrobe gives neither.
    static HairArray m_HairArray;
    static ClothingArray m_ClothingArray;
    static DecorationsArray m_NeckLaceArray;
    static DecorationsArray m_EarringArray;
    static PropArray m_PropArray;
    static SmithyArray m_EquipArray;

    // The grid: made from the lists when there is none (showing the hair from page 0), else
    // the one there is, the lists left aside.
    static engine::Ptr<DressingRoomGoodsLayer> shareDressingRoomGoodsLayer(PropArray props, HairArray hair,
                                                                           ClothingArray clothing,
                                                                           DecorationsArray necklaces,
                                                                           DecorationsArray earrings);
    // The grid, or nothing.
    static engine::Ptr<DressingRoomGoodsLayer> getSharedDressingRoomGoodsLayer();
    // Forgets the grid and its lists (the wardrobe's closing).
    static void purge();

    bool init() override;
    const char* className() const override { return "DressingRoomGoodsLayer"; }

    // Shows a kind from its first page, the kind already shown too; another word shows an
    // empty page (logged).
    void changeGoodsType(const std::string& kind);
    const std::string& getGoodsType() const { return m_GoodsType; }
    // One of the class-wide lists itself, by kind; no list for another word.
    static GoodsListView listOfKind(const std::string& kind);

    // Whether the item fits the try-on girl's age (kinds without an age band always do).
    static bool judgeGoodsAge(const Goods& item);
    // The same on an age band: "" any age, "12" 12 and 13, "14" 14 and 15, "16" 16 to 18.
    static bool judgeGoodsIsUseByAge(const std::string& band);

    engine::Ptr<engine::TableView> getTempTableView() const { return getTableView(); }

protected:
    bool fitsAge(const Goods& item) const override { return judgeGoodsAge(item); }
    void beforeTap() override;
    bool openGoods(const GoodsPtr& item) override;

private:
    std::string m_GoodsType = "hair";
};

}  // namespace game
