// What the achievements screen and the gallery name in the tables: every achievement row's id
// is a progress entry of the global record's template holding that same id, once; every book
// has its title; the trip book's captions and every trip row build.
#include <gtest/gtest.h>

#include <set>

#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "frontend/achieve_layer.h"
#include "frontend/illustrated_layer.h"
#include "model/play_fixture.h"
#include "support/json_spot.h"
#include "story/travel_holiday.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;

class GalleryCheck : public playtest::PlayTest {};

TEST_F(GalleryCheck, EveryAchievementIdNamesTheProgressEntryOfThatId) {
    const Spot rows = Spot(*DataRegistry::AchieveTxt)["achieve"];
    const Spot progress = Spot(DataRegistry::recordTemplate())["Achieve"];
    std::set<int> seen;
    for (size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(rows[row].dump());
        auto id = game::AchieveLayer::idOfRow(row);
        ASSERT_TRUE(id);
        EXPECT_TRUE(seen.insert(*id).second) << "id " << *id << " twice";
        ASSERT_LE(size_t(*id), progress.size());
        EXPECT_EQ(progress[size_t(*id - 1)]["ID"].asInt(), *id);
        EXPECT_FALSE(rows[row]["Name"].asText().empty());
    }
    // Every progress entry stands at the position of its id, the unused ones included.
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_EQ(progress[i]["ID"].asInt(), int(i) + 1);
}

TEST_F(GalleryCheck, EveryBookHasItsTitleAndEveryTripItsCaptionAndRow) {
    for (const auto& book : game::IllustratedLayer::books()) {
        auto title = game::TextTables::text(DataRegistry::OtherTxt, book.kind);
        ASSERT_TRUE(title) << book.kind;
        EXPECT_FALSE(title->empty()) << book.kind;
    }
    EXPECT_TRUE(game::TextTables::text(DataRegistry::OtherTxt, "doubleClick"));
    ASSERT_EQ(game::TextTables::listSize(DataRegistry::OtherTxt, "travelHoliday"), game::TravelHoliday::Trip_Count);
    for (int t = 0; t < game::TravelHoliday::Trip_Count; ++t) {
        SCOPED_TRACE(t);
        EXPECT_NE(game::TextTables::listText(DataRegistry::OtherTxt, "travelHoliday", t + 1).value_or("--"), "--");
        auto trip = game::TravelHoliday::create(t);
        ASSERT_TRUE(trip);
        EXPECT_FALSE(trip->getDialog1()->getTalk().empty());
        EXPECT_FALSE(trip->getDialog2()->getTalk().empty());
        EXPECT_FALSE(trip->getEndDialog()->getTalk().empty());
        ASSERT_EQ(trip->getBranchDialogArray().size(), 2u);
        for (const auto& reply : trip->getBranchDialogArray()) EXPECT_FALSE(reply->getTalk().empty());
        for (const auto& effect : trip->getEffectArray()) EXPECT_NE(effect->getAddValue(), 0);
    }
}

}  // namespace
