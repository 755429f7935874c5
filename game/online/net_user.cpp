#include "online/net_user.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

NetUser& NetUser::shared() {
    static NetUser instance;
    return instance;
}

void NetUser::updateUserInfo(ReplyCallback callback) {
    auto msg = HttpMsg::create(HttpMsgType::MsgUpdateUserInfo);
    msg->setCallback(std::move(callback));
    msg->setErrorCallback([](int, const std::string&) {
        log("请求出错");
        showLoadFailedTip();
    });
    msg->send();
}

void NetUser::showLoadFailedTip() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    auto bar = Sprite::create(kTipPicture);
    bar->setName(kTipName);
    bar->setPosition(WIDTH * 0.5f, HEIGHT * 0.8f);
    bar->setCascadeOpacityEnabled(true);
    auto text = Label::create(kLoadFailedText, MVFONT, 22);
    Size s = bar->getContentSize();
    text->setPosition(s.width / 2, s.height / 2);
    bar->addChild(text);
    bar->setOpacity(0);
    scene->addChild(bar, TooltipZ);
    bar->runAction(Sequence::create({FadeIn::create(1), FadeOut::create(1), RemoveSelf::create()}));
}

}  // namespace game
