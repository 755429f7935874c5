// The player's account on the game server: balance, owned diamond-shop goods and sign-in days
// (message 10).
#pragma once

#include <functional>

#include "online/http_msg_reply.h"

namespace game {

class NetUser {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    static constexpr const char* kLoadFailedText = "载入失败";
    static constexpr const char* kTipName = "loadFailedTip";

    static NetUser& shared();

    // Sends message 10 (no parameters). The reply holds `Coin`, `Shoping` (diamond-shop ID as
    // text -> 1 when owned), `Attendance` (days signed) and `AttendanceTime` (Unix seconds of
    // the last sign-in). A transport error shows the tip "载入失败" on the running scene and the
    // call-back is not called.
    void updateUserInfo(ReplyCallback callback);

    // The tip bar "载入失败": fades in over 1 s, out over 1 s, then removes itself.
    static void showLoadFailedTip();

private:
    NetUser() = default;
};

inline NetUser& netUser() { return NetUser::shared(); }

}  // namespace game
