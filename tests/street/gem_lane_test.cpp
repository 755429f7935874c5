// The pawnshop and the gem lane with its stock: a new game's stock order, five restocks that
// draw every pool position once, the pawn list's order, pawn mode ending with the closing
// animation, a purchase in the gem lane, and a save, return and reload that keep the stock
// with a pawned weapon and a pawned armour, which come back as themselves.
#include "street/street_fixture.h"

#include <algorithm>

#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "model/goods/goods_tables.h"
#include "story/gem_lane_link.h"
#include "story/whole_game_save.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::StreetTest;

class GemLaneTest : public StreetTest {
protected:
    static std::vector<int> stockIds() {
        std::vector<int> v;
        for (const auto& g : *GemLaneLayer::sellPropArray) v.push_back(g->getID());
        return v;
    }
    static std::vector<std::string> stockTypes() {
        std::vector<std::string> v;
        for (const auto& g : *GemLaneLayer::sellPropArray) v.push_back(g->getGoodsType());
        return v;
    }
    // Pawns the item in the cell of an open pawnshop.
    void pawn(const Ptr<ShopFrontLayer>& pawnshop, int cell) {
        tapCell(pawnshop->getShop(), cell);
        tap("sell");
        playDialogue();
        wait(1.1);
    }
};

TEST_F(GemLaneTest, ANewGameStartsWithTheTemplateStockAndTheWholePool) {
    GemLaneLink::init();
    ASSERT_TRUE(GemLaneLayer::sellPropArray);
    // 139 170 185 425 490 450 166 801 804: the groceries first, then the props, each in saved order.
    EXPECT_EQ(stockIds(), (std::vector<int>{139, 170, 185, 166, 801, 804, 425, 490, 450}));
    EXPECT_EQ(stockTypes(), (std::vector<std::string>{"groceries", "groceries", "groceries", "groceries", "groceries",
                                                      "groceries", "prop", "prop", "prop"}));
    EXPECT_EQ(GemLaneLayer::restockPool(), goodstables::shopList("gemLaneRandom"));
    // Built once: a second start of the same play changes nothing.
    auto stock = GemLaneLayer::sellPropArray;
    GemLaneLink::init();
    EXPECT_EQ(GemLaneLayer::sellPropArray, stock);
    EXPECT_EQ(stock->size(), 9u);
}

TEST_F(GemLaneTest, FiveLeafletsDrawEveryPoolPositionOnceAndANewPlayStartsWithTheFullPool) {
    GemLaneLink::init();
    std::vector<int> drawn;
    for (int leaflet = 1; leaflet <= 5; ++leaflet) {
        SCOPED_TRACE(leaflet);
        size_t before = GemLaneLayer::sellPropArray->size();
        PlayTest::setFlag(GemLane_Update_Prop, 1);
        GemLaneLayer::initGemLaneSellPropArray();
        EXPECT_EQ(flag(GemLane_Update_Prop), 0);
        ASSERT_EQ(GemLaneLayer::sellPropArray->size(), before + 4);
        for (size_t i = before; i < before + 4; ++i) {
            EXPECT_EQ((*GemLaneLayer::sellPropArray)[i]->getGoodsType(), "prop");
            drawn.push_back((*GemLaneLayer::sellPropArray)[i]->getID());
        }
        EXPECT_EQ(GemLaneLayer::restockPool()->size(), size_t(20 - 4 * leaflet));
        // No restock is pending: nothing changes.
        GemLaneLayer::initGemLaneSellPropArray();
        EXPECT_EQ(GemLaneLayer::sellPropArray->size(), before + 4);
    }
    auto pool = goodstables::shopList("gemLaneRandom");
    std::sort(pool.begin(), pool.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, pool);  // 425 and 450 twice, as the pool holds them
    // A sixth restock finds the pool empty.
    PlayTest::setFlag(GemLane_Update_Prop, 1);
    GemLaneLayer::initGemLaneSellPropArray();
    EXPECT_EQ(GemLaneLayer::sellPropArray->size(), 29u);
    EXPECT_TRUE(engine::logrec::contains("the restock pool has run out"));
    // The return to the main menu drops both; the next play begins with the full pool.
    GemLaneLink::release();
    EXPECT_FALSE(GemLaneLayer::sellPropArray);
    EXPECT_FALSE(GemLaneLayer::restockPool());
    GemLaneLink::init();
    EXPECT_EQ(GemLaneLayer::restockPool()->size(), 20u);
    EXPECT_EQ(GemLaneLayer::sellPropArray->size(), 9u);
}

