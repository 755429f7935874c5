#include <gtest/gtest.h>

#include <fstream>

#include "engine/device.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/helper.h"
#include "foundation/values_fixture.h"
#include "support/test_env.h"

namespace {

namespace common = game::common;
using Fields = std::vector<std::string>;

TEST(CommonSplit, Cases) {
    struct Case {
        const char* text;
        const char* sep;
        Fields want;
    };
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},            // two side by side: an empty field
        {"abc", ",", {"abc"}},                    // no separator: itself
        {"", ",", {""}},                          // empty text: one empty field
        {",a,", ",", {"", "a", ""}},              // at both ends
        {"1.5.2", ".", {"1", "5", "2"}},          // plain text, not a pattern
        {"甲||乙||丙", "||", {"甲", "乙", "丙"}},  // longer separator, Chinese fields
        {"a%b", "%", {"a", "b"}},
    };
    for (const auto& c : cases) {
        auto got = common::split(c.text, c.sep);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.want) << "split(\"" << c.text << "\", \"" << c.sep << "\")";
    }
    EXPECT_FALSE(common::split("a,b", "").has_value());
}

TEST(CommonTyping, OneStepIsOneWholeCharacter) {
    struct Case {
        const char* text;
        size_t pos, want;
    };
    const Case cases[] = {
        {"a", 0, 1},                  // ASCII
        {"\n", 0, 1},                 // a line break is a character of its own
        {"\xC3\xA9x", 0, 2},           // é
        {"中x", 0, 3},                // a Chinese character
        {"\xF0\x9F\x98\x80x", 0, 4},   // 😀, four bytes
        {"ab", 2, 0},                 // at the end: nothing to type
        {"\xE4\xB8", 0, 2},            // a character cut short by the end of the text
        {"\xE4x", 0, 1},               // a lead byte without its continuation
        {"\x80x", 0, 1},               // a stray continuation byte
        {"\xFFx", 0, 1},               // not UTF-8 at all
        {"a中", 1, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::utf8CharacterLength(c.text, c.pos), c.want) << "\"" << c.text << "\" at " << c.pos;
}

TEST(CommonItemCardLine, CutAtTheLastWholeCharacterWithin42Bytes) {
    const std::string fourteen = "一二三四五六七八九十甲乙丙丁";  // 14 characters, 42 bytes
    struct Case {
        std::string text;
        std::string head, rest;
    };
    const Case cases[] = {
        {"", "", ""},
        {fourteen, fourteen, ""},                                        // exactly one strip
        {fourteen + "戊", fourteen, "戊"},                               // 45 bytes: one character over
        {"a" + fourteen, "a一二三四五六七八九十甲乙丙", "丁"},            // 43 bytes: byte 42 is inside 丁
        {"ab" + fourteen, "ab一二三四五六七八九十甲乙丙", "丁"},          // 44 bytes: 丁 ends at byte 44
        {std::string(42, 'x') + "y", std::string(42, 'x'), "y"},       // ASCII cuts at byte 42
        {std::string(40, 'x') + "\xF0\x9F\x98\x80", std::string(40, 'x'), "\xF0\x9F\x98\x80"},  // a 4-byte character
        {"说明：" + fourteen, "说明：一二三四五六七八九十甲", "乙丙丁"},
    };
    for (const auto& c : cases) {
        auto cut = common::cutAtWholeCharacter(c.text, common::ItemCardLineBytes);
        EXPECT_EQ(cut.head, c.head) << c.text;
        EXPECT_EQ(cut.rest, c.rest) << c.text;
        EXPECT_LE(cut.head.size(), common::ItemCardLineBytes);
        EXPECT_EQ(cut.head + cut.rest, c.text);
    }
}

TEST(CommonUrlCodec, EncodeCases) {
    const std::pair<std::string, std::string> cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"a.b-c", "a.b-c"},
        {"a b", "a+b"},
        {"_~*", "%5F%7E%2A"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"line\nnext", "line%0D%0Anext"},  // a line feed goes out as CR LF
        {"京", "%E4%BA%AC"},
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(common::urlencode(in), want) << in;
    EXPECT_EQ(common::urlencode(42), "42");
    EXPECT_EQ(common::urlencode(-7), "-7");
    EXPECT_EQ(common::urlencode(0.5), "0.5");
    EXPECT_EQ(common::urlencode(3.0), "3");  // a whole number read as a fraction type
    EXPECT_EQ(common::urlencode(-2.0f), "-2");
}

