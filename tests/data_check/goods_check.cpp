// The goods catalogue (its row form is foundation/table_forms.cpp's): every row holds the fields
// of its kind, ids are unique and in their kind's range, every effect and condition key has a label, the shipped rows hold
// their told values, and every goods id that a shop list, a template, a recipe, a story beat,
// a monster or a map place names resolves to an item of the right kind.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_check/tables_check.h"
#include "engine/files.h"
#include "foundation/data_registry.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/goods.h"
#include "model/goods/hair.h"
#include "model/goods/prop.h"

namespace {

using game::DataRegistry;
using game::DataTable;
using game::Json;

// One table of the goods catalogue and what its rows must look like. The module name serves twice:
// it names the table and is also the key of the row array inside it. It is not the rows' type,
// since the clothing table holds rows of type "clothes".
struct Kind {
    const char* module;
    // The address of the registry's slot, not of the table in it. The list of kinds is built once,
    // and each read through this pointer sees whatever the slot holds at that moment.
    DataTable* field;
    // The values a row's "type" may take. The smithy table mixes two, weapons and equipment, which
    // share one set of ids.
    std::set<std::string> types;
    // Whether rows of this kind carry the optional field of that name. The check compares for
    // equality, so false means the field must be absent: a food row with a "sell" price fails just
    // as a prop row without one does.
    bool sell, age, weightAdd;
};

// The static is built on the first call and lives until the program ends, so a pointer to one of
// its elements stays valid. The price band test keeps such a pointer.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"clothing", &DataRegistry::ClothingTxt, {"clothes"}, false, true, true},
        {"hair", &DataRegistry::HairTxt, {"hair"}, false, true, true},
        {"earrings", &DataRegistry::EarringsTxt, {"earrings"}, false, true, false},
        {"necklace", &DataRegistry::NeckLaceTxt, {"necklace"}, false, true, false},
        {"food", &DataRegistry::FoodTxt, {"food"}, false, false, true},
        {"bakery", &DataRegistry::BakeryTxt, {"bakery"}, false, false, true},
        {"groceries", &DataRegistry::GroceriesTxt, {"groceries"}, true, false, false},
        {"treasures", &DataRegistry::TreasuresTxt, {"treasures"}, true, false, true},
        {"prop", &DataRegistry::PropTxt, {"prop"}, true, false, true},
        {"smithy", &DataRegistry::SmithyTxt, {"weapon", "equip"}, true, false, false},
    };
    return k;
}

// Takes the row's "type", not the module name. A new item beyond an upper bound, such as a garment
// with id 207, needs its bound raised here as well as its row in the table.
bool inRange(const std::string& type, int id) {
    if (type == "clothes") return id >= 0 && id <= 206;
    if (type == "hair") return id >= 0 && id <= 111;
    if (type == "earrings") return id >= 0 && id <= 23;
    if (type == "necklace") return id >= 0 && id <= 27;
    // Weapons and equipment split at 100. The tests below rely on this split when a list gives
    // bare ids: 8 is looked up as a weapon, 112 as equipment.
    if (type == "weapon") return id >= 0 && id < 100;
    if (type == "equip") return id >= 100;
    // Groceries have two blocks, so 172 and 802 pass while 450 fails. Together with the two ranges
    // below, the blocks don't overlap, so an id from 100 up belongs to just one of grocery,
    // treasure and prop.
    if (type == "groceries") return (id >= 100 && id < 200) || id >= 800;
    if (type == "treasures") return id >= 200 && id < 400;
    if (type == "prop") return id >= 400 && id < 800;
    // An unknown type also ends here and passes with any id from 0 up. It is the check of the
    // row's type against its kind's set that reports it.
    return id >= 0;  // dishes
}

// The helpers turn a kind and id, or a bare id, into a lookup and add the reason to the failure
// message, so that a failing id can be traced to the list that names it.
class GoodsCheck : public datacheck::TablesCheck {
protected:
    // The first star reads the registry's slot, the second the JSON it points to. The table must
    // be loaded before this is called.
    static const Json& rowsOf(const Kind& k) { return (**k.field)[k.module]; }
    // A table of another area, when it has been written.
    static const Json* optionalTable(const char* module) {
        // An empty path gives null, and the callers wrap the call in an if, so the checks that
        // depend on such a table are skipped and do not fail.
        if (game::dataTablePath(module).empty()) return nullptr;
        return game::loadDataTable(module).get();
    }
    // An ASSERT leaves just the function it stands in, so a missing item ends this call alone and
    // the caller's loop goes on to the next id. Such a function has to return void.
    static void expectItem(const std::string& kind, int id, const std::string& why) {
        SCOPED_TRACE(why + ": " + kind + " " + std::to_string(id));
        auto item = game::getGoodsByTypeAndId(kind, id);
        ASSERT_TRUE(item);
        // The two kinds share the smithy table, so the type of the item found is compared too. For
        // the other kinds it is enough here that the lookup gives an item.
        if (kind == "weapon" || kind == "equip") {
            EXPECT_EQ(item->getGoodsType(), kind);
        }
    }
    // An id of an owned "prop" list or a prop stock: a treasure, a grocery or a prop.
    static void expectCarried(int id, const std::string& why) {
        // The lists checked here hold ids without a kind. The lookup gets a list of one id and
        // must give back exactly one item, whichever of the three tables it comes from.
        SCOPED_TRACE(why + ": " + std::to_string(id));
        EXPECT_EQ(game::Prop::getPropOrGroceriesOrTreasures({id}).size(), 1u);
    }
    // Entries that are not integers are dropped without a report, so the size of the result can be
    // smaller than the list's. A null list gives an empty vector.
    static std::vector<int> ints(const Json& list) {
        std::vector<int> v;
        for (const auto& e : list)
            if (e.is_number_integer()) v.push_back(e.get<int>());
        return v;
    }
};

