/*
 * Serves form posts on a background thread and judges each one as it comes. The POST handler gives
 * the raw body to answer(), which splits it into fields, checks them, logs the outcome and picks
 * the reply. Meanwhile the test's thread sets the mode and rows and reads the log, so one mutex
 * guards these three.
 */
#include "support/ranking_stand_in.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/loopback.h"

namespace jhtest {

namespace {

// Splits the body without decoding, keeping order and duplicates so that the field order can be
// checked. "a=1&b" gives {"a","1"} and {"b",""}; an empty body gives one pair of empty strings.
std::vector<std::pair<std::string, std::string>> formFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string part = body.substr(start, end - start);
        size_t eq = part.find('=');
        fields.emplace_back(part.substr(0, eq), eq == std::string::npos ? "" : part.substr(eq + 1));
        start = end + 1;
    }
    return fields;
}

// The outer MD5 runs over the 32 hex characters of the inner one, not over its 16 raw bytes.
std::string verifyOver(const std::string& payload) {
    return md5Hex(md5Hex(std::string(RankingStandIn::kVerifyHead) + RankingStandIn::kGameId + RankingStandIn::kGameKey +
                         payload + RankingStandIn::kVerifyTail));
}

}  // namespace

// A '%' without two hex digits after it is kept: "%41+b" becomes "A b", while "%4" stays "%4".
std::string RankingStandIn::formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit((unsigned char)text[i + 1]) &&
                   std::isxdigit((unsigned char)text[i + 2])) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string RankingStandIn::formEncode(const std::string& text) {
    std::string out;
    char buf[4];
    // Unsigned, because a negative char is out of range for isalnum and would print as more than
    // two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            out += char(c);
        } else {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

RankingStandIn::RankingStandIn() : m_server(std::make_unique<httplib::Server>()) {
    m_server->Post("/queue.php", [this](const httplib::Request& req, httplib::Response& res) {
        int status = 200;
        std::string body = answer(req.body, status);
        res.status = status;
        res.set_content(body, "text/plain");
    });
    // One request per connection, so stop() has no idle kept-alive connection to wait out.
    m_server->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so url() has its port once the constructor returns;
    // if binding fails, no thread is started.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port > 0) m_thread = jhtest::listenInBackground(*m_server);
}

RankingStandIn::~RankingStandIn() {
    // The handler captures this, so the thread must have ended before the members go.
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string RankingStandIn::url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/queue.php"; }

Doc RankingStandIn::settingsAt(const std::string& address) {
    return Doc(nlohmann::json{{"RankingServiceUrl", address},
                              {"RankingGameId", kGameId},
                              {"RankingGameKey", kGameKey},
                              {"RankingVerifyHead", kVerifyHead},
                              {"RankingVerifyTail", kVerifyTail}});
}

void RankingStandIn::setMode(Mode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
}

void RankingStandIn::setRows(const Doc& rows) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rows = rows;
}

std::vector<RankingStandIn::Received> RankingStandIn::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t RankingStandIn::receivedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.size();
}

std::string RankingStandIn::answer(const std::string& body, int& status) {
    Received r;
    std::vector<std::pair<std::string, std::string>> fields = formFields(body);
    // Takes the first field of that name, decoded once; a missing one reads as empty.
    auto value = [&](const char* name) {
        for (const auto& [n, v] : fields)
            if (n == name) return formDecode(v);
        return std::string();
    };
    for (const auto& f : fields) r.fieldNames.push_back(f.first);
    r.action = value("ac");
    if (value("game_id") != kGameId || value("game_key") != kGameKey) {
        r.problem = "wrong game id or key";
    } else if (r.action == "getList") {
        if (r.fieldNames != std::vector<std::string>{"ac", "game_id", "game_key", "start", "length", "verify"})
            r.problem = "list fields differ";
        else if (value("start") != "0" || value("length") != "10")
            r.problem = "not the first ten";
        else if (value("verify") != verifyOver(""))
            r.problem = "bad verify";
    } else if (r.action == "push") {
        const std::string payload = value("info");  // what the service holds after one decoding
        if (r.fieldNames != std::vector<std::string>{"ac", "game_id", "game_key", "info", "verify"})
            r.problem = "push fields differ";
        else if (value("verify") != verifyOver(payload))
            r.problem = "bad verify";
        // The record arrives encoded twice: "%2541" on the wire is "%41" in payload, which the
        // digest covers, and "A" here.
        r.info = formDecode(payload);
    } else {
        r.problem = "unknown action";
    }

    // The checks above touch only locals and constants; from here on the shared log, mode and rows
    // are used.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(r);
    // A failed check outranks the mode and leaves the status at 200.
    if (!r.problem.empty()) return "fail";
    if (m_mode == Mode::Status500) {
        status = 500;
        return "server error";
    }
    if (m_mode == Mode::NotJson) return formEncode("这不是JSON[");
    return r.action == "getList" ? formEncode(m_rows.dump()) : "ok";
}

}  // namespace jhtest
