/*
 * Shows a short notice that fades in and out and then removes itself, with no handle for the
 * caller to keep.
 */
#include "online/tip_bar.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

void showTipBar(const std::string& text, float fontSize, const std::string& name) {
    auto scene = Director::shared().getRunningScene();
    // With no running scene the notice is dropped silently.
    if (!scene) return;
    auto bar = Sprite::create(kTipBarPicture);
    bar->setName(name);
    bar->setPosition(WIDTH * 0.5f, HEIGHT * 0.8f);
    // Lets the label fade with the bar; otherwise the text would stay at full strength.
    bar->setCascadeOpacityEnabled(true);
    auto label = Label::create(text, MVFONT, fontSize);
    Size s = bar->getContentSize();
    label->setPosition(s.width / 2, s.height / 2);
    bar->addChild(label);
    bar->setOpacity(0);
    scene->addChild(bar, TooltipZ);
    bar->runAction(Sequence::create({FadeIn::create(1), FadeOut::create(1), RemoveSelf::create()}));
}

}  // namespace game
