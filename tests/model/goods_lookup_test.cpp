// Look-ups by id and by id list, the owned lists of the slot save and the smithy's offer.
#include "goods_fixture.h"

#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"

namespace {

using namespace game;
using goodstest::GoodsTest;
using goodstest::idsOf;

TEST_F(GoodsTest, ListLookUpKeepsListOrderRepeatsAndSkipsMissingIds) {
    auto clothes = Clothing::getDefaultClothingList({5, 99999, 5});
    // The missing id 99999 leaves no gap or null entry, and the repeated 5 is built twice.
    ASSERT_EQ(idsOf(clothes), (std::vector<int>{5, 5}));
    EXPECT_NE(clothes[0], clothes[1]);  // two independent items
    // Different pointers alone would not show that the effects are separate too, so one effect is
    // changed to 1; the twin and a new look-up must still read 32.
    clothes[0]->getGoodsAddArray()[0]->setAddValue(1);
    EXPECT_EQ(clothes[1]->getGoodsAddArray()[0]->getAddValue(), 32);  // the table is not touched
    EXPECT_EQ(Clothing::getClothesByID(5)->getGoodsAddArray()[0]->getAddValue(), 32);

    EXPECT_EQ(idsOf(Hair::getDefaultHairList({3, 1, 2})), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(idsOf(Smithy::getDefaultSmithyList({101, 7, 99999, 0})), (std::vector<int>{101, 7, 0}));
    EXPECT_EQ(idsOf(Prop::getDefaultPropList({422, 402, 422}, "prop")), (std::vector<int>{422, 402, 422}));
    // A kind that this look-up does not serve gives an empty list, not an error, even though prop
    // 402 exists.
    EXPECT_TRUE(Prop::getDefaultPropList({402}, "clothes").empty());
    EXPECT_FALSE(Clothing::getClothesByID(99999));
}

TEST_F(GoodsTest, SingleLookUpsByKindAndId) {
    // The kind chooses where to look, so one id can mean different things: 23 is found as earrings
    // and as a necklace, while 200 is found among treasures but not among props. A missing id and
    // an unknown kind both come back as null.
    struct Case {
        std::string kind;
        int id;
        bool found;
        std::string type;
    } cases[] = {
        {"earrings", 23, true, "earrings"}, {"earrings", 24, false, ""},   {"necklace", 23, true, "necklace"},
        {"necklace", 27, true, "necklace"}, {"prop", 200, false, ""},      {"treasures", 200, true, "treasures"},
        {"groceries", 177, true, "groceries"}, {"groceries", 803, true, "groceries"}, {"prop", 493, true, "prop"},
        {"weapon", 15, true, "weapon"},     {"equip", 107, true, "equip"}, {"clothes", 206, true, "clothes"},
        {"hair", 1, false, ""},  // hair has no place in this dispatch
        {"food", 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.id));
        auto item = getGoodsByTypeAndId(c.kind, c.id);
        ASSERT_EQ(bool(item), c.found);
        if (!item) continue;
        EXPECT_EQ(item->getID(), c.id);
        EXPECT_EQ(item->getGoodsType(), c.type);
    }
    EXPECT_FALSE(Decorations::getDecorationsByTypeAndId("bracelet", 1));
}

TEST_F(GoodsTest, HairPlaceholderRowIsNeverMatched) {
    // A hair table whose placeholder row is told apart from the basic hairstyle behind it.
    struct Restore {
        // The tables are loaded once for the whole suite, so a changed one would reach later
        // tests. The copy is taken before the swap, and the destructor puts it back even when a
        // failed ASSERT leaves the test early.
        DataTable shipped = DataRegistry::HairTxt;
        ~Restore() { DataRegistry::HairTxt = shipped; }
    } restore;
    jhtest::setTable(DataRegistry::HairTxt, R"({"hair": [
        {"id": 0, "type": "hair", "name": "占位", "price": 999},
        {"id": 0, "type": "hair", "name": "基本发型", "price": 0, "age": ""},
        {"id": 1, "type": "hair", "name": "双丫髻", "price": 300, "age": "12", "add": [["affine", 30]]}]})");
    auto basic = Hair::getHairByID(0);
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->getGoodsName(), "基本发型");
    auto list = Hair::getDefaultHairList({0, 1, 0});
    // Two rows carry id 0, yet each 0 in the list gives one item: {0, 1, 0} gives three, not five.
    ASSERT_EQ(list.size(), 3u);
    for (const auto& h : list) EXPECT_NE(h->getGoodsName(), "占位");
    jhtest::currentSlot()["hair"].setJson("[0]");
    EXPECT_EQ(Hair::getDefaultGirlHair().size(), 1u);
    // Restored by hand because the checks below need the shipped table; the destructor later
    // assigns it once more.
    DataRegistry::HairTxt = restore.shipped;

    // The shipped table: the basic hairstyle once, from the second row.
    ASSERT_TRUE(Hair::getHairByID(0));
    EXPECT_EQ(Hair::getHairByID(0)->getGoodsName(), "基本发型");
    EXPECT_EQ(Hair::getDefaultHairList({0}).size(), 1u);
}

