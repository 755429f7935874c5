// The title's way to the game server's login, filled by the online services when they are
// built. Until then the links are empty: the guest login goes straight on to the loading
// screen, and the account login does nothing (as when the platform never answers).
#pragma once

#include <functional>
#include <string>

namespace game {

struct LoginService {
    // Sends the login message with the platform's user id ("" for a guest), covering the
    // running scene with the busy overlay while it waits. On a good reply the service stores
    // the server's player id as RecordTxt.UUID, writes the global record and then calls
    // onLoggedIn; on any failure onLoggedIn is never called.
    using LoginServer = std::function<void(const std::string& uid, std::function<void()> onLoggedIn)>;
    // Asks the platform for its account login; when it reports the user id (already stored as
    // RecordTxt.UID) it calls onUser with it. It may never call back.
    using LoginPlatform = std::function<void(std::function<void(const std::string& uid)> onUser)>;

    static LoginServer loginServer;
    static LoginPlatform loginPlatform;
};

}  // namespace game
