// A loopback stand-in for the game server, for the online tests. It runs cpp-httplib on
// 127.0.0.1 in its own thread and answers POST /api/<record>, where <record> is the URL-safe
// Base64 of the signed request record. Every request is checked (the six record keys, the
// parameter keys of its type, an empty `d`, no body, and the signature, recomputed here with
// OpenSSL) and kept in a log. A request that fails a check gets the failed reply
// {"c": -1, "d": <the problem>}; otherwise the reply follows the mode set for its type.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "support/json_spot.h"

namespace httplib {
class Server;
}

namespace jhtest {

class StandInServer {
public:
    enum class Mode {
        Good,        // 200, Base64 of the reply
        Slow,        // the good reply 6 s after the request came in, past the client's time-out
        After2s,     // the good reply 2 s after the request came in, within the client's time-out
        Status500,   // status 500 with a good reply's body
        EmptyBody,   // 200 and nothing
        NotBase64,   // 200 and text outside the URL-safe alphabet
        NotJson,     // 200 and Base64 of kNotJsonText
        FailedCode,  // 200 and {"c": 0, "d": kFailedText}
        NoCode,      // 200 and the good reply without its "c"
    };
    static constexpr const char* kNotJsonText = "这不是JSON";
    static constexpr const char* kFailedText = "签名校验失败";
    static constexpr const char* kServerUuid = "srv-uuid-7f3a9c";

    struct Received {
        Doc record;             // the decoded request record (null when it did not decode)
        std::string problem;    // "" when every check passed
        size_t bodySize = 0;
        // When it came in, and when its answer went out (a delayed one at its deadline:
        // arrival + delay, however busy the machine is); the answer's is unset until then.
        std::chrono::steady_clock::time_point arrived{}, answered{};
    };

    explicit StandInServer(std::string salt);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/api/"
    std::string baseUrl() const;
    // An address on this machine where nothing listens (a connection there is refused).
    static std::string refusedUrl();

    void setMode(int type, Mode mode);
    // The good reply of a type (defaults: type 1 {"c":1,"Uuid":kServerUuid}, type 10 balance
    // and sign-in, types 7 and 19 {"c":1,"OK":1}, others {"c":1}).
    void setReply(int type, const Doc& reply);
    void setReply(int type, std::string_view jsonText) { setReply(type, Doc::parse(jsonText)); }

    std::vector<Received> received() const;
    size_t receivedCount() const;

    // MD5 hex of u|c|t|salt, computed with OpenSSL's EVP interface.
    static std::string md5Hex(const std::string& text);

private:
    struct Answer {
        int status = 200;
        std::string body;
        double delay = 0;  // seconds before the answer
        size_t received = 0;  // its request's place in the log
    };
    // Logs the request and gives its answer (under the lock: the modes and replies as set).
    Answer answerFor(const std::string& segment, size_t bodySize);
    Answer answerOf(const Received& got) const;
    nlohmann::json goodReply(int type) const;

    std::string m_salt;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stop = false;
    std::map<int, Mode> m_modes;
    std::map<int, Doc> m_replies;
    std::vector<Received> m_received;
};

}  // namespace jhtest
