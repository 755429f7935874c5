/*
 * Tests touch blocking and closing effects on a headless stage: the busy overlay, the two kinds of
 * blocker menu, and the fade of a node's descendants. The tests add nodes to the running scene,
 * then either send taps and compare counters, or step the director's clock and compare node
 * properties. Touch priority decides who gets a tap, so probes at dialog priorities show what a
 * blocker lets through. The director is shared, which is why the stage is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "foundation/children_close.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/wait_layer.h"
#include "support/game_screen.h"

namespace {

using namespace engine;
using game::WaitLayer;

// A full-screen layer with a claiming touch handler at a given priority that counts touches.
struct Probe {
    Ptr<Layer> layer = Layer::create();
    // Shared with the listener, which captures the pointer by value: the scene can still hold the
    // layer after the Probe has gone out of scope at the end of a test.
    std::shared_ptr<int> hits = std::make_shared<int>(0);
    explicit Probe(int priority) {
        TouchListener l;
        l.priority = priority;
        l.onTouchBegan = [h = hits](const Touch&) {
            ++*h;
            return true;
        };
        layer->addTouchListener(l);
    }
};

class UiHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
        // Read after the reset, so the tests add their nodes to the scene that is running from
        // then on.
        scene = Director::shared().getRunningScene();
    }
    void TearDown() override { jhtest::resetStage(); }
    Ptr<Scene> scene;
};

TEST_F(UiHelpersTest, BusyOverlayStopsEveryTouchButTheBlockers) {
    Probe dialogChoice(game::DialogBoxChoosePriority);
    scene->addChild(dialogChoice.layer);
    auto [blocker, item] = game::common::noColorCallLayer({200, 100});
    int blockerTaps = 0;
    item->setCallback([&](MenuItem*) { ++blockerTaps; });
    scene->addChild(blocker, 20);

    auto wait = WaitLayer::create();
    ASSERT_NE(wait, nullptr);
    scene->addChild(wait, game::WaitLayerZ);

    tapAt({400, 300});  // outside the blocker: the overlay takes it
    tapAt({50, 50});    // inside the blocker: the blocker at -1000 still takes it
    EXPECT_EQ(*dialogChoice.hits, 0);
    EXPECT_EQ(blockerTaps, 1);

    // With the overlay gone, the same tap reaches the probe, which shows that the overlay was what
    // held it back.
    wait->removeFromParent();
    tapAt({400, 300});
    EXPECT_EQ(*dialogChoice.hits, 1);
}

TEST_F(UiHelpersTest, BusyOverlayLooksAndTurns) {
    auto wait = WaitLayer::create();
    scene->addChild(wait, game::WaitLayerZ);
    // The pictures are the cached ones.
    EXPECT_EQ(WaitLayer::WaitBGTexture, TextureCache::shared().addImage(WaitLayer::kBackground));
    EXPECT_EQ(wait->getBackground()->getTexture(), WaitLayer::WaitBGTexture);
    EXPECT_EQ(wait->getSign()->getTexture(), WaitLayer::WaitingTexture);
    EXPECT_EQ(wait->getBackground()->getPosition(), Vec2(game::WIDTH / 2, game::HEIGHT / 2));
    // The sign is placed in the background's own coordinates, so its centre is half the
    // background's size, not half the screen's.
    Size bs = wait->getBackground()->getContentSize();
    EXPECT_EQ(wait->getSign()->getPosition(), Vec2(bs.width / 2, bs.height / 2));
    EXPECT_TRUE(wait->getSign()->isFlipX());

    // The sign turns 300 degrees a second: 30 after 0.1 s, 300 after 1 s and 3300 after 11 s in
    // total. The angle keeps growing and is not wrapped at 360.
    Director::shared().step(0.1);
    EXPECT_NEAR(wait->getSign()->getRotation(), 30, 0.01);
    Director::shared().step(0.9);
    EXPECT_NEAR(wait->getSign()->getRotation(), 300, 0.5);
    Director::shared().step(10);  // without end
    EXPECT_NEAR(wait->getSign()->getRotation(), 3300, 2);
}

TEST_F(UiHelpersTest, BlockersSwallowInsideAndPassOutside) {
    Probe behind(game::DialogBoxPriority);
    scene->addChild(behind.layer);

    auto silent = game::common::noCallLayer({300, 200});
    EXPECT_EQ(silent.menu->getTouchPriority(), game::NoCallPriority);
    EXPECT_EQ(silent.menu->getContentSize(), Size(300, 200));
    EXPECT_EQ(silent.menu->getPosition(), Vec2(0, 0));
    // The shade is reached through the item's normal image, and the cast gives null if that is not
    // a LayerColor.
    auto shade = std::dynamic_pointer_cast<LayerColor>(silent.item->getNormalImage());
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getOpacity(), 100);
    EXPECT_EQ(shade->getColor(), colors::Black);
    scene->addChild(silent.menu);
    tapAt({100, 100});  // swallowed silently
    EXPECT_EQ(*behind.hits, 0);
    tapAt({500, 300});  // outside passes on
    EXPECT_EQ(*behind.hits, 1);
    // Removed so that the second half tests the other blocker alone.
    silent.menu->removeFromParent();

    int taps = 0;
    auto counted = game::common::noColorCallLayer({300, 200}, [&] { ++taps; });
    // This blocker differs in its shade, which is fully transparent, and in reporting taps to a
    // callback.
    EXPECT_EQ(std::dynamic_pointer_cast<LayerColor>(counted.item->getNormalImage())->getOpacity(), 0);
    scene->addChild(counted.menu);
    // Two taps near opposite corners of the 300 by 200 area count. The third, at x 310, is just
    // outside and raises the probe's count from 1 to 2.
    tapAt({10, 10});
    tapAt({290, 190});
    tapAt({310, 100});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(*behind.hits, 2);
}

TEST_F(UiHelpersTest, CloseChildrenFadesEveryDescendant) {
    auto layer = Layer::create();
    auto picture = Sprite::create("images/Common/a.png");
    auto inner = Sprite::create("images/Common/b.png");
    auto innermost = Sprite::create("images/Common/c.png");
    picture->addChild(inner);
    inner->addChild(innermost);
    layer->addChild(picture);
    auto lonely = Node::create();
    // Being a child of layer, this node is faded by the second call, although the first call, made
    // on the node itself, does nothing.
    layer->addChild(lonely);
    scene->addChild(layer);

    game::ChildrenClose::closeChildren(lonely);  // no children: left alone
    EXPECT_EQ(lonely->getNumberOfRunningActions(), 0u);
    game::ChildrenClose::closeChildren(layer);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);  // the node itself is not animated
    // Halfway through the growth from 1.0 to 1.1, which fits a steady run of 0.3 s. The next step
    // brings the total to 0.35 s, past its end.
    Director::shared().step(0.15);
    EXPECT_NEAR(innermost->getScale(), 1.05, 0.01);
    Director::shared().step(0.2);
    // Nodes at all three depths end with the same values of their own, so the effect is applied to
    // each descendant and not just to direct children.
    for (const Ptr<Node>& n : {Ptr<Node>(picture), Ptr<Node>(inner), Ptr<Node>(innermost), lonely}) {
        EXPECT_EQ(n->getOpacity(), 0);
        EXPECT_NEAR(n->getScale(), 1.1, 1e-4);
    }
    EXPECT_EQ(layer->getChildrenCount(), 2u);  // nothing removed
    EXPECT_EQ(layer->getOpacity(), 255);
}

}  // namespace
