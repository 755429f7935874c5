// The saves' forms hold what a save read back may keep (foundation/table_forms.cpp): every id
// and picture number of the goods tables, every activity's id and grade cap, the templates
// themselves, fit inside them, so holding a save changes nothing a play can write.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data_check/tables_check.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/table_forms.h"

namespace {

using game::DataRegistry;
using game::Json;

class SaveFormsCheck : public datacheck::TablesCheck {};

TEST_F(SaveFormsCheck, EveryIdAndNumberTheTablesGiveASaveIsOneItsFormKeeps) {
    Json slot = DataRegistry::defaultTemplate();
    Json record = DataRegistry::recordTemplate();
    // Every goods row's id into the lists of owned goods, its picture into the look.
    for (const char* module : {"hair", "clothing", "necklace", "earrings", "prop", "smithy", "food", "bakery",
                               "groceries", "treasures"}) {
        SCOPED_TRACE(module);
        const Json& rows = (*game::loadDataTable(module))[module];
        ASSERT_FALSE(rows.empty());
        for (const Json& row : rows) {
            for (const char* list : {"hair", "clothing", "prop", "equip", "gemLaneSellProp"}) slot[list].push_back(row["id"]);
            for (const char* list : {"ClothesID", "HairID", "NeckLaceID", "EarringID"}) record[list].push_back(row["id"]);
            slot["mainData"]["girl"]["girlBodyData"].push_back(row["id"]);
            slot["mainData"]["girl"]["girlBodyData"].push_back(row["frame"]);
        }
    }
    // Every activity's id as last month's, its table cap as a work's cap.
    const Json& schedule = *game::loadDataTable("schedule");
    for (const char* type : {"work", "study", "other"})
        for (const Json& row : schedule[type]) {
            slot["lastMonth"][0] = Json::array({type, row["id"]});
            EXPECT_EQ(game::holdToTableForm("default", slot, "user_1_0.lua"), 0) << type << " " << row["id"];
            if (std::string(type) != "other") slot["workUpperLimit"][0] = row["upperLimit"];
        }
    EXPECT_EQ(game::holdToTableForm("default", slot, "user_1_0.lua"), 0) << engine::logrec::lines().back();
    EXPECT_EQ(game::holdToTableForm("Record", record, "userRecord_1_0.lua"), 0) << engine::logrec::lines().back();
    // The templates themselves.
    Json slotTemplate = DataRegistry::defaultTemplate(), recordTemplate = DataRegistry::recordTemplate();
    EXPECT_EQ(game::holdToTableForm("default", slotTemplate, "default"), 0);
    EXPECT_EQ(game::holdToTableForm("Record", recordTemplate, "Record"), 0);
}

}  // namespace