// Walks the ten tables row by row. The kind's flags decide which optional fields are expected, and
// the row's own type then decides what the remaining fields may hold.
TEST_F(GoodsCheck, EveryRowHoldsTheValuesOfItsKind) {
    // Two tables of texts serve as dictionaries: effect and condition keys must be found in the
    // first, the comparison words of conditions in the second.
    const auto& labels = *DataRegistry::PropertyTxt;
    const auto& other = *DataRegistry::OtherTxt;
    const std::set<std::string> priceLabels = {"general", "evil", "precious", "expensive"};
    const std::set<std::string> materials = {"stone", "jade", "wood", "ancient", "bo", "无"};
    const std::set<std::string> bands = {"", "12", "14", "16"};
    size_t total = 0;
    for (const auto& k : kinds()) {
        SCOPED_TRACE(k.module);
        // Must come before the rows are fetched, which reads through the slot. An ASSERT in the
        // test body ends the whole test, so the kinds after an unloaded table are not looked at.
        ASSERT_TRUE(*k.field) << "table not loaded";
        const Json& rows = rowsOf(k);
        ASSERT_FALSE(rows.empty());
        total += rows.size();
        // A fresh set for each table: earring 0 and necklace 0 don't clash, but a weapon and a
        // piece of equipment with the same id would.
        std::set<int> ids;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Json& r = rows[i];
            SCOPED_TRACE("row " + std::to_string(i));
            // The fields and their kinds are the goods row's form, checked when the table loads;
            // which optional fields a kind has, and what they hold, are checked here.
            EXPECT_EQ(r.contains("sell"), k.sell);
            EXPECT_EQ(r.contains("age"), k.age);
            EXPECT_EQ(r.contains("weightAdd"), k.weightAdd);
            const std::string type = r["type"];
            const int id = r["id"];
            EXPECT_TRUE(k.types.count(type)) << type;
            EXPECT_TRUE(inRange(type, id)) << id;
            EXPECT_FALSE(r["name"].get<std::string>().empty());
            EXPECT_GE(r["price"].get<int>(), 0);
            // Row 0 of the hair table is left out of the set of ids, so a later hairstyle may hold
            // the same id without being reported as repeated. Its other fields are checked like
            // any row's.
            bool placeholder = k.module == std::string("hair") && i == 0;
            if (!placeholder) {
                EXPECT_TRUE(ids.insert(id).second) << "repeated id " << id;
            }
            // A pop-up row shows 42 bytes and one more row takes the rest: a description fits two
            // rows and its cut falls between two characters.
            const std::string explain = r["explain"];
            EXPECT_LE(explain.size(), 84u) << explain;
            // Byte 42 is the first of the second row. In UTF-8 a byte of the form 10xxxxxx
            // continues a character, so finding one there means the cut splits it. Fourteen
            // Chinese characters of three bytes fill the 42 bytes exactly; thirteen and two ASCII
            // letters take 41, and the next Chinese character would be cut. Shorter texts have no
            // such byte to read.
            if (explain.size() > 42) {
                EXPECT_NE(static_cast<unsigned char>(explain[42]) & 0xC0, 0x80) << explain;
            }
            // The label is held to the four price words just for goods that can be sold back; a
            // bakery row, for one, has "无" there. A selling price equal to the buying price
            // passes, a higher one does not.
            if (k.sell) {
                EXPECT_TRUE(priceLabels.count(r["label"])) << r["label"];
                EXPECT_LE(r["sell"].get<int>(), r["price"].get<int>());
                EXPECT_FALSE(r["explain"].get<std::string>().empty());
            }
            if (k.age) {
                // The type is tested first because turning a JSON number into a string throws,
                // which would end the test without naming the band.
                EXPECT_TRUE(r["age"].is_string() && bands.count(r["age"])) << r["age"];
            }
            EXPECT_TRUE(materials.count(r["classify"])) << r["classify"];
            if (type == "clothes") {
                const std::string s = r["season"];
                EXPECT_TRUE(s == "summer" || s == "winter" || s == "无") << s;
            }
            // An effect is a pair of key and value, as in ["affine", 14]. The key needs a label;
            // the value isn't checked here.
            for (const auto& e : r["add"]) EXPECT_TRUE(labels.contains(e[0].get<std::string>())) << e[0];
            // A dish's effect stands in "influence" as a positive number that is taken off
            // fatigue: the pastries with 15 say in their description that fatigue falls by 15.
            // Props write the same thing in "add" with a minus sign, as prop 401 does with -18, so
            // the two fields must not be mixed up.
            if (type == "food" || type == "bakery") {
                ASSERT_EQ(r["influence"].size(), 2u);
                EXPECT_EQ(r["influence"][0], "fatigue");
                EXPECT_GT(r["influence"][1].get<int>(), 0);
                EXPECT_GE(r["weightAdd"].get<int>(), 0);
                EXPECT_LE(r["weightAdd"].get<int>(), 3);
            } else {
                EXPECT_TRUE(r["influence"].empty());
            }
            // A condition is a triple such as ["weight", "lessThan", 70]. The property and the
            // comparison are looked up in different tables, and the limit itself isn't checked
            // here.
            for (const auto& c : r["condition"]) {
                EXPECT_TRUE(labels.contains(c[0].get<std::string>())) << c[0];
                EXPECT_TRUE(other.contains(c[1].get<std::string>())) << c[1];
            }
            // Props carry the girl's remark; groceries and treasures none.
            if (type == "prop") {
                // The remark is a pair: the number of the girl's face, then her words. The size is
                // asserted first because both places are read next.
                ASSERT_EQ(r["dialogue"].size(), 2u);
                EXPECT_TRUE(r["dialogue"][0].is_number_integer());
                EXPECT_FALSE(r["dialogue"][1].get<std::string>().empty());
            } else {
                EXPECT_TRUE(r["dialogue"].empty());
            }
            if (type == "groceries" || type == "treasures") {
                EXPECT_TRUE(r["add"].empty());
            }
        }
    }
    // A floor for all ten tables together, so that a table which lost many of its rows is noticed
    // even if the rows left are well formed.
    EXPECT_GE(total, 520u);
}

