/*
 * Builds a screen holding one centred picture and keeps the newest instance in a weak static, so
 * that static alone does not hold a removed screen in memory.
 */
#include "frontend/company_logo_layer.h"

#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Weak<CompanyLogoLayer> CompanyLogoLayer::s_last;

Ptr<CompanyLogoLayer> CompanyLogoLayer::create() {
    auto layer = makeNode<CompanyLogoLayer>();
    s_last = layer;
    return layer;
}

bool CompanyLogoLayer::init() {
    if (!Layer::init()) return false;
    setName("CompanyLogoLayer");
    auto picture = Sprite::create(kPicture);
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    picture->setName("companyLogo");
    addChild(picture);
    return true;
}

}  // namespace game
