/*
 * Feeds texts to parseJson and tryParseJson and checks the two ways they refuse bad input: the
 * first throws a JsonError that starts with the origin, line and column, the second returns an
 * empty optional. The failing texts sit in tables, and each goes through both functions, so the
 * two must agree on what is a document.
 */
#include "engine/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

TEST(Json, ParsesDocumentsAndKeepsChineseText) {
    Json j = parseJson(R"({"name": "京华", "list": [1, 2.5, true, null], "o": {}})", "inline");
    EXPECT_EQ(j["name"].get<std::string>(), "京华");
    EXPECT_EQ(j["list"].size(), 4u);
    EXPECT_TRUE(j["o"].is_object());
    // Dumping and parsing again has to give an equal value, which also covers the Chinese text and
    // the 2.5.
    EXPECT_EQ(parseJson(j.dump(), "again"), j);

    auto t = tryParseJson("[1, 2]");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, Json::array({1, 2}));
}

TEST(Json, ErrorNamesOriginLineColumnAndReason) {
    struct Case {
        std::string text;
        std::string where;   // "origin:line:column"
        std::string reason;  // part of nlohmann's reason
    };
    // Columns count from 1: in the first text the second comma is the eleventh character of the
    // third line, hence 3:11. The empty text reports 1:1.
    const std::vector<Case> cases = {
        {"{\n  \"a\": 1,\n  \"b\": [1,, 2]\n}", "t.json:3:11", "unexpected ','"},
        {"{\n  \"a\": tru\n}", "t.json:2:11", "invalid literal"},  // found at the line end
        {"", "t.json:1:1", "unexpected end of input"},
        {"[1, 2", "t.json:1:6", "unexpected end of input"},
        {"{\"a\": 1} x", "t.json:1:10", "expected end of input"},
        {"{\"a\" 1}", "t.json:1:6", "expected ':'"},
        {"[\"\xff\"]", "t.json:1:3", "ill-formed UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseJson(c.text, "t.json");
            // Reached only when parseJson returned, so a text accepted by mistake fails here
            // instead of passing silently.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            std::string msg = e.what();
            // A search limited to position 0 matches a prefix only, so the place must open the
            // message.
            EXPECT_EQ(msg.rfind(c.where + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.reason), std::string::npos) << msg;
            EXPECT_EQ(msg.find("[json.exception"), std::string::npos) << msg;
        }
        EXPECT_FALSE(tryParseJson(c.text).has_value());
    }
}

// Whatever the JSON library refuses is a bad document with its place: a number beyond the
// double range (which the library reports as out of range, not as a syntax error) too.
TEST(Json, ANumberBeyondTheDoubleRangeIsABadDocumentWithItsPlace) {
    struct Case {
        std::string text;
        std::string where;
    };
    // The places stop after the line number, because the column is left open here.
    const Case cases[] = {
        {"1e400", "n.json:1:"},
        {"{\"Big\": 1e400}", "n.json:1:"},
        {"[1,\n -1e400]", "n.json:2:"},
        {"{\"a\": {\"b\": [0,\n\n 11e9540]}}", "n.json:3:"},
        {"11e977", "n.json:1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseJson(c.text, "n.json");
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            std::string msg = e.what();
            EXPECT_EQ(msg.rfind(c.where, 0), 0u) << msg;
            EXPECT_NE(msg.find("number overflow parsing"), std::string::npos) << msg;
            EXPECT_EQ(msg.find("[json.exception"), std::string::npos) << msg;
        }
        EXPECT_FALSE(tryParseJson(c.text).has_value());
    }
    // The largest numbers that fit are numbers.
    EXPECT_EQ(parseJson("[1.7976931348623157e308, -4.9e-324]", "n.json").size(), 2u);
}
