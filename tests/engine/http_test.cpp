#include "engine/http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "support/loopback.h"
#include "support/paced_frames.h"
#include "support/test_env.h"

// Debian builds cpp-httplib as a library; its pkg-config flags (which define
// CPPHTTPLIB_OPENSSL_SUPPORT) are present exactly when the test binary links it.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT) && __has_include(<httplib.h>)
#define JH_HAVE_HTTPLIB 1
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#endif

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A socket on 127.0.0.1 that is bound and, when listening, takes connections into its backlog
// but never reads or answers them.
class SilentPort {
public:
    explicit SilentPort(bool listening) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0 &&
            (!listening || ::listen(m_fd, 16) == 0)) {
            m_port = ntohs(addr.sin_port);
        }
        if (!listening) close();  // nobody is on the port any more: connections are refused
    }
    ~SilentPort() { close(); }
    int port() const { return m_port; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
    int m_port = -1;
};

struct Reply {
    HttpResponse response;
    std::thread::id thread;
};

Http::Callback record(std::vector<Reply>& into) {
    return [&into](const HttpResponse& r) { into.push_back({r, std::this_thread::get_id()}); };
}

class HttpTest : public ::testing::Test {
protected:
    void TearDown() override {
        Http::shared().cancelAll();
        EXPECT_EQ(Http::shared().pending(), 0u);
    }
};

}  // namespace

TEST_F(HttpTest, TransportFailuresArriveAsFailedReplies) {
    auto& http = Http::shared();
    SilentPort silent(/*listening=*/true), closed(/*listening=*/false);
    ASSERT_GT(silent.port(), 0);
    ASSERT_GT(closed.port(), 0);

    std::vector<Reply> slow, refused, badScheme;
    auto started = std::chrono::steady_clock::now();
    http.post(silent.url("/api/x"), "", "", 1, record(slow));
    http.get(closed.url(), 5, record(refused));
    http.get("file:///etc/passwd", 5, record(badScheme));
    EXPECT_EQ(http.pending(), 3u);
    ASSERT_TRUE(http.waitAll(10));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ASSERT_EQ(slow.size(), 1u);
    EXPECT_FALSE(slow[0].response.ok);
    EXPECT_TRUE(slow[0].response.timedOut);
    EXPECT_NE(slow[0].response.error, "");
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 4.0);

    for (auto* replies : {&slow, &refused, &badScheme}) {
        ASSERT_EQ(replies->size(), 1u);
        EXPECT_EQ(replies->front().thread, std::this_thread::get_id());
        EXPECT_FALSE(replies->front().response.ok);
        EXPECT_EQ(replies->front().response.status, 0);
        EXPECT_NE(replies->front().response.error, "");
        EXPECT_EQ(replies->front().response.body, "");
    }
    EXPECT_FALSE(refused[0].response.timedOut);
    EXPECT_FALSE(badScheme[0].response.timedOut);
}

TEST_F(HttpTest, RepliesArriveOnlyInsidePollAndDroppedRequestsNeverCallBack) {
    auto& http = Http::shared();
    SilentPort closed(/*listening=*/false);
    std::vector<Reply> gone, cancelled, kept;
    auto owner = std::make_shared<int>(1);
    auto alive = std::make_shared<int>(2);
    http.get(closed.url(), 5, record(gone), owner);
    uint64_t id = http.post(closed.url(), "x", "text/plain", 5, record(cancelled));
    http.get(closed.url(), 5, record(kept), alive);
    owner.reset();  // the screen that asked has closed
    http.cancel(id);
    http.cancel(id);  // twice is harmless
    http.cancel(987654321);
    EXPECT_EQ(http.pending(), 2u);

    // The refusal comes back at once, but nothing is delivered while nobody polls.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(kept.empty());
    ASSERT_TRUE(http.waitAll(10));
    EXPECT_TRUE(gone.empty());
    EXPECT_TRUE(cancelled.empty());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].thread, std::this_thread::get_id());

    http.get(closed.url(), 5, record(cancelled));
    http.cancelAll();
    EXPECT_EQ(http.pending(), 0u);
    http.poll();
    EXPECT_TRUE(cancelled.empty());
}

TEST_F(HttpTest, CallBackErrorsAreContainedAndCallBacksMaySendAgain) {
    auto& http = Http::shared();
    SilentPort closed(/*listening=*/false);
    logrec::clear();
    std::vector<Reply> second;
    int firstRuns = 0;
    http.get(closed.url(), 5, [&](const HttpResponse&) {
        ++firstRuns;
        EXPECT_EQ(http.pending(), 0u);  // the finished request is gone before its call-back
        http.get(closed.url(), 5, record(second));
        throw std::runtime_error("reply handler failed");
    });
    ASSERT_TRUE(http.waitAll(10));
    EXPECT_EQ(firstRuns, 1);
    EXPECT_TRUE(logrec::contains("reply handler failed"));
    EXPECT_EQ(second.size(), 1u);
}

#ifdef JH_HAVE_HTTPLIB

