// The bag screen opened from the home menu's bag button: what it lays on the running scene and
// where the girl's figure stands, its closing with the 0.3-second animation, the money label,
// the pictures it leaves resident, and a second opening.
#include "home/bag_fixture.h"

#include "engine/sprite.h"
#include "foundation/wait_layer.h"

namespace {

using namespace game;
using bagtest::BagTest;
using engine::Ptr;

using BagsLayerTest = BagTest;

TEST_F(BagsLayerTest, OpeningAndClosingLayTheBackdropTheFigureAndTheGridAndBringTheHomeBack) {
    auto girl = GirlLayer::getSharedGirlLayer();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto bag = openBag();
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->getZOrder(), 3);
        EXPECT_EQ(bag->getName(), "BagsLayer");
        auto backdrop = scene->getChildByTag(BlurBgTag);
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->getZOrder(), 2);
        EXPECT_EQ(picture(backdrop), BagsLayer::Backdrop);
        EXPECT_EQ(girl->getPositionX(), -280);
        EXPECT_EQ(girl->getZOrder(), 3);
        ASSERT_TRUE(grid());
        EXPECT_EQ(grid()->getParent(), scene.get());
        EXPECT_EQ(grid()->getZOrder(), 4);
        EXPECT_FALSE(menu()->isVisible());
        EXPECT_FALSE(status()->isVisible());
        // The props show, with their tab marked.
        EXPECT_EQ(grid()->getGoodsType(), "prop");
        EXPECT_EQ(bag->m_pSprite->getPosition(), control("propTab")->getPosition());

        tap("close");
        EXPECT_FALSE(scene->getChildByTag(BlurBgTag));
        EXPECT_EQ(girl->getPositionX(), 0);
        EXPECT_EQ(girl->getZOrder(), 1);
        EXPECT_FALSE(grid()->getParent());
        // The home screen comes back only with the end of the closing.
        wait(0.25);
        EXPECT_FALSE(menu()->isVisible());
        EXPECT_FALSE(status()->isVisible());
        EXPECT_EQ(bag->getParent(), scene.get());
        wait(0.1);
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_TRUE(status()->isVisible());
        EXPECT_FALSE(bag->getParent());
        EXPECT_FALSE(scene->getChildByTag(BagsLayerTag));
    }
}

TEST_F(BagsLayerTest, ClosingReleasesTheBagsPicturesAndKeepsTheBusyOverlaysTwo) {
    auto bag = openBag();
    ASSERT_TRUE(bag);
    auto panel = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(bag, "bagPanel"));
    ASSERT_TRUE(panel);
    engine::Weak<engine::Texture> panelPicture = panel->getTexture();
    panel = nullptr;
    tap("close");
    wait(0.4);
    frame();
    EXPECT_TRUE(panelPicture.expired());
    auto& cache = engine::TextureCache::shared();
    ASSERT_TRUE(WaitLayer::WaitBGTexture && WaitLayer::WaitingTexture);
    EXPECT_EQ(cache.addImage(WaitLayer::kBackground), WaitLayer::WaitBGTexture);
    EXPECT_EQ(cache.addImage(WaitLayer::kSign), WaitLayer::WaitingTexture);
}

TEST_F(BagsLayerTest, TheMoneyLabelFollowsTheMoneyMinusSignIncluded) {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    GameDataHandle::setValueByKey("money", -info->getNumberMoney() - 500);
    auto money = info->getMoneyNumberLabel();
    auto bag = openBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(money->getParent(), bag.get());
    EXPECT_EQ(money->getString(), "-500");
    GameDataHandle::setValueByKey("money", 800);
    EXPECT_EQ(money->getString(), "300");
    // Handed back at full size after the closing faded it.
    tap("close");
    wait(0.4);
    ASSERT_TRUE(openBag());
    EXPECT_EQ(money->getOpacity(), 255);
    EXPECT_EQ(money->getScale(), 1);
}

TEST_F(BagsLayerTest, TabsMoveTheMarkerAndAskTheGridForTheirKind) {
    auto bag = openBag();
    ASSERT_TRUE(bag);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(BagsLayer::Tabs[i].name);
        tap(BagsLayer::Tabs[i].name);
        EXPECT_EQ(grid()->getGoodsType(), BagsLayer::Tabs[i].kind);
        EXPECT_EQ(bag->m_pSprite->getPosition(), control(BagsLayer::Tabs[i].name)->getPosition());
        EXPECT_EQ(engine::findAllByName(bag, "selectedTab").size(), 1u);
        EXPECT_EQ(picture(bag->m_pSprite->getChildren().front()), BagsLayer::Tabs[i].selectedIcon);
    }
    // A grid left on another kind opens on the props.
    tap("close");
    wait(0.4);
    openBag();
    EXPECT_EQ(grid()->getGoodsType(), "prop");
}

TEST_F(BagsLayerTest, ANewPlayGetsAFreshGridAndNoBagNoScreen) {
    openBag();
    auto first = grid();
    tap("close");
    wait(0.4);
    dropFunctionMenuSingleton();  // as the front end does before every play
    EXPECT_FALSE(grid());
    homeScreen();
    openBag();
    EXPECT_TRUE(grid());
    EXPECT_NE(grid(), first);

    // Without a bag there is no screen, and the home screen stays as it was.
    tap("close");
    wait(0.4);
    BagsGoodsLayer::purge();
    BagsGoodsGridLayer::purge();
    engine::logrec::clear();
    EXPECT_FALSE(BagsLayer::create());
    EXPECT_TRUE(logged("no bag has been built in this play"));
    EXPECT_FALSE(scene->getChildByTag(BlurBgTag));
}

}  // namespace
