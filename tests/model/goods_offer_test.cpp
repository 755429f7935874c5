// The shops' offers: clothes by age with diamond-shop packs and achievement garments, the
// salon, the jewellers and the grocer's monthly offer.
#include <algorithm>
#include <map>
#include <set>

#include "goods_fixture.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"

namespace {

using namespace game;
using goodstest::concat;
using goodstest::GoodsTest;
using goodstest::idsOf;
using goodstest::range;

TEST_F(GoodsTest, ClothesOfferByAgePacksAndRewards) {
    setAge(12);
    own(3);
    own(8);
    claim(15);
    EXPECT_EQ(idsOf(Clothing::getDefaultClothing()),
              concat({shopList("clothing12"), range(102, 107), range(92, 101), {206}}));

    // At 18 nothing is offered, packs and rewards included.
    setAge(18);
    EXPECT_TRUE(Clothing::getDefaultClothing().empty());

    // All four rewards come after the packs, in achievement order.
    setAge(17);
    claim(12);
    claim(13);
    claim(14);
    auto offer = idsOf(Clothing::getDefaultClothing());
    ASSERT_GE(offer.size(), 4u);
    EXPECT_EQ(std::vector<int>(offer.end() - 4, offer.end()), (std::vector<int>{187, 186, 185, 206}));
    // clothing17 shows 76 before 54.
    EXPECT_LT(std::find(offer.begin(), offer.end(), 76), std::find(offer.begin(), offer.end(), 54));
}

TEST_F(GoodsTest, ClothesOfferWithoutPacksIsTheAgeListAlone) {
    struct Case {
        int age;
        size_t count;
    } cases[] = {{12, 6}, {13, 10}, {14, 17}, {15, 24}, {16, 31}, {17, 40}, {18, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        setAge(c.age);
        auto offer = idsOf(Clothing::getDefaultClothing());
        EXPECT_EQ(offer.size(), c.count);
        if (c.age <= 17) {
            EXPECT_EQ(offer, shopList(("clothing" + std::to_string(c.age)).c_str()));
        }
    }
}

TEST_F(GoodsTest, OnlyAFlagOfExactlyOneUnlocks) {
    setAge(13);
    const auto record = jhtest::currentRecord();
    record["shopMall"][2] = 2;     // good 3
    record["shopMall"][7] = true;  // good 8
    record["Achieve"][14]["isGet"] = "1";
    EXPECT_TRUE(Clothing::addExtentPackage().empty());
    record.erase("shopMall");
    record.erase("Achieve");
    EXPECT_EQ(idsOf(Clothing::getDefaultClothing()), shopList("clothing13"));
}

TEST_F(GoodsTest, HairOfferSkipsTheEmptyEntryOfThePack) {
    setAge(13);
    own(9);
    auto offer = idsOf(Hair::getDefaultHair());
    auto expected = concat({range(1, 9), range(29, 77), range(79, 89)});
    EXPECT_EQ(offer, expected);
    EXPECT_EQ(offer.size(), 9u + 60u);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 78), 0);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 0), 0);  // the basic hairstyle is never sold

    // At 18 the salon offers hair16 and the packs, in the order 9, 26, 25.
    setAge(18);
    own(25);
    own(26);
    EXPECT_EQ(idsOf(Hair::getDefaultHair()), concat({range(19, 28), range(29, 77), range(79, 89), range(97, 111),
                                                    range(90, 96)}));
    setAge(14);
    jhtest::setCurrentRecord(goodstest::freshRecord());
    EXPECT_EQ(idsOf(Hair::getDefaultHair()), range(10, 18));
}

TEST_F(GoodsTest, JewelleryOffersWithTheirPacks) {
    EXPECT_EQ(idsOf(Decorations::getDefaultDecorations("necklace")), range(1, 5));
    EXPECT_EQ(idsOf(Decorations::getDefaultDecorations("earrings")), range(1, 5));
    own(10);
    EXPECT_EQ(idsOf(Decorations::getDefaultDecorations("necklace")), concat({range(1, 5), range(6, 26)}));
    EXPECT_EQ(idsOf(Decorations::getDefaultDecorations("earrings")), range(1, 5));
    own(12);
    EXPECT_EQ(idsOf(Decorations::getDefaultDecorations("earrings")), concat({range(1, 5), range(6, 23)}));
    for (const auto& e : Decorations::getDefaultDecorations("earrings")) EXPECT_EQ(e->getGoodsType(), "earrings");
    EXPECT_TRUE(Decorations::getDefaultDecorations("clothes").empty());
}

TEST_F(GoodsTest, GrocerOfferHoldsUntilRenewed) {
    const auto fixed = shopList("groceries");
    const auto pool = shopList("groceriesRandom");
    ASSERT_EQ(fixed.size(), 7u);
    ASSERT_EQ(pool.size(), 9u);

    std::map<size_t, int> extrasSeen;
    std::set<int> drawnEver;
    for (int month = 0; month < 40; ++month) {
        SCOPED_TRACE(month);
        Prop::m_GroceriesIsChange = true;  // the month's end
        auto offer = Prop::getDefaultProp("groceries");
        EXPECT_FALSE(Prop::m_GroceriesIsChange);
        auto ids = idsOf(offer);
        ASSERT_GE(ids.size(), 10u);
        ASSERT_LE(ids.size(), 12u);
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 7), fixed);
        std::vector<int> extras(ids.begin() + 7, ids.end());
        EXPECT_TRUE(std::is_sorted(extras.begin(), extras.end()));
        EXPECT_EQ(std::adjacent_find(extras.begin(), extras.end()), extras.end());  // distinct
        for (int id : extras) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end());
        for (const auto& p : offer) EXPECT_EQ(p->getGoodsType(), "groceries");
        ++extrasSeen[extras.size()];
        drawnEver.insert(extras.begin(), extras.end());

        // A second visit in the same month: the same list of the same objects.
        auto again = Prop::getDefaultProp("groceries");
        ASSERT_EQ(again.size(), offer.size());
        for (size_t i = 0; i < offer.size(); ++i) EXPECT_EQ(again[i], offer[i]);
    }
    EXPECT_EQ(extrasSeen.size(), 3u);                   // 3, 4 and 5 extras all come up
    EXPECT_EQ(drawnEver, std::set<int>(pool.begin(), pool.end()));  // any pool id can come up again
    EXPECT_EQ(shopList("groceriesRandom"), pool);       // the loaded pool stays whole
    EXPECT_TRUE(Prop::getDefaultProp("prop").empty());  // only the grocer has an offer
}

TEST_F(GoodsTest, GrocerOfferFollowsTheSeed) {
    auto draw = [] {
        Prop::m_GroceriesIsChange = true;
        return idsOf(Prop::getDefaultProp("groceries"));
    };
    engine::Random::seed(7);
    auto first = draw();
    engine::Random::seed(7);
    EXPECT_EQ(draw(), first);
    // With the draws of seed 7 laid out: n = 3 + r(0..2), then positions 1..len of the rest.
    engine::Random::seed(7);
    int n = 3 + engine::Random::range(0, 2);
    std::vector<int> pool = shopList("groceriesRandom"), drawn;
    for (int i = 0; i < n; ++i) {
        int pos = engine::Random::upTo(int(pool.size()));
        drawn.push_back(pool[size_t(pos - 1)]);
        pool.erase(pool.begin() + (pos - 1));
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(first, concat({shopList("groceries"), drawn}));
}

}  // namespace
