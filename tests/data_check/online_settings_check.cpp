// The shipped settings hold every key the online services read, with usable values, and send
// a game started without a server to this machine only.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

#include "online/sdk_common.h"

TEST(OnlineSettingsCheck, ShippedSettingsNameEveryOnlineKey) {
    std::ifstream in(std::string(JH_SOURCE_DIR) + "/res/settings.json");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    auto s = nlohmann::json::parse(text.str());

    ASSERT_TRUE(s["GameServerApiUrl"].is_string());
    EXPECT_TRUE(std::regex_match(s["GameServerApiUrl"].get<std::string>(), std::regex(R"(http://127\.0\.0\.1:\d+/api/)")));
    ASSERT_TRUE(s["HttpMsgSalt"].is_string());
    EXPECT_EQ(s["HttpMsgSalt"].get<std::string>().size(), 8u);
    ASSERT_TRUE(s["IosLoginAppId"].is_string());
    EXPECT_TRUE(std::regex_match(s["IosLoginAppId"].get<std::string>(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(s["LoginChannel"], game::SDKCommon::kVornChannel);
    EXPECT_EQ(s["ShareChannel"], game::SDKCommon::kSharePackage);

    // The ending-ranking service: its form endpoint on this machine, and credentials of the
    // service's forms.
    struct Text {
        const char* key;
        const char* form;
    };
    for (const Text& t : {Text{"RankingServiceUrl", R"(http://127\.0\.0\.1:\d+/(.+/)?queue\.php)"},
                          {"RankingGameId", "[0-9]{9}"},
                          {"RankingGameKey", "[0-9a-f]{16}"},
                          {"RankingVerifyHead", "[A-Za-z]{23}"},
                          {"RankingVerifyTail", "[A-Za-z]{6}"}}) {
        ASSERT_TRUE(s[t.key].is_string()) << t.key;
        EXPECT_TRUE(std::regex_match(s[t.key].get<std::string>(), std::regex(t.form))) << t.key;
    }
}