// Compares chosen rows with fixed values. Most are reached by their position in the table and not
// by id, so a row inserted before them breaks this test even when its own content is right.
TEST_F(GoodsCheck, TheToldRowsHoldTheirShippedValues) {
    // The bakery whole: six pastries, then four drinks.
    const Json& bakery = (*DataRegistry::BakeryTxt)["bakery"];
    // The size is asserted because the loop reads exactly ten rows and ten names.
    ASSERT_EQ(bakery.size(), 10u);
    const char* cakes[] = {"樱桃布丁", "奶油小蛋糕", "圆角三明治", "巧克力甜甜圈", "马卡龙", "香橙芝士蛋糕",
                           "卡布奇诺", "玛格丽特", "盆栽拿铁", "椰汁"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Json& r = bakery[size_t(i)];
        EXPECT_EQ(r["id"], i);
        EXPECT_EQ(r["name"], cakes[i]);
        // The icons run on without a gap, from 576 for row 0 to 585 for row 9.
        EXPECT_EQ(r["ico"], 576 + i);
        EXPECT_EQ(r["price"], i < 6 ? 120 : 80);
        EXPECT_EQ(r["influence"][1], i < 6 ? 15 : 10);
        // The pastries add 1 to weight except row 2, the sandwich; rows 6 to 9, the drinks, add
        // nothing. So row 0 gives 1, row 2 gives 0 and row 7 gives 0.
        EXPECT_EQ(r["weightAdd"], (i < 6 && i != 2) ? 1 : 0);
        EXPECT_EQ(r["da_type"], "料理");
    }
    // The earrings whole (names, prices and effects as shipped).
    const Json& earrings = (*DataRegistry::EarringsTxt)["earrings"];
    ASSERT_EQ(earrings.size(), 24u);
    EXPECT_EQ(earrings[0]["name"], "红珠耳环");
    EXPECT_EQ(earrings[0]["ico"], 9);
    EXPECT_EQ(earrings[5]["ico"], 285);
    EXPECT_EQ(earrings[23]["ico"], 383);
    EXPECT_EQ(earrings[23]["name"], "绿宝石耳环");
    // The same key stands twice here, which is why effects are a list of pairs: an object would
    // keep only one of the two. Parsing the expected text compares values and order, not spacing.
    EXPECT_EQ(earrings[20]["add"], Json::parse(R"([["wit", 16], ["wit", 18]])"));
    // Frames count from 1 while rows count from 0, so the last row, 23, has frame 24.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(earrings[size_t(i)]["frame"], i + 1);

    const Json& food = (*DataRegistry::FoodTxt)["food"];
    ASSERT_GE(food.size(), 6u);
    // Two groups of three: the first cost 40 and take off 10 fatigue, the next cost 80 and take
    // off 25. Their icons are 13 to 18.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(food[size_t(i)]["price"], i < 3 ? 40 : 80);
        EXPECT_EQ(food[size_t(i)]["influence"][1], i < 3 ? 10 : 25);
        EXPECT_EQ(food[size_t(i)]["ico"], 13 + i);
    }
    EXPECT_EQ(food.size() % 3, 0u);  // every dish can be offered

    const Json& hair = (*DataRegistry::HairTxt)["hair"];
    EXPECT_EQ(hair[0]["id"], 0);
    EXPECT_EQ(hair[1]["name"], "基本发型");
    EXPECT_EQ(hair[1]["price"], 0);
    EXPECT_EQ(hair[2]["add"], Json::parse(R"([["affine", 30]])"));

    const Json& clothing = (*DataRegistry::ClothingTxt)["clothing"];
    EXPECT_EQ(clothing[0]["name"], "夏装");
    EXPECT_EQ(clothing[1]["name"], "冬装");
    EXPECT_EQ(clothing[5]["name"], "宴会礼服");
    EXPECT_EQ(clothing[5]["condition"], Json::parse(R"([["weight", "lessThan", 70]])"));

    const Json& necklace = (*DataRegistry::NeckLaceTxt)["necklace"];
    EXPECT_EQ(necklace[0]["name"], "蓝水晶挂饰");
    EXPECT_EQ(necklace[1]["price"], 1480);

    auto prop400 = game::Prop::getPropOrGroceriesOrTreasuresById("prop", 400);
    ASSERT_TRUE(prop400);
    EXPECT_EQ(prop400->getLabel(), "evil");
    // The values for props 401, 402 and 403 in that order; i is both the place in this array and
    // the distance from 401.
    const int fatigue[] = {-18, -15, -20};
    for (int i = 0; i < 3; ++i) {
        auto p = game::Prop::getPropOrGroceriesOrTreasuresById("prop", 401 + i);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getAddArray()[0]->getAddType(), "fatigue");
        EXPECT_EQ(p->getAddArray()[0]->getAddValue(), fatigue[i]);
    }
    // Ids 200 to 203 are stone, 204 and 205 jade; price and selling price are the same for all
    // six.
    for (int id = 200; id <= 205; ++id) {
        auto t = game::Prop::getPropOrGroceriesOrTreasuresById("treasures", id);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->getClassify(), id <= 203 ? "stone" : "jade");
        EXPECT_EQ(t->getPrice(), 300);
        EXPECT_EQ(t->getSell(), 100);
    }
}

