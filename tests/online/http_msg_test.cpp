// The signed message: its record, signature and address, the busy overlay, and every way a
// reply can end.
#include <ctime>

#include "engine/crypto.h"
#include "online/http.h"
#include "online/http_msg.h"
#include "online/online_fixture.h"

using namespace game;
using jhtest::StandInServer;
using Mode = StandInServer::Mode;

namespace {

class HttpMsgTest : public jhtest::OnlineTest {};

TEST_F(HttpMsgTest, SignatureIsMd5OfIdTypeTimeAndSalt) {
    // Fixed vector (md5sum of "abc|1|1700000000|jH7q2mXe"), and the stand-in's own digest.
    EXPECT_EQ(HttpMsg::signature("abc", 1, 1700000000, "jH7q2mXe"), "b1c100b5408ecc176cec03026c86e699");
    // The four parts are joined with "|" in the order id, type, time, salt; swapping two of them
    // or dropping a separator changes the digest.
    EXPECT_EQ(HttpMsg::signature("u-1", 19, 1234567890, jhtest::kTestSalt),
              StandInServer::md5Hex(std::string("u-1|19|1234567890|") + jhtest::kTestSalt));
}

TEST_F(HttpMsgTest, RecordCarriesSixKeysTimeOfMakingAndPlayerId) {
    // The record's time is in whole seconds, so it is checked as a range: were the clock to tick
    // between the two readings, comparing for equality would fail now and then.
    int64_t before = std::time(nullptr);
    auto msg = HttpMsg::create(HttpMsgType::MsgAttendance, {{"Index", 3}});
    int64_t after = std::time(nullptr);
    // The player id is read when the message is made; a later change does not reach it.
    jhtest::currentRecord()["UUID"] = "changed-later";
    bool called = false;
    msg->setCallback([&](const HttpMsgReply&) { called = true; });
    msg->send();
    // The call-back runs inside stepUntil, because stepping the director is what polls the
    // network; nothing arrives between send and this line.
    ASSERT_TRUE(stepUntil([&] { return called; }));

    auto got = lastReceived();
    EXPECT_EQ(got.problem, "");  // keys, parameter keys, empty d, no body, signature
    const nlohmann::json& r = got.record.raw();
    EXPECT_EQ(r["c"], 9);
    EXPECT_EQ(r["p"], nlohmann::json({{"Index", 3}}));
    EXPECT_EQ(r["u"], jhtest::kDeviceId);
    EXPECT_EQ(r["d"], "");
    EXPECT_GE(r["t"].get<int64_t>(), before);
    EXPECT_LE(r["t"].get<int64_t>(), after);
    EXPECT_EQ(r["s"], StandInServer::md5Hex(std::string(jhtest::kDeviceId) + "|9|" +
                                            std::to_string(r["t"].get<int64_t>()) + "|" + jhtest::kTestSalt));
    // The address is the base with the Base64 of the record as its last segment.
    std::string base = server->baseUrl();
    // The base must match as a prefix before it is cut off; what remains is the encoded record
    // alone. The comparison below is between JSON values, so spacing and key order in the text do
    // not matter.
    ASSERT_EQ(msg->url().compare(0, base.size(), base), 0);
    auto decoded = nlohmann::json::parse(engine::crypto::base64UrlDecode(msg->url().substr(base.size())));
    EXPECT_EQ(decoded, r);
}

TEST_F(HttpMsgTest, TypeWithoutParametersSendsAnEmptyObjectAndKeepsItsTime) {
    auto msg = HttpMsg::create(HttpMsgType::MsgShare);
    int64_t made = msg->dataTab().t;
    // Longer than one second, so the whole-second clock must have moved on. Made at 1700000000,
    // the message is sent at 1700000001 or later, and a time read in send would no longer equal
    // the one kept in made.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    msg->send();
    ASSERT_TRUE(settle());
    auto got = lastReceived();
    EXPECT_EQ(got.problem, "");
    EXPECT_TRUE(got.record["p"].isObject());
    EXPECT_EQ(got.record["p"].size(), 0u);
    EXPECT_EQ(got.record["t"].asInt(), made);  // made, not sent
}

TEST_F(HttpMsgTest, OverlayCoversTheSceneWhileInFlightAndGoesBeforeTheCallBack) {
    // -1 means the call-back has not run. Zero is the count the test hopes for, so it cannot also
    // serve as the "not yet" value that the wait below looks at.
    int overlaysInCallBack = -1;
    auto msg = HttpMsg::create(HttpMsgType::MsgAttendance, {{"Index", 1}});
    msg->setCallback([&](const HttpMsgReply&) { overlaysInCallBack = overlaysOnScene(); });
    EXPECT_EQ(overlaysOnScene(), 0);
    msg->send();
    EXPECT_EQ(overlaysOnScene(), 1);
    ASSERT_TRUE(msg->waitLayer());
    EXPECT_EQ(msg->waitLayer()->getParent(), engine::Director::shared().getRunningScene().get());
    ASSERT_TRUE(stepUntil([&] { return overlaysInCallBack >= 0; }));
    EXPECT_EQ(overlaysInCallBack, 0);
    EXPECT_EQ(overlaysOnScene(), 0);

    // Two messages in flight: one overlay each, each removes its own.
    server->setMode(19, Mode::Slow);
    // 19 is the number this type sends, so the slow mode holds back this message only; the
    // attendance message, type 9, is answered first although it is sent second.
    auto slow = HttpMsg::create(HttpMsgType::MsgShare);
    auto quick = HttpMsg::create(HttpMsgType::MsgAttendance, {{"Index", 2}});
    bool quickDone = false;
    quick->setCallback([&](const HttpMsgReply&) { quickDone = true; });
    slow->send();
    quick->send();
    EXPECT_EQ(overlaysOnScene(), 2);
    ASSERT_TRUE(stepUntil([&] { return quickDone; }));
    EXPECT_EQ(overlaysOnScene(), 1);
    EXPECT_EQ(slow->waitLayer()->getParent(), engine::Director::shared().getRunningScene().get());
}

// Each way a reply can end: the error call-back, the top-level handler with its text, or the
// call-back.
struct Road {
    const char* name;
    Mode mode;
    bool refused;           // the server address refuses the connection
    // Compared as the beginning of the logged error, so the handler may add more text after it.
    const char* raised;     // text of the error raised into the top-level handler, or nullptr
    bool errorCallBack;
    bool callBack;
};

// A completed request with status 500 ends like an empty body, in a raised error and not in the
// error call-back; only the refused connection takes that road. A reply without a code counts as a
// good one.
const Road kRoads[] = {
    {"refused", Mode::Good, true, nullptr, true, false},
    {"status500", Mode::Status500, false, "请求没有返回值", false, false},
    {"emptyBody", Mode::EmptyBody, false, "请求没有返回值", false, false},
    {"notBase64", Mode::NotBase64, false, "请求有返回解析出错 %%not*base64%%", false, false},
    {"notJson", Mode::NotJson, false, "请求有返回解析出错这不是JSON ", false, false},
    {"failedCode", Mode::FailedCode, false, "请求返回错误签名校验失败", false, false},
    {"noCode", Mode::NoCode, false, nullptr, false, true},
    {"good", Mode::Good, false, nullptr, false, true},
};

TEST_F(HttpMsgTest, EveryReplyEndsOnItsRoad) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // Without this, an error framed in an earlier row would still be in the log and fail the
        // anyErrorFramed check of the "noCode" and "good" rows.
        engine::logrec::clear();
        // The settings are rewritten for each row, before the message is made, since the first row
        // leaves them pointing at a refused address.
        useServerAt(road.refused ? StandInServer::refusedUrl() : server->baseUrl());
        server->setMode(10, road.mode);
        bool called = false, errored = false;
        int code = 0, overlaysInErrorCallBack = -1;
        std::string text;
        auto msg = HttpMsg::create(HttpMsgType::MsgUpdateUserInfo);
        msg->setCallback([&](const HttpMsgReply& reply) {
            called = true;
            // The default of 0 makes a reply without Coin fail here instead of passing unnoticed.
            EXPECT_EQ(reply.value("Coin", 0), 120);
        });
        msg->setErrorCallback([&](int c, const std::string& t) {
            errored = true;
            code = c;
            text = t;
            overlaysInErrorCallBack = overlaysOnScene();
        });
        msg->send();
        // Waits for the network to be idle and not for a flag, because the rows that raise an
        // error run neither call-back.
        ASSERT_TRUE(settle());
        EXPECT_EQ(called, road.callBack);
        EXPECT_EQ(errored, road.errorCallBack);
        if (road.errorCallBack) {
            EXPECT_EQ(code, Http::kTransportError);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(overlaysInErrorCallBack, 0);  // the overlay goes first
        }
        if (road.raised) {
            EXPECT_TRUE(framedError(road.raised)) << road.raised;
        } else {
            EXPECT_FALSE(anyErrorFramed());
        }
        EXPECT_EQ(overlaysOnScene(), 0);
    }
}

