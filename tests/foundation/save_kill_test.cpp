// A save killed at any moment of its write leaves one whole version on disk: a child process
// writes the slot save over and over and is killed at a random moment, again and again; each
// time the file must decode to a whole record, never older than the one found before, and what
// the killed writes left behind is only stray temporaries, which start-up removes. The same
// for the whole-game save, which writes the slot and then the global record, in a play that
// changes the record between saves: killed anywhere, between the two writes too, neither file
// loses anything it held.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <random>
#include <thread>

#include "engine/device.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/user_defaults.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/save_data.h"
#include "home/dressing_room_collection.h"
#include "model/play_fixture.h"
#include "online/shop_mall_layer.h"
#include "story/whole_game_save.h"
#include "support/test_env.h"

namespace {

using jhtest::Doc;
using jhtest::Spot;
namespace common = game::common;

TEST(SaveKillTest, AKillDuringAWriteAlwaysLeavesOneWholeVersion) {
    jhtest::initHeadless();
    const std::string dir = jhtest::freshWritableDir();
    auto& files = engine::FileUtils::shared();
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::currentSlot()["save"] = 0;
    common::SaveUserData();

    std::mt19937 rng(2026);
    // At least 30 kills, and on until five of them fell inside a write and one came after a
    // whole write (a slow or a busy machine changes how often they do). A machine so busy that
    // no write finishes within the kills' window gets a window twice as long each round after
    // the thirtieth, up to a fifth of a second.
    constexpr int kRounds = 30, kMidWrite = 5, kMostRounds = 300;
    int window = 6000;
    long long newest = 0;
    int killedMidWrite = 0, round = 1;
    for (; round <= kMostRounds && (round <= kRounds || killedMidWrite < kMidWrite || newest == 0); ++round) {
        if (round > kRounds && newest == 0) window = std::min(window * 2, 200000);
        std::uniform_int_distribution<int> delayMicros(0, window);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child writes version after version until it is killed; it never returns.
            engine::logrec::setQuiet(true);
            try {
                for (long long v = 1;; ++v) {
                    engine::logrec::clear();
                    jhtest::currentSlot()["save"] = round * 1000000LL + v;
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
        auto record = jhtest::decodedSlotSave(*text);
        ASSERT_TRUE(record) << "the save is not whole";
        long long version = (*record)["save"].asInt();
        EXPECT_GE(version, newest) << "an older version came back";
        newest = version;
        Doc expected = jhtest::slotTemplate();
        expected["save"] = version;
        EXPECT_EQ(record->dump(), expected.dump());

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

// A play that changes the global record between its whole-game saves, as a player's does: step
// k records a garment in the wardrobe's record (written at once), every fourth claims an
// achievement (written at once), every step chooses a home scene (written with the next
// whole-game save), then saves the whole game with the slot's version k (the slot, then the
// record), and every fifth buys a diamond-shop good, which the shop's closing merges into the
// record after its whole-game save.
class WholeGameSaveKillTest : public playtest::PlayTest {
protected:
    static constexpr int kGarments = 205;  // clothes 2 to 206, which the template lacks
    static int garment(long long k) { return int(2 + (k - 1) % kGarments); }
    static int scene(long long k) { return int(27 + k % 6); }

    // The child: the play as a restart finds it in the files, then its steps until it is
    // killed; one byte on the pipe once it is ready, and one after each step.
    [[noreturn]] static void play(int ready) {
        engine::logrec::setQuiet(true);
        try {
            playtest::dropPlay();
            common::getNativeData();
            common::loadGlobalRecordAtStartup();
            playtest::startPlay();
            long long k = jhtest::currentSlot()["save"].asInt();
            (void)!::write(ready, "r", 1);
            for (;;) {
                engine::logrec::clear();
                ++k;
                game::DressingRoomCollection::record("clothes", garment(k));
                if (k % 4 == 0 && k / 4 <= 15) {
                    const Spot claimed = jhtest::currentRecord()["Achieve"][size_t(k / 4 - 1)];
                    claimed["isAchieve"] = 1;
                    claimed["isGet"] = 1;
                    common::SaveUserRecordData();
                }
                jhtest::currentRecord()["nextUseSceneID"] = scene(k);
                jhtest::currentSlot()["save"] = k;
                game::WholeGameSave::saveData();
                if (k % 5 == 0 && k / 5 <= 34) {
                    const Doc owned = Doc::parse("{\"" + std::to_string(k / 5) + "\": 1}");
                    game::ShopMallLayer::mergeOwnedGoods(owned.raw(), jhtest::currentRecord()["shopMall"].raw());
                    common::SaveUserRecordData();
                }
                (void)!::write(ready, "s", 1);
            }
        } catch (...) {
            std::_Exit(3);
        }
    }

    struct OnDisk {
        long long version = -1;  // the slot's
        std::set<int> garments, claimed, owned;
        int scene = 0;
    };
    static OnDisk read() {
        OnDisk d;
        auto& files = engine::FileUtils::shared();
        auto slot = jhtest::decodedSlotSave(files.readFile(common::slotSavePath()).value_or(""));
        auto record = jhtest::decodedGlobalRecord(files.readFile(common::globalRecordPath()).value_or(""), 167);
        EXPECT_TRUE(slot) << "the slot save is not whole";
        EXPECT_TRUE(record) << "the global record is not whole";
        if (!slot || !record) return d;
        d.version = (*slot)["save"].asInt();
        for (const Spot& id : (*record)["ClothesID"].elements()) d.garments.insert(int(id.asInt()));
        for (const Spot& a : (*record)["Achieve"].elements())
            if (a["isGet"].is("1")) d.claimed.insert(int(a["ID"].asInt()));
        for (size_t i = 0; i < (*record)["shopMall"].size(); ++i)
            if ((*record)["shopMall"][i].is("1")) d.owned.insert(int(i) + 1);
        d.scene = int((*record)["nextUseSceneID"].asInt());
        return d;
    }
};

TEST_F(WholeGameSaveKillTest, KilledAnywhereInAPlayThatChangesTheRecordNeitherFileLosesWhatItHeld) {
    const std::string dir = jhtest::freshWritableDir();
    jhtest::currentSlot()["save"] = 0;
    common::loadGlobalRecordAtStartup();
    game::WholeGameSave::saveData();
    const OnDisk start = read();

    // Each kill comes after a drawn number of whole steps, at a drawn moment of the next one:
    // the steps' length is measured as the play goes, so a slow or busy machine, whose steps
    // are longer, is killed at the same places of a step.
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> wholeSteps(0, 4);
    std::uniform_real_distribution<double> intoStep(0, 1.2);
    double stepSeconds = 0.005;
    // At least 30 kills, and on until five fell between the slot's write and the record's, the
    // play went twelve steps and bought in the shop.
    constexpr int kRounds = 30, kBetween = 5, kMostRounds = 400;
    constexpr long long kSteps = 12;
    OnDisk before = start;
    int between = 0, round = 1;
    auto farEnough = [&](const OnDisk& d) {
        return between >= kBetween && d.version >= kSteps && d.owned.size() > start.owned.size();
    };
    for (; round <= kMostRounds && (round <= kRounds || !farEnough(before)); ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            play(ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not start";
        for (int n = wholeSteps(rng), i = 0; i < n; ++i) {
            const auto stepStart = std::chrono::steady_clock::now();
            ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the play stopped";
            stepSeconds = 0.8 * stepSeconds +
                          0.2 * std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(intoStep(rng) * stepSeconds));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the play stopped by itself";

        SCOPED_TRACE("round " + std::to_string(round));
        const OnDisk now = read();
        ASSERT_GE(now.version, 0);
        // Neither file went back.
        EXPECT_GE(now.version, before.version);
        for (auto kept : {&OnDisk::garments, &OnDisk::claimed, &OnDisk::owned})
            for (int id : before.*kept) EXPECT_TRUE((now.*kept).count(id)) << id << " was lost";
        // The record holds every change the play wrote to it before the slot took its version:
        // the garment of every step so far, the claim of every fourth. (A purchase is merged
        // after its step's save; one killed before its write is the server's to give again at
        // the next visit to the shop, and once written it stays, as checked above.)
        const long long v = now.version;
        for (long long k = 1; k <= std::min<long long>(v, kGarments); ++k) EXPECT_TRUE(now.garments.count(garment(k))) << k;
        for (long long k = 4; k <= std::min<long long>(v, 60); k += 4) EXPECT_TRUE(now.claimed.count(int(k / 4))) << k;
        // This round's play wrote the slot and the whole-game save's own write of the record
        // did not land (the record lacks the home scene of the slot's version): the kill fell
        // between the two writes.
        if (v > before.version && now.scene != scene(v)) ++between;

        for (const auto& name : engine::FileUtils::shared().list(dir)) {
            bool own = name == game::SaveFiles::UserName || name == game::SaveFiles::UserRecordName ||
                       name == engine::UserDefault::kFileName || name == engine::Device::kIdFileName;
            bool stray = engine::FileUtils::isStrayTemporaryOf(name, game::SaveFiles::UserName) ||
                         engine::FileUtils::isStrayTemporaryOf(name, game::SaveFiles::UserRecordName);
            EXPECT_TRUE(own || stray) << "left behind: " << name;
        }
        common::removeStrayTemporaries();
        before = now;
    }
    EXPECT_GE(between, 1) << "no kill fell between the slot's write and the record's";
    EXPECT_GE(before.version, kSteps);
    EXPECT_GT(before.owned.size(), start.owned.size()) << "no purchase reached the record";
    EXPECT_GE(before.claimed.size(), 2u);
    std::printf("%d of %d kills fell between the slot's write and the record's; the play reached save %lld\n",
                between, round - 1, before.version);
}

}  // namespace
