// The login client: the game-server login (message 1) and the host platform's account login.
//
// The server login stores the reply's `Uuid` as RecordTxt.UUID and writes the global record
// before its caller's call-back runs, so every message made afterwards carries the new id. The
// platform login stores the account's user id as RecordTxt.UID; on iOS it also writes the
// record, elsewhere the server login that every caller sends next writes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "online/http_msg_reply.h"

namespace game {

class Login {
public:
    using ReplyCallback = std::function<void(const HttpMsgReply& reply)>;
    // Gets the platform's result: an object whose `uid` is the account's user id (text).
    using PlatformCallback = std::function<void(const nlohmann::json& user)>;

    static constexpr const char* kIosAppIdSetting = "IosLoginAppId";

    static Login& shared();

    // Sends message 1 with `Uid` the user id, or "" (a guest) when there is none. A good reply
    // whose `Uuid` is missing or not an id is raised as an error and changes nothing.
    void loginServer(const std::optional<std::string>& uid = std::nullopt, ReplyCallback callback = {});
    // The account login of the host platform; sends nothing to the game server. The call-back
    // of the latest request is kept in `func` and gets the user id when the platform reports
    // one; a platform that never answers (the desktop) never calls it.
    void loginPlatform(PlatformCallback callback);
    void logout() {}

    PlatformCallback func;

private:
    Login() = default;
};

inline Login& login() { return Login::shared(); }

}  // namespace game