// Goes further than the test before it: the earrings are compared in full, five other groups by
// ranges of price and effect, and dishes, props and treasures by the fields listed for them.
TEST_F(GoodsCheck, TheToldRowsInFull) {
    // The earrings as shipped, row by row: name, price and effects.
    struct Earring {
        const char* name;
        int price;
        // JSON text, parsed at the comparison, so the expected effects can be written just as they
        // stand in the table.
        const char* add;
    } earrings[] = {
        {"红珠耳环", 400, R"([["affine",14]])"},
        {"镶翠耳环", 700, R"([["temperament",14],["feel",15]])"},
        {"珠玉耳环", 880, R"([["charm",15],["temperament",16]])"},
        {"金叶耳环", 880, R"([["temperament",16],["originality",14]])"},
        {"翡翠耳环", 800, R"([["feel",13],["affine",17]])"},
        {"丹凤耳环", 800, R"([["communication",12],["selfconfidence",18]])"},
        {"蓝玉翠耳环", 900, R"([["wit",16],["courage",17]])"},
        {"粉彩玉环", 980, R"([["communication",17],["scheming",16]])"},
        {"白银珠帘耳环", 920, R"([["temperament",16],["originality",17]])"},
        {"长链耳环", 1000, R"([["courage",18],["charm",17]])"},
        {"双叶耳环", 1060, R"([["skill",16],["feel",15]])"},
        {"白银笼耳环", 1040, R"([["eloquence",15],["selfconfidence",16]])"},
        {"黑镶玉耳环", 1000, R"([["leadership",14],["courage",15]])"},
        {"小金花耳钉", 1080, R"([["ceremony",16],["wit",17]])"},
        {"蓝水钻耳钉", 1120, R"([["scheming",18],["belief",19]])"},
        {"欢沁耳环", 1100, R"([["feel",20],["affine",18]])"},
        {"土著耳环", 1280, R"([["belief",18],["physicalpower",19]])"},
        {"红辣椒耳环", 1200, R"([["courage",17],["selfconfidence",18]])"},
        {"红宝石耳钉", 1270, R"([["ceremony",20],["eloquence",19]])"},
        {"冰心玉洁耳环", 1200, R"([["communication",18],["skill",17]])"},
        {"蓝珠耳环", 1220, R"([["wit",16],["wit",18]])"},
        {"黄金耳钉", 1200, R"([["charm",19],["communication",20]])"},
        {"水月洞天耳环", 1250, R"([["originality",20],["affine",19]])"},
        {"绿宝石耳环", 1260, R"([["temperament",19],["originality",20]])"},
    };
    const Json& shippedEarrings = (*DataRegistry::EarringsTxt)["earrings"];
    // Both lists are read with the same index, so their lengths must agree before the loop starts.
    ASSERT_EQ(shippedEarrings.size(), std::size(earrings));
    for (size_t i = 0; i < std::size(earrings); ++i) {
        SCOPED_TRACE("earring " + std::to_string(i));
        const Json& r = shippedEarrings[i];
        EXPECT_EQ(r["id"], int(i));
        EXPECT_EQ(r["name"], earrings[i].name);
        EXPECT_EQ(r["price"], earrings[i].price);
        EXPECT_EQ(r["add"], Json::parse(earrings[i].add));
        EXPECT_EQ(r["age"], "");
        EXPECT_TRUE(r["condition"].empty());
        // The icons come in three runs: rows 0 and 1 have 9 and 10, rows 2 to 5 have 282 to 285,
        // rows 6 to 23 have 366 to 383. Row 5, for example, gives 282 + 5 - 2 = 285.
        EXPECT_EQ(r["ico"], i <= 1 ? 9 + int(i) : i <= 5 ? 282 + int(i) - 2 : 366 + int(i) - 6);
    }

    // The other told rows, each with its shipped value or the range the sold rows of its sort
    // keep: (table, first id, last id, lowest and highest price, effects per row, lowest and
    // highest effect). The pack necklaces keep the range of the necklaces beside them.
    struct Band {
        const char* module;
        // The bounds are ids, not row positions, and both ends count. Every id between them must
        // exist, so a gap in the run fails.
        int first, last, minPrice, maxPrice;
        // The number of effects whose values must lie in the range. With 0, as for the groceries,
        // the row must have no effects and the two effect limits are not used.
        size_t effects;
        int minEffect, maxEffect;
    } bands[] = {
        {"necklace", 1, 26, 1400, 1600, 2, 22, 26},
        {"hair", 1, 5, 300, 360, 1, 30, 35},
        {"clothing", 2, 6, 320, 450, 1, 30, 35},
        {"groceries", 100, 106, 40, 70, 0, 0, 0},
        {"smithy", 0, 5, 200, 960, 1, 10, 105},
    };
    for (const auto& b : bands) {
        const Kind* kind = nullptr;
        for (const auto& k : kinds())
            if (k.module == std::string(b.module)) kind = &k;
        // Catches a module name in the bands that matches no kind, before the pointer is used.
        ASSERT_TRUE(kind);
        for (int id = b.first; id <= b.last; ++id) {
            SCOPED_TRACE(std::string(b.module) + " " + std::to_string(id));
            const Json* row = nullptr;
            const Json& rows = rowsOf(*kind);
            // For hair the search starts at row 1, so that the first row can't be taken for one of
            // the ids. It stops at the first match.
            for (size_t i = b.module == std::string("hair") ? 1 : 0; i < rows.size() && !row; ++i)
                if (rows[i]["id"] == id) row = &rows[i];
            ASSERT_TRUE(row);
            EXPECT_GE((*row)["price"].get<int>(), b.minPrice);
            EXPECT_LE((*row)["price"].get<int>(), b.maxPrice);
            // Weapons 0 and 4 carry a spell bonus besides their attack.
            size_t effects = b.effects + (b.module == std::string("smithy") && (id == 0 || id == 4) ? 1 : 0);
            // The extra effect of weapons 0 and 4 is counted here, but the loop below stops at the
            // band's own number and leaves it out. It has to: weapon 0's second effect is 8, under
            // the band's lowest value of 10.
            ASSERT_EQ((*row)["add"].size(), effects);
            for (size_t e = 0; e < b.effects; ++e) {
                EXPECT_GE((*row)["add"][e][1].get<int>(), b.minEffect);
                EXPECT_LE((*row)["add"][e][1].get<int>(), b.maxEffect);
            }
            if (b.module == std::string("hair") || b.module == std::string("clothing")) {
                EXPECT_EQ((*row)["age"], "12");
            }
            if (b.module == std::string("groceries")) {
                EXPECT_TRUE((*row)["sell"] == 20 || (*row)["sell"] == 30);
                EXPECT_EQ((*row)["label"], "general");
                EXPECT_EQ((*row)["classify"], "无");
                EXPECT_TRUE((*row)["dialogue"].empty());
            }
            if (b.module == std::string("smithy")) {
                EXPECT_EQ((*row)["type"], "weapon");
                EXPECT_EQ((*row)["label"], "general");
                EXPECT_EQ((*row)["frame"], id);
                // The attack must be the first effect, because the range check above reads a
                // weapon's value from that place.
                EXPECT_EQ((*row)["add"][0][0], "pAtk");
                EXPECT_GE((*row)["sell"].get<int>(), 100);
                EXPECT_LE((*row)["sell"].get<int>(), 380);
            }
        }
    }
    // Weapons 0 and 5 are the two ends of the band, with attack 10 and 105. Of weapon 4 just the
    // second effect is fixed here, its attack being held by the band.
    const Json& smithy = (*DataRegistry::SmithyTxt)["smithy"];
    EXPECT_EQ(smithy[0]["add"], Json::parse(R"([["pAtk",10],["fagong",8]])"));
    EXPECT_EQ(smithy[5]["add"], Json::parse(R"([["pAtk",105]])"));
    EXPECT_EQ(smithy[4]["add"][1], Json::parse(R"(["fagong",20])"));

    // Descriptions and the props' effects and remarks.
    for (const auto& r : (*DataRegistry::FoodTxt)["food"]) EXPECT_EQ(r["explain"], "说明：一品堂的今日料理。");
    for (const auto& r : (*DataRegistry::BakeryTxt)["bakery"]) {
        // The split at id 6 is the one between pastries and drinks, so the number in the text
        // agrees with the "influence" value that the earlier test expects.
        EXPECT_EQ(r["explain"], r["id"].get<int>() < 6 ? "西点屋的料理。疲劳减少15。" : "西点屋的料理。疲劳减少10。");
        EXPECT_EQ(r["frame"], 0);
        for (const char* f : {"label", "classify", "season"}) EXPECT_EQ(r[f], "无");
    }
    struct PropRow {
        int id;
        const char* label;
        const char* add;
    } props[] = {
        {400, "evil", R"([["wakan",3],["fagong",3]])"},   {401, "general", R"([["fatigue",-18]])"},
        {402, "general", R"([["fatigue",-15]])"},         {403, "general", R"([["fatigue",-20]])"},
        {404, "general", R"([["eloquence",-5]])"},
    };
    const Json& propRows = (*DataRegistry::PropTxt)["prop"];
    for (const auto& p : props) {
        SCOPED_TRACE(p.id);
        // The row is found by position: prop 402 is read from row 2. This holds as long as the
        // table starts at 400 and has no gap up to 404, and the id comparison that follows shows
        // when it doesn't.
        const Json& r = propRows[size_t(p.id - 400)];
        EXPECT_EQ(r["id"], p.id);
        EXPECT_EQ(r["label"], p.label);
        EXPECT_EQ(r["add"], Json::parse(p.add));
        EXPECT_EQ(r["dialogue"].size(), 2u);
    }
    EXPECT_EQ(propRows[2]["dialogue"][0], 1);  // prop 402: face 1
    // Later treasures may have another label; only ids up to 205 are held to "precious".
    for (const auto& r : (*DataRegistry::TreasuresTxt)["treasures"])
        if (r["id"].get<int>() <= 205) {
            EXPECT_EQ(r["label"], "precious");
        }
}

