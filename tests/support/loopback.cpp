/*
 * Supports loopback tests with a threaded server, a digest and a dead address; the server passed
 * in must already be bound and must outlive the returned thread, which holds it by reference until
 * the caller stops it and joins.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <httplib.h>

#include <openssl/evp.h>

namespace jhtest {

std::thread listenInBackground(httplib::Server& server) {
    std::thread t([&server] { server.listen_after_bind(); });
    // Polls every 2 ms for at most 2500 rounds, about 5 s, then hands the thread back either way.
    for (int i = 0; i < 2500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return t;
}

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
    std::string hex;
    char buf[3];
    for (unsigned int i = 0; i < len; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        hex += buf;
    }
    return hex;
}

std::string refusedLoopbackUrl(const std::string& path) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the kernel picks a free one at bind, so getsockname has to read the number back.
    addr.sin_port = 0;
    int port = 9;  // discard: normally closed
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
    }
    if (fd >= 0) ::close(fd);  // bound but never listening: closed again, so connections are refused
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace jhtest
