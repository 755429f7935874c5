// The desktop window's close and Escape during a play: the game's quit prompt, the same as the
// Android back key's, with both answers; a second close while it asks closes the game; outside
// a play the window closes at once. Driven through the window's own events.
#include <SDL.h>

#include "foundation/common.h"
#include "foundation/main_menu_scene.h"
#include "home/home_fixture.h"

namespace {

using namespace game;
using engine::Director;

class CloseRequestTest : public hometest::HomeTest {
protected:
    void TearDown() override {
        // A run that ended is only undone by starting the stage again.
        if (Director::shared().isQuitting()) jhtest::useScreen(1136, 640);
        hometest::HomeTest::TearDown();
    }
    static void closeWindow() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        Director::shared().handleEvent(e);
    }
    static void escape() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        Director::shared().handleEvent(e);
    }
    // The quit prompts showing: the texts "确定退出？" on the running scene.
    static int prompts() {
        int n = 0;
        std::function<void(const engine::Ptr<engine::Node>&)> walk = [&](const engine::Ptr<engine::Node>& node) {
            if (auto* l = dynamic_cast<engine::Label*>(node.get()); l && l->getString() == "确定退出？") ++n;
            for (const auto& c : node->getChildren()) walk(c);
        };
        walk(Director::shared().getRunningScene());
        return n;
    }
};

TEST_F(CloseRequestTest, AClosedWindowInPlayAsksAndItsCancelGoesBackToTheGame) {
    ASSERT_TRUE(homeScreen());
    closeWindow();
    frame();
    EXPECT_EQ(prompts(), 1);
    EXPECT_FALSE(Director::shared().isQuitting());
    // The very prompt of the back key: in the scene's quit layer, its two buttons.
    auto dialog = engine::findByName("quitDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getParent()->getName(), "QuitLayer");
    ASSERT_TRUE(engine::findTouchable("quitOk"));
    hometest::shoot("close_prompt_in_play", 1136, 640);

    tap("quitCancel");
    frame();
    EXPECT_EQ(prompts(), 0);
    EXPECT_FALSE(Director::shared().isQuitting());
    EXPECT_EQ(Director::shared().getRunningScene(), scene);
    // The home takes taps again.
    EXPECT_TRUE(engine::findTouchable("other"));

    // Asked again; a second close while it asks closes the game.
    closeWindow();
    frame();
    EXPECT_EQ(prompts(), 1);
    EXPECT_FALSE(Director::shared().isQuitting());
    closeWindow();
    EXPECT_TRUE(Director::shared().isQuitting());
    EXPECT_EQ(Director::shared().exitStatus(), 0);
}

TEST_F(CloseRequestTest, ThePromptsConfirmClosesTheGame) {
    ASSERT_TRUE(homeScreen());
    closeWindow();
    frame();
    ASSERT_EQ(prompts(), 1);
    tap("quitOk");
    EXPECT_TRUE(Director::shared().isQuitting());
    EXPECT_EQ(Director::shared().exitStatus(), 0);
}

TEST_F(CloseRequestTest, EscapeOpensThePromptAndClosesItAgainButNeverTheGame) {
    ASSERT_TRUE(homeScreen());
    escape();
    frame();
    EXPECT_EQ(prompts(), 1);
    escape();
    frame();
    EXPECT_EQ(prompts(), 0);
    escape();
    escape();
    escape();
    frame();
    EXPECT_EQ(prompts(), 1);
    EXPECT_FALSE(Director::shared().isQuitting());
    // With the prompt up, the window's close means it.
    closeWindow();
    EXPECT_TRUE(Director::shared().isQuitting());
}

TEST_F(CloseRequestTest, OnAndroidEscapeIsTheBackKeyAndAClosedWindowStillAsks) {
    engine::Device::setPlatform("android");
    ASSERT_TRUE(homeScreen());
    escape();
    escape();  // a second back key opens no second prompt, and closes none
    frame();
    EXPECT_EQ(prompts(), 1);
    tap("quitCancel");
    frame();
    EXPECT_EQ(prompts(), 0);
    closeWindow();
    frame();
    EXPECT_EQ(prompts(), 1);
    EXPECT_FALSE(Director::shared().isQuitting());
}

TEST_F(CloseRequestTest, OutsideAPlayTheWindowClosesAtOnce) {
    struct Case {
        const char* what;
        std::function<engine::Ptr<engine::Scene>()> make;
    };
    const Case cases[] = {
        // The title and main menu's scene holds the quit layer too, yet nothing is at stake.
        {"the title's scene", [] { return MainMenuScene::createScene(); }},
        {"a scene of its own with no quit layer", [] { return engine::Scene::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = c.make();
        ASSERT_TRUE(s);
        Director::shared().replaceScene(s);
        frame();
        escape();
        frame();
        EXPECT_EQ(prompts(), 0);
        EXPECT_FALSE(Director::shared().isQuitting());
        closeWindow();
        EXPECT_EQ(prompts(), 0);
        EXPECT_TRUE(Director::shared().isQuitting());
        jhtest::useScreen(1136, 640);
        jhtest::resetStage();
    }
}

}  // namespace
