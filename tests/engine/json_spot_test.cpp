// The tests' JSON handles: a Spot looks its place up afresh, writes make the way to it, and a
// read of the wrong kind fails naming the path.
#include <gtest/gtest.h>

#include "support/json_spot.h"

namespace {

using jhtest::Doc;
using jhtest::Spot;
using jhtest::SpotError;

TEST(JsonSpot, WritesMakeTheirWayAndReadsFollowThePlaceAsItGrows) {
    Doc d;
    d["mainData"]["father"]["name"] = "王守仁";
    d["mainData"]["Money"] = 120;
    d["flags"].push(0);
    const Spot first = d["flags"][0];
    for (int i = 1; i < 100; ++i) d["flags"].push(i);  // the array moves; the Spot still finds its place
    first = 7;
    d["list"].setJson(R"([1, "二", {"a": null}])");
    d["copy"].set(d["list"][2]);
    d["list"][1].set(d["list"]);  // a place given a value that holds it

    EXPECT_EQ(d["mainData"]["father"]["name"].asText(), "王守仁");
    EXPECT_EQ(d["mainData"]["Money"].asInt(), 120);
    EXPECT_EQ(d["flags"].size(), 100u);
    EXPECT_EQ(d["flags"][0].asInt(), 7);
    EXPECT_EQ(d["flags"][99].asInt(), 99);
    EXPECT_TRUE(d["copy"].is(R"({"a": null})"));
    EXPECT_TRUE(d["copy"].has("a"));
    EXPECT_TRUE(d["copy"]["a"].exists());
    EXPECT_TRUE(d["copy"]["a"].isNull());
    EXPECT_FALSE(d["copy"]["b"].exists());
    EXPECT_EQ(d["list"][1].dump(), R"([1,"二",{"a":null}])");
    EXPECT_EQ(d["mainData"].keys(), (std::vector<std::string>{"Money", "father"}));
    EXPECT_EQ(d["nothing"]["here"].intOr(-1), -1);
    EXPECT_EQ(d["nothing"].size(), 0u);  // reading made nothing
    EXPECT_FALSE(d.root().has("nothing"));

    d["flags"].erase(std::size_t(0));
    d["mainData"].erase("Money");
    d["mainData"].erase("notThere");
    EXPECT_EQ(d["flags"][0].asInt(), 1);
    EXPECT_FALSE(d["mainData"].has("Money"));
    EXPECT_EQ(d["flags"][99].path(), "/flags/99");
    EXPECT_EQ(jhtest::canonicalJson(R"({"b": 1, "a": [true]})"), R"({"a":[true],"b":1})");
}

TEST(JsonSpot, AWrongKindOrAConstValueFailsNamingThePath) {
    Doc d = Doc::parse(R"({"name": "小满", "list": [1, 2], "n": 2.75})");
    const Doc constant = d;
    const Spot readOnly(constant.raw());
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    };
    const Case cases[] = {
        {"a text read as a number", [&] { (void)d["name"].asInt(); }, "/name: a string \"小满\", not a number"},
        {"a missing place read", [&] { (void)d["age"].asInt(); }, "/age: not there"},
        {"a key of an array written", [&] { d["list"]["a"] = 1; }, "/list/a: a key of a array"},
        {"an index past the end written", [&] { d["list"][5] = 1; }, "/list/5: past the end of an array of 2"},
        {"a push to a text", [&] { d["name"].push(1); }, "/name: pushed to a string"},
        {"a write through a const value", [&] { readOnly["name"] = "x"; }, "/name: written through a Spot of a const value"},
        {"a text that is no JSON", [&] { d["x"].setJson("[1,"); }, "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const SpotError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(d["n"].asInt(), 2);  // a double is cut toward zero
    EXPECT_EQ(readOnly["list"][1].asInt(), 2);
    EXPECT_EQ(d["list"].size(), 2u);  // the failed writes left the list as it was
    EXPECT_TRUE(Doc::readFile("/nonexistent/tree.json").isNull());
}

}  // namespace
