// Six years of play through the real game under three seeds (six_year_play.h): from a new
// game through 73 month runs, every dialogue, festival, adventure and choice the days bring,
// walks on the street between plans and visits to the towns of the adventure map,
// to the regular end in month 2 of year 14, through the real ending sequence and its panel to
// the main menu, with no error, no missing dialogue key and no missing text or flag in the
// log. Each seed runs as a ctest entry of its own (tests/CMakeLists.txt), so the three play at
// the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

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

TEST_P(SixYearPlayTest, ANewGamePlaysToTheRegularEndThroughTheEndingSequenceWithACleanLog) {
    sixyear::PlayOptions options;
    options.seed = GetParam();
    const auto started = std::chrono::steady_clock::now();
    const sixyear::PlayReport r = sixyear::playSixYears(options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("wall_seconds", std::to_string(wall));
    RecordProperty("game_seconds", std::to_string(r.gameSeconds));

    EXPECT_TRUE(r.problems.empty()) << "the play met:" << listed(r.problems) << "\nscreens:" << listed(r.screensMet);
    // Every month of the six years ran and was confirmed: 8/1 to 14/1, then 14/2 ended it.
    EXPECT_EQ(r.monthsRun, 73);
    EXPECT_EQ(r.ending, "regular");
    EXPECT_EQ(r.year, 14);
    EXPECT_EQ(r.month, 2);
    // The three verdicts of the regular end, and the record the panel sent with them.
    EXPECT_FALSE(r.world.empty());
    EXPECT_FALSE(r.profession.empty());
    EXPECT_FALSE(r.marriage.empty());
    EXPECT_EQ(r.endingRecord.find("|" + r.profession + "|" + r.marriage + "|"), r.endingRecord.find('|'))
        << r.endingRecord;
    EXPECT_EQ(std::count(r.endingRecord.begin(), r.endingRecord.end(), '|'), 6) << r.endingRecord;
    // Its save and return: the play's save file is gone and the main menu shows.
    EXPECT_TRUE(r.backAtMainMenu);
    EXPECT_FALSE(game::common::hasSlotSave());
    // Each year's Mid-Autumn quiz, Double Ninth contest and New Year's Eve, years 8 to 13.
    EXPECT_EQ(r.festivals, 18) << listed(r.screensMet);
    EXPECT_GT(r.adventures, 0) << listed(r.screensMet);
    EXPECT_GT(r.placesVisited, 0);
    EXPECT_GT(r.linesRead, 1000);
    // The street walked on some months and the towns entered, their places used.
    EXPECT_GT(r.streetWalks, 5) << listed(r.screensMet);
    EXPECT_GT(r.townsEntered, 0) << listed(r.screensMet);
    EXPECT_GT(r.hubVisits, r.streetWalks);
    EXPECT_GT(r.placeTaps, 0);
    // The travelling merchant's six visits, each left through his shop's close button or a no.
    EXPECT_EQ(std::count_if(r.screensMet.begin(), r.screensMet.end(),
                            [](const std::string& m) { return m.ends_with(" MeetBusinessmanLayer"); }),
              6)
        << listed(r.screensMet);
    std::printf("seed %u: %.1f s wall, %.0f s of game time, %ld frames; %d lines, %d choices, %d adventures, %d purchases, %d sales; %d street walks, %d towns, %d hub taps, %d place taps; %s, %s, %s\n",
                options.seed, wall, r.gameSeconds, r.frames, r.linesRead, r.choices, r.adventures, r.purchases, r.sales, r.streetWalks, r.townsEntered, r.hubVisits, r.placeTaps, r.world.c_str(),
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

INSTANTIATE_TEST_SUITE_P(Seeds, SixYearPlayTest, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<uint32_t>& p) { return "seed" + std::to_string(p.param); });

}  // namespace
