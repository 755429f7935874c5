/*
 * Checks signed request records that arrive in a URL path and answers them with scripted replies
 * over loopback HTTP. Each POST is decoded, checked and logged by answerFor, which has answerOf
 * choose the reply; the handler then sits out any delay and sends it. Handlers run on the server's
 * threads while a test sets modes and reads the log, so m_mutex guards the modes, replies, log and
 * stop flag. Modes and replies are read as a request is logged, so set them before the client
 * sends.
 */
#include "online/stand_in_server.h"

#include <chrono>
#include <cstdio>
#include <set>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/crypto.h"
#include "support/loopback.h"

namespace jhtest {

namespace {

// The parameter keys each message type carries.
const std::map<int, std::set<std::string>>& paramKeys() {
    // An empty set means `p` must be exactly {}. A type without an entry is refused as unknown, so
    // a new message type needs a row here.
    static const std::map<int, std::set<std::string>> keys = {
        {1, {"Uid"}},  {2, {}},        {3, {"Data"}}, {4, {"Uid"}},      {7, {"ItemID"}},
        {9, {"Index"}}, {10, {}},       {12, {"ID"}},  {13, {"ID"}},      {18, {"CoinNum"}},
        {19, {}},
    };
    return keys;
}

// Returns the first failed check, or "" for a good record. The order matters: `r` is const, so
// r["c"] needs the key to exist, and the get calls need the types checked before them.
std::string problemWith(const nlohmann::json& r, const std::string& salt) {
    if (!r.is_object()) return "record is not an object";
    std::set<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.insert(it.key());
    if (keys != std::set<std::string>{"c", "p", "t", "u", "s", "d"}) return "record keys differ";
    if (!r["c"].is_number_integer()) return "c is not a whole number";
    if (!r["t"].is_number_integer()) return "t is not a whole number";
    if (!r["p"].is_object()) return "p is not an object";
    if (!r["u"].is_string() || !r["s"].is_string() || !r["d"].is_string()) return "u, s or d is not text";
    if (!r["d"].get<std::string>().empty()) return "d is not empty";
    int c = r["c"].get<int>();
    auto expected = paramKeys().find(c);
    if (expected == paramKeys().end()) return "unknown message type";
    std::set<std::string> params;
    for (auto it = r["p"].begin(); it != r["p"].end(); ++it) params.insert(it.key());
    if (params != expected->second) return "parameter keys differ";
    // With u "abc", c 1, t 50 and salt "xyz" the signed text is "abc|1|50|xyz".
    std::string source = r["u"].get<std::string>() + "|" + std::to_string(c) + "|" +
                         std::to_string(r["t"].get<long long>()) + "|" + salt;
    if (r["s"].get<std::string>() != StandInServer::md5Hex(source)) return "bad signature";
    return "";
}

}  // namespace

// The qualifier is needed: a plain md5Hex here would find this member and call itself without end.
std::string StandInServer::md5Hex(const std::string& text) { return jhtest::md5Hex(text); }

StandInServer::StandInServer(std::string salt) : m_salt(std::move(salt)), m_server(std::make_unique<httplib::Server>()) {
    m_server->Post(R"(/api/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        Answer a = answerFor(req.matches[1], req.body.size());
        std::unique_lock<std::mutex> lock(m_mutex);
        if (a.delay > 0) {
            // The entry is looked up by index because the log may reallocate as other requests are
            // added. Counting from arrival keeps the time spent decoding out of the delay.
            const auto deadline = m_received[a.received].arrived +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(a.delay));
            // Waiting releases the mutex, so other requests and the test's calls go on meanwhile.
            // A stop ends the wait early.
            m_stopping.wait_until(lock, deadline, [this] { return m_stop; });
        }
        m_received[a.received].answered = std::chrono::steady_clock::now();
        lock.unlock();
        res.status = a.status;
        res.set_content(a.body, "text/plain");
    });
    // One request a connection, so stopping never waits for an idle keep-alive connection.
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    // A failed bind leaves the port not above zero, so no thread starts and running() is false.
    if (m_port > 0) m_thread = jhtest::listenInBackground(*m_server);
}

// Delayed handlers are woken before the server stops; otherwise the join could last out a 6 s
// delay. Setting the flag under the mutex keeps a handler about to wait from missing the wake-up.
StandInServer::~StandInServer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_stopping.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string StandInServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/api/"; }

std::string StandInServer::refusedUrl() { return refusedLoopbackUrl("/api/"); }

void StandInServer::setMode(int type, Mode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modes[type] = mode;
}

void StandInServer::setReply(int type, const Doc& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[type] = reply;
}

std::vector<StandInServer::Received> StandInServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t StandInServer::receivedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.size();
}

// Takes no lock itself: it reads m_replies under the one answerFor holds. A reply from setReply
// replaces the default whole, with no merging.
nlohmann::json StandInServer::goodReply(int type) const {
    auto it = m_replies.find(type);
    if (it != m_replies.end()) return it->second.raw();
    switch (type) {
        case 1: return {{"c", 1}, {"Uuid", kServerUuid}};
        case 10:
            return {{"c", 1}, {"Coin", 120}, {"Shoping", {{"27", 1}}}, {"Attendance", 2}, {"AttendanceTime", 1700000000}};
        case 7:
        case 19: return {{"c", 1}, {"OK", 1}};
        default: return {{"c", 1}};
    }
}

StandInServer::Answer StandInServer::answerFor(const std::string& segment, size_t bodySize) {
    Received got;
    got.arrived = std::chrono::steady_clock::now();
    got.bodySize = bodySize;
    try {
        std::string text = engine::crypto::base64UrlDecode(segment);
        got.record = Doc(nlohmann::json::parse(text));
        got.problem = problemWith(got.record.raw(), m_salt);
    } catch (const std::exception& e) {
        got.record = Doc();
        got.problem = std::string("record does not decode: ") + e.what();
    }
    if (got.problem.empty() && bodySize != 0) got.problem = "the request has a body";

    // Logging and choosing the answer share one lock, so size() - 1 is this request's own index.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(got);
    Answer a = answerOf(got);
    a.received = m_received.size() - 1;
    return a;
}

// A failed check outranks the mode, so even a type set to Status500 gets status 200 with c -1.
// Past that return, `c` is known to be an integer of a listed type.
StandInServer::Answer StandInServer::answerOf(const Received& got) const {
    auto encode = [](const nlohmann::json& j) { return engine::crypto::base64UrlEncode(j.dump()); };
    if (!got.problem.empty()) return {200, encode({{"c", -1}, {"d", got.problem}})};

    int type = got.record.raw()["c"].get<int>();
    auto m = m_modes.find(type);
    Mode mode = m == m_modes.end() ? Mode::Good : m->second;
    nlohmann::json good = goodReply(type);
    switch (mode) {
        case Mode::Good: return {200, encode(good)};
        case Mode::Slow: return {200, encode(good), 6};
        case Mode::After2s: return {200, encode(good), 2};  // 2 s after the request came in
        case Mode::Status500: return {500, encode(good)};
        case Mode::EmptyBody: return {200, ""};
        case Mode::NotBase64: return {200, "%%not*base64%%"};
        case Mode::NotJson: return {200, engine::crypto::base64UrlEncode(kNotJsonText)};
        case Mode::FailedCode: return {200, encode({{"c", 0}, {"d", kFailedText}})};
        // `good` is a local copy, so the stored reply keeps its "c" for later requests.
        case Mode::NoCode: good.erase("c"); return {200, encode(good)};
    }
    return {200, encode(good)};
}

}  // namespace jhtest
