// The settings: a setting of the wrong kind is named as such, and a settings file that does not
// parse is reported with its line and column.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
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

    writeOwn(R"({"RecordXorKey": "167"})");
    EXPECT_EQ(errorOf([] { game::common::recordXorKey(); }),
              "RecordXorKey must be a whole number, not the text \"167\" (settings.json)");
    writeOwn(R"({"RecordXorKey": 55})");
    EXPECT_EQ(errorOf([] { game::common::recordXorKey(); }).rfind("RecordXorKey must be a whole number 0 to 255 that", 0),
              0u);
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

}  // namespace
