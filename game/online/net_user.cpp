/*
 * Requests the account data and shows a tip when the transport fails.
 */
#include "online/net_user.h"

#include "engine/log.h"
#include "online/http_msg.h"
#include "online/tip_bar.h"

namespace game {

using namespace engine;

NetUser& NetUser::shared() {
    static NetUser instance;
    return instance;
}

void NetUser::updateUserInfo(ReplyCallback callback) {
    auto msg = HttpMsg::create(HttpMsgType::MsgUpdateUserInfo);
    msg->setCallback(std::move(callback));
    // Replaces the default error call-back, which is why the log line is repeated here;
    // sendHttpMsg offers no way to set one.
    msg->setErrorCallback([](int, const std::string&) {
        log("请求出错");
        showLoadFailedTip();
    });
    msg->send();
}

void NetUser::showLoadFailedTip() { showTipBar(kLoadFailedText, 22, kTipName); }

}  // namespace game
