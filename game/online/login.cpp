#include "online/login.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/native_bridge.h"
#include "foundation/common.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "online/http_msg.h"
#include "online/sdk_common.h"

namespace game {

using namespace engine;

namespace {

// The server's player id as text, or nothing when the reply holds none.
std::optional<std::string> replyUuid(const HttpMsgReply& reply) {
    auto it = reply.find("Uuid");
    if (it == reply.end()) return std::nullopt;
    if (it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

}  // namespace

Login& Login::shared() {
    static Login instance;
    return instance;
}

void Login::loginServer(const std::optional<std::string>& uid, ReplyCallback callback) {
    auto msg = HttpMsg::create(HttpMsgType::MsgLogin, {{"Uid", uid.value_or(std::string())}});
    msg->setCallback([callback = std::move(callback)](const HttpMsgReply& reply) {
        auto uuid = replyUuid(reply);
        if (!uuid) throw GameError("登录回复没有 Uuid");
        // Mended: the id goes into every later request and into the record, so only a short
        // identifier is taken; the record keeps the one it had.
        if (!common::isUsableUuid(*uuid))
            throw GameError("登录回复的 Uuid 不是短标识，已拒绝（" + std::to_string(uuid->size()) +
                            " 字节；须为至多 64 个字母、数字、\"-\" 或 \"_\"）");
        DataRegistry::RecordTxt["UUID"] = *uuid;
        common::SaveUserRecordData();
        if (callback) callback(reply);
    });
    msg->send();
}

void Login::loginPlatform(PlatformCallback callback) {
    func = callback;
    if (common::CC_TARGET_PLATFORM() == "ios") {
        const std::string appId = Settings::text(kIosAppIdSetting);
        // The bridge takes the argument table as JSON text and answers with the result table
        // as JSON text: {"uid": "..."}; no answer, or one without a user id, does nothing.
        std::string args = nlohmann::json{{"appId", appId}}.dump();
        NativeBridge::shared().call("IosLoginBridge", "objcShow", {args}, [callback](const std::string& result) {
            guard([&] {
                auto table = tryParseJson(result);
                if (!table || !table->is_object()) return;
                auto uid = table->find("uid");
                if (uid == table->end() || !uid->is_string() || uid->get<std::string>().empty()) return;
                DataRegistry::RecordTxt["UID"] = *uid;
                common::SaveUserRecordData();
                if (callback) callback(*table);
            });
        });
        return;
    }
    SDKCommon::Login([](const std::string& uid) {
        if (uid.empty()) {
            log("login: the account service reported no user id");
            return;
        }
        nlohmann::json table{{"uid", uid}};
        DataRegistry::RecordTxt["UID"] = uid;
        // The latest request's call-back, whichever request the account service answers.
        if (auto f = Login::shared().func) f(table);
    });
}

}  // namespace game
