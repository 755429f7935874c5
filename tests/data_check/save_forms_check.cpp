// The saves' forms hold what a save read back may keep (foundation/table_forms.cpp): every id
// and picture number of the goods tables, every activity's id and grade cap, the templates
// themselves, fit inside them, so holding a save changes nothing a play can write.
#include <gtest/gtest.h>

#include <string>

#include "data_check/tables_check.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "foundation/table_forms.h"

namespace {

using game::DataRegistry;
using jhtest::Doc;
using jhtest::Spot;

class SaveFormsCheck : public datacheck::TablesCheck {};

TEST_F(SaveFormsCheck, EveryIdAndNumberTheTablesGiveASaveIsOneItsFormKeeps) {
    Doc slot = jhtest::slotTemplate();
    Doc record = jhtest::recordTemplate();
    // Every goods row's id into the lists of owned goods, its picture into the look.
    for (const char* module : {"hair", "clothing", "necklace", "earrings", "prop", "smithy", "food", "bakery",
                               "groceries", "treasures"}) {
        SCOPED_TRACE(module);
        const auto table = game::loadDataTable(module);
        const Spot rows = Spot(*table)[module];
        ASSERT_NE(rows.size(), 0u);
        for (const Spot& row : rows.elements()) {
            for (const char* list : {"hair", "clothing", "prop", "equip", "gemLaneSellProp"}) slot[list].push(row["id"]);
            for (const char* list : {"ClothesID", "HairID", "NeckLaceID", "EarringID"}) record[list].push(row["id"]);
            slot["mainData"]["girl"]["girlBodyData"].push(row["id"]);
            slot["mainData"]["girl"]["girlBodyData"].push(row["frame"]);
        }
    }
    // Every activity's id as last month's, its table cap as a work's cap.
    const auto schedule = game::loadDataTable("schedule");
    for (const char* type : {"work", "study", "other"})
        for (const Spot& row : Spot(*schedule)[type].elements()) {
            slot["lastMonth"][0].setJson("[]");
            slot["lastMonth"][0].push(type);
            slot["lastMonth"][0].push(row["id"]);
            EXPECT_EQ(game::holdToTableForm("default", slot.raw(), "user_1_0.lua"), 0) << type << " " << row["id"].dump();
            if (std::string(type) != "other") slot["workUpperLimit"][0].set(row["upperLimit"]);
        }
    EXPECT_EQ(game::holdToTableForm("default", slot.raw(), "user_1_0.lua"), 0) << engine::logrec::lines().back();
    EXPECT_EQ(game::holdToTableForm("Record", record.raw(), "userRecord_1_0.lua"), 0) << engine::logrec::lines().back();
    // The templates themselves.
    Doc slotTemplate = jhtest::slotTemplate(), recordTemplate = jhtest::recordTemplate();
    EXPECT_EQ(game::holdToTableForm("default", slotTemplate.raw(), "default"), 0);
    EXPECT_EQ(game::holdToTableForm("Record", recordTemplate.raw(), "Record"), 0);
}

}  // namespace
