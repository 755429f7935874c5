// The household tables: the status texts, the attribute labels with the birth bonuses, and the
// figure placement, which must hold a row for every picture the girl can be dressed in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "model/property.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;

// Checks three loaded tables through DataRegistry, each test wrapping its table in a Spot to read
// it by key or index. The status and attribute tests pin exact key sets and counts, so adding or
// dropping an entry means changing the numbers here too. The placement test crosses tables: it
// takes picture numbers from the wardrobe catalogues and looks for the matching image path among
// the coordinates. Each test asserts that its main table is present before dereferencing it.
class ModelCheck : public datacheck::TablesCheck {};

TEST_F(ModelCheck, StatusTextsHaveEveryKey) {
    ASSERT_TRUE(DataRegistry::MainPersonInfoTxt);
    const Spot t(*DataRegistry::MainPersonInfoTxt);
    // The keys below number 8 words + 7 (0 to 6) + 7 (8 to 14) + 12 (101 to 112) = 34, so with the
    // size fixed, an extra key fails here and a missing one fails in the loop.
    EXPECT_EQ(t.size(), 34u);
    std::set<std::string> keys = {"age", "bust", "fatigue", "money", "physicalpower", "reputation", "stature", "weight"};
    for (int d = 0; d <= 6; ++d) keys.insert(std::to_string(d));
    for (int y = 8; y <= 14; ++y) keys.insert(std::to_string(y));
    for (int m = 101; m <= 112; ++m) keys.insert(std::to_string(m));
    for (const auto& k : keys) EXPECT_FALSE(t[k].asText().empty()) << k;
}

TEST_F(ModelCheck, AttributeLabelsAndBonuses) {
    ASSERT_TRUE(DataRegistry::PropertyTxt);
    const Spot t(*DataRegistry::PropertyTxt);
    const auto& keys = game::Property::propertyKeys();
    // Must stop the test on a mismatch, because the loop indexes this list up to PropertyCount.
    ASSERT_EQ(t["property"].size(), size_t(game::PropertyCount));
    for (int i = 0; i < game::PropertyCount; ++i) {
        ASSERT_TRUE(t.has(keys[i])) << keys[i];
        // Each label is stored twice, by position in the list and under its own key, and both
        // copies must agree.
        EXPECT_EQ(t["property"][i].dump(), t[keys[i]].dump()) << keys[i];
    }
    int labels = 0;
    // Adds one for each top-level string; lists such as "property" add nothing.
    for (const Spot& v : t.elements()) labels += v.isString();
    EXPECT_EQ(labels, 82);
    EXPECT_EQ(t["lifa"].asText(), "礼法等级等级");
    for (const char* list : {"animalProperty", "monthProperty"})
        for (const Spot& v : t[list].elements()) EXPECT_GT(v.asInt(), 0) << list;
}

TEST_F(ModelCheck, EveryWearablePictureHasAPlaceAtEveryAge) {
    ASSERT_TRUE(DataRegistry::GirlCoordinateTxt);
    const Spot t(*DataRegistry::GirlCoordinateTxt);
    auto has = [&](int age, const std::string& part, int n) {
        return t.has("images/Dialog/Person/" + std::to_string(age) + "/" + part + "/" + std::to_string(n) + ".png");
    };
    struct Catalogue {
        const char* name;
        // Points at the registry's slot, so one dereference tells whether the table is loaded and
        // two reach its data.
        game::DataTable* table;
        const char* part;
    };
    const Catalogue catalogues[] = {{"clothing", &DataRegistry::ClothingTxt, "yifu"},
                                    {"hair", &DataRegistry::HairTxt, "toufa"},
                                    {"necklace", &DataRegistry::NeckLaceTxt, "xianglian"},
                                    {"earrings", &DataRegistry::EarringsTxt, "erhuan"}};
    int checked = 0, tables = 0;
    for (const Catalogue& c : catalogues) tables += bool(*c.table);
    for (int age : {12, 14, 16}) {
        SCOPED_TRACE(age);
        EXPECT_TRUE(has(age, "shenzi", 1));
        EXPECT_TRUE(has(age, "tou", 1));
        for (int face = 0; face <= 11; ++face) EXPECT_TRUE(has(age, "biaoqing", face)) << face;
        // The new girl's look and the sickbed and rebel clothes.
        EXPECT_TRUE(has(age, "toufa", 1));
        EXPECT_TRUE(has(age, "xianglian", 2));
        EXPECT_TRUE(has(age, "erhuan", 1));
        for (int clothes : {1, 3, 4}) EXPECT_TRUE(has(age, "yifu", clothes)) << clothes;
        for (const Catalogue& c : catalogues) {
            if (!*c.table) continue;  // table not written yet
            const Spot whole(**c.table);
            // Accepts rows either under the catalogue's name or as the whole table.
            const Spot rows = whole.isObject() && whole.has(c.name) ? whole[c.name] : whole;
            if (!rows.isArray()) continue;
            for (const Spot& row : rows.elements()) {
                if (!row.isObject() || !row.has("frame") || !row["frame"].isInteger()) continue;
                EXPECT_TRUE(has(age, c.part, int(row["frame"].asInt()))) << c.name << " frame " << row["frame"].dump();
                // Counts once per age, so a row with a frame adds three in all.
                ++checked;
            }
        }
    }
    // Keeps the loop from passing by skipping everything: once a catalogue is loaded, at least one
    // frame must have been looked up.
    if (tables > 0) {
        EXPECT_GT(checked, 0);
    }
    // Telling rows.
    EXPECT_EQ(t["images/Dialog/Person/12/shenzi/1.png"].dump(), jhtest::canonicalJson("[503, 354]"));
    EXPECT_EQ(t["images/Dialog/Person/12/toufa/34.png"].dump(), jhtest::canonicalJson("[491, 177]"));
    EXPECT_EQ(t["images/Dialog/Person/12/yifu/41.png"].dump(), jhtest::canonicalJson("[481, 387]"));
    EXPECT_EQ(t["images/Dialog/Person/12/erhuan/1.png"].dump(), jhtest::canonicalJson("[508, 335]"));
    // At age 12 all twelve faces share one position.
    for (int face = 0; face <= 11; ++face)
        EXPECT_EQ(t["images/Dialog/Person/12/biaoqing/" + std::to_string(face) + ".png"].dump(), jhtest::canonicalJson("[499, 220]"));
}

}  // namespace
