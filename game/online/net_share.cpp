/*
 * Sends a message whose parameters are an explicit empty object, because HttpMsg::create refuses a
 * null value.
 */
#include "online/http_msg.h"
#include "online/net_share.h"

namespace game {

NetShare& NetShare::shared() {
    static NetShare instance;
    return instance;
}

void NetShare::share(ReplyCallback callback) {
    sendHttpMsg(HttpMsgType::MsgShare, nlohmann::json::object(), std::move(callback));
}

}  // namespace game