TEST(CommonUrlCodec, DecodeCases) {
    const std::pair<std::string, std::string> cases[] = {
        {"a+b", "a b"},
        {"%E4%BA%AC", "京"},
        {"%e4%ba%ac", "京"},        // either case
        {"line%0D%0Anext", "line\nnext"},
        {"100%", "100%"},            // a bad '%' stays as it is
        {"%4", "%4"},
        {"%zz1", "%zz1"},
        {"%%41", "%A"},
        {"%2B", "+"},                // an escaped plus is a plus, not a space
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(common::urldecode(in), want) << in;
    for (std::string text : {"甲 乙\n丙_~*+&=%", "line1\nline2\n", "plain"})
        EXPECT_EQ(common::urldecode(common::urlencode(text)), text);
}

TEST(CommonReadJson, MissingBadAndJoinedFiles) {
    jhtest::useSourceResources();
    std::string dir = jhtest::makeTempDir("readjson");
    engine::logrec::clear();
    EXPECT_FALSE(jhtest::readJsonFile(dir + "/nothing.json").has_value());
    EXPECT_TRUE(engine::logrec::contains(dir + "/nothing.json不存在"));

    std::ofstream(dir + "/lines.json") << "{\"a\":\n [1,\r\n 2],\n \"名\": \"京华\"}\n";
    auto v = jhtest::readJsonFile(dir + "/lines.json");
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE((*v)["a"].is("[1, 2]")) << (*v)["a"].dump();
    EXPECT_EQ((*v)["名"].asText(), "京华");

    std::ofstream(dir + "/bad.json") << "{\"a\": ";
    EXPECT_FALSE(jhtest::readJsonFile(dir + "/bad.json").has_value());

    // A resource path goes through the search paths.
    auto music = jhtest::readJsonFile("jsondata/music.json");
    ASSERT_TRUE(music.has_value());
    EXPECT_TRUE(music->root().has("music"));
}

TEST(CommonPlatform, NamesOfThePlatforms) {
    for (const char* p : {"android", "ios", "windows", "mac"}) {
        engine::Device::setPlatform(p);
        EXPECT_EQ(common::CC_TARGET_PLATFORM(), std::optional<std::string>(p));
    }
    engine::Device::setPlatform("");
    EXPECT_FALSE(common::CC_TARGET_PLATFORM().has_value());
}

TEST(HelperPrintTable, JoinsSkipsAndSerializes) {
    engine::logrec::clear();
    const jhtest::Doc record = jhtest::Doc::parse(R"({"name": "京华", "list": [1, 2]})");
    std::string text = game::helper::print_table("girl ", 3.9, true, nullptr, " ", record.raw());
    EXPECT_EQ(text,
              "girl 3 \n\t{\n\t [\"list\"]=\n\t\t{\n\t\t [1]=1,\n\t\t [2]=2,\n\t\t},\n\t [\"name\"]=\"京华\",\n\t}");
    ASSERT_FALSE(engine::logrec::lines().empty());
    EXPECT_EQ(engine::logrec::lines().back(), text);

    // The serialized text of the value a JSON text says.
    auto serialized = [](std::string_view json) { return game::helper::serialize(jhtest::Doc::parse(json).raw()); };
    EXPECT_EQ(serialized(R"("a\"b")"), "\"a\\\"b\"");
    EXPECT_EQ(serialized("0.25"), "0.25");
    EXPECT_EQ(serialized("false"), "false");
    std::function<void()> fn = [] {};
    EXPECT_EQ(game::helper::print_table(fn).rfind("function: ", 0), 0u);

    engine::logrec::clear();
    EXPECT_EQ(serialized("[null]"), "\n\t{\n\t [1]=,\n\t}");
    EXPECT_TRUE(engine::logrec::contains("can not serialize a nil type."));
}

TEST(HelperMaskedForLog, IdentifiersReadAsStarsAndNothingElseChanges) {
    struct Case {
        const char* record;  // JSON texts
        const char* shown;
    };
    const Case cases[] = {
        // Both identifiers present, of any kind; the rest untouched.
        {R"({"UID": "8800123", "UUID": 42, "shopMall": [1, 0]})", R"({"UID": "****", "UUID": "****", "shopMall": [1, 0]})"},
        // A missing identifier is not added.
        {R"({"UUID": "u-1"})", R"({"UUID": "****"})"},
        // Not a record: given back as it is.
        {R"(["UID", "UUID"])", R"(["UID", "UUID"])"},
        {R"("UID")", R"("UID")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const jhtest::Doc record = jhtest::Doc::parse(c.record);
        EXPECT_EQ(jhtest::maskedForLog(record, {"UID", "UUID"}).dump(), jhtest::canonicalJson(c.shown));
    }
}

}  // namespace
