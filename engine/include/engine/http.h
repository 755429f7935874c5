// HTTP requests over libcurl's multi interface, driven from the frame loop.
//
// post() and get() return at once. The transfers move on inside poll(), which the frame
// loop calls once per frame; a finished request's call-back runs inside poll(), on the
// thread that polls, under engine::guard. No threads are started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    bool ok = false;        // the transfer completed (whatever the status)
    long status = 0;        // the HTTP status; 0 when no response came
    std::string body;       // the response body as received; "" when the transfer failed
    std::string error;      // why the transfer failed; "" when ok
    bool timedOut = false;  // the failure was the time-out
};

class Http {
public:
    using HttpResponse = engine::HttpResponse;
    using Callback = std::function<void(const HttpResponse&)>;

    static Http& shared();

    // Starts a POST of body (may be empty) with the given Content-Type ("" leaves libcurl's
    // form type). The whole request, connecting included, must finish within timeoutSeconds
    // (<= 0: no limit). Only http:// and https:// addresses are fetched; any other address,
    // or a request that cannot be set up, gets a failed response at the next poll().
    // When an owner is given and has expired by the time the reply is handled, the request
    // is dropped and the call-back never runs. Returns the request's id (never 0).
    uint64_t post(const std::string& url, const std::string& body, const std::string& contentType,
                  double timeoutSeconds, Callback cb, std::weak_ptr<void> owner = {});
    uint64_t get(const std::string& url, double timeoutSeconds, Callback cb, std::weak_ptr<void> owner = {});

    // Drops a request; its call-back never runs. Unknown ids are ignored.
    void cancel(uint64_t id);
    void cancelAll();

    // Non-blocking: moves the transfers on and delivers every finished reply.
    void poll();
    // Requests whose call-back has not run yet (and that were not dropped).
    size_t pending() const { return m_requests.size(); }
    // Moves the transfers on and waits, for at most the given seconds of wall time, until
    // some request has finished (its reply then waits for the next poll). True when one has.
    // Paced headless frames wait here instead of sleeping.
    bool waitForReply(double maxSeconds);

    // For tests and tools: polls with short waits until nothing is pending or maxSeconds
    // have passed. True when nothing is pending. Not for use inside a call-back.
    bool waitAll(double maxSeconds);

    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

private:
    struct Request;
    Http();
    ~Http();
    std::unique_ptr<Request> makeRequest(const std::string& url, double timeoutSeconds, Callback cb,
                                         std::weak_ptr<void> owner);
    uint64_t start(std::unique_ptr<Request> req);
    void drop(std::map<uint64_t, std::unique_ptr<Request>>::iterator it);
    void dropOrphans();
    // Moves the transfers on and notes every request that has finished since.
    void collect();

    void* m_multi = nullptr;  // CURLM*
    uint64_t m_nextId = 1;
    bool m_polling = false;
    std::map<uint64_t, std::unique_ptr<Request>> m_requests;
    std::vector<std::pair<uint64_t, int>> m_finished;  // request id, CURLcode
};

}  // namespace engine
