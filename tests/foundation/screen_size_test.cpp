// The design space every screen is laid out on, for the windows the game meets: 640 points
// high, at least 853 wide, the 853-point middle centred; the screen constants that follow
// from it; and a tap at a design point reaching what is drawn there.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/menu.h"
#include "engine/testing.h"
#include "support/game_screen.h"

namespace {

using namespace engine;

class ScreenSize : public ::testing::Test {
protected:
    void SetUp() override { jhtest::initGameHeadless(); }
    void TearDown() override {
        jhtest::useScreen(1136, 640);
        jhtest::resetStage();
    }
};

TEST_F(ScreenSize, VisibleSizeAndOffsetForTheWindowsTheGameMeets) {
    struct Case {
        const char* window;
        float width, height, offset;
    };
    const Case cases[] = {
        {"1136x640", 1136, 640, 141.5f},   // the default window: a 16:9 phone
        {"1138x640", 1138, 640, 142.5f},   // exactly as wide as a room picture
        {"853x640", 853, 640, 0},          // the design's own middle
        {"1920x1080", 1137, 640, 142},     // 16:9 at another scale (1137.8 rounded down)
        {"1024x768", 853, 640, 0},         // 4:3: the middle and nothing beside it
        {"1280x1024", 853, 682, 0},        // narrower than 4:3: the height grows instead
    };
    auto& d = Director::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const char* argv[] = {"jinghua", "--headless", "--size", c.window};
        AppOptions o = parseAppOptions(4, const_cast<char**>(argv));
        ASSERT_EQ(o.error, "");
        jhtest::useScreen(o.windowWidth, o.windowHeight);
        EXPECT_EQ(d.getVisibleSize(), Size(c.width, c.height));
        EXPECT_FLOAT_EQ(game::WIDTH, c.width);
        EXPECT_FLOAT_EQ(game::HEIGHT, c.height);
        EXPECT_FLOAT_EQ(game::OFFSET, c.offset);
        // The design space fills the window on one axis and is centred on the other.
        Vec2 bottomLeft = d.renderer().toPixels({0, 0}), topRight = d.renderer().toPixels({c.width, c.height});
        EXPECT_NEAR(bottomLeft.x, float(o.windowWidth) - topRight.x, 1);
        EXPECT_NEAR(topRight.y, float(o.windowHeight) - bottomLeft.y, 1);
        EXPECT_TRUE(std::abs(bottomLeft.x) < 1 || std::abs(topRight.y) < 1);
        // The whole 853 x 640 middle is on the window.
        Vec2 middleLeft = d.renderer().toPixels({game::OFFSET, 0});
        Vec2 middleRight = d.renderer().toPixels({game::OFFSET + game::DESIGN_WIDTH, 640});
        EXPECT_GE(middleLeft.x, -0.5f);
        EXPECT_LE(middleLeft.y, float(o.windowHeight) + 0.5f);
        EXPECT_LE(middleRight.x, float(o.windowWidth) + 0.5f);
        EXPECT_GE(middleRight.y, -0.5f);
    }
    // Without --size, the window (and a headless picture) is 1136 x 640.
    AppOptions plain;
    EXPECT_EQ(plain.windowWidth, 1136);
    EXPECT_EQ(plain.windowHeight, 640);
}

TEST_F(ScreenSize, AClickOnTheWindowReachesTheButtonDrawnThere) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        auto scene = Scene::create();
        Director::shared().replaceScene(scene);
        int taps = 0;
        // A red button in the top-right corner of the 853-point middle, 40 points in.
        Vec2 at{game::OFFSET + game::DESIGN_WIDTH - 40, 600};
        auto item = MenuItemSprite::create(LayerColor::create({220, 30, 30, 255}, 40, 40), nullptr,
                                           [&](MenuItem*) { ++taps; });
        auto menu = Menu::create({item});
        menu->setPosition(at);
        scene->addChild(LayerColor::create({0, 0, 0, 255}));
        scene->addChild(menu);
        Director::shared().step(Director::kFrame);
        Director::shared().drawFrame();
        // Where the design point lands on the window, the button is drawn...
        Vec2 pixel = Director::shared().renderer().toPixels(at);
        Color4B seen = jhtest::pixelAt(at);
        EXPECT_EQ(seen.r, 220);
        EXPECT_EQ(seen.g, 30);
        // ...and a click there, mapped back from the window, taps it; a click beside it does not.
        Vec2 design = Director::shared().windowToDesign(pixel);
        EXPECT_NEAR(design.x, at.x, 1);
        EXPECT_NEAR(design.y, at.y, 1);
        tapAt(design);
        EXPECT_EQ(taps, 1);
        tapAt(Director::shared().windowToDesign(Director::shared().renderer().toPixels({at.x - 60, at.y})));
        EXPECT_EQ(taps, 1);
        jhtest::resetStage();
    }
}

}  // namespace