// The age band is read from the item the game builds, not from the raw row, and tried against each
// age in the gift's span.
TEST_F(GoodsCheck, StoryWearablesFitTheGirlWhenTheyAreGiven) {
    // Clothes and jewellery that the story hands out, with the ages at which she can get them:
    // each must be wearable at every one of those ages (band "" any age, "12" at 12 and 13,
    // "14" at 14 and 15, "16" from 16).
    auto fits = [](const std::string& band, int age) {
        if (band.empty()) return true;
        if (band == "12") return age == 12 || age == 13;
        if (band == "14") return age == 14 || age == 15;
        if (band == "16") return age >= 16;
        // A band that isn't one of the four fits no age, so a mistyped one fails here.
        return false;
    };
    struct Gift {
        const char* kind;
        // Both ages count. A wide span narrows the choice of band: clothes 38, given from 12 to
        // 15, need the empty band, since "12" fails at 14 and "14" fails at 12. Clothes 69, from
        // 16 to 18, may have "16" or the empty one.
        int id, fromAge, toAge;
        const char* why;
    } gifts[] = {
        {"clothes", 15, 12, 12, "martial-arts suit, year 8"},
        {"clothes", 5, 12, 13, "Dun Er's gown, below 14"},
        {"clothes", 37, 15, 15, "trousseau, year 11"},
        {"clothes", 38, 12, 15, "soldier's clothes, year 11 or below"},
        {"clothes", 69, 16, 18, "general's robe, after year 11"},
        {"clothes", 72, 17, 17, "Zhu Xiaoliu's gift"},
        {"clothes", 136, 17, 17, "Yu Liancheng's delivery"},
        {"clothes", 70, 17, 17, "Hong Zhou's third letter"},
        {"clothes", 63, 15, 15, "Fang Shiyu's gift"},
        {"clothes", 74, 17, 17, "Li's gift"},
        {"clothes", 168, 17, 18, "the businesswoman's gift"},
        {"clothes", 39, 12, 15, "father's expensive gift"},
        {"clothes", 43, 12, 15, "night clothes"},
        {"clothes", 20, 12, 15, "actor's clothes"},
        {"clothes", 40, 12, 15, "dancer's clothes"},
        {"clothes", 41, 12, 15, "martial clothes"},
        {"clothes", 67, 15, 18, "the strange uncle's gift"},
        {"clothes", 62, 12, 18, "Meng Sanjian's clothes"},
        {"clothes", 167, 12, 18, "the dress found on the street"},
        {"clothes", 75, 12, 18, "the emperor's gift"},
        {"clothes", 187, 12, 18, "achievement 12"},
        {"clothes", 186, 12, 18, "achievement 13"},
        {"clothes", 185, 12, 18, "achievement 14"},
        {"clothes", 206, 12, 18, "achievement 15"},
        {"necklace", 27, 12, 18, "the abbot's gift"},
    };
    for (const auto& g : gifts) {
        SCOPED_TRACE(std::string(g.why) + ": " + g.kind + " " + std::to_string(g.id));
        std::string band;
        // One side is made a std::string so that the texts are compared and not two pointers. Any
        // kind other than clothes is looked up among the decorations.
        if (g.kind == std::string("clothes")) {
            auto c = game::Clothing::getClothesByID(g.id);
            ASSERT_TRUE(c);
            band = c->getAge();
        } else {
            auto d = game::Decorations::getDecorationsByTypeAndId(g.kind, g.id);
            ASSERT_TRUE(d);
            band = d->getAge();
        }
        for (int age = g.fromAge; age <= g.toAge; ++age) EXPECT_TRUE(fits(band, age)) << "age " << age << " band " << band;
    }
    // The pleasure-house outfit and hairstyle are worn together.
    EXPECT_EQ(game::Clothing::getClothesByID(76)->getAge(), game::Hair::getHairByID(28)->getAge());
}