TEST_F(GemLaneTest, ThePawnshopListsTheBagsPropsThenItsWeaponsAndArmourAndEndsPawnModeWhenItHasClosed) {
    GemLaneLink::init();
    BagsGoodsLayer::m_EquipArray.push_back(Smithy::getSmityGoodsById(3));
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("treasures", 201));
    BagsGoodsLayer::m_EquipArray.push_back(Smithy::getSmityGoodsById(101));
    std::vector<GoodsPtr> bag(BagsGoodsLayer::m_PropArray.begin(), BagsGoodsLayer::m_PropArray.end());
    bag.insert(bag.end(), BagsGoodsLayer::m_EquipArray.begin(), BagsGoodsLayer::m_EquipArray.end());

    // The first visit: the pawnbroker's word, then the shop.
    auto front = openFront<PawnshopLayer>();
    EXPECT_FALSE(front->getShop());
    playDialogue();
    EXPECT_EQ(flag(First_Enter_Pawnshop), 1);
    ASSERT_TRUE(front->getShop());
    EXPECT_EQ(front->getShop()->getTag(), ShopLayer::PropShopTag);
    EXPECT_EQ(front->getShop()->getGoodsType(), "prop");
    EXPECT_EQ(front->getShop()->getMode(), ShopMode::Pawn);
    EXPECT_EQ(*front->getShop()->getGoodsArray(), bag);  // the very objects, in bag order

    // A plain sale of the weapon, shown at once in the list.
    double before = money();
    auto weapon = bag[bag.size() - 2];
    pawn(front, int(bag.size()) - 2);
    EXPECT_EQ(money(), before + weapon->getSell());
    EXPECT_EQ(GemLaneLayer::sellPropArray->back(), weapon);
    EXPECT_EQ(front->getShop()->getGoodsArray()->size(), bag.size() - 1);

    tap("close");
    EXPECT_EQ(opener->backs, 1);
    wait(0.35);
    EXPECT_FALSE(front->getParent());
    // Any pop-up opened later buys again.
    auto shop = openShop("groceries", groceries(1));
    tapCell(shop, 0);
    EXPECT_TRUE(engine::findByName(popUp(), "buy"));
    EXPECT_FALSE(engine::findByName(popUp(), "sell"));
}

TEST_F(GemLaneTest, APurchaseInTheGemLaneTakesTheStocksOwnItemOutOfTheStock) {
    GemLaneLink::init();
    setMoney(100000);
    auto front = openFront<GemLaneLayer>();
    // It opens at once; its first-visit word plays over it and is counted at once.
    ASSERT_TRUE(front->getShop());
    EXPECT_EQ(front->getShop()->getMode(), ShopMode::Recycle);
    EXPECT_EQ(front->getShop()->getTag(), ShopLayer::PropShopTag);
    EXPECT_EQ(flag(First_Enter_GemLane), 1);
    ASSERT_TRUE(box());
    playDialogue();
    EXPECT_EQ(front->getShop()->getGoodsArray(), GemLaneLayer::sellPropArray);  // the stock itself

    auto wanted = (*GemLaneLayer::sellPropArray)[2];
    double before = money();
    tapCell(front->getShop(), 2);
    tap("buy");
    EXPECT_EQ(money(), before - wanted->getPrice());
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.back(), wanted);
    EXPECT_EQ(GemLaneLayer::sellPropArray->size(), 8u);
    EXPECT_EQ(std::count(GemLaneLayer::sellPropArray->begin(), GemLaneLayer::sellPropArray->end(), wanted), 0);
    EXPECT_EQ(iconsShown(front->getShop()), 8);

    tap("close");
    wait(0.35);
    EXPECT_FALSE(front->getParent());
    // Without recycle mode a shop over the same list keeps what is bought.
    auto shop = openShop("prop", GemLaneLayer::sellPropArray);
    tapCell(shop, 0);
    tap("buy");
    EXPECT_EQ(GemLaneLayer::sellPropArray->size(), 8u);
}

