// Every table has a form, the shipped tables keep it, and a table of the wrong form is refused
// by the registry's reader with a message that names the file and the field: the same forms
// start-up checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/json.h"
#include "foundation/data_registry.h"
#include "foundation/table_forms.h"
#include "story/dialog_tables.h"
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
        {"clothing", edited("clothing", [](Json& t) { t["clothing"][0]["condition"] = Json::array({{"weight", "lessThan"}}); }),
         "clothing[0].condition[0] must hold 3 entries, not 2"},
        {"food", edited("food", [](Json& t) { t["food"][0]["sell"] = "三"; }), "food[0].sell must be a whole number, not the text \"三\""},
        {"prop", edited("prop", [](Json& t) { t["prop"][0]["dialogue"] = "嗯"; }), "prop[0].dialogue must be a list, not the text \"嗯\""},
        {"schedule", edited("schedule", [](Json& t) { t["work"][3]["id"] = "3"; }),
         "work[3].id must be a whole number, not the text \"3\""},
        {"schedule", edited("schedule", [](Json& t) { t["study"].erase(19); }), "study must hold 20 entries, not 19"},
        {"music", edited("music", [](Json& t) { t["soundEffect"][2]["path"] = 7; }),
         "soundEffect[2].path must be a text, not the number 7"},
        {"girlCoordinate", R"({"images/Dialog/Person/12/shenzi/1.png": [503]})",
         "[\"images/Dialog/Person/12/shenzi/1.png\"] must hold 2 entries, not 1"},
        {"gonglue", R"([{"ID": "1", "Job": "军机大臣"}])", "[0] has no field \"Condition\""},
        {"shopDefault", R"({"equip": [1, "两把刀"]})", "equip[1] must be a whole number, not the text \"两把刀\""},
        // The diamond-shop catalogue: numbers in digits, every row with its fields.
        {"shopMall", edited("shopMall", [](Json& t) { t[2]["price"] = "三百二"; }),
         "[2].price must be a whole number written in digits, not the text \"三百二\""},
        {"shopMall", edited("shopMall", [](Json& t) { t[0]["ID"] = 1; }), "[0].ID must be a text, not the number 1"},
        {"shopMall", edited("shopMall", [](Json& t) { t[5].erase("contain"); }), "[5] has no field \"contain\""},
        {"shopMall", R"({"1": {"ID": "1"}})", "the table must be a list, not a record"},
        // The templates: not a record, a key the readers take missing, a list read by position cut.
        {"default", R"("存档")", "the table must be a record, not the text \"存档\""},
        {"default", edited("default", [](Json& t) { t.erase("mainData"); }), "the table has no field \"mainData\""},
        {"default", edited("default", [](Json& t) { t["mainData"]["girl"]["name"] = 0; }),
         "mainData.girl.name must be a text, not the number 0"},
        {"default", edited("default", [](Json& t) { t["work"] = Json::array(); }), "work must hold 29 entries, not 0"},
        // The templates hold what a save may keep.
        {"default", edited("default", [](Json& t) { t["workGrade"][4] = 5000; }),
         "workGrade[4] must be from 0 to 1000, not the number 5000"},
        {"default", edited("default", [](Json& t) { t["mainData"]["girl"]["name"] = "一二三四五六七八九"; }),
         "mainData.girl.name must hold at most 8 characters, not the text \"一二三四五六七八九\""},
        {"Record", R"([0, 0])", "the table must be a record, not a list"},
        {"Record", edited("Record", [](Json& t) { t["shopMall"].erase(33); }), "shopMall must hold 34 entries, not 33"},
        {"Record", edited("Record", [](Json& t) { t["Achieve"][2].erase("isGet"); }),
         "Achieve[2] has no field \"isGet\""},
        // The adventure's tables and the recipes.
        {"monster", edited("monster", [](Json& t) { t["monster"][5]["soundEffect"] = 18; }),
         "monster[5].soundEffect must be a text, not the number 18"},
        {"monster", edited("monster", [](Json& t) { t["monster"][0].erase("goods"); }), "monster[0] has no field \"goods\""},
        {"risk", edited("risk", [](Json& t) { t["days"].erase(9); }), "days must hold 10 entries, not 9"},
        {"risk", edited("risk", [](Json& t) { t["mapData"][3]["combatMonster"][0] = "巨鼠"; }),
         "mapData[3].combatMonster[0] must be a whole number, not the text \"巨鼠\""},
        {"risk", edited("risk", [](Json& t) { t["faction"][2].erase("talk"); }), "faction[2] has no field \"talk\""},
        // Any other key of the adventure table is a scene.
        {"risk", edited("risk", [](Json& t) { t["startRisk"] = "出发"; }),
         "startRisk must be a line list, a list of alternatives, a single line or a branching entry, not the text "
         "\"出发\""},
        {"risk", edited("risk", [](Json& t) { t["newDay"] = Json::parse(R"([{"id": 33, "talk": "天亮了。"}])"); }),
         "newDay[0] has no field \"expression\""},
        {"makeGoods", edited("makeGoods", [](Json& t) { t["makeGoods"][0]["formula"][1] = Json::array({"prop"}); }),
         "makeGoods[0].formula[1] must hold 2 entries, not 1"},
        // The endings: a condition that is no [key, operator, value], rows past their flag
        // group, too few gated illustrations, a report text cut, a scene or a part of the
        // wrong form; the achievements; the holiday trips and their scenes.
        {"ending", edited("ending", [](Json& t) { t["professionEnding"][0]["condition"][2][1] = ">"; }),
         "professionEnding[0].condition[2][1] must be a whole number, not the text \">\""},
        {"ending", edited("ending", [](Json& t) { t["worldEnding"].push_back(t["worldEnding"][0]); }),
         "worldEnding must hold at most 2 rows, not 3"},
        {"ending", edited("ending", [](Json& t) { t["normalMarriageEnding"].push_back(t["normalMarriageEnding"][0]); }),
         "the table must hold at most 41 marriage rows, special and normal, not 42"},
        {"ending", edited("ending", [](Json& t) { t["chahua"] = Json(t["chahua"].begin(), t["chahua"].begin() + 70); }),
         "chahua must hold at least 71 entries, not 70"},
        {"ending", edited("ending", [](Json& t) { t["gameEnding"].erase(6); }),
         "gameEnding must hold 7 entries, not 6"},
        {"ending", edited("ending", [](Json& t) { t["professionEnding"][5]["ending"].erase("fortunetelling"); }),
         "professionEnding[5].ending has no field \"fortunetelling\""},
        {"ending", edited("ending", [](Json& t) { t["specialMarriageEnding"][1]["condition"].erase(1); }),
         "specialMarriageEnding[1].condition must hold at least 2 entries, not 1"},
        {"ending", edited("ending", [](Json& t) { t["ending2"] = t["ending2"][0]; }),
         "ending2 must be a list, not a record"},
        {"achieve", edited("achieve", [](Json& t) { t["achieve"][0]["ID"] = 1; }),
         "achieve[0].ID must be a text, not the number 1"},
        {"travelHoliday", edited("travelHoliday", [](Json& t) { t["travelHoliday"].erase(23); }),
         "travelHoliday must hold 24 entries, not 23"},
        {"travelHoliday",
         edited("travelHoliday",
                [](Json& t) {
                    Json& line = t["travelHoliday"][3]["dialog1"];
                    line = Json::array({line});
                }),
         "travelHoliday[3].dialog1 must be a record, not a list"},
        {"travelHoliday", edited("travelHoliday", [](Json& t) { t["travelHoliday"][0]["effect"][1].erase(1); }),
         "travelHoliday[0].effect[1] must hold 2 entries, not 1"},
        {"travelHoliday", edited("travelHoliday", [](Json& t) { t.erase("common7"); }),
         "the table has no field \"common7\""},
        // The dialogue tables: rows of the wrong kind for the entry they are in, mixed forms,
        // sounds that are no pair, branching entries without a part or an answer per label.
        {"daily", R"({"x": "嗯"})",
         "x must be a line list, a list of alternatives, a single line or a branching entry, not the text \"嗯\""},
        {"daily", R"({"x": [{"id": 2, "expression": 0}]})", "x[0] has no field \"talk\""},
        {"daily", R"({"x": [{"id": 2, "expression": "笑", "talk": "嗯"}]})",
         "x[0].expression must be a whole number, not the text \"笑\""},
        {"daily", R"({"x": [{"id": [2, 3], "expression": 0, "talk": "嗯"}]})",
         "x[0].id must be a whole number, not a list"},
        {"daily", R"({"x": [{"id": 2, "expression": 0, "talk": "嗯", "inset": ["a.png"]}]})",
         "x[0].inset must be a text, not a list"},
        {"daily", R"({"x": [[{"id": 2, "expression": 0, "talk": "嗯"}], {"id": 2, "expression": 0, "talk": "嗯"}]})",
         "x[1] must be a list, not a record"},
        {"daily", R"({"x": [{"id": 2, "expression": 0, "talk": "嗯"}, [{"id": 2, "expression": 0, "talk": "嗯"}]]})",
         "x[1] must be a record, not a list"},
        {"monthEvent", R"({"f": [[{"id": [], "expression": 0, "talk": "嗯"}]]})",
         "f[0][0].id must name at least one speaker"},
        {"monthEvent", R"({"f": [[{"id": [62, "丐帮"], "expression": 0, "talk": "嗯"}]]})",
         "f[0][0].id[1] must be a whole number, not the text \"丐帮\""},
        {"streetDialog", R"({"x": {"id": 2, "expression": 0, "talk": "嗯", "music": 3}})",
         "x.music must be a [kind, id] pair or \"\", not the number 3"},
        {"streetDialog", R"({"x": [{"id": 2, "expression": 0, "talk": "嗯", "music": ["soundEffect"]}]})",
         "x[0].music must hold 2 entries, not 1"},
        {"daily", R"({"b": {"dialog1": [], "choose": ["是", "否"], "branch": [[], []]}})",
         "b has no field \"dialog2\""},
        {"daily", R"({"b": {"dialog1": [], "dialog2": [], "choose": ["是"], "branch": [[]]}})",
         "b.choose must hold 2 to 7 labels, not 1"},
        {"daily", R"({"b": {"dialog1": [], "dialog2": [], "choose": ["甲", "乙", "丙"], "branch": [[], []]}})",
         "b.branch must hold 3 entries, not 2"},
        {"daily",
         R"({"b": {"dialog1": [{"id": 2, "expression": 0, "talk": "嗯", "inset": 1}], "dialog2": [],
                   "choose": ["是", "否"], "branch": [[], []]}})",
         "b.dialog1[0].inset must be a text or a list of texts, not the number 1"},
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

