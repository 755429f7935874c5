/*
 * Drives the start-up logo scene on a stepped clock and checks its pictures, its early loads, its
 * fades and the change to the title. The fixture builds the scene and keeps pointers to the three
 * pictures; the tests then move time with stepTo and read opacities and the running scene. Times
 * count from the fixture's start, so within a test they have to rise. Most checks come in pairs,
 * one frame before a boundary and on it, which pins each change to a single frame.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "engine/testing.h"
#include "engine/touch.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/show_logo_scene.h"
#include "foundation/sound_helper.h"
#include "frontend/company_logo_layer.h"
#include "frontend/start_up_screens.h"
#include "frontend/workroom_logo_layer.h"
#include "support/game_screen.h"

namespace {

using namespace engine;
using game::ShowLogoScene;

class LogoSceneTest : public ::testing::Test {
protected:
    // The order matters: the fresh directory makes this a first launch, the start-up screens are
    // registered before the scene that leads to them, and the audio log is cleared before the
    // scene is created, so the calls found later are the logo scene's own.
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
        engine::Random::seed(4);
        jhtest::freshWritableDir();
        game::registerStartUpScreens();
        AudioEngine::shared().clearCalls();
        logo = ShowLogoScene::createScene();
        ASSERT_NE(logo, nullptr);
        Director::shared().replaceScene(logo);
        splash = logo->getSplash();
        company = logo->getCompanyLayer()->getChildren().at(0);
        workroom = logo->getWorkroomLayer()->getChildren().at(0);
    }
    void TearDown() override { jhtest::resetStage(); }

    // Advances to t seconds after the logo scene's first frame.
    void stepTo(double t) {
        // Steps by the difference, not by t: after stepTo(1.0 - F), stepTo(1.4) advances 0.4 s and
        // one frame. A t earlier than the last one would give a negative step.
        double now = Director::shared().getTotalTime() - m_start;
        Director::shared().step(t - now);
    }
    bool logoRunning() const { return Director::shared().getRunningScene() == logo; }

    Ptr<ShowLogoScene> logo;
    Ptr<Node> splash, company, workroom;
    // Set when the fixture is constructed, before SetUp runs, so it is the zero that stepTo
    // measures from.
    double m_start = Director::shared().getTotalTime();
    static constexpr double F = Director::kFrame;
};

TEST_F(LogoSceneTest, PicturesAreStackedCentredOneALayer) {
    // The first picture shown lies on top: as the splash fades it uncovers the company picture,
    // which in turn uncovers the workroom one.
    EXPECT_LT(logo->getWorkroomLayer()->getZOrder(), logo->getCompanyLayer()->getZOrder());
    EXPECT_LT(logo->getCompanyLayer()->getZOrder(), splash->getZOrder());
    EXPECT_EQ(logo->getWorkroomLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(logo->getCompanyLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(game::WorkroomLogoLayer::last(), logo->getWorkroomLayer());
    EXPECT_EQ(std::static_pointer_cast<Sprite>(workroom)->getSource(), "images/TitlesMainMenu/HalveneLOGO.png");
    EXPECT_EQ(std::static_pointer_cast<Sprite>(company)->getSource(), "images/TitlesMainMenu/PlumrowLOGO.png");
    EXPECT_EQ(std::static_pointer_cast<Sprite>(splash)->getSource(), "images/qdLogo/shanpinghengban.jpg");
    EXPECT_FLOAT_EQ(splash->getScale(), 1.5f);
    for (const auto& p : {splash, company, workroom}) EXPECT_EQ(p->getPosition(), Vec2(game::WIDTH / 2, game::HEIGHT / 2));
}

// No stepTo here, so whatever these checks find was done while the scene was created and put up.
TEST_F(LogoSceneTest, EarlyLoadsBeforeTheFirstFrame) {
    EXPECT_TRUE(game::DataRegistry::MusicTxt);
    EXPECT_EQ(jhtest::currentSlot()["versions"].asText(), "版本号:1.2.5");
    EXPECT_DOUBLE_EQ(game::SoundHelper::getMusicVolume(), 0.4);
    bool logoMusic = false;
    for (const auto& c : AudioEngine::shared().calls())
        if (c.op == "playBackgroundMusic" && c.path == "musics/music/YinYue_25.mp3" && c.loop) logoMusic = true;
    EXPECT_TRUE(logoMusic);
    // The global record exists (written on a first launch) and holds the device identifier.
    EXPECT_TRUE(FileUtils::shared().exists(FileUtils::shared().getWritablePath() + ShowLogoScene::UserRecordName));
    ASSERT_TRUE(jhtest::currentRecord().has("UUID"));
    EXPECT_NE(jhtest::currentRecord()["UUID"].asText(), "0");
}

// The splash holds for 1.0 s and fades in 0.4, ending at 1.4. The company picture does the same
// from there, ending at 2.8. The workroom picture holds for 0.6 s and fades in 0.4, ending at 3.8.
TEST_F(LogoSceneTest, TimelineAndTheSwitchToTheTitle) {
    stepTo(1.0 - F);
    EXPECT_EQ(splash->getOpacity(), 255);
    stepTo(1.4 - F);
    EXPECT_GT(splash->getOpacity(), 0);
    stepTo(1.4);
    EXPECT_EQ(splash->getOpacity(), 0);  // the splash is gone
    EXPECT_EQ(company->getOpacity(), 255);

    stepTo(2.4 - F);
    EXPECT_EQ(company->getOpacity(), 255);
    stepTo(2.8 - F);
    EXPECT_GT(company->getOpacity(), 0);
    stepTo(2.8);
    EXPECT_EQ(company->getOpacity(), 0);  // the publisher logo is gone
    EXPECT_EQ(workroom->getOpacity(), 255);

    stepTo(3.4 - F);
    EXPECT_EQ(workroom->getOpacity(), 255);
    stepTo(3.8 - F);
    EXPECT_TRUE(logoRunning());
    EXPECT_GT(workroom->getOpacity(), 120);
    stepTo(3.8);
    // The last fade stops at 120, not 0, and the title takes over on that same frame. The
    // fixture's pointer keeps the picture readable after its scene is replaced.
    EXPECT_EQ(workroom->getOpacity(), 120);
    auto title = Director::shared().getRunningScene();
    EXPECT_NE(title, logo);
    EXPECT_EQ(title->getName(), "MainMenuScene");
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_NE(findByName(title, "TitlesPlayLayer"), nullptr);
    // The logo music plays on into the title.
    for (const auto& c : AudioEngine::shared().calls()) EXPECT_NE(c.op, "stopBackgroundMusic");
}

TEST_F(LogoSceneTest, TapsDuringTheLogosDoNothing) {
    EXPECT_EQ(TouchDispatcher::shared().handlerCount(), 0u);
    // The last taps fall two frames before the switch. The checks after the loop then show that
    // the taps neither hurried nor delayed it: still the logos at one frame before 3.8, gone at
    // 3.8.
    for (double t : {0.3, 1.2, 2.0, 2.6, 3.0, 3.6, 3.8 - 2 * F}) {
        stepTo(t);
        for (Vec2 p : {Vec2(426, 240), Vec2(426, 100), Vec2(426, 170), Vec2(10, 10), Vec2(800, 450)}) tapAt(p);
        EXPECT_TRUE(logoRunning()) << t;
        EXPECT_FALSE(Director::shared().isQuitting());
    }
    stepTo(3.8 - F);
    EXPECT_TRUE(logoRunning());
    stepTo(3.8);
    EXPECT_FALSE(logoRunning());
}

}  // namespace
