/*
 * Builds the prompt in layers, a backdrop, a dialog frame on it and the warning with two buttons
 * inside the frame, then acts on the button the player taps. AddBackground has to run before the
 * other two builders, because both hang their nodes on m_DialogSp and place them by m_DialogSize.
 * OK finishes its work on the save and the story flags before it asks for the scene change, while
 * cancel stays in the running scene and swaps this layer for a menu.
 */
#include "frontend/restart_layer.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/init_animate_scene.h"
#include "foundation/main_menu_stub.h"
#include "foundation/save_data.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_menu_layer.h"
#include "story/event.h"

namespace game {

using namespace engine;

Ptr<RestartLayer> RestartLayer::create() { return makeNode<RestartLayer>(); }

bool RestartLayer::init() {
    if (!Layer::init()) return false;
    setName("RestartLayer");
    // The atlas comes first because AddBackground looks its sprites up by frame name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAtlas);
    AddBackground();
    AddWarnLabel();
    AddMenu();
    return true;
}

void RestartLayer::AddBackground() {
    addChild(frontend::fullScreen(Sprite::createWithSpriteFrameName("zhucaidanBeijingtu.png")), 0);
    m_DialogSp = Sprite::createWithSpriteFrameName("duihuakuang.png");
    m_DialogSp->setPosition(WIDTH / 2, HEIGHT / 2);
    m_DialogSp->setName("dialogFrame");
    m_DialogSize = m_DialogSp->getContentSize();
    addChild(m_DialogSp, 1);
}

void RestartLayer::AddWarnLabel() {
    auto text = TextTables::text(DataRegistry::OtherTxt, "restart").value_or("");
    auto label = Label::create(text, MVFONT, kWarnFontSize, {}, TextHAlignment::Center);
    label->setPosition(m_DialogSize.width / 2, m_DialogSize.height / 2 + 50);
    label->setName("warning");
    m_DialogSp->addChild(label);
}

void RestartLayer::AddMenu() {
    auto button = [](const char* caption) {
        return frontend::captioned("images/Common/anniu.png", caption);
    };
    auto buttonDown = [](const char* caption) {
        return frontend::captioned("images/Common/anniu-anxia.png", caption);
    };
    auto ok = frontend::captionedItem("ok", button("images/Common/queding.png"), buttonDown("images/Common/queding-anxia.png"),
                                      [this](MenuItem*) { okCallback(); });
    auto cancel = frontend::captionedItem("cancel", button("images/Common/quxiao.png"),
                                          buttonDown("images/Common/quxiao-anxia.png"), [this](MenuItem*) { cancelCallback(); });
    auto menu = Menu::create({ok, cancel});
    menu->alignItemsHorizontally(80);
    menu->setPosition(m_DialogSize.width / 2, m_DialogSize.height / 4);
    m_DialogSp->addChild(menu);
}

void RestartLayer::okCallback() {
    dropFunctionMenuSingleton();
    common::useSlotSaveTemplate();
    Event::initEventData(true);
    common::deleteSlotSave();
    enterNextScene();
}

void RestartLayer::cancelCallback() {
    auto scene = Director::shared().getRunningScene();
    // The tapped button is among the children removed next and the parent may hold the last
    // reference to the layer, so this local one keeps the layer alive until the callback returns.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    dropFunctionMenuSingleton();
    // The scene was fetched before the layer left it; without one there is nowhere to put a menu.
    if (!scene) return;
    if (auto menu = MainMenuLayer::create()) scene->addChild(menu);
}

// Being static, it needs no prompt on screen. If no opening scene can be made, the running scene
// stays as it is.
void RestartLayer::enterNextScene() {
    auto opening = InitAnimateScene::create();
    if (!opening) {
        log("new game: the opening scene could not be made");
        return;
    }
    Director::shared().replaceScene(opening, kFadeSeconds);
}

}  // namespace game
