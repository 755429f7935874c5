// Helpers of the loopback stand-ins for the game's servers: starting one, an MD5 computed apart
// from the game's own crypto, and an address on this machine where nothing listens.
#pragma once

#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace jhtest {

// Runs a bound stand-in server's accept loop on a thread of its own and returns once the loop
// accepts: httplib drops a stop() that comes before the loop has begun, and the join at the
// end of the test would then wait for ever.
std::thread listenInBackground(httplib::Server& server);

// MD5 of the text as 32 lower-case hex digits, with OpenSSL's EVP interface.
std::string md5Hex(const std::string& text);
// "http://127.0.0.1:<port>" followed by path, for a port that refuses connections.
std::string refusedLoopbackUrl(const std::string& path);

}  // namespace jhtest
