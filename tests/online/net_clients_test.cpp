// The message clients: each operation sends its type with its parameters and hands the reply
// to its caller; the user-info message's transport error shows its tip instead.
#include <nlohmann/json.hpp>

#include "engine/label.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "online/http_msg.h"
#include "online/login.h"
#include "online/net_achievement.h"
#include "online/net_attendance.h"
#include "online/net_share.h"
#include "online/net_transaction.h"
#include "online/net_user.h"
#include "online/online_fixture.h"

using namespace game;
using jhtest::StandInServer;

namespace {

class NetClientsTest : public jhtest::OnlineTest {};

TEST_F(NetClientsTest, EachOperationSendsItsTypeAndParameters) {
    using Op = std::function<void(HttpMsg::Callback)>;
    struct Case {
        const char* name;
        Op send;
        int type;
        nlohmann::json params;
    };
    const Case cases[] = {
        {"attendance", [](HttpMsg::Callback cb) { netAttendance().attendance(3, cb); }, 9, {{"Index", 3}}},
        {"make", [](HttpMsg::Callback cb) { netAchievement().makeAchievement(5, cb); }, 12, {{"ID", 5}}},
        {"get", [](HttpMsg::Callback cb) { netAchievement().getAchievement(5, cb); }, 13, {{"ID", 5}}},
        {"share", [](HttpMsg::Callback cb) { netShare().share(cb); }, 19, nlohmann::json::object()},
        {"buy", [](HttpMsg::Callback cb) { netTransaction().buy(27, cb); }, 7, {{"ItemID", 27}}},
        {"addCoin", [](HttpMsg::Callback cb) { netTransaction().addCoin(10, cb); }, 18, {{"CoinNum", 10}}},
        {"userInfo", [](HttpMsg::Callback cb) { netUser().updateUserInfo(cb); }, 10, nlohmann::json::object()},
        {"login", [](HttpMsg::Callback cb) { login().loginServer(std::string("acct-3"), cb); }, 1, {{"Uid", "acct-3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->setReply(c.type, {{"c", 1}, {"Echo", c.type}, {"Uuid", "x"}});
        nlohmann::json got;
        c.send([&](const HttpMsgReply& reply) { got = reply; });
        EXPECT_EQ(overlaysOnScene(), 1);
        ASSERT_TRUE(stepUntil([&] { return !got.is_null(); }));
        EXPECT_EQ(got["Echo"], c.type);
        auto last = lastReceived();
        EXPECT_EQ(last.problem, "");
        EXPECT_EQ(last.record["c"], c.type);
        EXPECT_EQ(last.record["p"], c.params);
    }
}

TEST_F(NetClientsTest, UserInfoReplyReachesTheCaller) {
    nlohmann::json got;
    netUser().updateUserInfo([&](const HttpMsgReply& reply) { got = reply; });
    ASSERT_TRUE(stepUntil([&] { return !got.is_null(); }));
    EXPECT_EQ(got["Coin"], 120);
    EXPECT_EQ(got["Shoping"]["27"], 1);
    EXPECT_EQ(got["Attendance"], 2);
    EXPECT_EQ(got["AttendanceTime"], 1700000000);
}

TEST_F(NetClientsTest, UserInfoTransportErrorShowsTheLoadFailedTip) {
    useServerAt(StandInServer::refusedUrl());
    bool called = false;
    netUser().updateUserInfo([&](const HttpMsgReply&) { called = true; });
    auto scene = engine::Director::shared().getRunningScene();
    ASSERT_TRUE(stepUntil([&] { return engine::findByName(scene, NetUser::kTipName) != nullptr; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(overlaysOnScene(), 0);
    auto tip = engine::findByName(scene, NetUser::kTipName);
    EXPECT_EQ(tip->getZOrder(), 12);
    EXPECT_EQ(tip->getParent(), scene.get());
    EXPECT_FLOAT_EQ(tip->getPosition().x, WIDTH * 0.5f);
    EXPECT_FLOAT_EQ(tip->getPosition().y, HEIGHT * 0.8f);
    EXPECT_TRUE(engine::findLabel(tip, "载入失败"));
    // Fades in for 1 s, out for 1 s, then is gone.
    engine::Director::shared().step(2.2);
    EXPECT_FALSE(engine::findByName(scene, NetUser::kTipName));
    EXPECT_FALSE(called);
}

}  // namespace
