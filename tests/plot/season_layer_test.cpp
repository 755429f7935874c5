// The season banner: the picture of each month's season, its place and rise, and its going
// once the 1.2 s are over, with nothing left on the scene.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "model/play_fixture.h"
#include "plot/season_layer.h"
#include "story/runner_fixture.h"
#include "support/game_screen.h"

namespace {

using namespace game;

class SeasonLayerTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        scene = runnertest::emptyStage();
    }
    void TearDown() override {
        jhtest::resetStage();
        PlayTest::TearDown();
    }
    engine::Ptr<engine::Scene> scene;
};

TEST_F(SeasonLayerTest, EachMonthShowsItsSeasonsPicture) {
    const char* expected[13] = {"",
                                "images/gameScene/spring.png", "images/gameScene/spring.png", "images/gameScene/spring.png",
                                "images/gameScene/summer.png", "images/gameScene/summer.png", "images/gameScene/summer.png",
                                "images/gameScene/summer.png", "images/gameScene/autumn.png", "images/gameScene/autumn.png",
                                "images/gameScene/winter.png", "images/gameScene/winter.png", "images/gameScene/winter.png"};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(SeasonLayer::picturePath(month), expected[month]) << month;
    EXPECT_EQ(SeasonLayer::picturePath(0), "");
    EXPECT_EQ(SeasonLayer::picturePath(13), "");
}

TEST_F(SeasonLayerTest, TheBannerRisesFadesAndGoesAfterItsSeconds) {
    MainPersonInfo::sharedMainPersonInfo()->setMonth(8);
    size_t children = scene->getChildrenCount();
    auto banner = SeasonLayer::create();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->getParent(), scene.get());
    EXPECT_EQ(banner->getZOrder(), DialogBoxChooseLayerZ);
    ASSERT_EQ(banner->getChildrenCount(), 1u);
    auto picture = std::dynamic_pointer_cast<engine::Sprite>(banner->getChildren()[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getSource(), "images/gameScene/autumn.png");
    EXPECT_FLOAT_EQ(picture->getPositionX(), WIDTH * 0.5f);
    EXPECT_FLOAT_EQ(picture->getPositionY(), HEIGHT * 0.7f);
    engine::Director::shared().step(SeasonLayer::Seconds - 0.1);
    EXPECT_TRUE(banner->getParent());
    EXPECT_GT(picture->getPositionY(), HEIGHT * 0.79f);
    EXPECT_LT(picture->getOpacity(), 30);
    engine::Director::shared().step(0.2);
    EXPECT_FALSE(banner->getParent());
    EXPECT_EQ(scene->getChildrenCount(), children);
}

}  // namespace
