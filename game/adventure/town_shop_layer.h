// The shops of the towns: ShiGuangWu in HeiShui (shi_guang_wu_layer.h), and YeShiJie, MingGuWu
// and TianZhuFang in XiangHe. Each sells from a stock of its own that belongs to the play and
// shrinks as the player buys (the slot save's record under the shop's kind key, rewritten by
// the shop grid after every purchase), so a goods bought is never offered again in that play.
// A shop screen is the place's picture, the shopkeeper's standing portrait, the shop grid with
// the button's label as its title, and a close button; a first-visit dialogue plays over it
// once per play. MingGuWu and TianZhuFang add the clothes of an extension pack owned from the
// diamond shop to their stock once per play. Entering or leaving a shop spends no day.
#pragma once

#include <string>
#include <vector>

#include "adventure/town_place.h"
#include "story/dialogue_keys.h"
#include "street/shop_layer.h"

namespace game {

struct TownShopRow {
    const char* className;
    const char* kind;            // the ShopKind, also the key of the stock record
    const char* titleList;       // the risk.data list holding the title ...
    int titleEntry;              // ... at this entry (from 1)
    const char* firstVisitFlag;
    const char* firstVisitKey;   // the first-visit dialogue (none: the shop has its own greeting)
    const char* background;
    const char* portrait;
    // The extension pack: the diamond-shop row, the pack list of the shop defaults and the
    // flag that marks its clothes added (row 0: none).
    int packRow = 0;
    const char* packList = nullptr;
    const char* packFlag = nullptr;
};

class TownShopLayer : public TownPlaceLayer {
public:
    static constexpr int ShopZ = 2;
    // Where the shopkeeper stands, and the speakers of the place's dialogues: the lower left
    // corner, shifted like the pictures of a place.
    static engine::Vec2 keeperPoint();

    // The rows of the four shops.
    static const TownShopRow& shiGuangWuRow();
    static const TownShopRow& yeShiJieRow();
    static const TownShopRow& mingGuWuRow();
    static const TownShopRow& tianZhuFangRow();
    // The keys the three plain shops play, for the data check.
    static void addKeys(std::vector<DialogueKey>& keys);

    // The ids of the pack's clothes to add now (none when the pack is not owned or was added
    // already in this play); the pack flag is set when some are returned.
    static std::vector<int> addClothingExtentPackage(const TownShopRow& row);

    const TownShopRow& getRow() const { return *m_row; }
    engine::Ptr<ShopLayer> getShop() const { return m_shop; }
    const std::string& getTitle() const { return m_title; }
    // The close button, when the shop has one.
    engine::Ptr<engine::Menu> getCloseMenu() const { return m_closeMenu; }

    // The end of the first-visit dialogue: the flag is set.
    void getBackAction() override;

protected:
    // The plain shops' opening: background, first-visit dialogue, portrait, shop, close button.
    bool initShop(const TownShopRow& row);

    void loadBg();
    void loadPerson();
    // The goods from the stock (with the pack's clothes, written into the stock when they come)
    // in a shop grid, a child of the place.
    void createKnapsack();
    void createCloseMenu();
    void createFirstDialog();
    // The place's dialogues, the speakers standing where the shopkeeper stands.
    void playAtKeeper(const DialogList& lines);

    const TownShopRow* m_row = nullptr;
    std::string m_title;
    engine::Ptr<ShopLayer> m_shop;
    engine::Ptr<engine::Menu> m_closeMenu;
};

class YeShiJieLayer : public OwnOpener<YeShiJieLayer, TownShopLayer> {
public:
    bool init() override { return initShop(yeShiJieRow()); }
    const char* className() const override { return "YeShiJieLayer"; }
};

class MingGuWuLayer : public OwnOpener<MingGuWuLayer, TownShopLayer> {
public:
    bool init() override { return initShop(mingGuWuRow()); }
    const char* className() const override { return "MingGuWuLayer"; }
};

class TianZhuFangLayer : public OwnOpener<TianZhuFangLayer, TownShopLayer> {
public:
    bool init() override { return initShop(tianZhuFangRow()); }
    const char* className() const override { return "TianZhuFangLayer"; }
};

}  // namespace game
