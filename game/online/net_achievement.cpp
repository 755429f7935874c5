/*
 * Sends both achievement claims through sendHttpMsg; they carry the number under the same key and
 * differ only in the message type.
 */
#include "online/http_msg.h"
#include "online/net_achievement.h"

namespace game {

NetAchievement& NetAchievement::shared() {
    static NetAchievement instance;
    return instance;
}

void NetAchievement::makeAchievement(int id, ReplyCallback callback) {
    sendHttpMsg(HttpMsgType::MsgMakeAchievement, {{"ID", id}}, std::move(callback));
}

void NetAchievement::getAchievement(int id, ReplyCallback callback) {
    sendHttpMsg(HttpMsgType::MsgGetAchievement, {{"ID", id}}, std::move(callback));
}

}  // namespace game
