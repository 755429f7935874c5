// The shipped settings hold every key the online services read, with usable values, and send
// a game started without a server to this machine only.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "online/sdk_common.h"
#include "support/json_spot.h"

TEST(OnlineSettingsCheck, ShippedSettingsNameEveryOnlineKey) {
    std::ifstream in(std::string(JH_SOURCE_DIR) + "/res/settings.json");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const jhtest::Doc s = jhtest::Doc::parse(text.str());

    ASSERT_TRUE(s["GameServerApiUrl"].isString());
    EXPECT_TRUE(std::regex_match(s["GameServerApiUrl"].asText(), std::regex(R"(http://127\.0\.0\.1:\d+/api/)")));
    ASSERT_TRUE(s["HttpMsgSalt"].isString());
    EXPECT_EQ(s["HttpMsgSalt"].asText().size(), 8u);
    ASSERT_TRUE(s["IosLoginAppId"].isString());
    EXPECT_TRUE(std::regex_match(s["IosLoginAppId"].asText(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(s["LoginChannel"].asText(), game::SDKCommon::kVornChannel);
    EXPECT_EQ(s["ShareChannel"].asText(), game::SDKCommon::kSharePackage);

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
        ASSERT_TRUE(s[t.key].isString()) << t.key;
        EXPECT_TRUE(std::regex_match(s[t.key].asText(), std::regex(t.form))) << t.key;
    }
}
