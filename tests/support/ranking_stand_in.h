// A loopback stand-in for the ending-ranking service, for the tests of its client, the ranking
// list and the ending panel. It runs cpp-httplib on 127.0.0.1 in its own thread and answers
// form posts to /queue.php as the service does: "getList" with the list of rows, "push" by
// keeping the record. Every request is checked on its own terms (the fields in their order,
// the game id and key, the verify digest recomputed here with OpenSSL over the payload the
// service holds after its one form decoding) and kept in a log; a request that fails a check
// is answered "fail" and its problem logged.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/json_spot.h"

namespace httplib {
class Server;
}

namespace jhtest {

class RankingStandIn {
public:
    // The service's credentials, as the game's settings name them.
    static constexpr const char* kGameId = "123456789";
    static constexpr const char* kGameKey = "0123456789abcdef";
    static constexpr const char* kVerifyHead = "StandInVerifyHeadAbcdef";
    static constexpr const char* kVerifyTail = "TailXy";

    enum class Mode {
        Good,       // 200; the list's rows, form-encoded, or "ok" for a push
        Status500,  // status 500
        NotJson,    // 200 and a body that does not read as JSON
    };

    struct Received {
        std::string action;                       // "getList", "push" or what came
        std::vector<std::string> fieldNames;      // in the order sent
        std::string info;                         // a push's EndingInfo, fully decoded
        std::string problem;                      // "" when every check passed
    };

    RankingStandIn();
    ~RankingStandIn();
    RankingStandIn(const RankingStandIn&) = delete;
    RankingStandIn& operator=(const RankingStandIn&) = delete;

    bool running() const { return m_port > 0; }
    // "http://127.0.0.1:<port>/queue.php"
    std::string url() const;
    // The game's settings that point at this stand-in, or with its credentials at another
    // address.
    Doc settings() const { return settingsAt(url()); }
    static Doc settingsAt(const std::string& address);

    void setMode(Mode mode);
    // The rows the list request gets (default: none).
    void setRows(const Doc& rows);

    std::vector<Received> received() const;
    size_t receivedCount() const;

    // Form decoding and encoding done here apart from the game's codec: '+' and "%XX";
    // every byte but ASCII letters and digits as "%XX".
    static std::string formDecode(const std::string& text);
    static std::string formEncode(const std::string& text);

private:
    std::string answer(const std::string& body, int& status);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    Mode m_mode = Mode::Good;
    Doc m_rows = Doc::parse("[]");
    std::vector<Received> m_received;
};

}  // namespace jhtest
