/*
 * Encodes bytes as URL-safe base64 text and decodes them again, and also gives MD5 digests in hex
 * and a single-byte XOR. The decoder looks characters up in a table built at compile time from the
 * encoder's own alphabet, so the two cannot drift apart. Malformed text and a failed digest are
 * reported by throwing CryptoError.
 */
#include "engine/crypto.h"

#include <array>

#include <openssl/evp.h>

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Value of each character of the alphabet, -1 for every other byte.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    // Stopping at 64 leaves out the literal's closing zero, so byte 0 stays invalid.
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kDecode = makeDecodeTable();

std::string describeByte(unsigned char c) {
    static const char hex[] = "0123456789abcdef";
    std::string s = "0x";
    s += hex[c >> 4];
    s += hex[c & 15];
    return s;
}

}  // namespace

std::string base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Going through unsigned char keeps bytes from 0x80 up from sign-extending and flooding the
    // neighbouring bits with ones.
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // One leftover byte needs two characters, the second padded with zero bits: 0xFF gives indices
    // 63 and 48, so "_w==".
    if (rest == 1) {
        uint32_t v = at(i) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::string base64UrlDecode(std::string_view text) {
    // Padding: at most two '=' and only at the very end of a text of whole quads.
    size_t len = text.size();
    // Counting stops at three, which is enough to tell too many from the permitted two.
    size_t pads = 0;
    while (pads < len && pads < 3 && text[len - 1 - pads] == '=') ++pads;
    // Padding is optional: text without any '=' skips these checks.
    if (pads > 0) {
        if (pads > 2) throw CryptoError("base64url: too much padding");
        if (len % 4 != 0) throw CryptoError("base64url: padded text is not a multiple of 4 characters");
    }
    std::string_view body = text.substr(0, len - pads);
    // A lone last character carries only six bits, too few for a byte.
    if (body.size() % 4 == 1) throw CryptoError("base64url: bad length " + std::to_string(text.size()));
    if (pads > 0 && (body.size() % 4) + pads != 4) throw CryptoError("base64url: bad padding");

    std::string out;
    out.reserve(body.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (size_t k = 0; k < body.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(body[k]);
        int v = kDecode[c];
        if (v < 0) {
            throw CryptoError("base64url: invalid character " + describeByte(c) + " at position " +
                              std::to_string(k));
        }
        // At most 12 bits are ever pending, so the mask drops only bits already written out. For
        // "_w" the accumulator reaches 0xFF0 with 12 bits; shifting by 4 yields 0xFF, and the 4
        // bits left at the end are discarded.
        acc = (acc << 6 | static_cast<uint32_t>(v)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(acc >> bits & 0xFF);
        }
    }
    return out;
}

std::string md5Hex(std::string_view bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md, &mdLen, EVP_md5(), nullptr) != 1 || mdLen != 16) {
        throw CryptoError("md5: digest failed");
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < mdLen; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

// Applying the same key twice restores the input; the length never changes.
std::string xorBytes(std::string_view bytes, uint8_t key) {
    std::string out(bytes);
    for (auto& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return out;
}

}  // namespace engine::crypto
