/*
 * Shows a short-lived picture for the current month's season. create() looks for a running scene
 * before it builds anything, init() chooses the picture and starts its animation, and the end of
 * that animation takes the whole layer out of the scene.
 */
#include "plot/season_layer.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;

std::string SeasonLayer::picturePath(int month) {
    // The seasons differ in length: summer takes four months (4 to 7) and autumn only two (8 and
    // 9).
    if (month >= 1 && month <= 3) return "images/gameScene/spring.png";
    if (month >= 4 && month <= 7) return "images/gameScene/summer.png";
    if (month >= 8 && month <= 9) return "images/gameScene/autumn.png";
    if (month >= 10 && month <= 12) return "images/gameScene/winter.png";
    return "";
}

Ptr<SeasonLayer> SeasonLayer::create() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("season banner: no running scene");
        return nullptr;
    }
    auto banner = makeNode<SeasonLayer>();
    if (!banner) return nullptr;
    scene->addChild(banner, DialogBoxChooseLayerZ);
    return banner;
}

bool SeasonLayer::init() {
    if (!Layer::init()) return false;
    setName("SeasonLayer");
    std::string path = picturePath(MainPersonInfo::sharedMainPersonInfo()->getRealMonth());
    auto picture = path.empty() ? nullptr : Sprite::create(path);
    if (!picture) return true;
    picture->setPosition({WIDTH * 0.5f, HEIGHT * 0.7f});
    addChild(picture);
    // Held weakly because the banner owns the picture and the picture its action; a strong
    // reference would make them keep each other alive.
    std::weak_ptr<Node> self = shared_from_this();
    picture->runAction(Sequence::create({
        Spawn::create({MoveTo::create(Seconds, {WIDTH * 0.5f, HEIGHT * 0.8f}), FadeOut::create(Seconds)}),
        CallFunc::create([self] {
            if (auto banner = self.lock()) banner->removeFromParent();
        }),
    }));
    return true;
}

}  // namespace game
