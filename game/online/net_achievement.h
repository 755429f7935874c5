// Achievement claims on the game server: made (message 12), then granted (message 13).
#pragma once

#include <functional>

#include "online/http_msg_reply.h"

namespace game {

class NetAchievement {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    static NetAchievement& shared();

    // Message 12 with `ID` the achievement's number.
    void makeAchievement(int id, ReplyCallback callback);
    // Message 13 with `ID`: the server grants the reward.
    void getAchievement(int id, ReplyCallback callback);

private:
    NetAchievement() = default;
};

inline NetAchievement& netAchievement() { return NetAchievement::shared(); }

}  // namespace game
