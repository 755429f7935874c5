/*
 * Builds the busy overlay in init: both pictures are fetched first, then touches are claimed, then
 * the turning sign is hung on the background picture.
 */
#include "foundation/wait_layer.h"

#include "engine/actions.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Ptr<Texture> WaitLayer::WaitBGTexture;
Ptr<Texture> WaitLayer::WaitingTexture;

void WaitLayer::loadTextures() {
    WaitBGTexture = TextureCache::shared().addImage(kBackground);
    WaitingTexture = TextureCache::shared().addImage(kSign);
}

void WaitLayer::releaseTextures() {
    WaitBGTexture = nullptr;
    WaitingTexture = nullptr;
}

Ptr<WaitLayer> WaitLayer::create() { return makeNode<WaitLayer>(); }

bool WaitLayer::init() {
    if (!Layer::init()) return false;
    loadTextures();
    // Checked before the touch listener is added, so a missing picture fails init instead of
    // leaving a layer that swallows touches with nothing to show.
    if (!WaitBGTexture || !WaitingTexture) return false;
    setName("WaitLayer");

    TouchListener all;
    all.priority = WaitPriority;
    all.swallowTouches = true;
    all.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(all);

    m_bg = Sprite::create(kBackground);  // from the cache, where loadTextures put it
    m_bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(m_bg);
    m_sign = Sprite::create(kSign);
    Size bs = m_bg->getContentSize();
    m_sign->setPosition(bs.width / 2, bs.height / 2);
    m_sign->setFlipX(true);
    // RotateBy turns 30 degrees per 0.1 s, so a full turn takes 1.2 s.
    m_sign->runAction(RepeatForever::create(RotateBy::create(0.1f, 30)));
    m_bg->addChild(m_sign);
    return true;
}

}  // namespace game