TEST_F(GemLaneTest, SaveReturnAndReloadKeepTheStockWithAPawnedWeaponAndArmourAsThemselves) {
    jhtest::freshWritableDir();
    GemLaneLink::init();
    PlayTest::setFlag(First_Enter_Pawnshop, 1);
    BagsGoodsLayer::m_EquipArray.push_back(Smithy::getSmityGoodsById(3));
    BagsGoodsLayer::m_EquipArray.push_back(Smithy::getSmityGoodsById(101));
    BagsGoodsLayer::m_PropArray.push_back(Prop::getPropOrGroceriesOrTreasuresById("treasures", 201));
    // Pawn the treasure, the weapon and the armour (the weapon's id is a grocery's too, the
    // armour's an armour's only).
    auto front = openFront<PawnshopLayer>();
    const int props = int(BagsGoodsLayer::m_PropArray.size());
    pawn(front, props - 1);  // the treasure
    pawn(front, props - 1);  // then the weapon, now in its place
    pawn(front, props - 1);  // then the armour
    EXPECT_EQ(stockIds(), (std::vector<int>{139, 170, 185, 166, 801, 804, 425, 490, 450, 201, 3, 101}));
    tap("close");
    wait(0.35);

    WholeGameSave::saveData();
    EXPECT_EQ(jhtest::currentSlot()["gemLaneSellProp"].dump(), "[139,170,185,166,801,804,425,490,450,201]");
    EXPECT_EQ(jhtest::currentSlot()[GemLaneLayer::SellEquipKey].dump(), "[3,101]");

    // The return to the main menu, and the saved game loaded again.
    GemLaneLink::release();
    playtest::dropPlay();
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    common::getNativeData();
    playtest::startPlay();
    GemLaneLink::init();
    EXPECT_EQ(stockIds(), (std::vector<int>{201, 139, 170, 185, 166, 801, 804, 425, 490, 450, 3, 101}));
    EXPECT_EQ(stockTypes(), (std::vector<std::string>{"treasures", "groceries", "groceries", "groceries", "groceries",
                                                      "groceries", "groceries", "prop", "prop", "prop", "weapon",
                                                      "equip"}));

    // The weapon is sold back at its full price, as itself.
    setMoney(10000);
    auto gemLane = openFront<GemLaneLayer>();
    playDialogue();
    auto weapon = (*GemLaneLayer::sellPropArray)[10];
    tapCell(gemLane->getShop(), 10);
    tap("buy");
    EXPECT_EQ(money(), 10000 - weapon->getPrice());
    EXPECT_EQ(BagsGoodsLayer::m_EquipArray.back(), weapon);
    EXPECT_EQ(weapon->getGoodsType(), "weapon");
}

TEST_F(GemLaneTest, WithoutAStockTheSaveKeepsTheSavedLists) {
    jhtest::currentSlot()["gemLaneSellProp"].setJson("[201, 139]");
    jhtest::currentSlot()[GemLaneLayer::SellEquipKey].setJson("[4]");
    GemLaneLink::save();
    EXPECT_EQ(jhtest::currentSlot()["gemLaneSellProp"].dump(), "[201,139]");
    EXPECT_EQ(jhtest::currentSlot()[GemLaneLayer::SellEquipKey].dump(), "[4]");
    // An id that no table holds drops out at the next build.
    jhtest::currentSlot()[GemLaneLayer::SellEquipKey].setJson("[4, 99]");
    jhtest::currentSlot()["gemLaneSellProp"].setJson("[201, 9999]");
    GemLaneLink::init();
    EXPECT_EQ(stockIds(), (std::vector<int>{201, 4}));
}

}  // namespace
