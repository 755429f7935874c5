// Every table has a form, the shipped tables keep it, and a table of the wrong form is refused
// by the registry's reader with a message that names the file and the field: the same forms
// start-up checks.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/json.h"
#include "foundation/data_registry.h"
#include "foundation/table_forms.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;

class TableFormsCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::useSourceResources(); }
    // A shipped table as text, changed by the edit.
    static std::string edited(const std::string& module, const std::function<void(Json&)>& edit) {
        Json t = *game::loadDataTable(module);
        edit(t);
        return t.dump();
    }
    // The registry's error for the text read as the module's table ("" when it is taken).
    static std::string refusal(const std::string& module, const std::string& text) {
        try {
            game::readDataTable(module, text, "jsondata/" + module + ".json");
        } catch (const game::DataTableError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(TableFormsCheck, EveryWrittenTableHasAFormAndKeepsIt) {
    std::vector<std::string> modules = {"default", "Record"};
    for (const auto& f : DataRegistry::fields()) modules.push_back(f.module);
    int written = 0;
    for (const auto& m : modules) {
        SCOPED_TRACE(m);
        if (game::dataTablePath(m).empty()) {
            EXPECT_TRUE(DataRegistry::isNotYetWritten(m));
            continue;
        }
        ++written;
        EXPECT_TRUE(game::hasTableForm(m)) << "a written table needs its form in foundation/table_forms.cpp";
        auto text = engine::FileUtils::shared().readResource(game::dataTablePath(m));
        ASSERT_TRUE(text);
        EXPECT_EQ(refusal(m, *text), "");
    }
    EXPECT_GE(written, 27);
}

TEST_F(TableFormsCheck, ATableOfTheWrongFormIsRefusedNamingFileAndField) {
    struct Case {
        const char* module;
        std::string text;
        const char* field;  // what the message says after the file
    };
    const Case cases[] = {
        {"clothing", R"("衣服")", "the table must be a record, not the text \"衣服\""},
        {"clothing", R"({"clothing": {"0": {"id": 0}}})", "clothing must be a list, not a record"},
        {"clothing", edited("clothing", [](Json& t) { t["clothing"][1].erase("id"); }),
         "clothing[1] has no field \"id\""},
        {"hair", edited("hair", [](Json& t) { t["hair"][4]["add"][0] = "charm"; }),
         "hair[4].add[0] must be a list, not the text \"charm\""},
        {"schedule", edited("schedule", [](Json& t) { t["work"][3]["id"] = "3"; }),
         "work[3].id must be a whole number, not the text \"3\""},
        {"schedule", edited("schedule", [](Json& t) { t["study"].erase(19); }), "study must hold 20 entries, not 19"},
        {"music", edited("music", [](Json& t) { t["soundEffect"][2]["path"] = 7; }),
         "soundEffect[2].path must be a text, not the number 7"},
        {"girlCoordinate", R"({"images/Dialog/Person/12/shenzi/1.png": [503]})",
         "[\"images/Dialog/Person/12/shenzi/1.png\"] must hold 2 entries, not 1"},
        {"gonglue", R"([{"ID": "1", "Job": "军机大臣"}])", "[0] has no field \"Condition\""},
        {"shopDefault", R"({"equip": [1, "两把刀"]})", "equip[1] must be a whole number, not the text \"两把刀\""},
        // The templates: not a record, a key the readers take missing, a list read by position cut.
        {"default", R"("存档")", "the table must be a record, not the text \"存档\""},
        {"default", edited("default", [](Json& t) { t.erase("mainData"); }), "the table has no field \"mainData\""},
        {"default", edited("default", [](Json& t) { t["mainData"]["girl"]["name"] = 0; }),
         "mainData.girl.name must be a text, not the number 0"},
        {"default", edited("default", [](Json& t) { t["work"] = Json::array(); }), "work must hold 29 entries, not 0"},
        {"Record", R"([0, 0])", "the table must be a record, not a list"},
        {"Record", edited("Record", [](Json& t) { t["shopMall"].erase(33); }), "shopMall must hold 34 entries, not 33"},
        {"Record", edited("Record", [](Json& t) { t["Achieve"][2].erase("isGet"); }),
         "Achieve[2] has no field \"isGet\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(refusal(c.module, c.text),
                  std::string("data table jsondata/") + c.module + ".json is not of its form: " + c.field);
    }
    // A table that does not parse says where, and nothing of the JSON library's own wording.
    std::string broken = refusal("music", "{\n  \"music\": [1,\n}");
    EXPECT_EQ(broken.rfind("data table does not parse: jsondata/music.json:3:1: ", 0), 0u) << broken;
    EXPECT_EQ(broken.find("json.exception"), std::string::npos) << broken;
}

}  // namespace