// The dialogue tables take an entry of every form the dialogue builders read, and the builders
// tell it apart as the form does.
TEST_F(TableFormsCheck, TheDialogueTablesTakeEveryEntryFormTheBuildersRead) {
    const std::string text = R"({
      "lines": [
        {"id": 33, "expression": 0, "talk": "正月里，京城张灯结彩。", "bg": "images/gameScene/ChangJing_1_1.png", "inset": ""},
        {"id": 0, "expression": 1, "talk": "爹爹！", "bg": "", "inset": "images/event/HuaDeng.png", "music": ["soundEffect", 3]},
        {"id": 3, "expression": 2, "talk": "慢些走。", "music": "", "name": "fatherName"}
      ],
      "noLineYet": [],
      "oneLine": {"id": 10, "expression": 1, "talk": "令爱近来可好？", "bg": "", "inset": ""},
      "alternatives": [
        [{"id": 2, "expression": 0, "talk": "甲", "bg": "", "inset": ""}],
        [{"id": 2, "expression": 0, "talk": "乙"}, {"id": 0, "expression": 0, "talk": "乙二"}]
      ],
      "factionTalk": [
        [{"id": [62, 77, 63], "expression": 0, "talk": "tempFactionName风头正劲。", "bg": "", "inset": ""},
         {"id": 60, "expression": 0, "talk": "哼。"}]
      ],
      "branching": {
        "dialog1": [{"id": 33, "expression": 0, "talk": "庙会。", "bg": "", "inset": ["images/event/MiaoHui_1.png"]},
                    {"id": 0, "expression": 1, "talk": "耍猴！", "bg": "", "inset": "images/event/MiaoHui_2.png"}],
        "dialog2": [{"id": 3, "expression": 0, "talk": "去吗？", "bg": "", "inset": []}],
        "choose": ["去", "不去"],
        "branch": [[{"id": 0, "expression": 1, "talk": "好！", "bg": "", "inset": ["images/event/MiaoHui_2.png"]}], []]
      }
    })";
    for (const char* module : {"daily", "monthEvent", "streetDialog"}) EXPECT_EQ(refusal(module, text), "") << module;
    EXPECT_EQ(refusal("risk", edited("risk", [&](Json& t) { t.update(Json::parse(text)); })), "");

    using game::DialogForm;
    const std::pair<const char*, DialogForm> forms[] = {
        {"lines", DialogForm::LineList},          {"noLineYet", DialogForm::LineList},
        {"oneLine", DialogForm::SingleLine},      {"alternatives", DialogForm::Alternatives},
        {"factionTalk", DialogForm::FactionAlternatives}, {"branching", DialogForm::Branching},
    };
    const Json table = Json::parse(text);
    ASSERT_EQ(table.size(), std::size(forms));
    for (const auto& [key, form] : forms) EXPECT_EQ(game::DialogTables::formOf(table[key]), form) << key;
}

}  // namespace
