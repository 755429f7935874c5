// Dishes: the canteen's monthly offer, the bakery's whole table, eating and the chance of weight.
#include <map>
#include <set>

#include "model/goods/bakery.h"
#include "model/goods/food.h"
#include "play_fixture.h"
#include "support/json_spot.h"

namespace {

using namespace game;
using jhtest::Spot;

// The food table, the renewal flag and the drawn offer are all static, so they outlive a test. The
// fixture resets them on both sides, so no test sees another's menu.
class DishTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // With the flag set and the drawn list emptied, the first getFoodList of a test has to
        // draw afresh instead of returning dishes left by an earlier one.
        Food::foodIsChange = true;
        Food::randomFoodArray.clear();
    }
    void TearDown() override {
        // The table goes back before the flag is raised again, so the next draw works on the rows
        // that stood here before useCanteenOf.
        DataRegistry::FoodTxt = shipped;
        Food::foodIsChange = true;
        Food::randomFoodArray.clear();
        PlayTest::TearDown();
    }
    // A canteen table of n dishes with ids 0 .. n-1.
    void useCanteenOf(int n) {
        jhtest::editTable(DataRegistry::FoodTxt, [n](Spot table) {
            table.setJson(R"({"food": []})");
            for (int i = 0; i < n; ++i) {
                table["food"].pushJson(R"({"type": "food", "price": 40, "explain": "说明",
                                           "influence": ["fatigue", 10], "weightAdd": 0})");
                // The pushed text is the same for each row, so the id and the name are filled in
                // afterwards.
                table["food"][i]["id"] = i;
                table["food"][i]["name"] = "菜" + std::to_string(i);
            }
        });
    }
    static void setFatigue(double v) { MainPersonInfo::sharedMainPersonInfo()->setInitFatigue(v); }
    // Initialised when the fixture object is built, which is before SetUp and before a test can
    // edit the table.
    DataTable shipped = DataRegistry::FoodTxt;
};

TEST_F(DishTest, TheCanteenOffersOneDishOfEachWholeGroupOfThree) {
    // Seven rows make two whole groups, ids 0 to 2 and 3 to 5. Id 6 is left over and belongs to no
    // group.
    useCanteenOf(7);
    std::map<int, int> seen;
    for (int month = 0; month < 60; ++month) {
        // Raising the flag stands for a new month. Without it the later rounds would repeat the
        // first offer and only two ids would be counted.
        Food::foodIsChange = true;
        auto offer = Food::getFoodList();
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_GE(offer[0]->getID(), 0);
        EXPECT_LE(offer[0]->getID(), 2);
        EXPECT_GE(offer[1]->getID(), 3);
        EXPECT_LE(offer[1]->getID(), 5);
        EXPECT_FALSE(Food::foodIsChange);
        for (const auto& d : offer) ++seen[d->getID()];
        // Until the next renewal every visit shows the same items.
        auto again = Food::getFood();
        // These compare pointers: a second visit hands out the same dish objects, not equal
        // copies.
        EXPECT_EQ(again[0], offer[0]);
        EXPECT_EQ(again[1], offer[1]);
    }
    // Each dish of a group comes up; the seventh row never does.
    for (int id = 0; id < 6; ++id) EXPECT_GT(seen[id], 0) << id;
    // Uses count because indexing the map with 6 would itself create the entry.
    EXPECT_EQ(seen.count(6), 0u);

    // Two rows make no whole group, so the offer is empty rather than a short group's dish.
    useCanteenOf(2);
    Food::foodIsChange = true;
    EXPECT_TRUE(Food::getFoodList().empty());
}

TEST_F(DishTest, TheShippedCanteenIsOneTierPerGroup) {
    auto offer = Food::getFoodList();
    ASSERT_EQ(offer.size(), 4u);
    // The draw within a group is random, so fixed prices and effects can be expected only because
    // the rows of a group agree on them.
    EXPECT_EQ(offer[0]->getPrice(), 40);
    EXPECT_EQ(offer[0]->getFatigue(), 10);
    EXPECT_EQ(offer[1]->getPrice(), 80);
    EXPECT_EQ(offer[1]->getFatigue(), 25);
    EXPECT_EQ(offer[1]->getWeightAdd(), 1);
    auto info = offer[0]->getAllInfo();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0], offer[0]->getExplain());
    EXPECT_EQ(info[1], "价格: 40");
}

TEST_F(DishTest, TheBakeryShowsItsWholeTableAsNewItems) {
    auto first = Bakery::getFood();
    auto second = Bakery::getFoodList();
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->getID(), int(i));
        // Unlike the canteen, each call builds its own objects, so a caller must not expect two
        // lists to share items.
        EXPECT_NE(first[i], second[i]);
    }
    // The drink of the meal dialogue: its fatigue amount.
    EXPECT_EQ(first[6]->getFatigue(), 10);
    EXPECT_EQ(first[6]->getGoodsType(), "bakery");
}

TEST_F(DishTest, EatingLowersTheValueItNamesAndNeverBelowItsFloor) {
    auto dishes = Food::getFoodList();
    auto hearty = dishes[1];  // fatigue 25
    // 10 - 25 would be -15 and is held at 0; from 100 the same dish leaves 75.
    setFatigue(10);
    hearty->addProperty();
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(), 0);
    setFatigue(100);
    hearty->addProperty();
    EXPECT_EQ(MainPersonInfo::sharedMainPersonInfo()->getNumberFatigue(), 75);

    // An effect on another key: that value goes down, and there is no fatigue to quote.
    GoodsRow row;
    row.type = "bakery";
    // The amount is positive in the row and is taken away when eaten: charm 10 - 4 = 6.
    row.influence = std::make_pair(std::string("charm"), 4);
    auto odd = Bakery::create(row);
    setAttribute("charm", 10);
    odd->addProperty();
    EXPECT_EQ(Property::sharedProperty()->getCharm(), 6);
    EXPECT_FALSE(odd->getFatigue());
}

TEST_F(DishTest, WeightComesWithTheChanceOfTheDishClass) {
    struct Case {
        int weightClass;
        // The bands lie around 200, 500 and 1000 gains, about 10, 25 and 50 percent of the meals.
        // Classes outside 1 to 3 gain nothing.
        int lo, hi;  // weight gained in 2000 meals, seeded
    } cases[] = {{0, 0, 0}, {1, 150, 250}, {2, 420, 580}, {3, 900, 1100}, {4, 0, 0}, {-1, 0, 0}};
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    for (const auto& c : cases) {
        GoodsRow row;
        row.type = "food";
        row.weightAdd = c.weightClass;
        row.influence = std::make_pair(std::string("fatigue"), 0);
        auto dish = Food::create(row);
        int gained = 0;
        for (int meal = 0; meal < 2000; ++meal) {
            // setWeight takes a change, so the large negative one drops the weight to its floor of
            // 65 before each meal. What exceeds 65 afterwards is that meal's gain, and gains
            // cannot pile up.
            info->setWeight(-1000);
            dish->addProperty();
            gained += info->getNumberWeight() - 65;
        }
        EXPECT_GE(gained, c.lo) << "class " << c.weightClass;
        EXPECT_LE(gained, c.hi) << "class " << c.weightClass;
        EXPECT_EQ(Dish::weightChance(c.weightClass) == 0, c.hi == 0);
    }
}

}  // namespace
