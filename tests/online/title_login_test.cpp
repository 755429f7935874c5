// The title's two logins with the real online services behind the login seam.
#include <chrono>
#include <optional>

#include "engine/testing.h"
#include "foundation/login_service.h"
#include "frontend/titles_play_layer.h"
#include "online/online_fixture.h"
#include "online/online_services.h"
#include "online/sdk_common.h"
#include "support/paced_frames.h"

using namespace game;
using jhtest::currentRecord;
using jhtest::StandInServer;

namespace {

class TitleLoginTest : public jhtest::OnlineTest {
protected:
    void SetUp() override {
        jhtest::OnlineTest::SetUp();
        registerOnlineServices();
        title = TitlesPlayLayer::create();
        ASSERT_TRUE(title);
        engine::Director::shared().getRunningScene()->addChild(title);
    }
    void TearDown() override {
        LoginService::loginServer = nullptr;
        LoginService::loginPlatform = nullptr;
        jhtest::OnlineTest::TearDown();
    }
    static bool loadingShown() {
        for (const auto& c : engine::Director::shared().getRunningScene()->getChildren()) {
            if (std::string(c->className()) == "LoadingLayer") return true;
        }
        return false;
    }
    engine::Ptr<TitlesPlayLayer> title;
};

TEST_F(TitleLoginTest, GuestRoadLoadsAtOnceAndStoresTheServerIdLater) {
    engine::tapNode(title->getGuestButton());
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(overlaysOnScene(), 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_EQ(currentRecord()["UUID"].asText(), StandInServer::kServerUuid);
    jhtest::Doc onDisk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(onDisk["UUID"].asText(), StandInServer::kServerUuid);
}

// A headless run keeps to the wall clock while messages are in flight: the login reply of a
// server that takes 2 s lands 2 s of game time after the tap, and a message the server never
// answers times out after its 5 s of game time, as on a device. The frames are weighed against
// the moments the wall clock shows (the server answers at a deadline and says when;
// support/paced_frames.h), so a slow or busy machine, which makes those moments later, keeps
// the expectation.
TEST_F(TitleLoginTest, RepliesAndTimeOutsLandAtTheGameTimeTheyWouldOnADeviceOnTheWallClock) {
    using Clock = std::chrono::steady_clock;
    server->setMode(1, StandInServer::Mode::After2s);
    server->setMode(19, StandInServer::Mode::Slow);
    // A frame with nothing in flight: the pacing takes its start from this test's messages, not
    // from any an earlier test left when it cancelled them.
    engine::Director::shared().runHeadlessFrame();
    std::optional<jhtest::PacedFrames> frames;
    uint64_t storedAt = 0, timedOutAt = 0;
    Clock::time_point storedSeen{}, timedOutSeen{};
    engine::tapNode(title->getGuestButton());
    const Clock::time_point shared = Clock::now();
    sendBareMessage(19, [&](int, const std::string&) {  // the share message
        timedOutAt = frames->frames() + 1;  // the frame running now
        timedOutSeen = Clock::now();
    });
    EXPECT_EQ(overlaysOnScene(), 2);
    frames.emplace();
    while ((storedAt == 0 || timedOutAt == 0) && frames->frames() < 1200) {
        frames->run();
        const auto uuid = currentRecord()["UUID"];
        if (storedAt == 0 && uuid.isString() && uuid.asText() == StandInServer::kServerUuid) {
            storedAt = frames->frames();
            storedSeen = Clock::now();
        }
    }
    ASSERT_NE(storedAt, 0u);
    ASSERT_NE(timedOutAt, 0u);
    Clock::time_point answered{};
    for (const auto& r : server->received())
        if (r.record["c"].is("1")) answered = r.answered;
    // Never ahead of the wall, and keeping up with it: the reply on the frame of the moment it
    // was sent (2 s after the tap: frame 120 on an idle machine), the time-out 5 s after its
    // message at the earliest.
    EXPECT_GE(double(storedAt), frames->least(answered, storedAt, storedSeen));
    EXPECT_LE(double(storedAt), frames->most(storedSeen));
    EXPECT_GE(double(timedOutAt), frames->least(shared + std::chrono::seconds(5), timedOutAt, timedOutSeen));
    EXPECT_LE(double(timedOutAt), frames->most(timedOutSeen));
    EXPECT_LT(frames->medianLateness(), engine::Director::kFrame);
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(TitleLoginTest, GuestRoadLoadsWithNoServerAndWithNothingToSend) {
    useServerAt(StandInServer::refusedUrl());
    engine::tapNode(title->getGuestButton());
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(settle());
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_TRUE(engine::logrec::contains("请求出错"));
    EXPECT_EQ(currentRecord()["UUID"].asText(), jhtest::kDeviceId);

    // No server address at all: the login is logged as an error and the title still moves on.
    jhtest::resetStage();
    title = TitlesPlayLayer::create();
    engine::Director::shared().getRunningScene()->addChild(title);
    useServerAt("");
    engine::tapNode(title->getGuestButton());
    EXPECT_TRUE(framedError("GameServerApiUrl is empty"));
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(TitleLoginTest, AccountRoadOnAndroidLoadsOnTheServerReply) {
    engine::Device::setPlatform("android");
    engine::NativeBridge::shared().setHandler(SDKCommon::kAccountClass, "doLogin",
                                              [](const std::vector<std::string>&, engine::NativeBridge::Callback cb) {
                                                  cb("acct-5");
                                                  return std::string();
                                              });
    engine::tapNode(title->getAccountButton());
    EXPECT_FALSE(loadingShown());  // waiting for the server
    EXPECT_EQ(overlaysOnScene(), 1);
    ASSERT_TRUE(stepUntil(loadingShown));
    EXPECT_EQ(lastReceived().record["p"].dump(), R"({"Uid":"acct-5"})");
    jhtest::Doc onDisk = jhtest::globalRecordOnDisk();
    EXPECT_EQ(onDisk["UID"].asText(), "acct-5");
    EXPECT_EQ(onDisk["UUID"].asText(), StandInServer::kServerUuid);
}

TEST_F(TitleLoginTest, AccountRoadStaysOnTheTitleWhenTheServerFails) {
    engine::Device::setPlatform("android");
    engine::NativeBridge::shared().setHandler(SDKCommon::kAccountClass, "doLogin",
                                              [](const std::vector<std::string>&, engine::NativeBridge::Callback cb) {
                                                  cb("acct-5");
                                                  return std::string();
                                              });
    server->setMode(1, StandInServer::Mode::FailedCode);
    engine::tapNode(title->getAccountButton());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(framedError(std::string("请求返回错误") + StandInServer::kFailedText));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(title->getParent(), engine::Director::shared().getRunningScene().get());
    EXPECT_EQ(overlaysOnScene(), 0);
}

}  // namespace