namespace {

// A stand-in web server on 127.0.0.1, on a port of its own, in one thread.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.set_keep_alive_max_count(1);  // no idle connections holding up stop()
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got:" + req.body + " type:" + req.get_header_value("Content-Type"), "text/plain");
        });
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("你好", "text/plain; charset=utf-8");
        });
        m_server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        m_server.Post("/late", [this](const httplib::Request&, httplib::Response& res) {
            // Answers at the moment the test set, however late the request came in.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_released.wait_until(lock, m_replyAt, [this] { return m_release.load(); });
            m_repliedAt = std::chrono::steady_clock::now();
            res.set_content("in time", "text/plain");
        });
        m_server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Never answers within the client's time-out; lets go as soon as the test ends.
            for (int i = 0; i < 500 && !m_release; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port > 0) m_thread = jhtest::listenInBackground(m_server);
    }
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    bool running() { return m_port > 0 && m_server.is_running(); }
    // When /late answers, and when it did.
    void replyAt(std::chrono::steady_clock::time_point at) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replyAt = at;
    }
    std::chrono::steady_clock::time_point repliedAt() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_repliedAt;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    std::atomic<bool> m_release{false};
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::chrono::steady_clock::time_point m_replyAt{}, m_repliedAt{};
    int m_port = -1;
    std::thread m_thread;
};

}  // namespace

TEST_F(HttpTest, PostAndGetAgainstALoopbackServer) {
    LoopbackServer server;
    ASSERT_TRUE(server.running());
    auto& http = Http::shared();
    std::vector<Reply> post, emptyPost, hello, fail, slow;
    http.post(server.url("/echo"), "a=1&name=京华", "application/x-www-form-urlencoded", 5, record(post));
    http.post(server.url("/echo"), "", "", 5, record(emptyPost));
    http.get(server.url("/hello"), 5, record(hello));
    http.get(server.url("/fail"), 5, record(fail));
    http.post(server.url("/slow"), "", "", 1, record(slow));

    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(post.empty() && emptyPost.empty() && hello.empty() && fail.empty());

    ASSERT_TRUE(http.waitAll(10));
    for (auto* replies : {&post, &emptyPost, &hello, &fail}) {
        ASSERT_EQ(replies->size(), 1u);
        EXPECT_EQ(replies->front().thread, std::this_thread::get_id());
        EXPECT_TRUE(replies->front().response.ok) << replies->front().response.error;
        EXPECT_FALSE(replies->front().response.timedOut);
        EXPECT_EQ(replies->front().response.error, "");
    }
    EXPECT_EQ(post[0].response.status, 200);
    EXPECT_EQ(post[0].response.body, "got:a=1&name=京华 type:application/x-www-form-urlencoded");
    EXPECT_EQ(emptyPost[0].response.body.rfind("got: type:", 0), 0u) << emptyPost[0].response.body;
    EXPECT_EQ(hello[0].response.status, 200);
    EXPECT_EQ(hello[0].response.body, "你好");
    EXPECT_EQ(fail[0].response.status, 500);  // a completed transfer: the status tells the rest
    EXPECT_EQ(fail[0].response.body, "oops");
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_TRUE(slow[0].response.timedOut);
}

// A headless run keeps its frames to the wall clock while a request is in flight, so a reply
// lands at the game time it would on a device; with nothing in flight it runs flat out again.
// The frames are weighed against the moments the wall clock shows (the server answers at a
// deadline and says when it did; support/paced_frames.h), not against counts of sleeps, so a
// slow or busy machine, which only makes those moments later, keeps the expectation.
TEST_F(HttpTest, PacedHeadlessFramesKeepToTheWallClockWhileARequestIsInFlight) {
    using Clock = std::chrono::steady_clock;
    jhtest::initHeadless();
    LoopbackServer server;
    ASSERT_TRUE(server.running());
    SilentPort silent(true);
    auto& d = Director::shared();
    auto& http = Http::shared();
    // A frame with nothing in flight: the pacing takes its start from this test's requests, not
    // from any an earlier test left when it cancelled them.
    d.runHeadlessFrame();
    std::optional<jhtest::PacedFrames> frames;
    uint64_t replyFrame = 0, timeoutFrame = 0;
    Clock::time_point replyLanded{}, timeoutLanded{};
    const Clock::time_point posted = Clock::now();
    server.replyAt(posted + 2s);
    http.post(server.url("/late"), "", "", 10, [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "in time");
        replyFrame = frames->frames() + 1;  // the frame running now
        replyLanded = Clock::now();
    });
    http.post(silent.url("/x"), "", "", 1, [&](const HttpResponse& r) {
        EXPECT_TRUE(r.timedOut);
        timeoutFrame = frames->frames() + 1;
        timeoutLanded = Clock::now();
    });
    frames.emplace();
    while ((replyFrame == 0 || timeoutFrame == 0) && frames->frames() < 1200) frames->run();
    ASSERT_NE(replyFrame, 0u);
    ASSERT_NE(timeoutFrame, 0u);

    // Game time is never ahead of the wall, and keeps up with it: the reply lands on the frame
    // of the moment it was sent (2 s after the post: frame 120 on an idle machine), the time-out
    // on the frame of the moment 1 s after the post at the earliest.
    EXPECT_GE(double(replyFrame), frames->least(server.repliedAt(), replyFrame, replyLanded));
    EXPECT_LE(double(replyFrame), frames->most(replyLanded));
    EXPECT_GE(double(timeoutFrame), frames->least(posted + 1s, timeoutFrame, timeoutLanded));
    EXPECT_LE(double(timeoutFrame), frames->most(timeoutLanded));
    EXPECT_LT(timeoutFrame, replyFrame);
    EXPECT_LT(frames->medianLateness(), Director::kFrame);

    // Nothing in flight: 600 frames (ten seconds of game time, paced) in a fraction of that.
    const Clock::time_point flat = Clock::now();
    for (int i = 0; i < 600; ++i) d.runHeadlessFrame();
    EXPECT_LT(Clock::now() - flat, 5s);
}

#else

TEST_F(HttpTest, PostAndGetAgainstALoopbackServer) {
    GTEST_SKIP() << "cpp-httplib is not linked into this test binary";
}

#endif
