// The factions: the ranking by the strength flags of their slots, the strongest faction, the
// win line, and the yearly growth under a seeded generator.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/random.h"
#include "story/faction.h"
#include "story/game_event.h"
#include "story/dialogue_fixture.h"

namespace {

using game::Faction;
using game::GameEvent;

// Checks faction strength by way of the story flags, since each of the six slots keeps its
// strength as the status of one GameEvent flag. A test writes the flags with setStrength, calls
// Faction, then reads either the returned records or the flags themselves. The records hold
// copies, so what Faction works out next follows the flags alone. Both helpers use the looked-up
// flag without a null check, so they need a built registry and a slot from 0 to 5.
class FactionTest : public dtest::DialogueTest {
protected:
    static int strength(int slot) { return GameEvent::getEventByEventName(Faction::strengthFlagName(slot))->getEventStatus(); }
    static void setStrength(int slot, int v) { GameEvent::getEventByEventName(Faction::strengthFlagName(slot))->setEventStatus(v); }
    static std::vector<int> ids(const std::vector<Faction::Ptr>& list) {
        std::vector<int> v;
        for (const auto& f : list) v.push_back(f->getID());
        return v;
    }
};

TEST_F(FactionTest, StartingStrengthsRankTheSixFactions) {
    auto ranking = Faction::getFactionSortByStrenght();
    ASSERT_EQ(ranking.size(), 6u);
    // Slots 1 (220), 3 (170), 0 (160), 2 (150), 5 (110), 4 (90); the shipped rows keep their
    // ids in slot order.
    EXPECT_EQ(ids(ranking), (std::vector<int>{game::Gai_Bang, game::Bai_Lian_Jiao, game::Hong_Hua_Hui,
                                              game::Tian_Li_Jiao, game::Chang_Le_Bang, game::Ju_Jing_Bang}));
    std::vector<int> strengths;
    for (const auto& f : ranking) strengths.push_back(f->getStrength());
    EXPECT_EQ(strengths, (std::vector<int>{220, 170, 160, 150, 110, 90}));
    EXPECT_EQ(ranking[0]->getName(), "丐帮");
    EXPECT_EQ(Faction::getFirstFactionSortByTempStrength()->getName(), "丐帮");

    // The records are snapshots: changing one changes no flag.
    ranking[0]->setStrength(1);
    EXPECT_EQ(strength(1), 220);

    // Slot 0 rises from 160 to 300 and passes slot 1 at 220. The strongest faction is worked out
    // from the flags at the time of the call, not from the ranking taken above.
    setStrength(0, 300);
    EXPECT_EQ(Faction::getFirstFactionSortByTempStrength()->getID(), game::Hong_Hua_Hui);
}

TEST_F(FactionTest, EqualStrengthsKeepTheirSlotOrder) {
    for (int slot = 0; slot < 6; ++slot) setStrength(slot, 100);
    // Slot 4 alone leads with 120 and the other five tie at 100, so they must follow as 0, 1, 2,
    // 3, 5. Ids equal slot numbers here, which lets the expected list be written as plain slots.
    setStrength(4, 120);
    EXPECT_EQ(ids(Faction::getFactionSortByStrenght()), (std::vector<int>{4, 0, 1, 2, 3, 5}));
}

TEST_F(FactionTest, WinLineIsTheSpokesmanOverTheDragonBoats) {
    auto ranking = Faction::getFactionSortByStrenght();
    for (const auto& f : ranking) {
        auto line = Faction::getDialogByFaction(*f);
        EXPECT_EQ(line->getNPCID(), f->getNPCID());
        EXPECT_EQ(line->getExpression(), 0);
        EXPECT_EQ(line->getTalk(), f->getTalk());
        EXPECT_FALSE(line->getTalk().empty());
        EXPECT_EQ(line->getBackground(), "");
        EXPECT_EQ(line->getInset(), "images/event/DuanWuJie_LongZhou.png");
    }
}

TEST_F(FactionTest, YearlyGrowthGivesEachIncrementOnceFirstSlotAlwaysGains) {
    const int before[] = {160, 220, 150, 170, 90, 110};
    bool sixthGained = false, sixthMissed = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Growth adds to the flags, so they go back to the starting values for each seed;
        // otherwise the gains of one round would leak into the next.
        for (int slot = 0; slot < 6; ++slot) setStrength(slot, before[slot]);
        engine::Random::seed(seed);
        auto increments = Faction::getDefasultTempStrength();
        EXPECT_EQ(increments, (std::vector<int>{30, 10, 5, 5, 5, 5}));
        Faction::addStrengthEveryYear(increments);
        int total = 0;
        std::vector<int> gains;
        for (int slot = 0; slot < 6; ++slot) {
            gains.push_back(strength(slot) - before[slot]);
            total += gains.back();
        }
        EXPECT_GT(gains[0], 0);  // six increments left for the first draw
        // What was given was used up, and nothing was given twice.
        int used = 0;
        for (int v : {30, 10, 5, 5, 5, 5}) used += v;
        // The list is changed in place: a handed-out increment becomes 0. The increments sum to
        // 60, so gains of 10, 5, 0, 30, 5, 0 (50 in all) must leave 10 in the list.
        EXPECT_EQ(total + std::accumulate(increments.begin(), increments.end(), 0), used);
        for (int g : gains) EXPECT_TRUE(g == 0 || g == 30 || g == 10 || g == 5) << g;
        (gains[5] > 0 ? sixthGained : sixthMissed) = true;

        // A used-up list adds nothing.
        std::vector<int> strengths;
        for (int slot = 0; slot < 6; ++slot) strengths.push_back(strength(slot));
        std::vector<int> spent(6, 0);
        Faction::addStrengthEveryYear(spent);
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(strength(slot), strengths[size_t(slot)]);
    }
    // A later slot may come away with nothing. Over the 60 seeds the last slot has to gain at
    // least once and miss at least once, which growth that serves all slots, or never reaches the
    // last, would fail.
    EXPECT_TRUE(sixthGained);
    EXPECT_TRUE(sixthMissed);
}

}  // namespace
