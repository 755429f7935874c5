// One message to the game server: a signed request record that travels Base64-encoded as the
// last segment of the URL of an HTTP POST, and one reply that comes back as the body.
//
//   auto msg = HttpMsg::create(HttpMsgType::MsgAttendance, {{"Index", 3}});
//   msg->setCallback([](const HttpMsgReply& reply) { ... });
//   msg->send();
//
// While the message is in flight a WaitLayer covers the running scene at WaitLayerZ. When the
// reply comes the overlay goes first; then, stopping at the first that applies:
//   - a transport error with a text goes to the error call-back (default: the log line "请求出错");
//   - no data (a status other than 200, or an error without text) or empty data raises
//     "请求没有返回值";
//   - data that is not URL-safe Base64 of a JSON object raises "请求有返回解析出错" followed by
//     the decoded text, a blank and the raw data;
//   - a reply whose `c` is 0 or below (or not a number) raises "请求返回错误" followed by its `d`;
//   - anything else (a reply without `c` included) goes to the call-back.
// A raised error ends in the top-level error handler and no call-back runs. Nothing is retried.
//
// Settings: GameServerApiUrl (the base address the record is appended to) and HttpMsgSalt
// (signs the record, never sent and never logged). Logged replies show the player id masked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "online/http_msg_reply.h"

namespace game {

enum class HttpMsgType : int {
    MsgLogin = 1,
    MsgLoadUser = 2,
    MsgSaveUser = 3,
    MsgBindAccount = 4,
    MsgBuyItem = 7,
    MsgAttendance = 9,
    MsgUpdateUserInfo = 10,
    MsgMakeAchievement = 12,
    MsgGetAchievement = 13,
    MsgAddCoin = 18,
    MsgShare = 19,
};

// The record that is signed and sent: a JSON object with exactly the keys c, p, t, u, s, d.
struct HttpMsgRequest {
    int c = 0;                                       // the message type
    nlohmann::json p = nlohmann::json::object();     // the parameters
    int64_t t = 0;                                   // Unix seconds when the message was made
    std::string u;                                   // the player id (RecordTxt.UUID) then
    std::string s;                                   // the signature, set when sending
    std::string d;                                   // always empty in a request

    nlohmann::json toJson() const;
};

class HttpMsg : public std::enable_shared_from_this<HttpMsg> {
public:
    using Callback = std::function<void(const HttpMsgReply& reply)>;
    using ErrorCallback = std::function<void(int errorCode, const std::string& errorText)>;

    static constexpr const char* kUrlSetting = "GameServerApiUrl";
    static constexpr const char* kSaltSetting = "HttpMsgSalt";

    // Makes a message. Raises engine::GameError when the parameters
    // are not a JSON object ("HttpMsg 错误的 消息类型 或 娄据 ..."), when a given address is empty
    // ("HttpMsg 错误的 url ..."), or when no address is given and GameServerApiUrl is not set.
    static std::shared_ptr<HttpMsg> create(HttpMsgType type,
                                           nlohmann::json params = nlohmann::json::object(),
                                           std::optional<std::string> url = std::nullopt);
    // Raw type number, for messages the table above does not name.
    static std::shared_ptr<HttpMsg> create(int type, nlohmann::json params,
                                           std::optional<std::string> url = std::nullopt);

    void setCallback(Callback cb) { m_callback = std::move(cb); }
    void setErrorCallback(ErrorCallback cb) { m_errorCallback = std::move(cb); }
    void setURL(const std::string& url) { m_url = url; }

    // Signs, encodes, covers the running scene and posts; returns at once. Send a message once.
    // Raises engine::GameError, before anything is shown or sent, when HttpMsgSalt is not set.
    void send();

    const HttpMsgRequest& dataTab() const { return m_dataTab; }
    const std::string& url() const { return m_url; }
    // The overlay while the message is in flight; nothing before send and after the reply.
    engine::Ptr<engine::Node> waitLayer() const { return m_waitLayer; }

    // md5(u "|" c "|" t "|" salt) as 32 lower-case hex digits.
    static std::string signature(const std::string& u, int c, int64_t t, const std::string& salt);
    // A reply (or any record) as a log text, with the player id `Uuid` masked.
    static std::string maskedForLog(const nlohmann::json& record);

    HttpMsg(int type, nlohmann::json params, std::string url);

private:
    void onReply(int errorCode, const std::string& errorText, const std::optional<std::string>& data);
    void removeWaitLayer();

    HttpMsgRequest m_dataTab;
    std::string m_url;
    Callback m_callback;
    ErrorCallback m_errorCallback;
    engine::Ptr<engine::Node> m_waitLayer;
    bool m_sent = false;
};

// The usual calling order in one: create, setCallback, send.
void sendHttpMsg(HttpMsgType type, nlohmann::json params, HttpMsg::Callback callback);

}  // namespace game
