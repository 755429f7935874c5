// The message clients: each operation sends its type with its parameters and hands the reply
// to its caller; the user-info message's transport error shows its tip instead.
#include "engine/label.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "online/login.h"
#include "online/net_achievement.h"
#include "online/net_attendance.h"
#include "online/net_share.h"
#include "online/net_transaction.h"
#include "online/net_user.h"
#include "online/online_fixture.h"

using namespace game;
using jhtest::Doc;
using jhtest::StandInServer;

namespace {

class NetClientsTest : public jhtest::OnlineTest {};

TEST_F(NetClientsTest, EachOperationSendsItsTypeAndParameters) {
    using Callback = std::function<void(const HttpMsgReply&)>;
    using Op = std::function<void(Callback)>;
    struct Case {
        const char* name;
        Op send;
        int type;
        const char* params;  // JSON text
    };
    // The lambdas bring operations with different arguments to one shape, so a single loop can
    // drive them; a new operation needs only a new row.
    const Case cases[] = {
        {"attendance", [](Callback cb) { netAttendance().attendance(3, cb); }, 9, R"({"Index": 3})"},
        {"make", [](Callback cb) { netAchievement().makeAchievement(5, cb); }, 12, R"({"ID": 5})"},
        {"get", [](Callback cb) { netAchievement().getAchievement(5, cb); }, 13, R"({"ID": 5})"},
        {"share", [](Callback cb) { netShare().share(cb); }, 19, "{}"},
        {"buy", [](Callback cb) { netTransaction().buy(27, cb); }, 7, R"({"ItemID": 27})"},
        {"addCoin", [](Callback cb) { netTransaction().addCoin(10, cb); }, 18, R"({"CoinNum": 10})"},
        {"userInfo", [](Callback cb) { netUser().updateUserInfo(cb); }, 10, "{}"},
        {"login", [](Callback cb) { login().loginServer(std::string("acct-3"), cb); }, 1, R"({"Uid": "acct-3"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Uuid is there for the login row, since a login reply without one is refused and its
        // call-back would never run.
        Doc reply = Doc::parse(R"({"c": 1, "Uuid": "x"})");
        // Marks the reply with its own type, so a caller handed another operation's reply is
        // noticed.
        reply["Echo"] = c.type;
        server->setReply(c.type, reply);
        // Stays null until the call-back fills it, which is what the wait below tests; it is
        // declared inside the loop so that each row starts empty.
        Doc got;
        c.send([&](const HttpMsgReply& r) { got = Doc(r); });
        EXPECT_EQ(overlaysOnScene(), 1);
        ASSERT_TRUE(stepUntil([&] { return !got.isNull(); }));
        EXPECT_EQ(got["Echo"].asInt(), c.type);
        auto last = lastReceived();
        EXPECT_EQ(last.problem, "");
        EXPECT_EQ(last.record["c"].asInt(), c.type);
        // Both sides are compared as text, so the expected JSON is first brought to the form dump
        // writes: {"Index": 3} has to become {"Index":3}.
        EXPECT_EQ(last.record["p"].dump(), jhtest::canonicalJson(c.params));
    }
}

TEST_F(NetClientsTest, UserInfoReplyReachesTheCaller) {
    Doc got;
    netUser().updateUserInfo([&](const HttpMsgReply& reply) { got = Doc(reply); });
    ASSERT_TRUE(stepUntil([&] { return !got.isNull(); }));
    EXPECT_EQ(got["Coin"].asInt(), 120);
    // Items are keyed by text, "27" and not the number 27, as JSON object keys are strings.
    EXPECT_EQ(got["Shoping"]["27"].asInt(), 1);
    EXPECT_EQ(got["Attendance"].asInt(), 2);
    EXPECT_EQ(got["AttendanceTime"].asInt(), 1700000000);
}

TEST_F(NetClientsTest, UserInfoTransportErrorShowsTheLoadFailedTip) {
    useServerAt(StandInServer::refusedUrl());
    bool called = false;
    netUser().updateUserInfo([&](const HttpMsgReply&) { called = true; });
    auto scene = engine::Director::shared().getRunningScene();
    // The tip is the only sign of this failure, as the caller's call-back is not run; the test
    // therefore waits for the node itself.
    ASSERT_TRUE(stepUntil([&] { return engine::findByName(scene, NetUser::kTipName) != nullptr; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(overlaysOnScene(), 0);
    auto tip = engine::findByName(scene, NetUser::kTipName);
    // Above the busy overlay, which is drawn at order 10.
    EXPECT_EQ(tip->getZOrder(), 12);
    EXPECT_EQ(tip->getParent(), scene.get());
    EXPECT_FLOAT_EQ(tip->getPosition().x, WIDTH * 0.5f);
    EXPECT_FLOAT_EQ(tip->getPosition().y, HEIGHT * 0.8f);
    EXPECT_TRUE(engine::findLabel(tip, "载入失败"));
    // Fades in for 1 s, out for 1 s, then is gone.
    engine::Director::shared().step(2.2);
    // The step of 2.2 s covers both fades, 1 s + 1 s, with 0.2 s to spare for the removal.
    EXPECT_FALSE(engine::findByName(scene, NetUser::kTipName));
    EXPECT_FALSE(called);
}

}  // namespace
