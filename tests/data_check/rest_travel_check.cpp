// What the rest and the travel holiday read of the tables: the rest's five entries with the
// two line counts its steps rely on and the answer labels of the pin money; the trip table's
// 24 rows, each with a scene that exists, two labels, two replies and two effects, each an
// attribute change the state setter makes; the reminder and the 24 sightseeing scenes the
// draws name; and every line of both fits the dialogue box.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "adventure/rest_layer.h"
#include "adventure/travel_holiday_layer.h"
#include "data_check/box_fit.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/game_data_handle.h"
#include "model/play_fixture.h"
#include "model/property.h"
#include "story/dialog_tables.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using game::GameDataHandle;
using jhtest::Spot;
using game::TravelHolidayLayer;

class RestTravelCheck : public playtest::PlayTest {
protected:
    static Spot travel() { return Spot(*DataRegistry::TravelHolidayTxt); }
    static std::optional<Spot> daily(const char* key) {
        const auto* entry = game::DialogTables::entry(game::DailyDataFile, key);
        return entry ? std::optional<Spot>(Spot(*entry)) : std::nullopt;
    }
};

TEST_F(RestTravelCheck, TheRestsEntriesHoldTheLinesItsStepsRelyOn) {
    // "rest" loses its last line when no request follows, and something must stay.
    ASSERT_TRUE(daily("rest"));
    EXPECT_GE(daily("rest")->size(), 2u);
    // The choice stands over the request from its first line on, so no later line is read.
    ASSERT_TRUE(daily("pinMoney1"));
    EXPECT_EQ(daily("pinMoney1")->size(), 1u);
    ASSERT_EQ(game::TextTables::listSize(DataRegistry::OtherTxt, "notPayOrPay"), 2);
    EXPECT_EQ(game::TextTables::listText(DataRegistry::OtherTxt, "notPayOrPay", 1), "不给");
    EXPECT_EQ(game::TextTables::listText(DataRegistry::OtherTxt, "notPayOrPay", 2), "给");
    for (const auto& key : game::kRestLayerDialogue)
        for (const auto& p : boxfit::problems(key)) ADD_FAILURE() << p;
}

TEST_F(RestTravelCheck, TheKeyTableNamesTheReminderAndEverySightseeingSceneTheDrawsCanName) {
    std::set<std::string> keys;
    for (const auto& k : game::kTravelHolidayLayerDialogue) keys.insert(k.key);
    std::set<std::string> drawn = {"travelHolidayRemind"};
    for (int n = 0; n < TravelHolidayLayer::CommonSceneCount; ++n) drawn.insert(TravelHolidayLayer::commonScene(n));
    EXPECT_EQ(keys, drawn);
    EXPECT_LT(TravelHolidayLayer::MissedTripSceneCount, TravelHolidayLayer::CommonSceneCount);
    for (const auto& k : game::kTravelHolidayLayerDialogue) {
        ASSERT_TRUE(travel().has(k.key)) << k.key;
        EXPECT_NE(travel()[k.key].size(), 0u) << k.key;
        for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
    }
}

TEST_F(RestTravelCheck, EveryTripRowHasASceneTwoAnswersTwoRepliesAndTwoEffectsTheStateSetterActsOn) {
    const Spot rows = travel()["travelHoliday"];
    ASSERT_EQ(rows.size(), size_t(game::TravelHoliday::Trip_Count));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Spot row = rows[i];
        SCOPED_TRACE(testing::Message() << "trip " << i);
        EXPECT_EQ(row["id"].asInt(), int(i));
        const std::string scene = row["relevancy"].asText();
        ASSERT_TRUE(travel().has(scene)) << "no scene " << scene;
        EXPECT_TRUE(travel()[scene].isArray() && travel()[scene].size() > 0) << scene << " has no lines";
        ASSERT_EQ(row["choose"].size(), 2u);
        for (const Spot& label : row["choose"].elements()) EXPECT_FALSE(label.asText().empty());
        ASSERT_EQ(row["branch"].size(), 2u);
        for (const Spot& reply : row["branch"].elements()) EXPECT_FALSE(reply["talk"].asText().empty());
        ASSERT_EQ(row["effect"].size(), 2u);
        for (const Spot& effect : row["effect"].elements()) {
            const std::string key = effect[0].asText();
            const int value = int(effect[1].asInt());
            SCOPED_TRACE(key);
            // An attribute, changed by the signed value: the setter acts on the key.
            ASSERT_TRUE(game::Property::keyPosition(key)) << "not an attribute";
            EXPECT_NE(value, 0);
            setAttribute(key, 500);
            GameDataHandle::setValueByKey(key, value);
            EXPECT_EQ(GameDataHandle::getValueByKey(key), 500 + value);
        }
        // Every line a special trip plays fits the box.
        for (const Spot& line : {row["dialog1"], row["dialog2"], row["endDialog"], row["branch"][0], row["branch"][1]})
            EXPECT_LE(boxfit::characters(line["talk"].asText()), boxfit::kMostCharacters) << line["talk"].asText();
    }
}

}  // namespace
