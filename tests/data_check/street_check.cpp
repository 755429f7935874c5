// The shops' data: every good the pawnshop may be offered has a label it deals in, every dish
// tells how much fatigue it takes off (the meal's line closes its bracket on it), the meal lines
// have the shape the pop-up fills in, and every shop front's row names a title, a story flag
// and a dialogue that exist. The hubs' data: every row of the street and the garden names a
// place, the evaluation keys hold the lines their bands use, and the bakery's gift exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/text_tables.h"
#include "model/goods/prop.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/garden_layer.h"
#include "street/gem_lane_layer.h"
#include "street/go_street_layer.h"
#include "street/street_rules.h"
#include "street/goods_explain_layer.h"
#include "street/hub_parts.h"
#include "street/pawnshop_layer.h"
#include "street/shop_front_layer.h"
#include "street/street_places.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;

class StreetCheck : public datacheck::TablesCheck {
protected:
    static std::vector<Spot> rows(const game::DataTable& table, const char* module) { return Spot(*table)[module].elements(); }
    static std::set<std::string> keysOf(std::span<const game::DialogueKey> keys) {
        std::set<std::string> s;
        for (const auto& k : keys) s.insert(k.key);
        return s;
    }
};

TEST_F(StreetCheck, EveryGoodThePawnshopMayBeOfferedHasALabelItDealsIn) {
    const auto played = keysOf(game::kGoodsExplainDialogue);
    const struct {
        const game::DataTable* table;
        const char* module;
    } kinds[] = {{&DataRegistry::PropTxt, "prop"},
                 {&DataRegistry::GroceriesTxt, "groceries"},
                 {&DataRegistry::TreasuresTxt, "treasures"},
                 {&DataRegistry::SmithyTxt, "smithy"}};
    size_t checked = 0;
    for (const auto& k : kinds) {
        for (const auto& r : rows(*k.table, k.module)) {
            SCOPED_TRACE(std::string(k.module) + " " + r["id"].dump());
            const auto* deal = game::GoodsExplainLayer::pawnDeal(r["label"].textOr(""));
            ASSERT_TRUE(deal) << r["label"].textOr("");
            if (deal->dialogueKey) {
                EXPECT_TRUE(played.count(deal->dialogueKey)) << deal->dialogueKey;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 200u);
    // The story's own items are never pawned: the household token, the theatre ticket and 803.
    for (int id : {172, 173, 803}) {
        for (const auto& r : rows(DataRegistry::GroceriesTxt, "groceries")) {
            if (r["id"].isNumber() && r["id"].asInt() == id) {
                EXPECT_EQ(r["label"].asText(), "expensive") << id;
            }
        }
    }
}

TEST_F(StreetCheck, EveryDishTellsTheFatigueItTakesOffAndTheMealLinesHaveTheirShape) {
    for (const auto& [table, module] : {std::pair{&DataRegistry::FoodTxt, "food"}, {&DataRegistry::BakeryTxt, "bakery"}})
        for (const auto& r : rows(*table, module)) {
            SCOPED_TRACE(std::string(module) + " " + r["id"].dump());
            ASSERT_EQ(r["influence"].size(), 2u);
            EXPECT_EQ(r["influence"][0].asText(), "fatigue");
            EXPECT_TRUE(r["influence"][1].isInteger());
        }
    ASSERT_TRUE(game::DialogTables::table(game::StreetDialogFile));
    const Spot street(*game::DialogTables::table(game::StreetDialogFile));
    for (const char* meal : {"eat", "eatBakery"}) {
        SCOPED_TRACE(meal);
        const Spot lines = street[meal];
        // With the order line before them, the third is the sequence's fourth: the fatigue and
        // ")" close its bracket.
        ASSERT_GE(lines.size(), 3u);
        const std::string third = lines[2]["talk"].asText();
        ASSERT_FALSE(third.empty());
        EXPECT_EQ(third.back(), '(');
    }
    for (const char* order : {"order", "orderBakery"}) EXPECT_FALSE(street[order]["talk"].asText().empty());
}

TEST_F(StreetCheck, EveryShopFrontNamesATitleAFlagAndADialogueThatExist) {
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::setCurrentRecord(jhtest::recordTemplate());
    game::Event::initEventData(true);
    const auto played = keysOf(game::kShopFrontDialogue);
    const game::ShopFrontRow* fronts[] = {&game::CanteenLayer::Row,    &game::EarringLoftLayer::Row,
                                          &game::GoldLoftLayer::Row,   &game::GreateLoftLayer::Row,
                                          &game::NorthSouthGoodsLayer::Row, &game::SmithyLayer::Row,
                                          &game::PawnshopLayer::Row,   &game::GemLaneLayer::Row};
    std::set<std::string> titles;
    for (const auto* row : fronts) {
        SCOPED_TRACE(row->className);
        std::string title = game::ShopFrontLayer::titleOf(*row);
        EXPECT_FALSE(title.empty());
        titles.insert(title);
        EXPECT_TRUE(game::GameEvent::getEventByEventName(row->firstVisitFlag)) << row->firstVisitFlag;
        EXPECT_TRUE(played.count(row->dialogueKey)) << row->dialogueKey;
    }
    EXPECT_EQ(titles.size(), std::size(fronts));
    for (const char* f : {game::First_QinJianQuan_Exam, game::First_Meet_Qin_Jianquan, game::Every_Month_Eat,
                          game::First_Nosh_PM, game::Haircut_Count, game::First_StrangeUncle_ShoppingTime_Count,
                          game::First_Enter_Salon_9_2_after, game::GemLane_Update_Prop})
        EXPECT_TRUE(game::GameEvent::getEventByEventName(f)) << f;
    game::Event::releaseEventData();
}

TEST_F(StreetCheck, EveryRowOfTheStreetAndTheGardenNamesAPlace) {
    auto list = [](const char* key) { return game::HubParts::textList(key); };
    // The street's ten rows in the order the hub opens them, then the bakery.
    auto street = list("streetArray");
    ASSERT_EQ(street.size(), 10u);
    street.push_back(game::GoStreetLayer::BakeryLabel);
    const auto places = game::StreetPlaces::all();
    for (size_t i = 0; i < street.size(); ++i) EXPECT_EQ(street[i], places[i].label) << i;
    EXPECT_EQ(street[0], game::GoStreetLayer::HouseholdLabel);
    // The garden's groups: every label a place, never more rows than SHOWCOUNT.
    size_t gardenRows = 0;
    for (const auto& g : game::GardenLayer::Groups) {
        auto labels = list(g.key);
        EXPECT_FALSE(labels.empty()) << g.key;
        gardenRows += labels.size();
        for (const auto& l : labels) EXPECT_TRUE(game::StreetPlaces::byLabel(l)) << l;
    }
    EXPECT_LE(gardenRows, size_t(game::SHOWCOUNT));
    EXPECT_EQ(list("gardenArray").size(), 5u);
    // Labels name one place each, and every place opens.
    std::set<std::string> labels;
    for (const auto& p : places) {
        EXPECT_TRUE(labels.insert(p.label).second) << p.label;
        EXPECT_TRUE(p.open) << p.label;
    }
    EXPECT_EQ(list("hospitalArray").front(), "治疗");
}

TEST_F(StreetCheck, TheEvaluationKeysHoldTheLinesTheirBandsUse) {
    ASSERT_TRUE(game::DialogTables::table(game::StreetDialogFile));
    const Spot table(*game::DialogTables::table(game::StreetDialogFile));
    for (const auto& [key, lines] : {std::pair{"evaluateReputation", 5u}, {"evaluateWeight", 6u},
                                     {"evaluatePhysicalPower", 6u}, {"evaluateCharm", 6u}, {"evaluateEvil", 6u}}) {
        SCOPED_TRACE(key);
        const auto& rows = game::StreetRules::evaluations().beats;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const game::StoryBeat& r) {
            return !r.outcomes.empty() && r.outcomes.front().lines == std::string(key);
        });
        ASSERT_NE(row, rows.end());
        int used = 0;
        for (const auto& band : row->outcomes) {
            EXPECT_EQ(band.lines, std::string(key)) << "a band of another key";
            used = std::max(used, band.line);
        }
        EXPECT_EQ(size_t(used), lines);
        ASSERT_TRUE(table.has(key));
        EXPECT_EQ(table[key].size(), lines);
        // One remark per band, lowest first: no two lines alike.
        std::set<std::string> talks;
        for (const Spot& row : table[key].elements()) EXPECT_TRUE(talks.insert(row["talk"].asText()).second);
    }
}

TEST_F(StreetCheck, TheHubsFlagsAndTheBakerysGiftExist) {
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::setCurrentRecord(jhtest::recordTemplate());
    game::Event::initEventData(true);
    for (const auto& g : game::GardenLayer::Groups)
        if (g.flag) {
            EXPECT_TRUE(game::GameEvent::getEventByEventName(g.flag)) << g.flag;
        }
    for (const char* f : {game::Every_Month_Evaluate, game::Every_Month_NeiWuFu_OpenClose, game::First_Enter_Garden,
                          game::First_Enter_Hospital, game::First_Meet_Barber, game::First_West_Open})
        EXPECT_TRUE(game::GameEvent::getEventByEventName(f)) << f;
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::Every_Month_NeiWuFu_OpenClose)->getEventStatus(), 1);
    game::Event::releaseEventData();
    auto magazine = game::Prop::getPropOrGroceriesOrTreasuresById("prop", 493);
    ASSERT_TRUE(magazine);
    EXPECT_EQ(magazine->getGoodsType(), "prop");
}

}  // namespace
