/*
 * Forwards encoding, hashing and XOR to the engine, adding a raw digest form and argument checks
 * that throw.
 */
#include "foundation/crypto_wrapper.h"

#include "engine/crypto.h"
#include "engine/log.h"

namespace game::crypto {

std::string URLencodeBase64(std::string_view bytes) { return engine::crypto::base64UrlEncode(bytes); }

std::string URLdecodeBase64(std::string_view text) { return engine::crypto::base64UrlDecode(text); }

std::string md5(std::string_view text, bool raw) {
    std::string hex = engine::crypto::md5Hex(text);
    if (!raw) return hex;
    std::string bytes;
    // Two hex digits make one byte, so the 32 digits become 16 bytes.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string xorWithKey(long long key, std::string_view text) {
    // Empty text is reported first, even when the key is wrong too.
    if (text.empty()) throw engine::GameError(kXorInputError);
    // A key is one byte: 256 is as wrong as any other number outside 0 to 255.
    if (key < 0 || key > 255) throw engine::GameError(kXorKeyError);
    return engine::crypto::xorBytes(text, static_cast<uint8_t>(key));
}

}  // namespace game::crypto
