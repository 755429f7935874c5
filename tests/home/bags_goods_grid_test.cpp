// The bag's paged grid: pages and dots by the size of the list, the page rule while a finger
// drags and the snap when it lets go, taps that count and drags that do not, the tabs' page
// rule, the disabled mark and the six worn slots.
#include "home/bag_fixture.h"

namespace {

using namespace game;
using bagtest::BagTest;
using engine::Vec2;

using BagsGoodsGridTest = BagTest;

constexpr float w = GoodsPageGrid::PageWidth;

TEST_F(BagsGoodsGridTest, PagesAndDotsFollowTheListAtAndPastOneFullPage) {
    struct Case {
        int props;
        int pages;
        size_t dots;  // none for a single page
    };
    const Case cases[] = {
        {0, 1, 0},      // an empty kind: one page of bare frames
        {24, 1, 0},     // exactly one full page
        {25, 2, 2},     // the second page shows one icon
        {49, 3, 3},
        {250, 11, 11},  // past ten pages: the dots keep to ten pages' row
    };
    const float firstDotX = 520 + 1.5f * OFFSET;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        setProps(c.props);
        openBag();
        EXPECT_EQ(grid()->pageCount(), c.pages);
        EXPECT_EQ(grid()->getTableView()->numberOfCells(), size_t(c.pages));
        ASSERT_EQ(grid()->getDotArray().size(), c.dots);
        EXPECT_EQ(grid()->getDotSp()->isVisible(), c.dots > 0);
        if (c.dots > 0) {
            EXPECT_EQ(grid()->getDotArray().front()->getPosition(), Vec2(firstDotX, 215));
            const float step = c.pages <= 10 ? 40 : 360.f / float(c.pages - 1);
            EXPECT_NEAR(grid()->getDotArray()[1]->getPositionX() - firstDotX, step, 1e-3);
            // The props keep the page they were left on.
            EXPECT_EQ(grid()->getDotSp()->getPosition(),
                      grid()->getDotArray()[size_t(grid()->getCurrentPage())]->getPosition());
        }
        // The last page: its items, then bare frames.
        const int last = c.pages - 1;
        grid()->getTableView()->setContentOffset({-w * float(last), 0});
        EXPECT_EQ(grid()->getCurrentPage(), last);
        const int onLast = c.props - 24 * last;
        for (int s = 0; s < 24; ++s) EXPECT_EQ(iconAt(last, s).empty(), s >= onLast) << s;
        tap("close");
        wait(0.4);
    }
}

TEST_F(BagsGoodsGridTest, ADragFollowsThePageRuleAndItsReleaseSnapsToTheNearerPage) {
    struct Case {
        const char* what;
        int fromPage;
        float dx;      // the finger's move; left is negative
        int heldPage;  // the current page while the finger is down
        int snapped;
    };
    const Case cases[] = {
        {"short of halfway", 0, -200, 0, 0},
        {"a hair short of halfway", 0, -239, 0, 0},
        {"exactly halfway counts as the further page", 0, -240, 1, 1},
        {"past halfway", 0, -300, 1, 1},
        {"back towards the first", 2, 250, 1, 1},
        {"pulling the first page right moves nothing", 0, 150, 0, 0},
        {"pulling the last page left moves nothing", 2, -150, 2, 2},
    };
    setProps(49);  // three pages
    openBag();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid()->getTableView()->setContentOffset({-w * float(c.fromPage), 0});
        press();
        moveBy(c.dx);
        const float held = std::clamp(-w * float(c.fromPage) + c.dx, -2 * w, 0.f);
        EXPECT_FLOAT_EQ(offsetX(), held);
        EXPECT_EQ(grid()->getCurrentPage(), c.heldPage);
        EXPECT_EQ(grid()->getDotSp()->getPosition(), grid()->getDotArray()[size_t(c.heldPage)]->getPosition());
        release(c.dx);
        wait(0.15);
        EXPECT_FLOAT_EQ(offsetX(), -w * float(c.snapped));
        EXPECT_EQ(grid()->getCurrentPage(), c.snapped);
        EXPECT_FALSE(card());
    }

    // A touch that ends anywhere snaps a view resting between pages: on a tab, off the panel.
    for (const char* where : {"decorationsTab", ""}) {
        SCOPED_TRACE(where);
        tap("propTab");
        grid()->getTableView()->setContentOffset({-300, 0});
        if (*where)
            tap(where);
        else
            engine::tapAt({5, 600});
        wait(0.15);
        EXPECT_FLOAT_EQ(offsetX(), *where ? 0 : -w);
    }
}

