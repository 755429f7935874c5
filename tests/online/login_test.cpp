// The guest and account logins: what they send and what they store in the global record, and
// in which order.
#include "foundation/login_service.h"
#include "online/login.h"
#include "online/online_fixture.h"
#include "online/online_services.h"
#include "online/sdk_common.h"

using namespace game;
using jhtest::currentRecord;
using jhtest::Doc;
using jhtest::Spot;
using jhtest::StandInServer;

namespace {

class LoginTest : public jhtest::OnlineTest {
protected:
    // The login reply with the player id as the given JSON text.
    void replyUuid(const std::string& uuidJson) {
        Doc reply = Doc::parse(R"({"c": 1})");
        reply["Uuid"].setJson(uuidJson);
        server->setReply(1, reply);
    }
};

TEST_F(LoginTest, GuestLoginStoresAndWritesTheServerIdBeforeTheCallBack) {
    bool called = false;
    login().loginServer(std::nullopt, [&](const HttpMsgReply& reply) {
        called = true;
        EXPECT_EQ(Spot(reply)["Uuid"].asText(), StandInServer::kServerUuid);
        EXPECT_EQ(currentRecord()["UUID"].asText(), StandInServer::kServerUuid);
        Doc onDisk = jhtest::globalRecordOnDisk();
        ASSERT_TRUE(onDisk.root().isObject());
        EXPECT_EQ(onDisk["UUID"].asText(), StandInServer::kServerUuid);
    });
    ASSERT_TRUE(stepUntil([&] { return called; }));
    auto got = lastReceived();
    EXPECT_EQ(got.problem, "");
    EXPECT_EQ(got.record["p"].dump(), R"({"Uid":""})");  // an empty Uid, not a missing one
    EXPECT_EQ(got.record["u"].asText(), jhtest::kDeviceId);  // signed with the device id

    // Every message made after the reply carries the server's id.
    login().loginServer(std::string("acct-1"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().record["u"].asText(), StandInServer::kServerUuid);
    EXPECT_EQ(lastReceived().problem, "");
}

TEST_F(LoginTest, FailedLoginLeavesTheRecordAsItWas) {
    for (auto mode : {StandInServer::Mode::FailedCode, StandInServer::Mode::EmptyBody}) {
        server->setMode(1, mode);
        bool called = false;
        login().loginServer(std::nullopt, [&](const HttpMsgReply&) { called = true; });
        ASSERT_TRUE(settle());
        EXPECT_FALSE(called);
        EXPECT_EQ(currentRecord()["UUID"].asText(), jhtest::kDeviceId);
        EXPECT_TRUE(jhtest::globalRecordOnDisk().isNull());  // nothing written
    }
    // A good reply without a player id is refused too, rather than storing nothing as the id.
    server->setReply(1, R"({"c": 1})");
    server->setMode(1, StandInServer::Mode::Good);
    bool called = false;
    login().loginServer(std::nullopt, [&](const HttpMsgReply&) { called = true; });
    ASSERT_TRUE(settle());
    EXPECT_FALSE(called);
    EXPECT_TRUE(framedError("登录回复没有 Uuid"));
    EXPECT_EQ(currentRecord()["UUID"].asText(), jhtest::kDeviceId);
}

// A player id goes into every later request and into the record: one that is no short
// identifier is refused, and the record keeps the id it had.
TEST_F(LoginTest, AReplysPlayerIdThatIsNoShortIdentifierIsRefusedAndTheOldOneKept) {
    const std::string refused[] = {std::string(1000000, 'u'), std::string(65, 'a'), "srv uuid", "a/../b", "id\n",
                                   "王五", "a%41"};
    for (const auto& uuid : refused) {
        SCOPED_TRACE(uuid.substr(0, 12));
        engine::logrec::clear();
        Doc reply = Doc::parse(R"({"c": 1})");
        reply["Uuid"] = uuid;
        server->setReply(1, reply);
        bool called = false;
        login().loginServer(std::nullopt, [&](const HttpMsgReply&) { called = true; });
        ASSERT_TRUE(settle());
        EXPECT_FALSE(called);
        EXPECT_TRUE(framedError("登录回复的 Uuid 不是短标识，已拒绝（" + std::to_string(uuid.size()) + " 字节"));
        EXPECT_EQ(currentRecord()["UUID"].asText(), jhtest::kDeviceId);
        EXPECT_TRUE(jhtest::globalRecordOnDisk().isNull());  // nothing written
    }
    // The next message still carries the id the record has.
    replyUuid(R"("A-b_9")");
    login().loginServer(std::nullopt);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().record["u"].asText(), jhtest::kDeviceId);
    EXPECT_EQ(currentRecord()["UUID"].asText(), "A-b_9");
    // The longest id taken, and one the server sends as a number.
    const std::string longest(64, 'z');
    const std::pair<std::string, std::string> taken[] = {{'"' + longest + '"', longest}, {"4417", "4417"}};
    for (const auto& [uuidJson, stored] : taken) {
        replyUuid(uuidJson);
        login().loginServer(std::nullopt);
        ASSERT_TRUE(settle());
        EXPECT_EQ(currentRecord()["UUID"].asText(), stored);
    }
}

// The title's account road through the login seam, on Android: the account service answers
// with a user id, which is stored as UID; the server login then stores UUID and writes both.
TEST_F(LoginTest, AccountLoginOnAndroidStoresUidThenUuid) {
    engine::Device::setPlatform("android");
    registerOnlineServices();
    engine::NativeBridge::Callback accountAnswer;
    engine::NativeBridge::shared().setHandler(SDKCommon::kAccountClass, "doLogin",
                                              [&](const std::vector<std::string>&, engine::NativeBridge::Callback cb) {
                                                  accountAnswer = std::move(cb);
                                                  return std::string();
                                              });
    std::string reported;
    bool loggedIn = false;
    LoginService::loginPlatform([&](const std::string& uid) {
        reported = uid;
        EXPECT_EQ(currentRecord()["UID"].asText(), "acct-42");
        EXPECT_EQ(currentRecord()["UUID"].asText(), jhtest::kDeviceId);
        EXPECT_TRUE(jhtest::globalRecordOnDisk().isNull());  // not written until the server login's reply
        LoginService::loginServer(uid, [&] {
            loggedIn = true;
            Doc onDisk = jhtest::globalRecordOnDisk();
            EXPECT_EQ(onDisk["UID"].asText(), "acct-42");
            EXPECT_EQ(onDisk["UUID"].asText(), StandInServer::kServerUuid);
        });
    });
    ASSERT_TRUE(accountAnswer);
    EXPECT_EQ(overlaysOnScene(), 0);  // the platform login shows no overlay
    accountAnswer("acct-42");
    EXPECT_EQ(reported, "acct-42");
    ASSERT_TRUE(stepUntil([&] { return loggedIn; }));
    EXPECT_EQ(lastReceived().record["p"].dump(), R"({"Uid":"acct-42"})");
    EXPECT_EQ(currentRecord()["UUID"].asText(), StandInServer::kServerUuid);
}

TEST_F(LoginTest, LaterPlatformRequestGetsTheAnswer) {
    engine::Device::setPlatform("android");
    std::vector<engine::NativeBridge::Callback> answers;
    engine::NativeBridge::shared().setHandler(SDKCommon::kAccountClass, "doLogin",
                                              [&](const std::vector<std::string>&, engine::NativeBridge::Callback cb) {
                                                  answers.push_back(std::move(cb));
                                                  return std::string();
                                              });
    int first = 0, second = 0;
    login().loginPlatform([&](const nlohmann::json&) { ++first; });
    login().loginPlatform([&](const nlohmann::json& user) {
        ++second;
        EXPECT_EQ(Spot(user)["uid"].asText(), "acct-9");
    });
    ASSERT_EQ(answers.size(), 2u);
    answers[0]("acct-9");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(LoginTest, IosLoginStoresUidAndWritesTheRecord) {
    engine::Device::setPlatform("ios");
    useServerAt(server->baseUrl(), R"({"IosLoginAppId": "00112233445566778899aabbccddeeff"})");
    std::string argument;
    engine::NativeBridge::shared().setHandler("IosLoginBridge", "objcShow",
                                              [&](const std::vector<std::string>& args, engine::NativeBridge::Callback cb) {
                                                  argument = args.at(0);
                                                  cb("");  // no answer first: nothing happens
                                                  cb(R"({"uid":"ios-7"})");
                                                  return std::string();
                                              });
    int calls = 0;
    login().loginPlatform([&](const nlohmann::json& user) {
        ++calls;
        EXPECT_EQ(Spot(user)["uid"].asText(), "ios-7");
        Doc onDisk = jhtest::globalRecordOnDisk();
        EXPECT_EQ(onDisk["UID"].asText(), "ios-7");
    });
    Doc sent = Doc::parse(argument);
    EXPECT_EQ(sent["appId"].asText(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(currentRecord()["UID"].asText(), "ios-7");
}

TEST_F(LoginTest, DesktopAccountLoginNeverCallsBack) {
    bool called = false;
    login().loginPlatform([&](const nlohmann::json&) { called = true; });
    stepUntil([] { return false; }, 0.1);
    EXPECT_FALSE(called);
    const auto& calls = engine::NativeBridge::shared().callLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "AccountSdkBridge.doLogin/0");
    EXPECT_EQ(currentRecord()["UID"].asText(), "0");
}

}  // namespace
