// The game's thin wrapper over the engine's byte codecs: URL-safe Base64, MD5 and the one-byte
// XOR of the global record. Bad arguments raise engine::GameError, which ends the calling entry
// through the top-level error handler.
#pragma once

#include <string>
#include <string_view>

namespace game::crypto {

// Any bytes -> URL-safe Base64 (RFC 4648, section 5).
std::string URLencodeBase64(std::string_view bytes);
// URL-safe Base64 -> bytes. Text outside the alphabet raises engine::crypto::CryptoError.
std::string URLdecodeBase64(std::string_view text);
// The MD5 digest: 32 lower-case hex digits, or with raw set the 16 digest bytes.
std::string md5(std::string_view text, bool raw = false);

inline constexpr const char* kXorInputError = "crypto.xor param input not a string value or len <=0";
inline constexpr const char* kXorKeyError = "crypto.xor param key error ";
// Every byte of the text XORed with the key. An empty text raises kXorInputError; a key
// outside 0 to 255 raises kXorKeyError. Applying it twice with the same key gives the text back.
std::string xorWithKey(long long key, std::string_view text);

}  // namespace game::crypto
