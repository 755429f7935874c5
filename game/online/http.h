// The game's HTTP post and get: one request each, a 5-second time-out, and a result of three
// values (error code, error text, data) in place of the engine's response record. The data is
// the response body only for a request that completed with status 200; in every other case it
// is absent. Results arrive on the main loop, under the top-level error handler.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

class Http {
public:
    static constexpr double kTimeoutSeconds = 5.0;
    // Error codes: 0 when the transport did not fail.
    static constexpr int kNoError = 0;
    static constexpr int kTransportError = 1;  // refused, unreachable, bad address ...
    static constexpr int kTimedOut = 28;       // the time-out ran out

    using Callback = std::function<void(int errorCode, const std::string& errorText,
                                        const std::optional<std::string>& data)>;

    // Starts a POST; with a body it becomes the request body (the transport's default form
    // type), without one the request has none. Without a call-back the result is dropped.
    static void Post(const std::string& url, const std::optional<std::string>& body = std::nullopt,
                     Callback callback = {});
    static void Get(const std::string& url, Callback callback = {});
};

}  // namespace game
