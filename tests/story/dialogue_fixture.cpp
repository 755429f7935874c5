/*
 * Supplies the small daily table that the dialogue tests read: fixtureDaily holds the scenes as
 * JSON text, and useFixtureDaily puts them into the shared registry.
 */
#include "story/dialogue_fixture.h"

#include "support/json_spot.h"

namespace dtest {

// The view points at a string literal, which lives as long as the program, so it may be kept.
// Tests count on the exact rows, down to the last picture row having no bg or inset key and the
// alternatives having one, two and three lines.
std::string_view fixtureDaily() {
    return R"({
      "threeLines": [
        {"id": 33, "expression": 0, "talk": "正月里，京城的街上张灯结彩。", "bg": "images/gameScene/ChangJing_1_1.png", "inset": ""},
        {"id": 0, "expression": 1, "talk": "爹爹，girlName想去看花灯！", "bg": "", "inset": "images/event/HuaDeng.png"},
        {"id": 49, "expression": 0, "talk": "嘻嘻，我也去！", "bg": "", "inset": "", "music": ["soundEffect", 3]}
      ],
      "pictures": [
        {"id": 2, "expression": 0, "talk": "老爷，饭菜备好了。", "bg": "images/gameScene/ChangJing_9.png", "inset": "images/event/A.png"},
        {"id": 0, "expression": 0, "talk": "来啦！", "bg": "", "inset": ""},
        {"id": 3, "expression": 2, "talk": "慢些吃。"}
      ],
      "alternatives": [
        [{"id": 2, "expression": 0, "talk": "甲一", "bg": "", "inset": ""}],
        [{"id": 2, "expression": 0, "talk": "乙一", "bg": "", "inset": ""}, {"id": 0, "expression": 0, "talk": "乙二", "bg": "", "inset": ""}],
        [{"id": 2, "expression": 0, "talk": "丙一", "bg": "", "inset": ""}, {"id": 0, "expression": 0, "talk": "丙二", "bg": "", "inset": ""}, {"id": 3, "expression": 0, "talk": "丙三", "bg": "", "inset": ""}]
      ],
      "factionTalk": [
        [{"id": [62, 77, 63], "expression": 0, "talk": "听说tempFactionName最近风头正劲。", "bg": "", "inset": "images/event/B.png"},
         {"id": [60], "expression": 0, "talk": "哼，走着瞧。", "bg": "", "inset": ""}]
      ],
      "oneLine": {"id": 10, "expression": 1, "talk": "令爱近来可好？", "bg": "", "inset": ""},
      "marks": [
        {"id": 0, "expression": 0, "talk": "girlName有girlMoney两银子，tempFactionName\\最厉害。", "bg": "", "inset": ""}
      ]
    })";
}

// Overwrites the registry's table, so a caller saves DailyTxt first and resets DialogTables
// afterwards, as DialogueTest::SetUp does.
void useFixtureDaily() { jhtest::setTable(game::DataRegistry::DailyTxt, fixtureDaily()); }

}  // namespace dtest