// The key of a list decides how its ids are looked up. A new list needs an entry in the map,
// unless its key starts with "clothing", and a higher count of lists below.
TEST_F(GoodsCheck, EveryShopListNamesItemsOfItsKind) {
    const Json& shop = *DataRegistry::ShopDefaultTxt;
    // The last entry needs its place here: it holds hairstyles, and its capital C keeps it out of
    // the prefix test for clothes.
    std::map<std::string, std::string> kindOfList = {
        {"necklace", "necklace"}, {"necklacePackage", "necklace"}, {"earrings", "earrings"},
        {"earringsPackage", "earrings"}, {"groceries", "groceries"}, {"groceriesRandom", "groceries"},
        {"gemLaneRandom", "prop"}, {"hairFaXing", "hair"}, {"hairZhiYe", "hair"}, {"ClothingHunshatousha", "hair"},
    };
    for (const char* h : {"hair12", "hair14", "hair16"}) kindOfList[h] = "hair";
    size_t lists = 0;
    for (const auto& [key, list] : shop.items()) {
        SCOPED_TRACE(key);
        ++lists;
        // The map comes first, then the prefix: rfind with position 0 matches only at the start of
        // the key. A key that neither knows gives an empty kind, which fails at its first entry
        // unless it is one of the two lists handled by name.
        std::string kind = kindOfList.count(key) ? kindOfList[key] : key.rfind("clothing", 0) == 0 ? "clothes" : "";
        for (const auto& e : list) {
            if (key == "hairFaXing" && e.is_string()) continue;  // the pack's one empty entry
            // The conversion throws for a string, so the empty entry of the hairstyle pack has to
            // be skipped before it.
            int id = e;
            if (key == "equip") {
                ASSERT_TRUE(game::getGoodsByTypeAndId(id < 100 ? "weapon" : "equip", id)) << id;
            } else if (key == "mysteriousBusinessman") {
                // This stock mixes groceries, treasures and props, so its ids are checked without
                // a kind.
                expectCarried(id, key);
            } else if (kind == "hair") {
                EXPECT_TRUE(game::Hair::getHairByID(id)) << id;
            } else {
                ASSERT_FALSE(kind.empty());
                auto item = game::getGoodsByTypeAndId(kind, id);
                ASSERT_TRUE(item) << id;
                EXPECT_EQ(item->getGoodsType(), kind);
            }
        }
    }
    // The exact counts notice a list or an entry that was dropped, which the loop can't, as it
    // sees only what is there. The hairstyle pack is counted by its integers, without its empty
    // entry.
    EXPECT_EQ(lists, 33u);
    EXPECT_EQ(ints(shop["hairFaXing"]).size(), 60u);
    EXPECT_EQ(shop["mysteriousBusinessman"].size(), 115u);
    EXPECT_EQ(shop["gemLaneRandom"].size(), 20u);
}

