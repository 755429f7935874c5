// The game's door to the host platform's native code: the publisher's account service (the
// Android login), the game's own helper class (sharing a picture, custom analytics events).
//
// Two settings choose the services: LoginChannel ("vorn", the publisher's account service,
// sends the account calls to AccountSdkBridge; any other value makes them do nothing) and
// ShareChannel (kSharePackage lets Share go on to sharePicture). Native answers and call-backs
// run under the top-level error handler.
#pragma once

#include <functional>
#include <string>

namespace game {

class SDKCommon {
public:
    static constexpr const char* kLoginChannelSetting = "LoginChannel";
    static constexpr const char* kShareChannelSetting = "ShareChannel";
    static constexpr const char* kVornChannel = "vorn";
    static constexpr const char* kSharePackage = "gamehelper";

    static constexpr const char* kAccountClass = "AccountSdkBridge";
    static constexpr const char* kHelperClass = "GameHelperBridge";

    // The account login; the account service later calls back with the user id as text.
    static void Login(std::function<void(const std::string& uid)> callback);
    static void Update();
    // False without asking native code when LoginChannel names no account service.
    static bool isLogin();
    // "" when LoginChannel names no account service.
    static std::string getUserId();
    static std::string getUserName();

    // Shares the picture at the path; once the platform reports the share carried out (the
    // answer "1") calls onShared once. Any other answer (a cancelled share) ends there.
    static void sharePicture(const std::string& path, std::function<void()> onShared);
    // sharePicture without a completion, when ShareChannel is kSharePackage.
    static void Share(const std::string& path);
    // Logs "EventName" with the name and records a custom event with the analytics service.
    // Callers send events on Android only.
    static void AnalyticsSelfDefineEvent(const std::string& eventName);

private:
    static bool vornChannel();
};

}  // namespace game
