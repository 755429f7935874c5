/*
 * Carries out HTTP requests in the background on one libcurl multi handle, driven by whoever calls
 * poll, with no thread of its own here. get and post build a Request and start files it in
 * m_requests under a new id; collect moves transfers along and notes results in m_finished; poll
 * takes those results and runs the call-backs. Call-backs run from poll and not from get or post,
 * even when a request fails at once. A request can end silently: through cancel, or because its
 * owner object has died.
 */
#include "engine/http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/log.h"

namespace engine {

namespace {

// A reply larger than this is refused rather than held in memory.
constexpr size_t kMaxBody = 32u * 1024 * 1024;

CURLM* multiOf(void* m) { return static_cast<CURLM*>(m); }

bool isHttpAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// True for a weak_ptr that was never given an object (as opposed to one whose object died).
bool isEmpty(const std::weak_ptr<void>& w) {
    std::weak_ptr<void> none;
    // An expired weak_ptr still refers to its control block and so orders differently from an
    // empty one, which expired() alone cannot show.
    return !w.owner_before(none) && !none.owner_before(w);
}

// Where libcurl writes the response body.
struct Sink {
    std::string body;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Checked before appending: a body of exactly 33554432 bytes is accepted, and one more byte
    // refuses it. The flag lets poll tell this apart from other write errors.
    if (sink->body.size() + n > kMaxBody) {
        sink->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink->body.append(data, n);
    return n;
}

}  // namespace

// libcurl holds the addresses of sink and errorBuffer, so a Request must not move while its
// transfer lives; it is held by unique_ptr for that reason and only the pointer changes hands.
struct Http::Request {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Callback cb;
    std::weak_ptr<void> owner;
    bool hasOwner = false;
    bool inMulti = false;
    std::string setupError;  // when set, the request never started and fails at the next poll
    bool setupReported = false;
    Sink sink;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // A request made without an owner is never orphaned; hasOwner keeps that case apart from an
    // owner that has died.
    bool ownerGone() const { return hasOwner && owner.expired(); }

    ~Request() {
        // The easy handle goes before the header list, because it refers to the list without
        // owning it.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

Http& Http::shared() {
    static Http instance;
    return instance;
}

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

Http::~Http() {
    // Transfers must leave the multi handle and be freed before it is cleaned up, and the global
    // cleanup comes last.
    cancelAll();
    if (m_multi) curl_multi_cleanup(multiOf(m_multi));
    curl_global_cleanup();
}

std::unique_ptr<Http::Request> Http::makeRequest(const std::string& url, double timeoutSeconds, Callback cb,
                                                 std::weak_ptr<void> owner) {
    auto req = std::make_unique<Request>();
    req->cb = std::move(cb);
    // Must be read before the next line moves owner away, which would leave it empty.
    req->hasOwner = !isEmpty(owner);
    req->owner = std::move(owner);
    if (!isHttpAddress(url)) {
        // Early failures return with easy still null, so get and post skip their options and start
        // files the request with its error.
        req->setupError = "unsupported address (only http and https are fetched)";
        return req;
    }
    if (!m_multi || !(req->easy = curl_easy_init())) {
        req->setupError = "cannot set up the request";
        return req;
    }
    CURL* e = req->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &req->sink);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, req->errorBuffer);
    if (timeoutSeconds > 0) {
        // At most a day, so the conversion to milliseconds cannot overflow.
        long ms = std::max(1L, static_cast<long>(std::min(timeoutSeconds, 86400.0) * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    req->headers = curl_slist_append(req->headers, "Expect:");
    return req;
}

uint64_t Http::post(const std::string& url, const std::string& body, const std::string& contentType,
                    double timeoutSeconds, Callback cb, std::weak_ptr<void> owner) {
    auto req = makeRequest(url, timeoutSeconds, std::move(cb), std::move(owner));
    if (CURL* e = req->easy) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before the body: COPYPOSTFIELDS copies at once and would otherwise
        // stop at the first zero byte. Because of the copy, the caller's string may go away after
        // this call.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.data());
        if (!contentType.empty()) {
            req->headers = curl_slist_append(req->headers, ("Content-Type: " + contentType).c_str());
        }
    }
    return start(std::move(req));
}

uint64_t Http::get(const std::string& url, double timeoutSeconds, Callback cb, std::weak_ptr<void> owner) {
    auto req = makeRequest(url, timeoutSeconds, std::move(cb), std::move(owner));
    if (CURL* e = req->easy) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    return start(std::move(req));
}

uint64_t Http::start(std::unique_ptr<Request> req) {
    uint64_t id = m_nextId++;
    req->id = id;
    // A failure here is recorded and not returned, so the caller gets a valid id either way and
    // learns the outcome in its call-back.
    if (req->setupError.empty()) {
        if (!req->headers) {
            req->setupError = "cannot set up the request";
        } else {
            // Set this late so that the list includes the content type added by post.
            curl_easy_setopt(req->easy, CURLOPT_HTTPHEADER, req->headers);
            if (curl_multi_add_handle(multiOf(m_multi), req->easy) == CURLM_OK) {
                req->inMulti = true;
            } else {
                req->setupError = "cannot start the request";
            }
        }
    }
    if (!req->setupError.empty()) log("http: request " + std::to_string(id) + ": " + req->setupError);
    m_requests.emplace(id, std::move(req));
    return id;
}

void Http::drop(std::map<uint64_t, std::unique_ptr<Request>>::iterator it) {
    Request& req = *it->second;
    // The handle must leave the multi handle before erase destroys the request and cleans it up.
    // The call-back is not run.
    if (req.inMulti) curl_multi_remove_handle(multiOf(m_multi), req.easy);
    m_requests.erase(it);
}

void Http::cancel(uint64_t id) {
    auto it = m_requests.find(id);
    if (it != m_requests.end()) drop(it);
}

void Http::cancelAll() {
    while (!m_requests.empty()) drop(m_requests.begin());
}

void Http::dropOrphans() {
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        // Taken before drop, which erases the element and makes its iterator invalid.
        auto next = std::next(it);
        if (it->second->ownerGone()) drop(it);
        it = next;
    }
}

void Http::collect() {
    // Requests that never started finish at once; transfers when libcurl reports them done.
    for (auto& [id, req] : m_requests) {
        // collect may run several times before the next poll, as in waitForReply; the flag keeps
        // the failure from being queued twice.
        if (!req->setupError.empty() && !req->setupReported) {
            req->setupReported = true;
            m_finished.emplace_back(id, CURLE_FAILED_INIT);
        }
    }
    if (!m_multi) return;
    int running = 0;
    CURLMcode mc = curl_multi_perform(multiOf(m_multi), &running);
    if (mc != CURLM_OK) logf("http: curl_multi_perform: %s", curl_multi_strerror(mc));
    int queued = 0;
    // libcurl hands out each message once, so the result is copied into m_finished to last until
    // poll. An id cancelled in between is skipped there.
    while (CURLMsg* msg = curl_multi_info_read(multiOf(m_multi), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, req] : m_requests) {
            if (req->easy == msg->easy_handle) {
                m_finished.emplace_back(id, msg->data.result);
                break;
            }
        }
    }
}

// Waits until a result is ready but runs no call-backs; the result stays in m_finished for the
// next poll. With maxSeconds 0 it looks once and returns, and with no requests it does not wait.
bool Http::waitForReply(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(std::clamp(maxSeconds, 0.0, 86400.0)));
    for (;;) {
        collect();
        if (!m_finished.empty()) return true;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || m_requests.empty()) return false;
        if (m_multi) curl_multi_poll(multiOf(m_multi), nullptr, 0, int(std::min<long long>(left, 1000)), nullptr);
    }
}

