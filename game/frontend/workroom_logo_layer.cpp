/*
 * Builds a layer with one picture at the centre of the screen. The newest layer is recorded only
 * weakly, so the record doesn't keep it alive after its scene drops it.
 */
#include "frontend/workroom_logo_layer.h"

#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Weak<WorkroomLogoLayer> WorkroomLogoLayer::s_last;

Ptr<WorkroomLogoLayer> WorkroomLogoLayer::create() {
    auto layer = makeNode<WorkroomLogoLayer>();
    s_last = layer;
    return layer;
}

bool WorkroomLogoLayer::init() {
    if (!Layer::init()) return false;
    setName("WorkroomLogoLayer");
    auto picture = Sprite::create(kPicture);
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    picture->setName("workroomLogo");
    addChild(picture);
    return true;
}

}  // namespace game