TEST_F(BagsGoodsGridTest, PastTenPagesEveryPageFollowsTheSameRule) {
    setProps(250);  // eleven pages
    openBag();
    grid()->getTableView()->setContentOffset({-w * 9.5f, 0});  // halfway between pages 9 and 10
    EXPECT_EQ(grid()->getCurrentPage(), 10);
    engine::tapAt({5, 600});
    wait(0.15);
    EXPECT_FLOAT_EQ(offsetX(), -w * 10);
    EXPECT_EQ(grid()->getDotSp()->getPosition(), grid()->getDotArray().back()->getPosition());
    tapCell(9);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getGoods(), BagsGoodsLayer::m_PropArray[240 + 9]);
}

TEST_F(BagsGoodsGridTest, ATapOpensTheItemOfItsPageAndADragOpensNothing) {
    setProps(60);
    openBag();
    // Page 2 current: target s opens item 49 + s (counted from 1).
    grid()->getTableView()->setContentOffset({-2 * w, 0});
    ASSERT_EQ(grid()->getCurrentPage(), 2);
    BagsGoodsExplainLayer::m_isShowUseBtn = false;
    BagsGoodsExplainLayer::m_RecordBtn = true;
    tapCell(5);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getGoods(), BagsGoodsLayer::m_PropArray[48 + 5]);
    EXPECT_EQ(card()->getZOrder(), 4);
    // A listed item gets the use button and no record button.
    EXPECT_TRUE(engine::findByName(card(), "useGoods"));
    EXPECT_FALSE(engine::findByName(card(), "recordGoods"));
    EXPECT_TRUE(grid()->getPitchOnSp()->isVisible());
    EXPECT_EQ(grid()->getPitchOnSp()->getPosition(), grid()->cellCentre(5));
    tap("closeGoods");
    EXPECT_FALSE(card());
    EXPECT_FALSE(grid()->getPitchOnSp()->isVisible());

    // An empty place of the last page opens nothing.
    tapCell(12);
    EXPECT_FALSE(card());

    // A finger that drags and comes back up on the cell it went down on opens nothing.
    auto target = engine::findByName(grid(), "goodsCell3");
    auto r = target->worldBoundingBox();
    Vec2 at{r.minX() + 40, r.minY() + 40};
    auto& touches = engine::TouchDispatcher::shared();
    touches.touchBegan(9, at);
    touches.touchMoved(9, at + Vec2{-100, 0});
    touches.touchMoved(9, at);
    touches.touchEnded(9, at);
    EXPECT_FALSE(card());
    EXPECT_FALSE(grid()->getGoodsMenu()->isVisible());
    // The next plain tap counts again.
    wait(0.15);
    tapCell(3);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getGoods(), BagsGoodsLayer::m_PropArray[48 + 3]);
}

