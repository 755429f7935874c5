// Six years of play through the real game under three seeds (six_year_play.h): from a new
// game through 73 month runs, every dialogue, festival, adventure and choice the days bring,
// walks on the street between plans and visits to the towns of the adventure map,
// to the regular end in month 2 of year 14 (or an early ending the days bring), through the
// real ending sequence and its panel to the main menu, with no error, no missing dialogue key
// and no missing text or flag in the log. Each seed runs as a ctest entry of its own (tests/CMakeLists.txt), so the three play at
// the same time. Only what holds for every play is expected; tools/six_year_seeds.sh plays
// seeds 1 to 200 and lists any that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/testing.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "story/six_year_play.h"
#include "support/game_screen.h"

namespace {

class SixYearPlayTest : public ::testing::TestWithParam<uint32_t> {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        game::DataRegistry::loadAllTables();
    }
    void SetUp() override {
        jhtest::resetStage();
        jhtest::freshWritableDir();
        sixyear::registerGameServices();
    }
    void TearDown() override { jhtest::resetStage(); }
};

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

TEST_P(SixYearPlayTest, ANewGamePlaysToItsEndThroughTheEndingSequenceWithACleanLog) {
    sixyear::PlayOptions options;
    options.seed = GetParam();
    const auto started = std::chrono::steady_clock::now();
    const sixyear::PlayReport r = sixyear::playSixYears(options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("wall_seconds", std::to_string(wall));
    RecordProperty("game_seconds", std::to_string(r.gameSeconds));

    EXPECT_TRUE(r.problems.empty()) << "the play met:" << listed(r.problems) << "\nscreens:" << listed(r.screensMet);
    // An ending through its real sequence and panel, whose save and return lead to the main
    // menu: the play's save file is gone.
    EXPECT_FALSE(r.ending.empty()) << listed(r.screensMet);
    EXPECT_TRUE(r.backAtMainMenu);
    EXPECT_FALSE(game::common::hasSlotSave());
    // The adventure, planned at the first chance once it opened: its maps and their places; a
    // town entered whenever a map offered one. (A play where it never opened while she was
    // rested has none: its counts are reported below.)
    if (r.adventuresPlanned > 0) {
        EXPECT_GT(r.adventures, 0) << listed(r.screensMet);
    }
    if (r.adventures > 0) {
        EXPECT_GT(r.placesVisited, 0);
    }
    if (r.townsOffered > 0) {
        EXPECT_GT(r.townsEntered, 0) << listed(r.screensMet);
    }
    if (r.ending == "regular") {
        // Every month of the six years ran and was confirmed: 8/1 to 14/1, then 14/2 ended it.
        EXPECT_EQ(r.monthsRun, 73);
        EXPECT_EQ(r.year, 14);
        EXPECT_EQ(r.month, 2);
        // The three verdicts of the regular end, and the record the panel sent with them.
        EXPECT_FALSE(r.world.empty());
        EXPECT_FALSE(r.profession.empty());
        EXPECT_FALSE(r.marriage.empty());
        EXPECT_EQ(r.endingRecord.find("|" + r.profession + "|" + r.marriage + "|"), r.endingRecord.find('|'))
            << r.endingRecord;
        EXPECT_EQ(std::count(r.endingRecord.begin(), r.endingRecord.end(), '|'), 6) << r.endingRecord;
        // Each year's Mid-Autumn quiz, Double Ninth contest and New Year's Eve, years 8 to 13.
        EXPECT_EQ(r.festivals, 18) << listed(r.screensMet);
        EXPECT_GT(r.linesRead, 1000);
        // The street walked on some months, its places and the towns' used.
        EXPECT_GT(r.streetWalks, 5) << listed(r.screensMet);
        EXPECT_GT(r.hubVisits, r.streetWalks);
        EXPECT_GT(r.placeTaps, 0);
        // The travelling merchant's six visits, each left through his shop's close button or a no.
        EXPECT_EQ(std::count_if(r.screensMet.begin(), r.screensMet.end(),
                                [](const std::string& m) { return m.ends_with(" MeetBusinessmanLayer"); }),
                  6)
            << listed(r.screensMet);
    } else {
        // An early ending the days brought (she lost on an adventure, her illness, the debts)
        // stops the six years there.
        EXPECT_TRUE(r.ending == "lost" || r.ending == "illness" || r.ending == "debt") << r.ending;
        EXPECT_LT(r.monthsRun, 73);
    }
    std::printf("seed %u: %.1f s wall, %.0f s of game time, %ld frames; %s ending after %d months; %d lines, %d choices, %d adventures of %d planned, %d purchases, %d sales; %d street walks, %d towns entered on %d offers, %d hub taps, %d place taps; %s, %s, %s\n",
                options.seed, wall, r.gameSeconds, r.frames, r.ending.c_str(), r.monthsRun, r.linesRead, r.choices, r.adventures, r.adventuresPlanned, r.purchases, r.sales, r.streetWalks, r.townsEntered, r.townsOffered, r.hubVisits, r.placeTaps, r.world.c_str(),
                r.profession.c_str(), r.marriage.c_str());
    std::map<std::string, int> screens;
    for (const auto& m : r.screensMet) ++screens[m.substr(m.find(' ') + 1)];
    std::printf("  screens:");
    for (const auto& [cls, n] : screens) std::printf(" %s %d", cls.c_str(), n);
    std::printf("\n");
    std::printf("  taps:");
    for (const auto& [name, n] : r.taps) std::printf(" %s %d", name.c_str(), n);
    std::printf("\n");
    for (const auto& l : r.unfilledLinks) std::printf("  still unfilled: %s\n", l.c_str());
}

// Seeds 1, 2 and 3 (ctest runs each as an entry of its own); JH_SIX_YEAR_SEEDS names others,
// as "4-200" or "54,61" (tools/six_year_seeds.sh plays many that way).
std::vector<uint32_t> seeds() {
    std::vector<uint32_t> out;
    const char* list = std::getenv("JH_SIX_YEAR_SEEDS");
    std::string text = list && *list ? list : "1-3";
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(at, end - at);
        const size_t dash = part.find('-');
        const unsigned long first = std::stoul(part.substr(0, dash));
        const unsigned long last = dash == std::string::npos ? first : std::stoul(part.substr(dash + 1));
        for (unsigned long seed = first; seed <= last; ++seed) out.push_back(uint32_t(seed));
        at = end + 1;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SixYearPlayTest, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<uint32_t>& p) { return "seed" + std::to_string(p.param); });

}  // namespace
