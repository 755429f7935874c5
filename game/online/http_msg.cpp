/*
 * Builds, signs and posts one game-server message and sorts out its reply. The constructor fills
 * the request record, send adds the signature and appends the encoded record to the address, and
 * onReply decodes, logs and ends in a call-back or a raised GameError. The record travels in the
 * URL, so the POST itself has no body. Call-backs have to be set before the reply arrives.
 */
#include "online/http_msg.h"

#include <ctime>

#include "engine/crypto.h"
#include "engine/director.h"
#include "engine/json.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/crypto_wrapper.h"
#include "foundation/data_registry.h"
#include "foundation/helper.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/wait_layer.h"
#include "online/http.h"

namespace game {

using namespace engine;

namespace {

// The kind of a value as the error texts name it.
const char* kindOf(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::object:
        case nlohmann::json::value_t::array: return "table";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::boolean: return "boolean";
        case nlohmann::json::value_t::null: return "nil";
        default: return "number";
    }
}

// The player id of the global record as the message carries it.
std::string currentPlayerId() {
    const Json& record = DataRegistry::RecordTxt;
    if (!record.is_object()) return "0";
    auto it = record.find("UUID");
    if (it == record.end()) return "0";
    if (it->is_string()) return it->get<std::string>();
    // A record that holds the number 42 gives "42"; a missing or otherwise typed id falls back to
    // "0".
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return "0";
}

std::string dumpText(const nlohmann::json& v) {
    // Invalid UTF-8 is replaced instead of raising, so writing a log line or an error text cannot
    // itself fail on bad bytes from the server.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The decoded reply record, or nothing when the data is not Base64 of a JSON object. The
// decoded text is left in decodedText either way ("" when the data is not Base64).
std::optional<nlohmann::json> decodeReply(const std::string& data, std::string& decodedText) {
    decodedText.clear();
    try {
        decodedText = crypto::URLdecodeBase64(data);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    auto parsed = tryParseJson(decodedText);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

nlohmann::json HttpMsgRequest::toJson() const {
    return nlohmann::json{{"c", c}, {"p", p}, {"t", t}, {"u", u}, {"s", s}, {"d", d}};
}

HttpMsg::HttpMsg(int type, nlohmann::json params, std::string url) : m_url(std::move(url)) {
    m_dataTab.c = type;
    m_dataTab.p = std::move(params);
    // Time and player id are fixed when the message is made, not when it is sent: a message made
    // before a login still carries the old id.
    m_dataTab.t = static_cast<int64_t>(std::time(nullptr));
    m_dataTab.u = currentPlayerId();
    m_callback = [](const HttpMsgReply&) {};
    m_errorCallback = [](int, const std::string&) { log("请求出错"); };
}

std::shared_ptr<HttpMsg> HttpMsg::create(HttpMsgType type, nlohmann::json params, std::optional<std::string> url) {
    return create(static_cast<int>(type), std::move(params), std::move(url));
}

std::shared_ptr<HttpMsg> HttpMsg::create(int type, nlohmann::json params, std::optional<std::string> url) {
    if (!params.is_object()) {
        throw GameError(std::string("HttpMsg 错误的 消息类型 或 娄据") + " _type " + "number" + " tab " + kindOf(params));
    }
    std::string address;
    // No address means the setting is used, while an address given as empty text is refused and
    // does not fall back to the setting.
    if (url) {
        if (url->empty()) {
            throw GameError(std::string("HttpMsg 错误的 url ") + "url type " + "string" + "url len " + "0");
        }
        address = *url;
    } else {
        address = Settings::text(kUrlSetting);
    }
    return std::make_shared<HttpMsg>(type, std::move(params), std::move(address));
}

std::string HttpMsg::signature(const std::string& u, int c, int64_t t, const std::string& salt) {
    // For u "42", c 9, t 1700000000 and salt "x" the digest covers "42|9|1700000000|x". The order
    // and the bars are part of what is signed.
    return crypto::md5(u + "|" + std::to_string(c) + "|" + std::to_string(t) + "|" + salt);
}

std::string HttpMsg::maskedForLog(const nlohmann::json& record) {
    return dumpText(helper::maskedForLog(record, {"Uuid", "u"}));
}

void HttpMsg::send() {
    // The first send appends the record to m_url, so a second one would append another record
    // after it.
    if (m_sent) {
        log("HttpMsg " + std::to_string(m_dataTab.c) + " was sent already; a message is sent once");
        return;
    }
    // Checked before anything shows, so a missing setting leaves no overlay behind.
    const std::string salt = Settings::text(kSaltSetting);
    m_sent = true;

    if (auto scene = Director::shared().getRunningScene()) {
        if (auto overlay = WaitLayer::create()) {
            scene->addChild(overlay, WaitLayerZ);
            m_waitLayer = overlay;
        }
    }
    // The signature has to be in the record before the next line encodes it, since s is one of the
    // keys sent.
    m_dataTab.s = signature(m_dataTab.u, m_dataTab.c, m_dataTab.t, salt);
    m_url += crypto::URLencodeBase64(m_dataTab.toJson().dump());
    log("HttpMsg " + std::to_string(m_dataTab.c) + " sent");

    // The call-back holds a shared pointer, which keeps the message alive until the reply even
    // when the caller has dropped its own. This needs a message owned by a shared_ptr, as create
    // returns it.
    auto self = shared_from_this();
    Http::Post(m_url, std::nullopt, [self](int code, const std::string& text, const std::optional<std::string>& data) {
        self->onReply(code, text, data);
    });
}

void HttpMsg::removeWaitLayer() {
    if (!m_waitLayer) return;
    m_waitLayer->removeFromParent();
    m_waitLayer = nullptr;
}

void HttpMsg::onReply(int errorCode, const std::string& errorText, const std::optional<std::string>& data) {
    std::string decodedText;
    std::optional<nlohmann::json> reply;
    // Decoded ahead of the error checks so that the log line below can show the reply with its id
    // masked; a failed decode is raised only later.
    if (data && !data->empty()) reply = decodeReply(*data, decodedText);

    std::string shown = !data ? std::string("(none)") : reply ? maskedForLog(*reply) : *data;
    log("HttpMsg " + std::to_string(m_dataTab.c) + " reply: code " + std::to_string(errorCode) + ", error \"" +
        errorText + "\", data " + shown);
    // Comes before the returns, throws and call-backs below, so the scene is uncovered whatever
    // the outcome.
    removeWaitLayer();

    if (errorCode != Http::kNoError && !errorText.empty()) {
        if (m_errorCallback) m_errorCallback(errorCode, errorText);
        return;
    }
    if (!data || data->empty()) throw GameError("请求没有返回值");
    if (!reply) throw GameError("请求有返回解析出错" + decodedText + " " + *data);

    auto c = reply->find("c");
    if (c != reply->end()) {
        // A `c` of 1 passes, 0 and -1 fail, and "1" as text fails too because it is not a number.
        bool failed = !c->is_number() || c->get<double>() <= 0;
        if (failed) {
            auto d = reply->find("d");
            // A text `d` is used without JSON quotes, any other value is written as JSON, and a
            // missing one adds nothing.
            std::string why = d == reply->end() ? std::string() : d->is_string() ? d->get<std::string>() : dumpText(*d);
            throw GameError("请求返回错误" + why);
        }
    }
    // The check is needed because setCallback may have replaced the default with an empty
    // function.
    if (m_callback) m_callback(*reply);
}

bool replySaysOk(const HttpMsgReply& reply) {
    if (!reply.is_object()) return false;
    auto ok = reply.find("OK");
    return ok != reply.end() && common::asWholeNumber(*ok) == 1;
}

void sendHttpMsg(HttpMsgType type, nlohmann::json params, HttpMsg::Callback callback) {
    // The local pointer ends with this function; from then on the pending request keeps the
    // message alive.
    auto msg = HttpMsg::create(type, std::move(params));
    msg->setCallback(std::move(callback));
    msg->send();
}

}  // namespace game
