/*
 * Sends the day number as the only parameter of a message that sendHttpMsg makes and posts.
 */
#include "online/http_msg.h"
#include "online/net_attendance.h"

namespace game {

NetAttendance& NetAttendance::shared() {
    static NetAttendance instance;
    return instance;
}

void NetAttendance::attendance(int index, ReplyCallback callback) {
    sendHttpMsg(HttpMsgType::MsgAttendance, {{"Index", index}}, std::move(callback));
}

}  // namespace game
