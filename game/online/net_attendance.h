// The seven-day sign-in on the game server (message 9).
#pragma once

#include <functional>

#include "online/http_msg_reply.h"

namespace game {

class NetAttendance {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    static NetAttendance& shared();

    // Sends message 9 with `Index` the sign-in day tapped (1 to 7); the server decides
    // whether that day may be signed.
    void attendance(int index, ReplyCallback callback);

private:
    NetAttendance() = default;
};

inline NetAttendance& netAttendance() { return NetAttendance::shared(); }

}  // namespace game
