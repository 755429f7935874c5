#include "online/online_services.h"

#include "foundation/login_service.h"
#include "online/login.h"

namespace game {

void registerOnlineServices() {
    LoginService::loginServer = [](const std::string& uid, std::function<void()> onLoggedIn) {
        login().loginServer(uid, [onLoggedIn = std::move(onLoggedIn)](const HttpMsgReply&) {
            if (onLoggedIn) onLoggedIn();
        });
    };
    LoginService::loginPlatform = [](std::function<void(const std::string& uid)> onUser) {
        login().loginPlatform([onUser = std::move(onUser)](const nlohmann::json& user) {
            if (onUser) onUser(user.value("uid", std::string()));
        });
    };
}

}  // namespace game
