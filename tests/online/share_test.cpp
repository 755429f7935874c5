// The share reward chain, the account and share switches, and the photo folder.
#include "online/device.h"
#include "online/online_services.h"
#include "online/online_fixture.h"
#include "online/rewarded_share.h"
#include "online/sdk_common.h"
#include "story/photo_links.h"

using namespace game;
using jhtest::StandInServer;

namespace {

class ShareTest : public jhtest::OnlineTest {
protected:
    // The platform's share sheet answers with the given result; the path it got is kept.
    void shareAnswers(std::string result) {
        // The handler runs after this function has returned, so the answer is captured by value.
        // It also writes through this, and so may be called only while the fixture object lives.
        engine::NativeBridge::shared().setHandler(
            SDKCommon::kHelperClass, "showShare",
            [this, result](const std::vector<std::string>& args, engine::NativeBridge::Callback cb) {
                sharedPath = args.at(0);
                // The answer travels through the callback, before the bridge call returns; the
                // empty string returned below carries nothing.
                if (cb) cb(result);
                return std::string();
            });
    }
    // Types are listed in order of arrival. A record without a usable number under "c" becomes -1,
    // so it still takes a place and breaks the comparison with an expected list.
    std::vector<int> typesReceived() const {
        std::vector<int> types;
        for (const auto& r : server->received()) types.push_back(int(r.record["c"].intOr(-1)));
        return types;
    }
    int analyticsEvents() const {
        int n = 0;
        for (const auto& c : engine::NativeBridge::shared().callLog()) n += c == "GameHelperBridge.EventInfo/1";
        return n;
    }
    std::string sharedPath;
};

struct ShareCase {
    const char* name;
    const char* shareResult;  // the share sheet's answer
    const char* shareReply;  // JSON text
    StandInServer::Mode shareMode;
    // Message types in order of arrival: 19 is the share, 18 the reward that its reply sets off.
    // Empty means that nothing may reach the server.
    std::vector<int> expectedTypes;
    bool rewarded;
};

// Each refusal breaks the chain at one point. In shareFailed the body still says OK 1 but the
// reply's mode is a failure, so 19 goes out and 18 does not; in cancelled the server would agree,
// but the sheet's "0" stops even 19.
TEST_F(ShareTest, RewardFollowsOnlyWhenTheShareReplySaysOk) {
    const ShareCase cases[] = {
        {"ok", "1", R"({"c": 1, "OK": 1})", StandInServer::Mode::Good, {19, 18}, true},
        {"notOk", "1", R"({"c": 1, "OK": 0})", StandInServer::Mode::Good, {19}, false},
        {"noOk", "1", R"({"c": 1})", StandInServer::Mode::Good, {19}, false},
        {"shareFailed", "1", R"({"c": 1, "OK": 1})", StandInServer::Mode::FailedCode, {19}, false},
        {"cancelled", "0", R"({"c": 1, "OK": 1})", StandInServer::Mode::Good, {}, false},
    };
    engine::Device::setPlatform("android");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server = std::make_unique<StandInServer>(jhtest::kTestSalt);  // a fresh log
        // The settings still name the server just replaced, so the new address has to be set
        // before anything is sent.
        useServerAt(server->baseUrl());
        // Both logs are shared by all the cases. Left uncleared, the one event of the ok case
        // would make notOk count 1 where 0 is expected.
        engine::NativeBridge::shared().clearCallLog();
        engine::logrec::clear();
        shareAnswers(c.shareResult);
        server->setReply(19, c.shareReply);
        server->setMode(19, c.shareMode);

        RewardedShare("/photos/1700000000.jpg");
        // Checked before settling: the path reaches the share sheet within the call itself,
        // without waiting for the server.
        EXPECT_EQ(sharedPath, "/photos/1700000000.jpg");
        ASSERT_TRUE(settle());
        // The reward message goes out on the share reply: settle again for its own reply.
        ASSERT_TRUE(settle());
        EXPECT_EQ(typesReceived(), c.expectedTypes);
        if (c.rewarded) {
            auto all = server->received();
            // The reward is the last message of the chain, and comparing its whole payload means
            // that an extra key fails as well as a wrong amount.
            EXPECT_EQ(all.back().record["p"].dump(), R"({"CoinNum":10})");
            EXPECT_EQ(all.back().problem, "");
        }
        EXPECT_EQ(analyticsEvents(), c.rewarded ? 1 : 0);
        EXPECT_EQ(engine::logrec::contains("EventName Share_add_Coin_vorn"), c.rewarded);
    }
}

