// Headless screenshots of the bag at 1136 x 640 and 853 x 640: a full page of props beside the
// girl, and a garment's card over it. Every control lies on the screen, the panel's parts do
// not overlap one another, and the figure stands clear of the grid.
#include <filesystem>

#include "home/bag_fixture.h"

namespace {

using namespace game;
using bagtest::BagTest;
using engine::Rect;

class BagScreenshotsTest : public BagTest {
protected:
    void TearDown() override {
        BagTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
};

TEST_F(BagScreenshotsTest, AFullPageOfPropsAndAGarmentsCard) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        homeScreen();
        setProps(30);  // a full first page and a second
        BagsGoodsLayer::m_HairArray.push_back(Hair::getHairByID(19));
        auto bag = openBag();
        ASSERT_TRUE(bag);
        wait(0.1);
        hometest::shoot("bag_props", w, h);

        const char* controls[] = {"propTab", "hairTab", "clothingTab", "decorationsTab", "equipTab", "close",
                                  "wornHair", "wornClothes", "wornNecklace", "wornEarrings", "wornWeapon", "wornEquip"};
        for (const char* name : controls) hometest::expectOnScreen(control(name), name);
        for (int s = 0; s < 24; ++s) hometest::expectOnScreen(engine::findByName(grid(), "goodsCell" + std::to_string(s)), "cell");
        for (const auto& dot : grid()->getDotArray()) hometest::expectOnScreen(dot, "dot");
        hometest::expectOnScreen(engine::findByName(bag, "bagPanel"), "panel");
        // The rows, the dots and the slots do not run into one another.
        Rect rows = engine::screenBox(engine::findByName(grid(), "pageSnapArea"));
        Rect slots = engine::screenBox(control("wornHair"));
        Rect dot = engine::screenBox(grid()->getDotArray().front());
        EXPECT_FALSE(hometest::overlap(rows, dot));
        EXPECT_FALSE(hometest::overlap(dot, slots));
        EXPECT_FALSE(hometest::overlap(slots, engine::screenBox(control("close"))));
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("propTab")), rows));
        // The figure's body stands left of the grid.
        auto girl = GirlLayer::getSharedGirlLayer();
        EXPECT_LT(engine::screenBox(girl->getBodySp()).maxX(), rows.minX());

        tap("hairTab");
        tap("clothingTab");
        BagsGoodsLayer::m_ClothingArray.push_back(Clothing::getClothesByID(5));
        tap("clothingTab");
        tapCell(1);
        ASSERT_TRUE(card());
        wait(0.1);
        hometest::shoot("bag_card", w, h);
        for (const char* name : {"useGoods", "closeGoods", "goodsHeader", "goodsFooter"})
            hometest::expectOnScreen(engine::findByName(card(), name), name);
        for (const auto& strip : engine::findAllByName(card(), "infoStrip")) hometest::expectOnScreen(strip, "strip");
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("useGoods")), engine::screenBox(control("closeGoods"))));
        tap("closeGoods");
        tap("close");
        wait(0.4);
    }
}

}  // namespace
