/*
 * Fills the call hooks of LoginService, PhotoLinks, EndingLinks, FunctionMenuLinks and
 * AttendanceLinks with forwarders to the online services, so that code below this layer can call
 * them without including their headers. Registering sends nothing: login(), netUser() and the
 * other services are looked up when a hook runs. A reply travels back through the callback the
 * hook was given, and the two login hooks run under engine::guard.
 */
#include "online/online_services.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "foundation/login_service.h"
#include "home/attendance_links.h"
#include "home/function_menu_links.h"
#include "online/device.h"
#include "online/login.h"
#include "online/net_attendance.h"
#include "online/net_game_ending.h"
#include "online/net_user.h"
#include "online/sdk_common.h"
#include "online/rewarded_share.h"
#include "online/shop_mall_layer.h"
#include "story/ending_links.h"
#include "story/photo_links.h"

namespace game {

void registerOnlineServices() {
    // A login that cannot even be sent (a setting missing) is logged like any error and ends
    // there, so the caller's own next step (the guest road to the loading screen) still runs.
    LoginService::loginServer = [](const std::string& uid, std::function<void()> onLoggedIn) {
        // onLoggedIn is copied into the reply handler, as the reply can arrive after this hook has
        // returned.
        engine::guard([&] {
            login().loginServer(uid, [onLoggedIn](const HttpMsgReply&) {
                if (onLoggedIn) onLoggedIn();
            });
        });
    };
    PhotoLinks::pathOfSD = [] { return device::pathOfSD(); };
    EndingLinks::saveEndingData = [](const std::string& info, EndingLinks::RankingReply reply) {
        netGameEnding().saveEndingData(info, std::move(reply));
    };
    EndingLinks::analyticsEvent = [](const std::string& name) { SDKCommon::AnalyticsSelfDefineEvent(name); };
    PhotoLinks::rewardedShare = RewardedShare;
    FunctionMenuLinks::diamondShop.updateUserInfo = [](std::function<void(const nlohmann::json&)> onReply) {
        netUser().updateUserInfo(std::move(onReply));
    };
    AttendanceLinks::updateUserInfo = [](AttendanceLinks::OnReply onReply) { netUser().updateUserInfo(std::move(onReply)); };
    AttendanceLinks::attendance = [](int index, AttendanceLinks::OnReply onReply) {
        netAttendance().attendance(index, std::move(onReply));
    };
    FunctionMenuLinks::diamondShop.createShopMallLayer = [] { return engine::Ptr<engine::Node>(ShopMallLayer::create()); };
    LoginService::loginPlatform = [](std::function<void(const std::string& uid)> onUser) {
        engine::guard([&] {
            login().loginPlatform([onUser](const nlohmann::json& user) {
                // A user record without a "uid" key is passed on as an empty string, so onUser has
                // to cope with one.
                if (onUser) onUser(user.value("uid", std::string()));
            });
        });
    };
}

}  // namespace game