// The ids are written out here, so this test holds even if a table that also names them changes.
// An item removed from the catalogue is reported with the place that hands it out.
TEST_F(GoodsCheck, EveryIdTheStoryAndTheTemplatesNameExists) {
    struct Named {
        const char* kind;
        std::vector<int> ids;
        const char* why;
    } named[] = {
        {"clothes", {187, 186, 185, 206}, "achievement garments"},
        {"clothes", {15, 5, 37, 38, 69}, "month runner gifts"},
        {"clothes", {72, 136, 70, 63, 74, 168, 39, 43, 20, 40, 41, 67, 62}, "dated story gifts"},
        {"clothes", {167, 75}, "plot scene gifts"},
        {"clothes", {76}, "pleasure-house outfit"},
        {"necklace", {27}, "temple abbot's gift"},
        {"groceries", {172, 173, 177, 178, 802, 175, 199, 169, 171, 803}, "story groceries"},
        {"prop", {493, 434, 448}, "story and notice props"},
        {"treasures", {216}, "notice treasure"},
        {"weapon", {14, 15}, "gold and silver axes"},
        {"weapon", {8, 13, 2, 9}, "town shop weapons"},
        {"equip", {112, 113, 102}, "town shop armour"},
        {"earrings", {0, 1, 2}, "template and town earrings"},
        {"necklace", {0, 1}, "template and town necklaces"},
        {"clothes", {0, 1}, "template clothes"},
    };
    for (const auto& n : named)
        for (int id : n.ids) expectItem(n.kind, id, n.why);
    EXPECT_TRUE(game::Hair::getHairByID(28)) << "hairstyle of the pleasure-house outfit";
    EXPECT_TRUE(game::Hair::getHairByID(0));

    // Owned lists and shop stocks of the new-game template.
    const std::vector<int> carried[] = {
        {402, 422},                                                        // prop
        {139, 170, 185, 425, 490, 450, 166, 801, 804},                     // gem lane
        {470, 471, 475, 476, 477, 487},                                    // mingguwu
        {468, 469, 479, 480, 481, 482, 483, 484, 485, 486, 217, 213},      // tianzhufang
        {168, 155, 160, 400, 450, 433, 444},                               // yeshijie
        {179, 180, 181, 182, 183, 488, 489},                               // shiguangwu
        {101, 109, 105, 106, 108, 104, 102, 414, 113, 118, 418, 417, 432,  // monsters' random loot
         158, 145, 143, 146, 133, 422, 119, 130, 132, 165, 164, 151, 156, 157},
        {100, 101, 102, 103, 115, 105, 109, 106, 107, 104, 108},           // loot of the first monsters
    };
    for (const auto& list : carried)
        for (int id : list) expectCarried(id, "template, stock or loot");
    // Weapons and armour stand mixed in this list, and the id alone tells them apart: 8 is a
    // weapon, 112 is equipment.
    for (int id : {0, 100, 8, 112, 13, 113, 2, 102, 9}) expectItem(id < 100 ? "weapon" : "equip", id, "equip list");

    // Crafting: every product and ingredient of the 24 recipes.
    const std::vector<std::pair<const char*, int>> recipeGoods = {
        {"prop", 413}, {"groceries", 161}, {"prop", 401}, {"groceries", 104}, {"groceries", 109}, {"prop", 453},
        {"prop", 411}, {"prop", 410}, {"groceries", 114}, {"prop", 455}, {"groceries", 107}, {"prop", 418},
        {"prop", 403}, {"groceries", 120}, {"prop", 456}, {"prop", 412}, {"prop", 405}, {"groceries", 126},
        {"prop", 457}, {"prop", 421}, {"prop", 430}, {"groceries", 150}, {"prop", 454}, {"groceries", 151},
        {"groceries", 157}, {"groceries", 152}, {"groceries", 168}, {"prop", 458}, {"groceries", 103},
        {"prop", 404}, {"prop", 459}, {"prop", 460}, {"prop", 461}, {"groceries", 123}, {"groceries", 122},
        {"groceries", 139}, {"prop", 422}, {"prop", 462}, {"prop", 429}, {"prop", 431}, {"groceries", 154},
        {"prop", 463}, {"groceries", 165}, {"weapon", 2}, {"weapon", 0}, {"groceries", 105}, {"groceries", 100},
        {"groceries", 106}, {"weapon", 3}, {"groceries", 113}, {"groceries", 111}, {"groceries", 124},
        {"weapon", 4}, {"weapon", 1}, {"groceries", 130}, {"groceries", 132}, {"groceries", 133}, {"weapon", 5},
        {"groceries", 138}, {"groceries", 142}, {"weapon", 6}, {"groceries", 127}, {"groceries", 135},
        {"weapon", 7}, {"groceries", 156}, {"groceries", 116}, {"equip", 102}, {"equip", 100}, {"groceries", 102},
        {"groceries", 108}, {"groceries", 162}, {"equip", 103}, {"groceries", 115}, {"groceries", 110},
        {"equip", 104}, {"prop", 414}, {"groceries", 163}, {"equip", 105}, {"equip", 101}, {"groceries", 167},
        {"groceries", 155}, {"equip", 106}, {"groceries", 166}, {"groceries", 117}, {"equip", 107},
        {"groceries", 153},
    };
    for (const auto& [kind, id] : recipeGoods) expectItem(kind, id, "recipe");
    // The recipe products carry the names the recipes give them.
    const std::vector<std::pair<int, const char*>> swords = {
        {2, "黑铁剑"}, {3, "破甲剑"}, {4, "翡翠剑"}, {5, "玉女剑"}, {6, "鸳鸯蝴蝶剑"}, {7, "龙啸剑"},
        {102, "皮甲"}, {103, "狩猎服"}, {104, "轻甲"}, {105, "重甲"}, {106, "将军甲"}, {107, "仙灵法衣"}};
    // The same split serves for the names: 7 is looked up as a weapon and 107 as equipment.
    for (const auto& [id, name] : swords) EXPECT_EQ(game::getGoodsByTypeAndId(id < 100 ? "weapon" : "equip", id)->getGoodsName(), name);
    EXPECT_EQ(game::getGoodsByTypeAndId("prop", 413)->getGoodsName(), "舒筋活络丸");
    EXPECT_EQ(game::getGoodsByTypeAndId("prop", 463)->getGoodsName(), "滋养大补汤");
}

