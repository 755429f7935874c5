/*
 * Passes account, sharing and analytics calls to two native classes through NativeBridge. The
 * account calls first check the login channel setting and return an empty or false result when it
 * names another service, while sharePicture and the analytics event go to the helper class
 * whatever the settings say.
 */
#include "online/sdk_common.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/native_bridge.h"
#include "foundation/settings.h"

namespace game {

using namespace engine;

namespace {

bool settingIs(const char* key, const char* value) {
    // The type is tested first because get<std::string>() throws on a JSON value that is not a
    // string; a missing or numeric setting therefore just counts as no match.
    nlohmann::json v = Settings::get(key);
    return v.is_string() && v.get<std::string>() == value;
}

}  // namespace

bool SDKCommon::vornChannel() { return settingIs(kLoginChannelSetting, kVornChannel); }

void SDKCommon::Login(std::function<void(const std::string& uid)> callback) {
    if (!vornChannel()) return;
    NativeBridge::shared().call(kAccountClass, "doLogin", {}, [callback](const std::string& uid) {
        guard([&] {
            if (callback) callback(uid);
        });
    });
}

void SDKCommon::Update() {
    if (!vornChannel()) return;
    NativeBridge::shared().call(kAccountClass, "update", {"0"});
}

bool SDKCommon::isLogin() {
    if (!vornChannel()) return false;
    return NativeBridge::shared().call(kAccountClass, "isLogin", {}) == "1";
}

std::string SDKCommon::getUserId() {
    if (!vornChannel()) return "";
    return NativeBridge::shared().call(kAccountClass, "getUserUid", {});
}

std::string SDKCommon::getUserName() {
    if (!vornChannel()) return "";
    return NativeBridge::shared().call(kAccountClass, "getUserName", {});
}

void SDKCommon::sharePicture(const std::string& path, std::function<void()> onShared) {
    // Native code may report more than once; the completion runs for the first "1" only.
    auto done = std::make_shared<bool>(false);
    NativeBridge::shared().call(kHelperClass, "showShare", {path}, [done, onShared](const std::string& result) {
        // Answers other than "1" leave the flag unset, so the sequence "0", "1", "1" runs onShared
        // once, on the second answer.
        if (*done || result != "1") return;
        *done = true;
        guard([&] {
            if (onShared) onShared();
        });
    });
}

void SDKCommon::Share(const std::string& path) {
    if (!settingIs(kShareChannelSetting, kSharePackage)) return;
    sharePicture(path, {});
}

void SDKCommon::AnalyticsSelfDefineEvent(const std::string& eventName) {
    // Logged before the native call, so the name is on record even if that call fails.
    log("EventName " + eventName);
    NativeBridge::shared().call(kHelperClass, "EventInfo", {eventName});
}

}  // namespace game