TEST_F(BagsGoodsGridTest, ThePropsTabKeepsItsPageAndEveryOtherTabStartsOnPageZero) {
    setProps(60);
    for (int i = 0; i < 30; ++i) BagsGoodsLayer::m_HairArray.push_back(Hair::getHairByID(29));
    openBag();
    grid()->getTableView()->setContentOffset({-2 * w, 0});

    tap("propTab");
    wait(0.15);
    EXPECT_EQ(grid()->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(offsetX(), -2 * w);
    EXPECT_EQ(grid()->getDotArray().size(), 3u);

    tap("hairTab");
    EXPECT_EQ(grid()->getDotArray().size(), 2u);
    wait(0.15);
    EXPECT_EQ(grid()->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    // The same tab again goes back to its first page too.
    grid()->getTableView()->setContentOffset({-w, 0});
    tap("hairTab");
    wait(0.15);
    EXPECT_EQ(grid()->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    // And the props come back from another kind on their first page.
    tap("propTab");
    wait(0.15);
    EXPECT_EQ(grid()->getCurrentPage(), 0);
    EXPECT_EQ(grid()->getDotArray().size(), 3u);
}

TEST_F(BagsGoodsGridTest, AMisfitForHerAgeIsMarkedAndStillOpens) {
    BagsGoodsLayer::m_HairArray = {Hair::getHairByID(29), Hair::getHairByID(19)};  // any age; band "16"
    openBag();
    tap("hairTab");
    auto cell = grid()->getTableView()->cellAtIndex(0);
    ASSERT_TRUE(cell);
    auto frames = engine::findAllByName(cell, "goodsFrame");
    EXPECT_FALSE(frames[0]->getChildByName("disabledMark"));
    auto mark = frames[1]->getChildByName("disabledMark");
    ASSERT_TRUE(mark);
    // In the frame's lower right corner, 5 in from both edges.
    EXPECT_EQ(mark->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(mark->getPosition(), Vec2(frames[1]->getContentSize().width - 5, 5));
    tapCell(1);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getGoods()->getID(), 19);
}

TEST_F(BagsGoodsGridTest, TheSixSlotsShowWhatSheWearsAndOpenARecordingCard) {
    openBag();
    const GoodsPtr worn[] = {BagsGoodsLayer::m_Hair, BagsGoodsLayer::m_Clothes, BagsGoodsLayer::m_NeckLace,
                             BagsGoodsLayer::m_Earrings, BagsGoodsLayer::m_Weapon, BagsGoodsLayer::m_Equip};
    const char* names[] = {"wornHair", "wornClothes", "wornNecklace", "wornEarrings", "wornWeapon", "wornEquip"};
    const float left = 330 + 1.5f * OFFSET;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(worn[i]);
        EXPECT_EQ(slotIcon(i), BagsGoodsLayer::iconPath(*worn[i]));
        auto slot = grid()->getSixGoodsGridArray()[size_t(i)];
        EXPECT_EQ(slot->getName(), names[i]);
        EXPECT_EQ(slot->getPosition(), Vec2(left + 80 * float(i) + 40, 106));
        BagsGoodsExplainLayer::m_isShowUseBtn = true;
        tapSlot(names[i]);
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->getGoods(), worn[i]);
        EXPECT_EQ(grid()->getPitchOnSp()->getPosition(), slot->getPosition());
        EXPECT_FALSE(engine::findByName(card(), "useGoods"));
        // Weapons and armour are never recorded: they offer only the close button.
        EXPECT_EQ(bool(engine::findByName(card(), "recordGoods")), i < 4);
        tap("closeGoods");
    }
}

TEST_F(BagsGoodsGridTest, UsingTheOnlyPropOfTheLastPageLeavesTheGridOnTheFirst) {
    setProps(25);
    openBag();
    grid()->getTableView()->setContentOffset({-w, 0});
    tapCell(0);
    ASSERT_TRUE(card());
    auto used = card()->getGoods();
    tap("useGoods");
    EXPECT_EQ(BagsGoodsLayer::m_PropArray.size(), 24u);
    EXPECT_EQ(grid()->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_EQ(grid()->getTableView()->numberOfCells(), 1u);
    // One page has no dots.
    EXPECT_TRUE(grid()->getDotArray().empty());
    EXPECT_FALSE(grid()->getDotSp()->isVisible());
    playDialogue();
    EXPECT_FALSE(card());
    EXPECT_TRUE(grid()->isVisible());
}

}  // namespace
