// The shops' data: every good the pawnshop may be offered has a label it deals in, every dish
// tells how much fatigue it takes off (the meal's line closes its bracket on it), the meal lines
// have the shape the pop-up fills in, and every shop front's row names a title, a story flag
// and a dialogue that exist.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/gem_lane_layer.h"
#include "street/goods_explain_layer.h"
#include "street/pawnshop_layer.h"
#include "street/shop_front_layer.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;

class StreetCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        DataRegistry::loadAllTables();
    }
    static const Json& rows(const game::DataTable& table, const char* module) { return (*table)[module]; }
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
            const auto* deal = game::GoodsExplainLayer::pawnDeal(r.value("label", ""));
            ASSERT_TRUE(deal) << r.value("label", "");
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
            if (r["id"] == id) {
                EXPECT_EQ(r["label"], "expensive") << id;
            }
        }
    }
}

TEST_F(StreetCheck, EveryDishTellsTheFatigueItTakesOffAndTheMealLinesHaveTheirShape) {
    for (const auto& [table, module] : {std::pair{&DataRegistry::FoodTxt, "food"}, {&DataRegistry::BakeryTxt, "bakery"}})
        for (const auto& r : rows(*table, module)) {
            SCOPED_TRACE(std::string(module) + " " + r["id"].dump());
            ASSERT_EQ(r["influence"].size(), 2u);
            EXPECT_EQ(r["influence"][0], "fatigue");
            EXPECT_TRUE(r["influence"][1].is_number_integer());
        }
    const Json* street = game::DialogTables::table(game::StreetDialogFile);
    ASSERT_TRUE(street);
    for (const char* meal : {"eat", "eatBakery"}) {
        SCOPED_TRACE(meal);
        const Json& lines = (*street)[meal];
        // With the order line before them, the third is the sequence's fourth: the fatigue and
        // ")" close its bracket.
        ASSERT_GE(lines.size(), 3u);
        const std::string third = lines[2]["talk"];
        ASSERT_FALSE(third.empty());
        EXPECT_EQ(third.back(), '(');
    }
    for (const char* order : {"order", "orderBakery"}) EXPECT_FALSE((*street)[order]["talk"].get<std::string>().empty());
}

TEST_F(StreetCheck, EveryShopFrontNamesATitleAFlagAndADialogueThatExist) {
    DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    DataRegistry::RecordTxt = DataRegistry::recordTemplate();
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

}  // namespace