void Http::poll() {
    if (m_polling) return;  // a call-back that polls again waits for the next frame
    m_polling = true;
    dropOrphans();
    collect();
    std::vector<std::pair<uint64_t, int>> done;
    // Swapped out so that a call-back which waits for a reply can add to m_finished without
    // disturbing the loop below; those results are handled by a later poll.
    done.swap(m_finished);

    for (auto [id, code] : done) {
        CURLcode result = CURLcode(code);
        // An earlier call-back may have cancelled this one.
        auto it = m_requests.find(id);
        if (it == m_requests.end()) continue;
        std::unique_ptr<Request> req = std::move(it->second);
        if (req->inMulti) curl_multi_remove_handle(multiOf(m_multi), req->easy);
        req->inMulti = false;
        m_requests.erase(it);
        // Asked again although orphans were dropped above, since an earlier call-back in this loop
        // may have released the owner.
        if (req->ownerGone() || !req->cb) continue;

        HttpResponse r;
        if (!req->setupError.empty()) {
            r.error = req->setupError;
        } else {
            // Tells whether the transfer completed, not what the server thought of it: a 404 reply
            // has ok true and status 404.
            r.ok = result == CURLE_OK;
            r.timedOut = result == CURLE_OPERATION_TIMEDOUT;
            curl_easy_getinfo(req->easy, CURLINFO_RESPONSE_CODE, &r.status);
            if (!r.ok) {
                if (req->sink.tooLarge) {
                    r.error = "response too large";
                } else {
                    r.error = req->errorBuffer[0] ? req->errorBuffer : curl_easy_strerror(result);
                }
            }
            // A failed transfer passes on no body, even if part of it had arrived.
            if (r.ok) r.body = std::move(req->sink.body);
        }
        Callback cb = std::move(req->cb);
        // With the request out of the map and freed, the call-back may cancel everything or start
        // new requests without touching this one.
        req.reset();  // the request is gone before its call-back runs
        guard([&] { cb(r); });
    }
    m_polling = false;
}

bool Http::waitAll(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // Zero or less means a single poll with no waiting; larger values are held to a day.
    double limit = maxSeconds > 0 ? std::min(maxSeconds, 86400.0) : 0.0;
    auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
    for (;;) {
        poll();
        // Requests started by call-backs during the poll count as well, so a chain of requests is
        // waited for to its end or the deadline.
        if (pending() == 0) return true;
        if (Clock::now() >= deadline) return false;
        if (m_multi) {
            curl_multi_poll(multiOf(m_multi), nullptr, 0, 10, nullptr);
        }
    }
}

}  // namespace engine
