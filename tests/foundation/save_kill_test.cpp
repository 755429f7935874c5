// A save killed at any moment of its write leaves one whole version on disk: a child process
// writes the slot save over and over and is killed at a random moment, again and again; each
// time the file must decode to a whole record, never older than the one found before, and what
// the killed writes left behind is only stray temporaries, which start-up removes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;
namespace common = game::common;

TEST(SaveKillTest, AKillDuringAWriteAlwaysLeavesOneWholeVersion) {
    jhtest::initHeadless();
    const std::string dir = jhtest::freshWritableDir();
    auto& files = engine::FileUtils::shared();
    DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    DataRegistry::DefaultTxt["save"] = 0;
    common::SaveUserData();

    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    // At least 30 kills, and on until five of them fell inside a write (a slow or a busy
    // machine changes how often they do).
    constexpr int kRounds = 30, kMidWrite = 5, kMostRounds = 300;
    long long newest = 0;
    int killedMidWrite = 0, round = 1;
    for (; round <= kMostRounds && (round <= kRounds || killedMidWrite < kMidWrite); ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child writes version after version until it is killed; it never returns.
            engine::logrec::setQuiet(true);
            try {
                for (long long v = 1;; ++v) {
                    engine::logrec::clear();
                    DataRegistry::DefaultTxt["save"] = round * 1000000LL + v;
                    common::SaveUserData();
                }
            } catch (...) {
                std::_Exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer stopped by itself";

        SCOPED_TRACE("round " + std::to_string(round));
        auto text = files.readFile(common::slotSavePath());
        ASSERT_TRUE(text);
        auto record = common::decodeSlotSave(*text);
        ASSERT_TRUE(record) << "the save is not whole";
        long long version = (*record)["save"].get<long long>();
        EXPECT_GE(version, newest) << "an older version came back";
        newest = version;
        Json expected = DataRegistry::defaultTemplate();
        expected["save"] = version;
        EXPECT_EQ(*record, expected);

        int strays = 0;
        for (const auto& name : files.list(dir)) {
            if (engine::FileUtils::isStrayTemporaryOf(name, game::SaveFiles::UserName))
                ++strays;
            else
                EXPECT_TRUE(name == game::SaveFiles::UserName) << "left behind: " << name;
        }
        EXPECT_LE(strays, 1);
        killedMidWrite += strays;
        EXPECT_EQ(common::removeStrayTemporaries(), strays);
    }
    // The kills fell inside writes, not only between them.
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(newest, 0);
    std::printf("%d of %d kills fell between a write's temporary file and its rename\n", killedMidWrite, round - 1);
}

}  // namespace
