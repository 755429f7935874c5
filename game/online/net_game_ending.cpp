/*
 * Builds signed form bodies for the ranking service and posts them under a wait overlay. Each
 * public request first makes its body from the settings and then hands it to post, which sends it
 * or reports the missing settings through the same call-back. Settings are read anew for every
 * request, so nothing is cached between calls. The requests use Http::Post directly and share none
 * of HttpMsg's signing or reply checks.
 */
#include "online/net_game_ending.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/crypto_wrapper.h"
#include "foundation/settings.h"
#include "foundation/wait_layer.h"
#include "online/http.h"

namespace game {

namespace {

struct Credentials {
    std::string url, gameId, gameKey, head, tail;
};

// A setting as text: a non-empty text, or a whole number written in decimal.
std::optional<std::string> settingText(const char* key) {
    // Examples: "abc" gives "abc", 7 and 7.0 both give "7", while 7.5, an empty text or a boolean
    // gives nothing.
    nlohmann::json v = Settings::get(key);
    if (v.is_string() && !v.get<std::string>().empty()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    // Infinity equals its own truncation, so the finite test is what keeps it away from the
    // integer cast.
    if (v.is_number_float() && std::isfinite(v.get<double>()) && v.get<double>() == std::trunc(v.get<double>()))
        return std::to_string(static_cast<long long>(v.get<double>()));
    return std::nullopt;
}

std::optional<Credentials> credentials() {
    auto url = settingText(NetGameEnding::kUrlSetting);
    auto id = settingText(NetGameEnding::kGameIdSetting);
    auto key = settingText(NetGameEnding::kGameKeySetting);
    auto head = settingText(NetGameEnding::kVerifyHeadSetting);
    auto tail = settingText(NetGameEnding::kVerifyTailSetting);
    // All five are required: one missing setting is enough to stop the request.
    if (!url || !id || !key || !head || !tail) return std::nullopt;
    return Credentials{*url, *id, *key, *head, *tail};
}

std::string verify(const Credentials& c, const std::string& payload) {
    // With head "a", id "7", key "k", payload "p" and tail "z" the inner digest covers "a7kpz".
    // The list request has an empty payload, which leaves "a7kz".
    return crypto::md5(crypto::md5(c.head + c.gameId + c.gameKey + payload + c.tail));
}

std::string field(const char* name, const std::string& value) { return std::string(name) + "=" + value; }

}  // namespace

NetGameEnding& NetGameEnding::shared() {
    static NetGameEnding instance;
    return instance;
}

std::optional<std::string> NetGameEnding::listRequestBody() {
    auto c = credentials();
    if (!c) return std::nullopt;
    return field("ac", "getList") + "&" + field("game_id", c->gameId) + "&" + field("game_key", c->gameKey) + "&" +
           field("start", "0") + "&" + field("length", "10") + "&" + field("verify", verify(*c, ""));
}

std::optional<std::string> NetGameEnding::pushRequestBody(const std::string& info) {
    auto c = credentials();
    if (!c) return std::nullopt;
    // The service decodes the form once and then holds exactly the payload the digest covers.
    const std::string payload = common::urlencode(info);
    // The info field is encoded twice but the digest takes the once-encoded payload: "&" is signed
    // as "%26" and travels as "%2526". Changing either side alone would break the match.
    return field("ac", "push") + "&" + field("game_id", c->gameId) + "&" + field("game_key", c->gameKey) + "&" +
           field("info", common::urlencode(payload)) + "&" + field("verify", verify(*c, payload));
}

void NetGameEnding::getEndinglist(Callback callback) { post("list", listRequestBody(), std::move(callback)); }

void NetGameEnding::saveEndingData(const std::string& info, Callback callback) {
    post("push", pushRequestBody(info), std::move(callback));
}

void NetGameEnding::post(const char* what, const std::optional<std::string>& body, Callback callback) {
    auto c = credentials();
    if (!c || !body) {
        // Told as a failed transport, so the screen shows its failure as for no network.
        engine::log(std::string("ranking ") + what + ": the ranking service's settings are missing");
        // Runs at once, before post returns, and with no overlay shown, so a caller must be ready
        // for its call-back during the call itself.
        if (callback) callback(Http::kTransportError, kNoSettingsText, std::nullopt);
        return;
    }
    // Stays empty when no scene is running; the request still goes out, and the call-back tests
    // for this.
    engine::Ptr<WaitLayer> overlay;
    if (auto scene = engine::Director::shared().getRunningScene()) {
        overlay = WaitLayer::create();
        if (overlay) scene->addChild(overlay, WaitLayerZ);
    }
    engine::log(std::string("ranking ") + what + " sent");
    // The call-back runs after this function has returned, so it keeps its own copy of the text
    // instead of the caller's pointer.
    std::string name = what;
    Http::Post(c->url, *body,
               [overlay, name, callback](int code, const std::string& text, const std::optional<std::string>& data) {
                   // The overlay goes first, so whatever the call-back shows is not covered by it.
                   if (overlay) overlay->removeFromParent();
                   engine::log("ranking " + name + " reply: code " + std::to_string(code) +
                               (data ? ", with a body" : ", no body"));
                   if (callback) callback(code, text, data);
               });
}

}  // namespace game