// With no error call-back a failed connection is not raised as an error: it leaves a log line, the
// caller hears nothing, and the overlay still goes.
TEST_F(HttpMsgTest, TransportErrorWithoutItsOwnCallBackOnlyLogs) {
    useServerAt(StandInServer::refusedUrl());
    bool called = false;
    sendHttpMsg(HttpMsgType::MsgAttendance, {{"Index", 1}}, [&](const HttpMsgReply&) { called = true; });
    ASSERT_TRUE(settle());
    EXPECT_FALSE(called);
    EXPECT_TRUE(engine::logrec::contains("请求出错"));
    EXPECT_FALSE(anyErrorFramed());
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(HttpMsgTest, HttpsAddressGoesToTheTransport) {
    // An https base is posted like any other (here to a closed port, so the transport fails
    // on connecting rather than refusing the address).
    std::string url = StandInServer::refusedUrl();
    useServerAt("https" + url.substr(4));
    std::string text;
    auto msg = HttpMsg::create(HttpMsgType::MsgUpdateUserInfo);
    msg->setErrorCallback([&](int, const std::string& t) { text = t; });
    msg->send();
    ASSERT_EQ(msg->url().rfind("https://127.0.0.1:", 0), 0u);
    ASSERT_TRUE(settle());
    // The text starts empty, so this also proves that the error call-back ran.
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(engine::logrec::contains("unsupported address"));
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(HttpMsgTest, TimeOutGoesToTheErrorCallBack) {
    server->setMode(10, Mode::Slow);
    int code = 0;
    bool called = false;
    auto msg = HttpMsg::create(HttpMsgType::MsgUpdateUserInfo);
    msg->setCallback([&](const HttpMsgReply&) { called = true; });
    msg->setErrorCallback([&](int c, const std::string&) { code = c; });
    msg->send();
    EXPECT_EQ(overlaysOnScene(), 1);
    // The 8 seconds are real time and must stay longer than the transport's own time-out, or the
    // wait gives up before the code is set. Zero stands for "no error yet".
    ASSERT_TRUE(stepUntil([&] { return code != 0; }, 8.0));
    EXPECT_EQ(code, Http::kTimedOut);
    EXPECT_FALSE(called);
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(HttpMsgTest, BadMakingIsRefusedBeforeAnythingIsShownOrSent) {
    try {
        // Parameters must be a JSON object; an array is refused while the message is being made.
        // ADD_FAILURE is reached only if create did not throw.
        HttpMsg::create(HttpMsgType::MsgAttendance, nlohmann::json::array({1}));
        ADD_FAILURE() << "no error";
    } catch (const engine::GameError& e) {
        EXPECT_STREQ(e.what(), "HttpMsg 错误的 消息类型 或 娄据 _type number tab table");
    }
    try {
        // An empty address passed explicitly is an error and does not fall back to the one in the
        // settings.
        HttpMsg::create(HttpMsgType::MsgShare, nlohmann::json::object(), std::string());
        ADD_FAILURE() << "no error";
    } catch (const engine::GameError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("HttpMsg 错误的 url ", 0), 0u);
    }
    // No salt in the settings: the send is refused before the overlay.
    useServerAt(server->baseUrl(), R"({"HttpMsgSalt": ""})");
    // Making the message works without a salt; the signature is needed only on sending, so that is
    // where the error is thrown.
    auto msg = HttpMsg::create(HttpMsgType::MsgShare);
    EXPECT_THROW(msg->send(), engine::GameError);
    EXPECT_EQ(overlaysOnScene(), 0);
    // Nothing was queued in the transport, and the count below shows that nothing arrived from any
    // of the three attempts either.
    EXPECT_EQ(engine::Http::shared().pending(), 0u);
    EXPECT_EQ(server->receivedCount(), 0u);
}

TEST_F(HttpMsgTest, LogHoldsNeitherSaltNorServerPlayerId) {
    sendHttpMsg(HttpMsgType::MsgLogin, {{"Uid", ""}}, [](const HttpMsgReply&) {});
    ASSERT_TRUE(settle());
    // The reply must have been logged first; otherwise the loop below would pass on a log that
    // never had a chance to hold the salt or the id.
    ASSERT_TRUE(engine::logrec::contains("HttpMsg 1 reply"));
    for (const auto& line : engine::logrec::lines()) {
        EXPECT_EQ(line.find(jhtest::kTestSalt), std::string::npos) << line;
        EXPECT_EQ(line.find(StandInServer::kServerUuid), std::string::npos) << line;
    }
}

}  // namespace
