// The bag's grid: the goods of the kind chosen on the bag screen, paged, and the row of six
// slots with what the girl wears and carries. It is made once for the bag of a play and lives
// with it, on the running scene only while the bag screen is open, so its kind, page and dots
// survive a closing. A tap on a goods cell or a slot opens the bag's item card.
//
// The kinds: "prop" (props, groceries and treasures), "hair", "clothing", "decorations"
// (earrings and necklaces) and "equip" (weapons and armour); the bag model keeps the kind shown.
#pragma once

#include <string>
#include <vector>

#include "home/goods_page_grid.h"
#include "model/bags_goods_layer.h"

namespace game {

class BagsGoodsGridLayer : public GoodsPageGrid {
public:
    // Before the 1.5 x OFFSET shift of every horizontal place.
    static constexpr float GridLeft = 330;
    static constexpr float PagesBottom = 150;
    static constexpr float FirstDotX = 520;
    static constexpr float DotsY = 215;
    static constexpr float SlotsY = 106;  // the slots' centre line
    static constexpr float SlotStep = 80;
    // On the running scene.
    static constexpr int GridZ = 4;

    // The grid of the current play's bag, made on the first call; nothing when no bag exists.
    static engine::Ptr<BagsGoodsGridLayer> sharedBagsGoodsGrid();
    // The grid, or nothing before it is made.
    static engine::Ptr<BagsGoodsGridLayer> getSharedBagsGoodsGrid();
    // Forgets the grid (every main menu and every new play drop it with the play's bag).
    static void purge();

    bool init() override;
    const char* className() const override { return "BagsGoodsGridLayer"; }

    // Shows a kind. The props asked for while the props show keep their page, offset and dots;
    // any other change, the same kind again included, starts from the kind's first page.
    void changeGoodsType(const std::string& kind);
    // The kind shown.
    std::string getGoodsType() const;
    // One of the bag's lists itself, by kind; no list for another word.
    static GoodsListView listOfKind(const std::string& kind);

    // The six slots: hair, clothes, necklace, earrings, weapon, armour.
    const std::vector<engine::Ptr<engine::MenuItemSprite>>& getSixGoodsGridArray() const {
        return m_SixGoodsGridArray;
    }
    // What slot i (0 to 5) holds.
    static GoodsPtr wornItem(int slot);

protected:
    bool fitsAge(const Goods& item) const override;
    void beforeTap() override;
    bool openGoods(const GoodsPtr& item) override;

private:
    std::vector<engine::Ptr<engine::MenuItemSprite>> m_SixGoodsGridArray;

    static engine::Ptr<BagsGoodsGridLayer> s_shared;
    static const BagsGoodsLayer* s_bag;

    void loadSixGoods();
    void redrawSlot(BagSlot slot, const std::string& iconPath);
    void onSlot(int slot);
};

}  // namespace game
