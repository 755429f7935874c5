/*
 * Forwards requests to the shared engine client and reduces its response record to the three
 * values the game's call-back takes.
 */
#include "online/http.h"

#include "engine/http.h"

namespace game {

namespace {

engine::Http::Callback adapt(Http::Callback callback) {
    return [callback = std::move(callback)](const engine::HttpResponse& r) {
        if (!callback) return;
        int code = Http::kNoError;
        if (!r.ok) code = r.timedOut ? Http::kTimedOut : Http::kTransportError;
        std::optional<std::string> data;
        // With ok set and status 404 the caller gets code 0, an empty text and no data, so code 0
        // alone does not mean success.
        if (r.ok && r.status == 200) data = r.body;
        callback(code, r.ok ? std::string() : r.error, data);
    };
}

}  // namespace

void Http::Post(const std::string& url, const std::optional<std::string>& body, Callback callback) {
    engine::Http::shared().post(url, body.value_or(std::string()), "", kTimeoutSeconds, adapt(std::move(callback)));
}

void Http::Get(const std::string& url, Callback callback) {
    engine::Http::shared().get(url, kTimeoutSeconds, adapt(std::move(callback)));
}

}  // namespace game
