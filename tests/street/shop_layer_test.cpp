// The shop grid: pages and dots by the list's length, the swipe and its clamps, empty cells,
// the item that may leave the list by the kind and the mode, a town shop's stock written back
// in display order, and nothing written by any other shop.
#include "engine/touch.h"
#include "foundation/registry_fixture.h"
#include "street/street_fixture.h"

namespace {

using namespace game;
using streettest::StreetTest;

class ShopLayerTest : public StreetTest {};

TEST_F(ShopLayerTest, PagesDotsAndTheCurrentPageMarkerFollowTheListLength) {
    struct Case {
        int n;        // items, or -1 for no list at all
        size_t dots;  // page dots built
        int pages;
    };
    const Case cases[] = {
        {-1, 0, 1},  // the clothing loft at 18
        {0, 0, 1},   // an empty gem lane
        {1, 0, 1},
        {30, 0, 1},  // one full page: no dots
        {31, 2, 2},  // one more: a second page
        {61, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " items");
        auto shop = openShop("groceries", c.n < 0 ? GoodsList() : groceries(c.n));
        EXPECT_EQ(shop->getPageDots().size(), c.dots);
        EXPECT_EQ(shop->pageCount(), c.pages);
        EXPECT_EQ(shop->getCurrentDot()->isVisible(), c.dots > 0);
        EXPECT_EQ(iconsShown(shop), std::min(std::max(c.n, 0), 30));
        for (size_t k = 1; k < shop->getPageDots().size(); ++k)
            EXPECT_FLOAT_EQ(shop->getPageDots()[k]->getPositionX() - shop->getPageDots()[k - 1]->getPositionX(), 40);
        // As many leftward swipes as there are pages never run past the last page.
        for (int i = 0; i <= c.pages; ++i) swipe(-300);
        EXPECT_EQ(shop->getCurrentPage(), c.pages - 1);
        EXPECT_EQ(shop->getCurrentDot()->isVisible(), c.dots > 0);  // no dots: the marker stays hidden
        shop->getParent()->removeFromParent();
    }
}

TEST_F(ShopLayerTest, AWheelNotchTurnsOnePageAsASwipeDoesAndOpensNothing) {
    auto shop = openShop("groceries", groceries(61));
    const auto& dots = shop->getPageDots();
    // Over a cell of the grid, where a tap would open the item.
    auto cell = engine::screenBox(engine::findByName(shop, "goodsCell4"));
    const engine::Vec2 at{cell.minX() + cell.size.width / 2, cell.minY() + cell.size.height / 2};
    struct Step {
        float notches;  // towards the player: positive
        int page;
    };
    const Step steps[] = {{1, 1}, {1, 2}, {1, 2}, {-1, 1}, {-3, 0}};
    for (const auto& s : steps) {
        engine::TouchDispatcher::shared().wheel(at, s.notches);
        EXPECT_EQ(shop->getCurrentPage(), s.page);
        EXPECT_FLOAT_EQ(shop->getCurrentDot()->getPositionX(), dots[size_t(s.page)]->getPositionX());
        EXPECT_FALSE(popUp());
    }
}

TEST_F(ShopLayerTest, ASwipeOfMoreThan200PointsTurnsOnePageWithinTheList) {
    auto shop = openShop("groceries", groceries(31));
    const auto& dots = shop->getPageDots();
    struct Step {
        float dx;
        int page;
        int icons;
        const char* why;
    };
    const Step steps[] = {
        {-200, 0, 30, "exactly 200 points turns nothing"},
        {-201, 1, 1, "leftwards: the next page, item 31 alone"},
        {-400, 1, 1, "never beyond the last page"},
        {200, 1, 1, "exactly 200 points back turns nothing"},
        {201, 0, 30, "rightwards: the previous page"},
        {300, 0, 30, "never below the first"},
    };
    for (const auto& s : steps) {
        swipe(s.dx);
        EXPECT_EQ(shop->getCurrentPage(), s.page) << s.why;
        EXPECT_EQ(iconsShown(shop), s.icons) << s.why;
        EXPECT_FLOAT_EQ(shop->getCurrentDot()->getPositionX(), dots[size_t(s.page)]->getPositionX()) << s.why;
        EXPECT_FALSE(popUp()) << s.why;  // a swipe that ends over a cell opens nothing
    }
    // Item 31 stands alone in the first cell of page 2; the next cell is empty.
    swipe(-300);
    tapCell(shop, 1);
    EXPECT_FALSE(popUp());
    tapCell(shop, 0);
    ASSERT_TRUE(popUp());
    EXPECT_EQ(popUp()->getGoods(), (*shop->getGoodsArray())[30]);
    EXPECT_TRUE(shop->getSelectionFrame()->isVisible());
    EXPECT_EQ(shop->getSelectionFrame()->getPosition(), ShopLayer::cellCentre(0));
    tap("closeGoods");
    EXPECT_FALSE(popUp());
    EXPECT_FALSE(shop->getSelectionFrame()->isVisible());
}

TEST_F(ShopLayerTest, TapsOnAnEmptyShopOpenNothing) {
    auto shop = openShop("clothing", GoodsList());
    for (int c : {0, 7, 29}) tapCell(shop, c);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(iconsShown(shop), 0);
}

TEST_F(ShopLayerTest, OnlyTheMerchantTownPawnAndRecycleShopsKeepTheTappedItem) {
    struct Case {
        const char* kind;
        bool pawnMode, recycleMode;
        const char* itemKind;
        int id;
        bool current;
    };
    const Case cases[] = {
        {"groceries", false, false, "groceries", 120, false},
        {"smithy", false, false, "weapon", 2, false},
        {"earrings", false, false, "earrings", 1, false},
        {"prop", true, false, "groceries", 120, true},   // the pawnshop
        {"prop", true, false, "equip", 101, true},
        {"prop", false, true, "prop", 425, true},        // the gem lane
        {"prop", false, true, "weapon", 3, true},
        {"clothing", true, false, "clothes", 3, false},  // only carried goods are pawned
        {Once_Goods, false, false, "treasures", 201, true},
        {Ye_Shi_Jie, false, false, "necklace", 1, true},
        {Tian_Zhu_Fang, false, false, "equip", 113, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.itemKind << " " << c.id);
        const ShopMode mode = c.pawnMode ? ShopMode::Pawn : c.recycleMode ? ShopMode::Recycle : ShopMode::Buy;
        auto goods = std::make_shared<std::vector<GoodsPtr>>(1, item(c.itemKind, c.id));
        auto shop = openShop(c.kind, goods, "测试", mode);
        tapCell(shop, 0);
        ASSERT_TRUE(popUp());
        // The pop-up is told the shop's trade and kind by the shop that opens it.
        EXPECT_EQ(popUp()->getOpening().mode, mode);
        EXPECT_EQ(popUp()->getOpening().shopKind, c.kind);
        EXPECT_EQ(shop->getCurGoods(), c.current ? goods->front() : nullptr);
        tap("closeGoods");
        shop->getParent()->removeFromParent();
    }
}

TEST_F(ShopLayerTest, ATownPurchaseRewritesTheWholeStockInDisplayOrder) {
    setMoney(100000);
    // yeshijie: necklace 1, earrings 2, groceries 168 155 160, props 400 450 433 444, weapon 2, armour 102.
    auto shop = openShop(Ye_Shi_Jie, ShopLayer::townShopGoods(Ye_Shi_Jie));
    std::vector<int> shown;
    for (const auto& g : *shop->getGoodsArray()) shown.push_back(g->getID());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 168, 155, 160, 400, 450, 433, 444, 2, 102}));
    tapCell(shop, 3);
    tap("buy");
    const auto yeshijie = jhtest::currentSlot()[Ye_Shi_Jie];
    EXPECT_EQ(yeshijie["prop"].dump(), "[168,160,400,450,433,444]");
    EXPECT_EQ(yeshijie["equip"].dump(), "[2,102]");
    EXPECT_EQ(yeshijie["necklace"].dump(), "[1]");
    EXPECT_EQ(yeshijie["earrings"].dump(), "[2]");
    EXPECT_FALSE(yeshijie.has("clothing"));  // its shop never holds clothes
    EXPECT_EQ(shop->getGoodsArray()->size(), 10u);
    EXPECT_EQ(iconsShown(shop), 10);
    shop->getParent()->removeFromParent();

    // tianzhufang keeps its treasures after its props; after a purchase of another kind they stand
    // first, as the shop shows them.
    shop = openShop(Tian_Zhu_Fang, ShopLayer::townShopGoods(Tian_Zhu_Fang));
    EXPECT_EQ((*shop->getGoodsArray())[0]->getID(), 217);
    EXPECT_EQ((*shop->getGoodsArray())[12]->getID(), 13);
    tapCell(shop, 12);
    tap("buy");
    const auto tianzhufang = jhtest::currentSlot()[Tian_Zhu_Fang];
    EXPECT_EQ(tianzhufang["prop"].dump(), "[217,213,468,469,479,480,481,482,483,484,485,486]");
    EXPECT_EQ(tianzhufang["equip"].dump(), "[113]");
    for (const char* list : {"necklace", "earrings", "clothing"}) EXPECT_EQ(tianzhufang[list].dump(), "[]") << list;
    EXPECT_EQ(BagsGoodsLayer::m_EquipArray.back()->getID(), 13);
}

