/*
 * Builds the opening scene and later replaces its content with the new-game setup. init starts the
 * music and adds the skip button and the first story page; create then adds the quit layer, and
 * skip clears all of it. Both the first page and the setup layer come from StartUpLinks, and when
 * it gives none the scene goes on without that layer.
 */
#include "foundation/init_animate_scene.h"

#include "engine/menu.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/start_up_links.h"

namespace game {

using namespace engine;

namespace {
// A button picture with its caption centred on it.
Ptr<Node> captioned(const std::string& button, const std::string& caption) {
    auto bg = Sprite::create(button);
    auto cap = Sprite::create(caption);
    cap->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
    bg->addChild(cap);
    return bg;
}
}  // namespace

Ptr<InitAnimateScene> InitAnimateScene::create() {
    auto scene = makeNode<InitAnimateScene>();
    if (!scene) return nullptr;
    scene->addChild(common::Android_quitCallback(), QuitLayerZ);
    return scene;
}

bool InitAnimateScene::init() {
    if (!Scene::init()) return false;
    setName("InitAnimateScene");
    SoundHelper::playBGM(common::getMusicPath("music", kOpeningMusic), true);
    SoundHelper::setMusicVolume(kOpeningVolume);

    m_Layer = Layer::create();
    m_Layer->setName("skipLayer");
    // Its order of 2 puts the skip button above the story page, which is added later at 1.
    addChild(m_Layer, SkipLayerZ);
    auto item = MenuItemSprite::create(captioned("images/init/button.png", "images/init/skip.png"),
                                       captioned("images/init/button_down.png", "images/init/skip_down.png"),
                                       [this](MenuItem*) { skip(); });
    item->setName("skip");
    auto menu = Menu::create({item});
    menu->setPosition(WIDTH - 111, 61);
    m_Layer->addChild(menu, 0, SkipMenuTag);

    if (auto first = StartUpLinks::make(StartUpLinks::createInitAnimeFirstLayer, "first opening page"))
        addChild(first, StoryZ);
    return true;
}

void InitAnimateScene::skip() {
    // This runs from a button inside the scene, so the reference keeps the scene alive while its
    // children are removed and the next layer is added.
    auto keep = self();
    if (m_Layer) m_Layer->removeFromParent();
    m_Layer = nullptr;
    // Takes the story page and also the quit layer that create added, so only the setup layer is
    // left afterwards.
    removeAllChildren();
    if (auto setup = StartUpLinks::make(StartUpLinks::createMainSetLayer, "new-game setup layer")) addChild(setup);
}

}  // namespace game