// The same path is used both times, so a chain that skipped repeated photos would fail here. The
// first chain is settled through both its replies before the second starts, which fixes the order
// 19, 18, 19, 18.
TEST_F(ShareTest, SharingTwiceRunsTheChainTwice) {
    engine::Device::setPlatform("android");
    shareAnswers("1");
    RewardedShare("a.jpg");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    RewardedShare("a.jpg");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    EXPECT_EQ(typesReceived(), (std::vector<int>{19, 18, 19, 18}));
}

TEST_F(ShareTest, AccountCallsFollowTheLoginChannel) {
    int nativeCalls = 0;
    engine::NativeBridge::shared().setHandler(SDKCommon::kAccountClass, "isLogin",
                                              [&](const std::vector<std::string>&, engine::NativeBridge::Callback) {
                                                  ++nativeCalls;
                                                  return std::string("1");
                                              });
    EXPECT_TRUE(SDKCommon::isLogin());
    EXPECT_EQ(nativeCalls, 1);

    // The isLogin handler stays installed and would still answer "1", so the false below can only
    // come from the channel setting.
    useServerAt(server->baseUrl(), R"({"LoginChannel": "none", "ShareChannel": "none"})");
    engine::NativeBridge::shared().clearCallLog();
    EXPECT_FALSE(SDKCommon::isLogin());
    EXPECT_EQ(SDKCommon::getUserId(), "");
    EXPECT_EQ(SDKCommon::getUserName(), "");
    SDKCommon::Login([](const std::string&) {});
    SDKCommon::Update();
    SDKCommon::Share("a.jpg");
    EXPECT_EQ(nativeCalls, 1);
    // The counter sees isLogin alone; the empty call log covers Login, Update and Share too.
    EXPECT_TRUE(engine::NativeBridge::shared().callLog().empty());
}

TEST_F(ShareTest, PhotoFolder) {
    std::string writable = engine::FileUtils::shared().getWritablePath();
    while (writable.size() > 1 && writable.back() == '/') writable.pop_back();
    EXPECT_EQ(device::pathOfSD(), writable);  // desktop
    EXPECT_TRUE(engine::NativeBridge::shared().callLog().empty());

    engine::Device::setPlatform("android");
    EXPECT_EQ(device::pathOfSD(), writable);  // the platform gives no folder
    std::vector<std::string> got;
    engine::NativeBridge::shared().setHandler(device::kStorageClass, device::kStorageMethod,
                                              [&](const std::vector<std::string>& args, engine::NativeBridge::Callback) {
                                                  got = args;
                                                  return std::string("/sdcard/MV2/");
                                              });
    // The handler's "/sdcard/MV2/" comes back without its final slash, the same form as the
    // trimmed writable path above.
    EXPECT_EQ(device::pathOfSD(), "/sdcard/MV2");
    EXPECT_EQ(got, std::vector<std::string>{"MV2"});
    EXPECT_TRUE(engine::logrec::contains("path /sdcard/MV2"));
    EXPECT_EQ(device::getOpenUDID().size(), 32u);
}

// The cameras below reach the photo folder and the share reward through the story's links.
TEST_F(ShareTest, OnlineServicesFillThePhotoLinks) {
    // The links must be registered before use; the folder is then compared with a direct call on
    // the same platform, so both sides take the same branch.
    registerOnlineServices();
    EXPECT_EQ(PhotoLinks::photoFolder(), device::pathOfSD());
    engine::Device::setPlatform("android");
    shareAnswers("0");  // cancelled: nothing goes to the server
    PhotoLinks::share("/photos/1.jpg");
    EXPECT_EQ(sharedPath, "/photos/1.jpg");
}

}  // namespace
