// The decoded reply of a game-server message (online/http_msg.h sends them), for the headers
// that take one without sending.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

// The decoded reply: a JSON object; `c` <= 0 marks a failure whose text is `d`.
using HttpMsgReply = nlohmann::json;

// A reply's `OK` (a purchase made, a share that earns its reward): true only for the whole
// number 1; a missing `OK`, another number, or 1 written as text or as true says no.
bool replySaysOk(const HttpMsgReply& reply);

}  // namespace game
