// The settings: a setting of the wrong kind is named as such, and a settings file that does not
// parse is reported with its line and column.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/values_fixture.h"
#include "support/test_env.h"

namespace {

using game::Settings;

class SettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    void SetUp() override {
        own = jhtest::freshWritableDir() + Settings::kFileName;
        engine::logrec::clear();
    }
    void TearDown() override {
        std::remove(own.c_str());
        Settings::reload();
    }
    void writeOwn(const std::string& text) {
        std::ofstream(own, std::ios::trunc) << text;
        Settings::reload();
    }
    static std::string errorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const engine::GameError& e) {
            return e.what();
        }
        return "no error";
    }
    std::string own;
};

TEST_F(SettingsTest, ASettingOfTheWrongKindIsNamedAsSuch) {
    struct Case {
        const char* file;       // the writable directory's settings.json
        const char* expected;   // the start of the error
    } cases[] = {
        {R"({"GameServerApiUrl": 8899})", "GameServerApiUrl must be text, not the number 8899"},
        {R"({"GameServerApiUrl": ["http://a/"]})", "GameServerApiUrl must be text, not a list"},
        {R"({"GameServerApiUrl": ""})", "GameServerApiUrl is empty"},
        // null stands for a setting taken out.
        {R"({"GameServerApiUrl": null})", "GameServerApiUrl is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeOwn(c.file);
        EXPECT_EQ(errorOf([] { Settings::text("GameServerApiUrl"); }).rfind(c.expected, 0), 0u)
            << errorOf([] { Settings::text("GameServerApiUrl"); });
    }
    EXPECT_EQ(errorOf([] { Settings::text("NoSuchSetting"); }), "NoSuchSetting is missing (settings.json)");

    // The record's key is needed at every start: a wrong one is told, naming it, and the
    // default stands in.
    writeOwn(R"({"RecordXorKey": "167"})");
    EXPECT_EQ(errorOf([] { game::common::recordXorKey(); }), "no error");
    EXPECT_EQ(game::common::recordXorKey(), game::common::kDefaultXorKey);
    EXPECT_TRUE(engine::logrec::contains("RecordXorKey must be a whole number 0 to 255 that turns no Base64 character "
                                         "into a line end, not the text \"167\" (settings.json); the default 167 is used"));
    writeOwn(R"({"RecordXorKey": 55})");
    EXPECT_EQ(game::common::recordXorKey(), game::common::kDefaultXorKey);
    EXPECT_TRUE(engine::logrec::contains("not the number 55 (settings.json); the default 167 is used"));
    writeOwn(R"({"RecordXorKey": 167, "GameServerApiUrl": "http://127.0.0.1:1/api/"})");
    EXPECT_EQ(game::common::recordXorKey(), 167);
    EXPECT_EQ(Settings::text("GameServerApiUrl"), "http://127.0.0.1:1/api/");
}

TEST_F(SettingsTest, AFileThatDoesNotParseIsReportedWithLineAndColumnAndSkipped) {
    writeOwn("{\n  \"GameServerApiUrl\": \"http://x/\",\n  \"HttpMsgSalt\" \"abc\"\n}\n");
    EXPECT_EQ(Settings::text("GameServerApiUrl"), "http://127.0.0.1:8899/api/");  // the shipped value stands
    bool reported = false;
    for (const auto& line : engine::logrec::lines())
        reported = reported || line.find("settings file does not parse, it is ignored: " + own + ":3:21:") == 0;
    EXPECT_TRUE(reported);

    writeOwn("[1, 2]");
    EXPECT_EQ(Settings::text("HttpMsgSalt").size(), 8u);
    EXPECT_TRUE(engine::logrec::contains("settings file " + own + " must hold a record of settings, not a list; it is ignored"));
}

// A number beyond the double range is a bad document like any other: told with its place,
// the file skipped, the other file's settings standing; in the shipped file too.
TEST_F(SettingsTest, ANumberBeyondTheDoubleRangeMakesABadFileThatIsReportedAndSkipped) {
    for (const char* text : {"{\"Big\": 1e400}", "{\"HttpMsgSalt\": \"x\",\n \"Big\": [-1e400]}", "{\"a\": 11e9540}"}) {
        SCOPED_TRACE(text);
        engine::logrec::clear();
        writeOwn(text);
        EXPECT_EQ(Settings::text("HttpMsgSalt").size(), 8u);
        EXPECT_TRUE(jhtest::setting("Big").isNull());
        EXPECT_TRUE(engine::logrec::contains("settings file does not parse, it is ignored: " + own + ":"));
        EXPECT_TRUE(engine::logrec::contains("number overflow parsing"));
    }
    // In the shipped file: none of its settings stand, and the record's key falls back.
    const std::string res = jhtest::makeTempDir("jhsettings");
    std::ofstream(res + "/" + Settings::kFileName) << "{\"RecordXorKey\": 167,\n \"Big\": 1e400}";
    engine::FileUtils::shared().addSearchPath(res, true);
    writeOwn("{}");
    engine::logrec::clear();
    EXPECT_TRUE(jhtest::setting("RecordXorKey").isNull());
    EXPECT_EQ(game::common::recordXorKey(), game::common::kDefaultXorKey);
    EXPECT_TRUE(engine::logrec::contains("settings file does not parse, it is ignored: res/settings.json:2:"));
    EXPECT_TRUE(engine::logrec::contains("RecordXorKey is missing (settings.json); the default 167 is used"));
    // Out of the search again, for the tests after this one.
    engine::FileUtils::shared().removeSearchPath(res);
    Settings::reload();
    EXPECT_EQ(jhtest::setting("RecordXorKey").root().asInt(), 167);
}

// A FIFO, a huge file or an endless device in place of the settings file is reported, naming
// it, and skipped at once.
TEST_F(SettingsTest, WhatIsNoRegularFileOfASettingsFilesSizeIsReportedAndSkipped) {
    const std::pair<jhtest::NotAFile, std::string> cases[] = {
        {jhtest::NotAFile::Fifo, " is a FIFO; it is ignored"},
        {jhtest::NotAFile::Oversized, " holds 104857600 bytes, more than the 1048576 it may; it is ignored"},
        {jhtest::NotAFile::DeviceLink, " is a character device; it is ignored"},
    };
    for (const auto& [kind, told] : cases) {
        SCOPED_TRACE(jhtest::describe(kind));
        engine::logrec::clear();
        jhtest::putInPlace(own, kind);
        Settings::reload();
        EXPECT_EQ(Settings::text("GameServerApiUrl"), "http://127.0.0.1:8899/api/");  // the shipped value stands
        EXPECT_TRUE(engine::logrec::contains("settings file " + own + told));
    }
}

}  // namespace