TEST_F(GoodsTest, OwnedListsOfTheSlotSave) {
    jhtest::currentSlot().setJson(R"({"hair": [0], "clothing": [0, 1], "necklace": [0, 1],
        "earrings": [0, 1], "equip": [0, 100], "prop": [402, 200, 101, 422]})");
    // Treasures first, then groceries, then props, each in list order.
    EXPECT_EQ(idsOf(Prop::getDefaultGirlProp()), (std::vector<int>{200, 101, 402, 422}));
    // The result is grouped by kind and not sorted by number: both 225 are treasures, 804 and 100
    // are groceries in their given order, 401 is a prop.
    EXPECT_EQ(idsOf(Prop::getPropOrGroceriesOrTreasures({804, 401, 225, 100, 225})),
              (std::vector<int>{225, 225, 804, 100, 401}));
    EXPECT_EQ(idsOf(Clothing::getDefaultGirlClothing()), (std::vector<int>{0, 1}));
    EXPECT_EQ(idsOf(Hair::getDefaultGirlHair()), (std::vector<int>{0}));
    auto necklaces = Decorations::getDefaultGirlDecorations("necklace");
    // The call leaves the requested kind in a static member, which outlives the call.
    EXPECT_EQ(Decorations::m_TypeStr, "necklace");
    ASSERT_EQ(idsOf(necklaces), (std::vector<int>{0, 1}));
    // Necklaces and earrings share the ids 0 and 1, so only the names prove that the right table
    // was read.
    EXPECT_EQ(necklaces[0]->getGoodsName(), "蓝水晶挂饰");
    EXPECT_EQ(Decorations::getDefaultGirlDecorations("earrings")[0]->getGoodsName(), "红珠耳环");
    auto equip = Smithy::getDefaultGirlSmithy();
    // Weapons and equipment share one owned list in the save; the type of each item follows from
    // the entry its id finds.
    ASSERT_EQ(idsOf(equip), (std::vector<int>{0, 100}));
    EXPECT_EQ(equip[0]->getGoodsType(), "weapon");
    EXPECT_EQ(equip[1]->getGoodsType(), "equip");

    jhtest::currentSlot().setJson("{}");  // no lists at all
    EXPECT_TRUE(Prop::getDefaultGirlProp().empty());
    EXPECT_TRUE(Clothing::getDefaultGirlClothing().empty());
}

TEST_F(GoodsTest, RemarkLinesAndListingCopies) {
    auto cake = Prop::getPropOrGroceriesOrTreasuresById("prop", 402);
    ASSERT_TRUE(cake && cake->getDialog());
    EXPECT_EQ(cake->getDialog()->face, 1);
    EXPECT_FALSE(cake->getDialog()->text.empty());
    EXPECT_FALSE(Prop::getPropOrGroceriesOrTreasuresById("groceries", 101)->getDialog());
    EXPECT_FALSE(Prop::getPropOrGroceriesOrTreasuresById("treasures", 204)->getDialog());
    EXPECT_EQ(Prop::getPropOrGroceriesOrTreasuresById("treasures", 204)->getClassify(), "jade");
    EXPECT_EQ(Prop::getPropOrGroceriesOrTreasuresById("prop", 400)->getLabel(), "evil");

    // Whole-table listings carry no price, class, effects or line.
    auto all = Prop::getAllProp();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front()->getGoodsType(), "groceries");
    EXPECT_EQ(all.back()->getGoodsType(), "prop");
    // A listed item cannot be used for its price or effects; a look-up by id gives those.
    for (const auto& p : all) {
        EXPECT_EQ(p->getPrice(), 0);
        EXPECT_TRUE(p->getAddArray().empty());
        EXPECT_FALSE(p->getDialog());
    }
    for (const auto& s : Smithy::getAllSmithyArray()) EXPECT_TRUE(s->getGoodsAddArray().empty());
}

TEST_F(GoodsTest, SmithyOfferIsTheShopList) {
    auto offer = Smithy::getDefaultSmithy();
    // One shop list supplies both kinds, weapons before equipment because the list has them so.
    EXPECT_EQ(idsOf(offer), (std::vector<int>{1, 2, 101, 102}));
    std::vector<std::string> types;
    for (const auto& s : offer) types.push_back(s->getGoodsType());
    EXPECT_EQ(types, (std::vector<std::string>{"weapon", "weapon", "equip", "equip"}));
    // offer still holds the first item, so an unequal pointer proves a new object and not a reused
    // address.
    EXPECT_NE(Smithy::getDefaultSmithy()[0], offer[0]);  // made afresh every time
}

}  // namespace
