// The game-server messages of the seven-day sign-in panel. The online services sit above home
// and fill both links in registerOnlineServices(); until then a panel asks nothing and logs
// that no game server has been registered.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace game {

struct AttendanceLinks {
    using OnReply = std::function<void(const nlohmann::json& reply)>;
    // netUser.updateUserInfo, message 10: calls back with a good reply only (its `Attendance`
    // and `AttendanceTime`); a transport error shows "载入失败" and calls nothing.
    static std::function<void(OnReply)> updateUserInfo;
    // netAttendance.attendance, message 9 with `Index` the day tapped: calls back with a good
    // reply only; a transport error leaves a log line.
    static std::function<void(int index, OnReply)> attendance;

    // True when the link is filled; otherwise logs it.
    template <class Link>
    static bool has(const Link& link) {
        if (link) return true;
        told();
        return false;
    }

private:
    static void told();
};

}  // namespace game
