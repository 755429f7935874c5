/*
 * Runs the opening scene headless and checks what it builds, that its skip button can be seen and
 * tapped at two screen sizes, and what is left after the tap. SetUp registers the start-up screens
 * and loads the music table before a test creates the scene, because the scene starts its music
 * and the skip button leads on to the setup layer. The first test inspects a scene it has only
 * created, while the other two make it the running scene and step the clock. The page hook,
 * platform and music volume are shared by the whole process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/init_animate_scene.h"
#include "foundation/registry_fixture.h"
#include "foundation/sound_helper.h"
#include "foundation/start_up_links.h"
#include "frontend/start_up_screens.h"
#include "support/game_screen.h"

namespace {

using namespace engine;
using game::InitAnimateScene;

class OpeningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
        engine::Random::seed(4);
        game::registerStartUpScreens();
        game::DataRegistry::MusicTxt = game::loadDataTable("music");
        // Creating the scene changes the shared volume (the first test finds 0.2 afterwards), so
        // the value from before is kept here for TearDown.
        m_volume = game::SoundHelper::musicVolume;
    }
    void TearDown() override {
        game::StartUpLinks::createInitAnimeFirstLayer = nullptr;
        Device::setPlatform("");
        game::SoundHelper::setMusicVolume(m_volume);
        jhtest::resetStage();
    }
    double m_volume = 0.4;
};

TEST_F(OpeningSceneTest, BuildsMusicSkipButtonStoryAndQuitLayer) {
    // A stand-in first page, so the story's place in the scene can be seen.
    game::StartUpLinks::createInitAnimeFirstLayer = [] {
        auto page = Layer::create();
        page->setName("firstPage");
        return page;
    };
    // Earlier calls are dropped, so a looped track found below must have been started by create().
    AudioEngine::shared().clearCalls();
    auto scene = InitAnimateScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_DOUBLE_EQ(game::SoundHelper::getMusicVolume(), 0.2);
    // The volume has to reach the slot record too, not just the sound helper, or the next save
    // would hold another value.
    EXPECT_DOUBLE_EQ(jhtest::currentSlot()["musicVolume"].asNumber(), 0.2);
    bool looped12 = false;
    for (const auto& c : AudioEngine::shared().calls())
        if (c.op == "playBackgroundMusic" && c.path == "musics/music/YinYue_12.mp3" && c.loop) looped12 = true;
    EXPECT_TRUE(looped12);

    ASSERT_NE(scene->m_Layer, nullptr);
    EXPECT_EQ(scene->m_Layer->getZOrder(), InitAnimateScene::SkipLayerZ);
    auto menu = scene->m_Layer->getChildByTag(InitAnimateScene::SkipMenuTag);
    ASSERT_NE(menu, nullptr);
    // The x is counted from the right edge, so the button follows the width of the screen.
    EXPECT_EQ(menu->getPosition(), Vec2(game::WIDTH - 111, 61));
    EXPECT_EQ(findByName(scene, "firstPage")->getZOrder(), InitAnimateScene::StoryZ);
    EXPECT_EQ(findByName(scene, "QuitLayer")->getZOrder(), game::QuitLayerZ);
}

TEST_F(OpeningSceneTest, SkipButtonIsOnScreenAndTakesTapsAtBothSizes) {
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{853, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        Director::shared().replaceScene(InitAnimateScene::create());
        Director::shared().step(Director::kFrame);
        auto skip = findByName("skip");
        ASSERT_NE(skip, nullptr);
        Rect b = skip->worldBoundingBox();
        EXPECT_GE(b.minX(), 0);
        EXPECT_LE(b.maxX(), game::WIDTH);
        EXPECT_GE(b.minY(), 0);
        EXPECT_LE(b.maxY(), game::HEIGHT);
        if (const char* keep = std::getenv("JH_KEEP_SHOTS"))
            Director::shared().screenshot(std::string(keep) + "/opening_" + std::to_string(w) + ".png");
        jhtest::expectReadableScreen("opening_" + std::to_string(w));
        tapNode(skip);
        // No step comes between the tap and this check: the setup layer must be in place as soon
        // as the tap returns.
        EXPECT_STREQ(Director::shared().getRunningScene()->getChildren().front()->className(), "MainSetLayer");
        jhtest::resetStage();
    }
    jhtest::useScreen(1136, 640);
}

TEST_F(OpeningSceneTest, SkipLeavesOnlyTheSetupLayerAndNoQuitPrompt) {
    // The back key opens a prompt only on android; on another platform the last two checks would
    // pass even with the quit layer still there.
    Device::setPlatform("android");
    Director::shared().replaceScene(InitAnimateScene::create());
    Director::shared().step(0.5);
    tapNode(findByName("skip"));
    Director::shared().step(Director::kFrame);
    auto scene = Director::shared().getRunningScene();
    // One child means that the story, the skip layer and the quit layer have all gone.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_STREQ(scene->getChildren().front()->className(), "MainSetLayer");
    EXPECT_EQ(std::static_pointer_cast<InitAnimateScene>(scene)->m_Layer, nullptr);

    // From then on the back key opens no quit prompt.
    TouchDispatcher::shared().key(Key::Back);
    EXPECT_EQ(findLabel("确定退出？"), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
