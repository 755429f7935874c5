/*
 * Checks the quit prompt that the back key opens on android, and that other platforms ignore the
 * key. Each test puts a quit layer into a running scene, sends keys through the touch dispatcher
 * and then counts the prompts in the scene's tree. The platform name is shared state, so TearDown
 * clears it.
 */
#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "support/game_screen.h"

namespace {

using namespace engine;

class QuitLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initGameHeadless();
        jhtest::resetStage();
    }
    void TearDown() override {
        Device::setPlatform("");
        jhtest::resetStage();
    }
    // A scene holding the quit layer at its order, as the title, opening and game scenes do.
    Ptr<Scene> sceneWithQuitLayer() {
        auto scene = Scene::create();
        scene->addChild(game::common::Android_quitCallback(), game::QuitLayerZ);
        Director::shared().replaceScene(scene);
        return scene;
    }
    // Counts every label with the prompt's text in the whole tree, so a second prompt lying on top
    // of the first would show as 2.
    static size_t dialogs(const Ptr<Node>& root) {
        size_t n = 0;
        // The walk calls itself, which a lambda held in an auto variable could not do by name.
        std::function<void(const Ptr<Node>&)> walk = [&](const Ptr<Node>& node) {
            if (auto* l = dynamic_cast<Label*>(node.get()); l && l->getString() == "确定退出？") ++n;
            for (auto& c : node->getChildren()) walk(c);
        };
        walk(root);
        return n;
    }
    static void back() { TouchDispatcher::shared().key(Key::Back); }
};

TEST_F(QuitLayerTest, AndroidBackKeyOpensOneDialogAndCancelForgetsIt) {
    Device::setPlatform("android");
    auto scene = sceneWithQuitLayer();
    logrec::clear();
    back();
    back();  // a second back key while it is open opens no second one
    EXPECT_EQ(dialogs(scene), 1u);
    // The key press is logged as well as acted on.
    EXPECT_TRUE(logrec::contains("return"));

    auto text = findLabel("确定退出？");
    EXPECT_EQ(text->getFontSize(), 35);
    auto frame = text->getParent();
    EXPECT_EQ(text->getPosition().y, frame->getContentSize().height / 2 + 50);
    auto ok = findByName("quitOk");
    auto cancel = findByName("quitCancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->getPosition(), Vec2(165, 80));
    EXPECT_EQ(cancel->getPosition(), Vec2(405, 80));

    // The prompt claims every touch at the modal priority: the dialogue box's gets none.
    int dialogueTouches = 0;
    // This listener counts the touches that reach it and would claim each one. It gets none while
    // the prompt is up, and the same tap reaches it once the prompt is cancelled.
    auto under = Layer::create();
    TouchListener l;
    l.priority = game::DialogBoxPriority;
    l.onTouchBegan = [&](const Touch&) { return ++dialogueTouches, true; };
    under->addTouchListener(l);
    scene->addChild(under, 50);
    tapAt({20, 20});
    EXPECT_EQ(dialogueTouches, 0);

    tapNode(cancel);
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(dialogs(scene), 0u);
    // Cancel closes the prompt without asking the director to quit.
    EXPECT_FALSE(Director::shared().isQuitting());
    tapAt({20, 20});
    EXPECT_EQ(dialogueTouches, 1);

    back();  // a fresh one
    EXPECT_EQ(dialogs(scene), 1u);
    // The old button is still held by the local pointer, so a different pointer proves that the
    // prompt was built anew.
    EXPECT_NE(findByName("quitCancel"), cancel);

    logrec::clear();
    // The menu key is only logged: the open prompt stays and no other appears.
    TouchDispatcher::shared().key(Key::Menu);
    EXPECT_TRUE(logrec::contains("menu"));
    EXPECT_EQ(dialogs(scene), 1u);
}

TEST_F(QuitLayerTest, OtherPlatformsIgnoreTheBackKey) {
    for (const char* platform : {"", "ios", "windows"}) {
        Device::setPlatform(platform);
        auto scene = sceneWithQuitLayer();
        back();
        EXPECT_EQ(dialogs(scene), 0u) << platform;
        // The scene's first child is the quit layer, which must have gained no children.
        EXPECT_EQ(scene->getChildren().front()->getChildrenCount(), 0u);
    }
}

}  // namespace
