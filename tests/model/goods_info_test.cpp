// Info lines of the goods pop-ups and the wear conditions of clothes.
#include "goods_fixture.h"

#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"

namespace {

using namespace game;
using goodstest::GoodsTest;

TEST_F(GoodsTest, TextsOfPricesEffectsAndAgeBands) {
    auto priced = Goods::createMS();
    priced->setPrice(320);
    EXPECT_EQ(priced->getPriceStr(), "价格: 320");

    struct Case {
        std::string key;
        int value;
        std::string text;
    } effects[] = {
        {"fatigue", -18, "疲劳: -18"},
        {"selfconfidence", 30, "自信: 30"},
        {"pAtk", 105, "武攻: 105"},
        {"no_such_key", 4, "no_such_key: 4"},  // a key without a label shows the key
    };
    for (const auto& c : effects) {
        SCOPED_TRACE(c.key);
        auto info = GoodsAddInfo::create(c.key, c.value);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->getGoodsInfoString(), c.text);
    }
    // An empty key gives no object, whereas an unknown key still gives one that can be printed.
    EXPECT_FALSE(GoodsAddInfo::create("", 3));

    EXPECT_EQ(Goods::getAgeCondition(""), "要求年龄:通用");
    EXPECT_EQ(Goods::getAgeCondition("12"), "要求年龄:12");
    EXPECT_EQ(Goods::getAgeCondition("16"), "要求年龄:16");
}

TEST_F(GoodsTest, WearConditionTextAndBounds) {
    // Both bounds are inclusive, although the texts say smaller and greater: with lessThan 70 a
    // weight of 70 holds and 71 fails; with greaterThan 150 a charm of 150 holds and 149 fails. An
    // unknown comparison word is printed as it stands.
    struct Case {
        std::string key, cond;
        int bound;
        std::string text;
        int value;
        bool holds;
    } cases[] = {
        {"weight", "lessThan", 70, "体重 小于 70", 70, true},
        {"weight", "lessThan", 70, "体重 小于 70", 71, false},
        {"weight", "lessThan", 70, "体重 小于 70", 65, true},
        {"charm", "greaterThan", 150, "魅力 大于 150", 150, true},
        {"charm", "greaterThan", 150, "魅力 大于 150", 149, false},
        {"bust", "about", 80, "胸围 about 80", 0, true},  // an unknown comparison always holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.value));
        auto cond = GoodsCondition::create(c.key, c.cond, c.bound);
        ASSERT_TRUE(cond);
        EXPECT_EQ(cond->getGoodsCondition(), c.text);
        EXPECT_EQ(cond->isMetBy(c.value), c.holds);
    }
}

TEST_F(GoodsTest, InfoLinesOfEveryKind) {
    auto dress = Clothing::getClothesByID(5);
    ASSERT_TRUE(dress);
    // Lines come as age, price, then one line per effect. Wear conditions are kept apart and read
    // through getConditionStringArray, so the weight limit is missing from this list.
    EXPECT_EQ(dress->getAllInfo(), (std::vector<std::string>{"要求年龄:12", "价格: 450", "交际: 32"}));
    EXPECT_EQ(dress->getConditionStringArray(), std::vector<std::string>{"体重 小于 70"});
    ASSERT_EQ(dress->getConditionArray().size(), 1u);
    EXPECT_TRUE(dress->getConditionArray()[0]->isMetBy(70));

    auto summer = Clothing::getClothesByID(0);
    ASSERT_TRUE(summer);
    // Without effects only age and price remain; the season is no info line and has its own
    // getter.
    EXPECT_EQ(summer->getAllInfo(), (std::vector<std::string>{"要求年龄:通用", "价格: 300"}));
    EXPECT_EQ(summer->getSeason(), "summer");
    EXPECT_TRUE(summer->getConditionArray().empty());

    // The shipped earring that names wit twice lists both bonuses.
    auto earring = Decorations::getDecorationsByTypeAndId("earrings", 20);
    ASSERT_TRUE(earring);
    EXPECT_EQ(earring->getAllInfo(), (std::vector<std::string>{"要求年龄:通用", "价格: 1220", "智力: 16", "智力: 18"}));
    // Effects are a list and not a map by key, so the second wit bonus does not overwrite the
    // first: 16 and 18 both stay.
    EXPECT_EQ(earring->getGoodsAddArray().size(), 2u);

    auto hair = Hair::getHairByID(1);
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->getAllInfo(), (std::vector<std::string>{"要求年龄:12", "价格: 300", "亲和: 30"}));

    auto prop = Prop::getPropOrGroceriesOrTreasuresById("prop", 401);
    ASSERT_TRUE(prop);
    auto lines = prop->getAllInfo();
    // The size is asserted first because the indexing below would run past the end of a shorter
    // list. A prop opens with its explanation where clothes show the age.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], prop->getExplain());
    EXPECT_EQ(lines[2], "疲劳: -18");

    auto sword = Smithy::getSmityGoodsById(0);
    ASSERT_TRUE(sword);
    lines = sword->getAllInfo();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], sword->getPriceStr());
    // Both attack values get a line of their own, after the price at index 1.
    EXPECT_EQ(lines[2], "武攻: 10");
    EXPECT_EQ(lines[3], "法攻: 8");
}

}  // namespace