// Here the ids come from the other tables themselves, so a recipe, monster, map place or notice
// added later is checked without a change to this test.
TEST_F(GoodsCheck, GoodsThatOtherTablesNameExist) {
    // The reward keys that name goods. For these the second value is an id to look up; a reward
    // with any other key is passed over.
    const std::set<std::string> kindsByKey = {"groceries", "prop", "treasures", "weapon", "equip", "necklace", "earrings",
                                              "clothes"};
    if (const Json* recipes = optionalTable("makeGoods")) {
        for (const auto& r : (*recipes)["makeGoods"]) {
            // A recipe names its product by kind and id in two fields, its ingredients as pairs of
            // kind and id.
            expectItem(r["type"], r["goodsID"], "recipe product");
            for (const auto& f : r["formula"]) expectItem(f[0], f[1], "recipe ingredient");
        }
    }
    if (const Json* monsters = optionalTable("monster")) {
        for (int id : ints((*monsters)["randomProp"])) expectCarried(id, "randomProp");
        for (const auto& m : (*monsters)["monster"])
            for (int id : ints(m["goods"])) expectCarried(id, "monster loot");
    }
    if (const Json* risk = optionalTable("risk")) {
        // Both the list of places and the goods of a place are optional, so each is asked for
        // before it is read.
        if (risk->contains("mapData"))
            for (const auto& p : (*risk)["mapData"])
                if (p.contains("goods"))
                    for (int id : ints(p["goods"])) expectCarried(id, "map place treasure");
    }
    if (const Json* notices = optionalTable("huangbang")) {
        for (const auto& n : (*notices)["huangbang"])
            for (const auto& a : n["add"])
                if (kindsByKey.count(a[0])) expectItem(a[0], a[1], "notice reward");
    }
    if (const Json* defaults = optionalTable("default")) {
        const Json& d = *defaults;
        for (int id : ints(d["prop"])) expectCarried(id, "template prop");
        for (int id : ints(d["gemLaneSellProp"])) expectCarried(id, "template gem lane");
        for (int id : ints(d["equip"])) expectItem(id < 100 ? "weapon" : "equip", id, "template equip");
        for (const char* shop : {"mingguwu", "tianzhufang", "yeshijie", "shiguangwu"}) {
            // Reading a missing key of a constant JSON object is undefined, so the shop's presence
            // is tested first.
            if (!d.contains(shop)) continue;
            const Json& s = d[shop];
            // A stock that the shop doesn't have is replaced by an empty array, and its loop then
            // does nothing. The key "clothing" of a shop corresponds to the kind "clothes" in the
            // lookup.
            for (int id : ints(s.value("prop", Json::array()))) expectCarried(id, shop);
            for (int id : ints(s.value("equip", Json::array()))) expectItem(id < 100 ? "weapon" : "equip", id, shop);
            for (int id : ints(s.value("clothing", Json::array()))) expectItem("clothes", id, shop);
            for (int id : ints(s.value("necklace", Json::array()))) expectItem("necklace", id, shop);
            for (int id : ints(s.value("earrings", Json::array()))) expectItem("earrings", id, shop);
        }
    }
}

}  // namespace
