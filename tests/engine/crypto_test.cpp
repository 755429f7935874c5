/*
 * Checks the Base64, MD5 and XOR helpers against fixed vectors and against random bytes. The
 * known-answer tables pin the exact output, while the random rounds pin that decoding undoes
 * encoding and that bad input ends in CryptoError. Random bytes come from the engine's shared
 * generator, which those tests seed first so that a failure can be repeated. The last test joins
 * Base64 and XOR in the order the save files use.
 */
#include "engine/crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"

using namespace engine;
using namespace engine::crypto;

namespace {

// One vector used in both directions. The encoded text is the padded form; the unpadded one is
// derived from it by unpadded().
struct Base64Case {
    std::string bytes;
    std::string encoded;
};

// RFC 4648 section 10, plus bytes whose standard encoding uses '+' and '/'.
const std::vector<Base64Case> kBase64Cases = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff", "-_8="},
    {"\xfb\xef\xbe", "----"},
    {"\xff\xff\xff", "____"},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xe4\xba\xac\xe5\x8d\x8e", "5Lqs5Y2O"},  // two Chinese characters in UTF-8
};

std::string unpadded(std::string s) {
    while (!s.empty() && s.back() == '=') s.pop_back();
    return s;
}

// Draws from the whole byte range, NUL included, so results must be compared as sized strings and
// not as C strings.
std::string randomBytes(size_t n) {
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(Random::range(0, 255));
    return s;
}

}  // namespace

// For example "f" is 01100110: the first six bits give 25, 'Z', the other two filled up with zeros
// give 32, 'g', and two '=' complete the quad. The decoder must take "Zg==" and "Zg" alike.
TEST(Base64Url, EncodesAndDecodesKnownVectors) {
    for (const auto& c : kBase64Cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(base64UrlEncode(c.bytes), c.encoded);
        EXPECT_EQ(base64UrlDecode(c.encoded), c.bytes);
        EXPECT_EQ(base64UrlDecode(unpadded(c.encoded)), c.bytes);
    }
}

// Padding may be left out altogether, but once present it has to be right: "Zg" decodes, "Zg="
// does not.
TEST(Base64Url, RejectsTextOutsideTheAlphabetOrOfBadLength) {
    const std::vector<std::string> bad = {
        "Zm9v+A==",              // standard alphabet
        "Zm9v/w==",              // standard alphabet
        "Z",                     // one character is never a whole byte
        "Zm9vY",                 // 4n+1 characters
        "Zg=",                   // padded but not whole quads
        "Zg===",                 // too much padding
        "Z===",                  // too much padding
        "====",                  // padding only
        "=Zg=",                  // padding in front
        "Zg==Zg==",              // padding in the middle
        "Zm 9v",                 // space
        "Zm9v\n",                // line end
        "Zm9v\r\n",              // line end
        std::string("Zm\0v", 4),  // NUL byte
        "\xc3\xa9Zm9",           // non-ASCII
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(base64UrlDecode(text), CryptoError);
    }
    // A try block instead of EXPECT_THROW, because the message is examined too. "ab*d" has a valid
    // length, so the character alone is at fault.
    try {
        base64UrlDecode("ab*d");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("invalid character"), std::string::npos) << e.what();
    }
}

TEST(Base64Url, RandomBytesRoundTripAndGarbageNeverCrashes) {
    Random::seed(20240601);
    // Lengths 0 to 299 go through each remainder modulo 3 many times, and so through no, one and
    // two padding characters.
    for (size_t n = 0; n < 300; ++n) {
        std::string bytes = randomBytes(n);
        std::string text = base64UrlEncode(bytes);
        // The encoder pads to whole quads: 4 bytes give 8 characters.
        ASSERT_EQ(text.size() % 4, 0u);
        ASSERT_EQ(text.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_="),
                  std::string::npos);
        ASSERT_EQ(base64UrlDecode(text), bytes);
        ASSERT_EQ(base64UrlDecode(unpadded(text)), bytes);
    }
    // Random text either decodes or is refused with CryptoError; nothing else may happen.
    for (int i = 0; i < 2000; ++i) {
        std::string garbage = randomBytes(static_cast<size_t>(Random::range(0, 40)));
        try {
            // The result is of no interest; an exception of another type would pass the handler
            // and fail the test.
            base64UrlDecode(garbage);
        } catch (const CryptoError&) {
        }
    }
}

// The lengths matter as well: 62 bytes leave no room for MD5's padding and length in the first
// 64-byte block, and 80 bytes spill over by themselves.
TEST(Md5, MatchesRfc1321TestSuite) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(md5Hex(text), hex);
    }
}

TEST(Xor, TwiceWithTheSameKeyGivesTheTextBack) {
    Random::seed(7);
    EXPECT_EQ(xorBytes("", 0x5a), "");
    EXPECT_EQ(xorBytes("abc", 0), "abc");
    // 0x01 ^ 0xff is 0xfe and 0xff ^ 0xff is 0x00. The expected string needs its explicit length,
    // or it would end before the NUL.
    EXPECT_EQ(xorBytes("\x01\xff", 0xff), std::string("\xfe\x00", 2));
    for (int i = 0; i < 200; ++i) {
        std::string bytes = randomBytes(static_cast<size_t>(Random::range(1, 64)));
        auto key = static_cast<uint8_t>(Random::range(0, 255));
        std::string once = xorBytes(bytes, key);
        // Only the size is compared here: a drawn key of 0 leaves the bytes unchanged, so "differs
        // from the input" would not hold each time.
        ASSERT_EQ(once.size(), bytes.size());
        ASSERT_EQ(xorBytes(once, key), bytes);
        // The save-file chain: Base64 then XOR, and back.
        ASSERT_EQ(base64UrlDecode(xorBytes(xorBytes(base64UrlEncode(bytes), key), key)), bytes);
    }
}
