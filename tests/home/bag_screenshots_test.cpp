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
    static void shoot(const std::string& name, int w, int h) {
        std::string path = hometest::shotPath(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_TRUE(engine::Director::shared().screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    static Rect box(const engine::Ptr<engine::Node>& n) { return engine::screenBox(n); }
    static void onScreen(const engine::Ptr<engine::Node>& n, const std::string& what) {
        ASSERT_TRUE(n) << what;
        Rect r = box(n);
        EXPECT_GE(r.minX(), 0) << what;
        EXPECT_LE(r.maxX(), WIDTH) << what;
        EXPECT_GE(r.minY(), 0) << what;
        EXPECT_LE(r.maxY(), HEIGHT) << what;
    }
    static bool overlap(const Rect& a, const Rect& b) {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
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
        shoot("bag_props", w, h);

        const char* controls[] = {"propTab", "hairTab", "clothingTab", "decorationsTab", "equipTab", "close",
                                  "wornHair", "wornClothes", "wornNecklace", "wornEarrings", "wornWeapon", "wornEquip"};
        for (const char* name : controls) onScreen(control(name), name);
        for (int s = 0; s < 24; ++s) onScreen(engine::findByName(grid(), "goodsCell" + std::to_string(s)), "cell");
        for (const auto& dot : grid()->getDotArray()) onScreen(dot, "dot");
        onScreen(engine::findByName(bag, "bagPanel"), "panel");
        // The rows, the dots and the slots do not run into one another.
        Rect rows = box(engine::findByName(grid(), "pageSnapArea"));
        Rect slots = box(control("wornHair"));
        Rect dot = box(grid()->getDotArray().front());
        EXPECT_FALSE(overlap(rows, dot));
        EXPECT_FALSE(overlap(dot, slots));
        EXPECT_FALSE(overlap(slots, box(control("close"))));
        EXPECT_FALSE(overlap(box(control("propTab")), rows));
        // The figure's body stands left of the grid.
        auto girl = GirlLayer::getSharedGirlLayer();
        EXPECT_LT(box(girl->getBodySp()).maxX(), rows.minX());

        tap("hairTab");
        tap("clothingTab");
        BagsGoodsLayer::m_ClothingArray.push_back(Clothing::getClothesByID(5));
        tap("clothingTab");
        tapCell(1);
        ASSERT_TRUE(card());
        wait(0.1);
        shoot("bag_card", w, h);
        for (const char* name : {"useGoods", "closeGoods", "goodsHeader", "goodsFooter"})
            onScreen(engine::findByName(card(), name), name);
        for (const auto& strip : engine::findAllByName(card(), "infoStrip")) onScreen(strip, "strip");
        EXPECT_FALSE(overlap(box(control("useGoods")), box(control("closeGoods"))));
        tap("closeGoods");
        tap("close");
        wait(0.4);
    }
}

}  // namespace