TEST_F(ShopLayerTest, EveryOtherShopWritesNothingToTheSlotSave) {
    setMoney(100000);
    for (const char* kind : {"groceries", "smithy", Once_Goods}) {
        SCOPED_TRACE(kind);
        const std::string before = jhtest::currentSlot().dump();
        auto shop = openShop(kind, groceries(3));
        tapCell(shop, 1);
        tap("buy");
        EXPECT_EQ(tips(), std::vector<std::string>{"购买成功"});
        EXPECT_EQ(jhtest::currentSlot().dump(), before);
        EXPECT_EQ(shop->getGoodsArray()->size(), std::string(kind) == Once_Goods ? 2u : 3u);
        shop->getParent()->removeFromParent();
        wait(1.1);  // the tip goes
    }
}

TEST_F(ShopLayerTest, BuyingTheOnlyItemOfTheLastPageLeavesItUntilTheNextSwipe) {
    setMoney(100000);
    auto shop = openShop(Once_Goods, groceries(31));
    swipe(-300);
    tapCell(shop, 0);
    tap("buy");
    EXPECT_EQ(shop->getCurrentPage(), 1);  // the emptied page stays on show
    EXPECT_EQ(iconsShown(shop), 0);
    EXPECT_EQ(shop->getPageDots().size(), 2u);  // the dots were built with the shop
    swipe(-300);
    EXPECT_EQ(shop->getCurrentPage(), 0);  // and the next swipe comes back to the last page there is
    EXPECT_EQ(iconsShown(shop), 30);
}

TEST_F(ShopLayerTest, TheShownMoneyFollowsEachPurchase) {
    setMoney(500);
    auto shop = openShop("groceries", groceries(1));
    auto label = engine::findLabel(shop, "500");
    ASSERT_TRUE(label);
    int price = shop->getGoodsArray()->front()->getPrice();
    tapCell(shop, 0);
    tap("buy");
    EXPECT_EQ(label->getString(), std::to_string(500 - price));
}

}  // namespace
