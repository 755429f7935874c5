// The share reward's first step on the game server (message 19).
#pragma once

#include <functional>

#include "online/http_msg_reply.h"

namespace game {

class NetShare {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    static NetShare& shared();

    // Message 19, no parameters; the reply's `OK` is 1 when the share earns the reward.
    void share(ReplyCallback callback);

private:
    NetShare() = default;
};

inline NetShare& netShare() { return NetShare::shared(); }

}  // namespace game
