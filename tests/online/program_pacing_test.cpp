// The real program against a stand-in game server that answers at once: with frames kept to
// the wall clock while the login is in flight, the reply lands within the first frames after
// the tap (on the next one on an idle machine, a few later when a busy machine holds the
// program or the server up: the deadline is half a second), and two runs of one script reach
// the same trees up to their replies' frames and the same menu.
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
    jhtest::Doc settings;
    settings["GameServerApiUrl"] = server.baseUrl();
    settings["HttpMsgSalt"] = jhtest::kTestSalt;
    opts.settings = settings.dump();
    // A tree on each of the frames after the tap, and once the menu is up.
    std::string script = "0 until @guestLogin\n0 tap @guestLogin\n";
    const int frames = 30;
    for (int f = 0; f <= frames; ++f) script += std::to_string(f / 60.0) + " tree @/frame" + std::to_string(f) + ".json\n";
    script += "4 tree @/menu.json\n4 quit\n";
    auto first = jhtest::runProgram(script, opts);
    auto second = jhtest::runProgram(script, opts);
    ASSERT_EQ(first.status, 0) << first.log();
    ASSERT_EQ(second.status, 0) << second.log();
    EXPECT_EQ(server.receivedCount(), 2u);
    // The overlay of the login came with the tap and went with the reply.
    auto goneAt = [&](const jhtest::ProgramRun& run) {
        for (int f = 0; f <= frames; ++f)
            if (!jhtest::hasChildOfClass(jhtest::readTree(run.file("frame" + std::to_string(f) + ".json")).root(), "WaitLayer"))
                return f;
        return -1;
    };
    const int firstGone = goneAt(first), secondGone = goneAt(second);
    EXPECT_GE(firstGone, 1);
    EXPECT_GE(secondGone, 1);
    for (int f = 0; f < std::min(firstGone, secondGone); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        auto a = jhtest::readTree(first.file("frame" + std::to_string(f) + ".json"));
        ASSERT_TRUE(a.root().isObject());
        EXPECT_EQ(a.dump(), jhtest::readTree(second.file("frame" + std::to_string(f) + ".json")).dump());
    }
    EXPECT_EQ(jhtest::readTree(first.file("menu.json")).dump(), jhtest::readTree(second.file("menu.json")).dump());
}

}  // namespace
