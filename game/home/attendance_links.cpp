/*
 * Defines the two server links, both empty until something fills them, and the log line for an
 * empty one.
 */
#include "home/attendance_links.h"

#include "engine/log.h"

namespace game {

std::function<void(AttendanceLinks::OnReply)> AttendanceLinks::updateUserInfo;
std::function<void(int, AttendanceLinks::OnReply)> AttendanceLinks::attendance;

void AttendanceLinks::told() { engine::log("sign-in: no game server has been registered"); }

}  // namespace game
