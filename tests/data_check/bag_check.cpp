// The bag's data: the texts its item card shows, a kind tag for every kind the bag holds, wear
// conditions and prop effects on keys the state access really reads and changes, and the
// wardrobe's collection in the global record's template with the count achievements where the
// card sets them.
#include <gtest/gtest.h>

#include <string>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/dressing_room_collection.h"
#include "model/game_data_handle.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using game::DressingRoomCollection;
using jhtest::Spot;

class BagCheck : public datacheck::TablesCheck {};

TEST_F(BagCheck, TheCardsTextsAndKindTags) {
    const auto& other = DataRegistry::OtherTxt;
    const std::pair<const char*, const char*> told[] = {
        {"haveRecorded", "该物品已收录！"},
        {"recordSucceed", "收录成功！"},
        {"underAge", "我现在的年龄无法穿这件"},
        {"underCondition", "穿不了这件"},
    };
    for (const auto& [key, text] : told) EXPECT_EQ(game::TextTables::text(other, key), text) << key;
    EXPECT_EQ(game::TextTables::listText(other, "propRemind", 1), "属性：");
    EXPECT_EQ(game::TextTables::listText(other, "propRemind", 2), "轻微的发生变化~");
    for (const char* kind : {"prop", "groceries", "treasures", "hair", "clothes", "necklace", "earrings", "weapon", "equip"})
        EXPECT_TRUE(game::TextTables::goodsTypeTag(kind)) << kind;
}

TEST_F(BagCheck, WearConditionsAndPropEffectsUseKeysTheStateAccessReadsAndChanges) {
    size_t conditions = 0;
    for (const Spot& r : Spot(*DataRegistry::ClothingTxt)["clothing"].elements()) {
        for (const Spot& c : r["condition"].elements()) {
            SCOPED_TRACE("clothes " + r["id"].dump());
            EXPECT_TRUE(game::GameDataHandle::isStoredValueKey(c[0].asText())) << c[0].dump();
            const std::string word = c[1].asText();
            EXPECT_TRUE(word == "greaterThan" || word == "lessThan") << word;
            ++conditions;
        }
    }
    EXPECT_GT(conditions, 0u);
    for (const Spot& r : Spot(*DataRegistry::PropTxt)["prop"].elements())
        for (const Spot& e : r["add"].elements())
            EXPECT_TRUE(game::GameDataHandle::isStoredValueKey(e[0].asText())) << r["id"].dump() << " " << e[0].dump();
}

TEST_F(BagCheck, TheWardrobeCollectionOfTheRecordTemplate) {
    const Spot record(DataRegistry::recordTemplate());
    EXPECT_EQ(record[DressingRoomCollection::HairID].dump(), jhtest::canonicalJson("[0]"));
    EXPECT_EQ(record[DressingRoomCollection::ClothesID].dump(), jhtest::canonicalJson("[0, 1]"));
    EXPECT_EQ(record[DressingRoomCollection::EarringID].dump(), jhtest::canonicalJson("[0]"));
    EXPECT_EQ(record[DressingRoomCollection::NeckLaceID].dump(), jhtest::canonicalJson("[0]"));
    EXPECT_TRUE(game::Hair::getHairByID(0));
    for (int id : {0, 1}) EXPECT_TRUE(game::Clothing::getClothesByID(id)) << id;
    EXPECT_TRUE(game::Decorations::getDecorationsByTypeAndId("earrings", 0));
    EXPECT_TRUE(game::Decorations::getDecorationsByTypeAndId("necklace", 0));
    // The entries the card sets, by position: the clothes count, then the hairstyle count.
    const Spot achieve = record["Achieve"];
    ASSERT_GE(achieve.size(), size_t(DressingRoomCollection::HairAchievement));
    EXPECT_EQ(achieve[size_t(DressingRoomCollection::ClothesAchievement - 1)]["condition"][0][0].asText(), "ClothesNum");
    EXPECT_EQ(achieve[size_t(DressingRoomCollection::HairAchievement - 1)]["condition"][0][0].asText(), "HairNum");
}

}  // namespace
