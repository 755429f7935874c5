/*
 * Checks the XOR, Base64 and MD5 wrappers with round trips and known answers. The XOR takes a key
 * from 0 to 255 and non-empty text; anything else throws engine::GameError, whose text reaches the
 * log when engine::guard stops it.
 */
#include <gtest/gtest.h>

#include "engine/crypto.h"
#include "engine/log.h"
#include "foundation/crypto_wrapper.h"

namespace {

namespace crypto = game::crypto;
using namespace std::string_literals;

TEST(CryptoWrapperXor, TwiceGivesTheTextBack) {
    const std::string text = "{\"UUID\":\"0\",\"名\":\"京华\"}";
    for (long long key : {0LL, 1LL, 167LL, 255LL}) {
        std::string once = crypto::xorWithKey(key, text);
        EXPECT_EQ(once.size(), text.size());
        // Key 0 leaves every byte as it was, so only the other keys must change the text.
        if (key != 0) {
            EXPECT_NE(once, text);
        }
        EXPECT_EQ(crypto::xorWithKey(key, once), text) << key;
    }
}

TEST(CryptoWrapperXor, BadArgumentsRaiseTheirTexts) {
    struct Case {
        long long key;
        std::string text;
        const char* error;
    };
    // Each row breaks one rule: the empty text has a valid key, the bad keys a valid text.
    const Case cases[] = {
        {7, "", "crypto.xor param input not a string value or len <=0"},
        {256, "abc", "crypto.xor param key error "},  // not a byte
        {-1, "abc", "crypto.xor param key error "},
        {100000, "abc", "crypto.xor param key error "},
    };
    for (const auto& c : cases) {
        try {
            crypto::xorWithKey(c.key, c.text);
            ADD_FAILURE() << "no error for key " << c.key;
        } catch (const engine::GameError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.key;
        }
    }
}

TEST(CryptoWrapperXor, ErrorEndsTheEntryThroughTheHandler) {
    engine::logrec::clear();
    bool after = false;
    EXPECT_FALSE(engine::guard([&] {
        crypto::xorWithKey(256, "abc");
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_TRUE(engine::logrec::contains("ERROR: crypto.xor param key error "));
}

TEST(CryptoWrapperCodecs, Base64AndMd5) {
    // The s suffix keeps the zero byte, where a plain C string would end.
    std::string bytes = "\xfb\xff\x00京"s;
    std::string enc = crypto::URLencodeBase64(bytes);
    EXPECT_EQ(enc.find_first_of("+/"), std::string::npos);
    EXPECT_EQ(crypto::URLdecodeBase64(enc), bytes);
    // The bits of fb ff split into 62, 63 and 60, written here as -, _ and 8.
    EXPECT_EQ(crypto::URLencodeBase64("\xfb\xff"), "-_8=");
    EXPECT_THROW(crypto::URLdecodeBase64("+/8="), engine::crypto::CryptoError);

    EXPECT_EQ(crypto::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(crypto::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    std::string raw = crypto::md5("abc", true);
    ASSERT_EQ(raw.size(), 16u);
    // Where char is signed, 0x90 without the cast would read as -112 and not match.
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x90);
    EXPECT_EQ(static_cast<unsigned char>(raw[15]), 0x72);
}

}  // namespace
