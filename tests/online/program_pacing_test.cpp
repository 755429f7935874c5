// The real program against a stand-in game server that answers at once: with frames kept to
// the wall clock while the login is in flight, two runs of one script see the reply land on
// the same frame and reach the same trees.
#include <gtest/gtest.h>

#include "online/online_fixture.h"
#include "support/program_run.h"

namespace {

using jhtest::StandInServer;

TEST(ProgramPacing, TwoRunsOfOneScriptAgainstAServerThatAnswersAtOnceReachTheSameFramesOnTheWallClock) {
#ifndef JINGHUA_BIN
    GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    StandInServer server(jhtest::kTestSalt);
    ASSERT_TRUE(server.running());
    jhtest::ProgramOptions opts;
    opts.extra = "--strict";
    opts.settings = nlohmann::json{{"GameServerApiUrl", server.baseUrl()}, {"HttpMsgSalt", jhtest::kTestSalt}}.dump();
    // A tree on each of the frames after the tap, and once the menu is up.
    std::string script = "0 until @guestLogin\n0 tap @guestLogin\n";
    const int frames = 6;
    for (int f = 0; f <= frames; ++f) script += std::to_string(f / 60.0) + " tree @/frame" + std::to_string(f) + ".json\n";
    script += "4 tree @/menu.json\n4 quit\n";
    auto first = jhtest::runProgram(script, opts);
    auto second = jhtest::runProgram(script, opts);
    ASSERT_EQ(first.status, 0) << first.log();
    ASSERT_EQ(second.status, 0) << second.log();
    EXPECT_EQ(server.receivedCount(), 2u);
    int goneAt = -1;
    for (int f = 0; f <= frames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        auto a = jhtest::readTree(first.file("frame" + std::to_string(f) + ".json"));
        auto b = jhtest::readTree(second.file("frame" + std::to_string(f) + ".json"));
        ASSERT_TRUE(a.is_object());
        EXPECT_EQ(a, b);
        if (goneAt < 0 && !jhtest::hasChildOfClass(a, "WaitLayer")) goneAt = f;
    }
    // The overlay of the login came with the tap and went with the reply, a frame later.
    EXPECT_TRUE(jhtest::hasChildOfClass(jhtest::readTree(first.file("frame0.json")), "WaitLayer"));
    EXPECT_EQ(goneAt, 1);
    EXPECT_EQ(jhtest::readTree(first.file("menu.json")), jhtest::readTree(second.file("menu.json")));
}

}  // namespace
