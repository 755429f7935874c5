// Helpers of the loopback stand-ins for the game's servers: an MD5 computed apart from the
// game's own crypto, and an address on this machine where nothing listens.
#pragma once

#include <string>

namespace jhtest {

// MD5 of the text as 32 lower-case hex digits, with OpenSSL's EVP interface.
std::string md5Hex(const std::string& text);
// "http://127.0.0.1:<port>" followed by path, for a port that refuses connections.
std::string refusedLoopbackUrl(const std::string& path);

}  // namespace jhtest
