// Byte codecs used by the save files and the game-server messages: URL-safe Base64,
// MD5 as hex text and a one-byte XOR.
//
// Base64 uses the URL-safe alphabet (A-Z a-z 0-9 '-' '_') and always pads with '=' to a
// multiple of four characters; it never wraps lines. So an encoded text is made only of
// those 64 characters and '=', never of line ends. A file that stores Base64 XORed with a
// one-byte key stays free of line-feed and carriage-return bytes exactly when the key XORed
// with none of these 65 characters gives 0x0A or 0x0D.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::crypto {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Any bytes -> URL-safe Base64, padded with '='. The empty input gives "".
std::string base64UrlEncode(std::string_view bytes);

// URL-safe Base64 -> bytes. Accepts padded and unpadded text. Throws CryptoError on a
// character outside the alphabet (including '+', '/', spaces and line ends), on '=' anywhere
// but at the end, and on a length no encoder produces. Bits beyond the last whole byte are
// ignored. The empty text gives "".
std::string base64UrlDecode(std::string_view text);

// MD5 digest (from libcrypto) as 32 lower-case hex digits. Throws CryptoError if the
// library refuses the digest.
std::string md5Hex(std::string_view bytes);

// Every byte XORed with the key; applying it twice gives the input back. "" gives "".
std::string xorBytes(std::string_view bytes, uint8_t key);

}  // namespace engine::crypto
