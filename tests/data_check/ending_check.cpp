// The ending, achievement, career-guide and holiday-trip tables (their forms are
// foundation/table_forms.cpp's, checked at load): their counts and told rows, every condition
// key a state key, story flag or favour key, every marriage key a special row, every name that
// opens something an ending; and every profession, marriage and world ending reached by its
// profile (res/json/data/endingProfiles.json) through the real judges.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/files.h"
#include "engine/json.h"
#include "model/game_data_handle.h"
#include "model/play_fixture.h"
#include "story/ending.h"

namespace {

using game::DataRegistry;
using game::Ending;
using game::GameDataHandle;
using game::Json;

// Gives the table itself, or an empty object when it is not loaded or is not an object. That
// object is static because a reference to it is returned.
const Json& table(const game::DataTable& t) {
    static const Json none = Json::object();
    return t && t->is_object() ? *t : none;
}

// Collects the name found in the given part of each row: "ending" for professions, "marriage" for
// marriages. Equal names merge in the set, so a size that matches the row count shows that the
// names are distinct.
std::set<std::string> namesOf(const Json& rows, const char* part) {
    std::set<std::string> names;
    for (const auto& r : rows) names.insert(r[part]["name"].get<std::string>());
    return names;
}

// What is wrong with the values of an ending table, whose form (foundation/table_forms.cpp)
// holds: its counts, operators and condition keys, the closing lines, and the marriage keys.
// The registry and the favour list must be built.
std::vector<std::string> endingProblems(const Json& t) {
    // The table is a parameter, so a test can pass in a damaged copy. Problems are collected
    // rather than raised, which lets that test look at them.
    std::vector<std::string> problems;
    // A key is known if any of three sources has it: the stored values, the story events or the
    // favour list. The last one answers -1 for a name it does not have.
    auto knownKey = [](const std::string& key) {
        return GameDataHandle::isStoredValueKey(key) || game::GameEvent::getEventByEventName(key) ||
               game::FriendlyNPC::getFriendlyNPCAttr(key) != -1;
    };
    // A condition is a triple of key, operator and value, such as ["noSuchKey", 1, 0]. The
    // operator must be 1, -1 or 0 and the key must be known; the value is not examined.
    auto checkConditions = [&](const Json& c, const std::string& where) {
        for (const auto& triple : c) {
            int op = triple[1].get<int>();
            if (op != 1 && op != -1 && op != 0) problems.push_back(where + ": operator " + std::to_string(op));
            if (!knownKey(triple[0].get<std::string>())) problems.push_back(where + ": no key " + triple[0].dump());
        }
    };
    // Looks only for missing lines. The speakers and sounds of these lines are checked in
    // dialogue_check.cpp.
    auto checkLines = [&](const Json& part, const std::string& where) {
        if (part["dialog"].empty()) problems.push_back(where + ": no dialogue");
    };
    struct Group {
        const char* key;
        size_t count;
    };
    // The counts are fixed, so adding or removing an ending means changing the number here, and
    // the profiles with it.
    for (const Group& g : {Group{"worldEnding", 2}, {"professionEnding", 72}}) {
        const Json& rows = t[g.key];
        if (rows.size() != g.count)
            problems.push_back(std::string(g.key) + ": not " + std::to_string(g.count) + " rows");
        // Runs even when the count was wrong, so problems in the rows are reported along with it.
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string where = std::string(g.key) + " row " + std::to_string(i + 1);
            checkConditions(rows[i]["condition"], where);
            checkLines(rows[i]["ending"], where);
        }
    }
    const Json& specials = t["specialMarriageEnding"];
    const Json& normals = t["normalMarriageEnding"];
    // The sum is fixed, not the two parts: a marriage may move from one group to the other without
    // a change here.
    if (specials.size() + normals.size() != 41) problems.push_back("not 41 marriage rows");
    if (normals.empty()) problems.push_back("no normal marriage");
    std::set<std::string> keys;
    for (size_t i = 0; i < specials.size(); ++i) {
        std::string where = "specialMarriageEnding row " + std::to_string(i + 1);
        // The condition of a special marriage is not a list of triples; its second element is the
        // marriage key. That is why checkConditions is not used on these rows. The insertion fails
        // for a key already collected, so each key belongs to one row.
        if (!keys.insert(specials[i]["condition"][1].get<std::string>()).second)
            problems.push_back(where + ": its second element is no new marriage key");
        checkLines(specials[i]["marriage"], where);
    }
    for (size_t i = 0; i < normals.size(); ++i) {
        std::string where = "normalMarriageEnding row " + std::to_string(i + 1);
        checkConditions(normals[i]["condition"], where);
        checkLines(normals[i]["marriage"], where);
    }
    // This pass must follow the loop over the special marriages, which fills the set of keys it
    // looks in.
    for (const auto& row : t["professionEnding"]) {
        const Json& e = row["ending"];
        std::string key = e["marriage"];
        // An empty key is allowed and means that the profession names no special marriage.
        if (!key.empty() && !keys.count(key))
            problems.push_back(e["name"].get<std::string>() + ": no special marriage for the key " + key);
    }
    return problems;
}

// The helpers read the registry anew on each call and keep nothing, so the fixture has no state
// that could go stale.
class EndingCheck : public playtest::PlayTest {
protected:
    const Json& ending() const { return table(DataRegistry::EndingTxt); }
    std::set<std::string> professionNames() const { return namesOf(ending()["professionEnding"], "ending"); }
    std::set<std::string> marriageNames() const {
        auto names = namesOf(ending()["specialMarriageEnding"], "marriage");
        // The names of both groups merge into one set, so a name used in both would bring the size
        // below 41.
        for (const auto& n : namesOf(ending()["normalMarriageEnding"], "marriage")) names.insert(n);
        return names;
    }
};

TEST_F(EndingCheck, TheEndingTableHasItsRowsAndEveryConditionAndMarriageKeyResolves) {
    ASSERT_TRUE(DataRegistry::EndingTxt);
    for (const auto& p : endingProblems(ending())) ADD_FAILURE() << p;
    // endingProblems has counted the rows; these two lines add that no name occurs twice.
    EXPECT_EQ(professionNames().size(), 72u);
    EXPECT_EQ(marriageNames().size(), 41u);

    // A profession naming a marriage key that no special row has is reported.
    Json broken = ending();
    // The damage is done to a copy, so the registry's own table stays whole for the tests that
    // follow.
    broken["professionEnding"][3]["ending"]["marriage"] = "Nobody_Marries";
    broken["professionEnding"][4]["condition"].push_back(Json::array({"noSuchKey", 1, 0}));
    auto problems = endingProblems(broken);
    // One problem for each change. The condition comes first although its row is the later one,
    // because endingProblems checks all conditions before it looks up the professions' marriage
    // keys.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("no key \"noSuchKey\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("no special marriage for the key Nobody_Marries"), std::string::npos) << problems[1];
}

// Who is emperor follows the third audience: the girl's warning (1) keeps the old emperor
// alive and Hong Li a prince; her silence (2) lets the assassination happen and Hong Li
// ascend. An ending that marries her to the emperor lets only that road's emperor speak.
TEST_F(EndingCheck, AnEmperorsBrideHearsTheEmperorHerRoadLeavesOnTheThrone) {
    // Speaker ids, compared with the id of each closing line below.
    constexpr int OldEmperor = 40, HongLi = 50;
    int brides = 0;
    for (const auto& row : ending()["professionEnding"]) {
        // Searching backwards from position 0 can match only at the start, so this keeps the rows
        // whose marriage key begins with "Emperor_".
        if (row["ending"]["marriage"].get<std::string>().rfind("Emperor_", 0) != 0) continue;
        bool warned = false, ascended = false;
        for (const auto& c : row["condition"]) {
            const std::string key = c[0].get<std::string>();
            // Only conditions with operator 0 are read, which makes the value in the third place
            // the one the key must have.
            if (c[1] != 0) continue;
            if (key == "First_ThirdTimeMeeting_Emperor" && c[2] == 1) warned = true;
            // Two conditions lead to the same road: the audience answered with 2, or the event of
            // Hong Li's ascent set to 1.
            if ((key == "First_ThirdTimeMeeting_Emperor" && c[2] == 2) || (key == "First_Li_AscendTheThrone" && c[2] == 1))
                ascended = true;
        }
        // A row that depends on neither road does not say who reigns, so there is nothing to hold
        // its lines to.
        if (!warned && !ascended) continue;
        ++brides;
        const std::string name = row["ending"]["name"].get<std::string>();
        for (const auto& line : row["ending"]["dialog"]) {
            const int id = line["id"].get<int>();
            EXPECT_FALSE(warned && id == HongLi) << name << ": Hong Li speaks as the emperor while his father reigns";
            EXPECT_FALSE(ascended && id == OldEmperor) << name << ": the old emperor speaks after his death";
        }
    }
    // Without this count the test would pass with nothing checked if the marriage prefix or an
    // event key were renamed.
    EXPECT_EQ(brides, 2);  // the empress and the consort
}

TEST_F(EndingCheck, TheRatingAndPanelTextsAreThere) {
    const Json& t = ending();
    EXPECT_EQ(t["badMarriageEnding"], "无婚姻");
    // The lists are compared as a whole, so the order of the ranks counts as much as their
    // wording.
    EXPECT_EQ(t["combatEnding"], Json::parse(R"(["杀手", "侠客", "勇士", "猎人", "战士", "凡人"])"));
    EXPECT_EQ(t["reputationEnding"],
              Json::parse(R"(["青史留名", "名扬天下", "名震八方", "大名鼎鼎", "小有名气", "默默无闻", "无人问津"])"));
    EXPECT_EQ(t["gameEnding"], Json::parse(R"(["的游戏结局是：", "婚姻结局是：", "身材评价：", "战斗评价：", "声望评价：",
        "你可以查询本游戏数十种结局中，该结局属于什么级别。", "结局已经上榜，序号："])"));
    // For these two lists the wording is left open; each text just has to be there.
    for (const char* key : {"badProfessionEnding", "statureEnding"})
        for (const auto& text : t[key]) EXPECT_FALSE(text.get<std::string>().empty()) << key;
}

TEST_F(EndingCheck, EveryNameThatOpensSomethingIsAnEnding) {
    auto professions = professionNames();
    auto marriages = marriageNames();
    for (const char* name : Ending::chahuaOpenNames()) EXPECT_TRUE(professions.count(name)) << name;
    for (const auto& row : ending()["chahua"]) {
        const std::string open = row["OpenName"];
        // An empty OpenName means that the row is opened by no ending, so there is no name to look
        // up.
        if (!open.empty()) {
            // Here the table is checked against the code: a name in the data must be one that
            // chahuaIndex finds.
            EXPECT_TRUE(Ending::chahuaIndex(open)) << open;
        }
    }
    // The names of the achievements may come from either kind of ending, so both sets are
    // searched.
    const Json& achieve = table(DataRegistry::AchieveTxt);
    for (const auto& n : achieve["AchieveName"])
        EXPECT_TRUE(professions.count(n) || marriages.count(n)) << n << " is no ending";
    // The early endings' names are no row's: they open nothing.
    for (const auto& n : ending()["badProfessionEnding"]) EXPECT_FALSE(professions.count(n)) << n;
    // The career guide: 58 rows, each a profession, none twice.
    std::set<std::string> jobs;
    for (const auto& row : *DataRegistry::StrategyTxt) {
        EXPECT_TRUE(professions.count(row["Job"])) << row["Job"];
        // The insertion reports false for a job that is already in the set, which names the
        // repeated row directly.
        EXPECT_TRUE(jobs.insert(row["Job"]).second) << row["Job"];
    }
    // With the checks above, 58 distinct jobs out of 72 professions leave 14 without a guide.
    EXPECT_EQ(jobs.size(), 58u);
}

TEST_F(EndingCheck, TheAchievementTableIsAsGiven) {
    const Json& t = table(DataRegistry::AchieveTxt);
    // One expected achievement. The numbers are strings because the table stores them so, and a
    // JSON string "20" does not equal the number 20. A null garment means that the reward has
    // none.
    struct Row {
        const char* id;
        const char* name;
        const char* diamonds;
        const char* garment;
    };
    // The ids go from 5 to 7, so an id is not a position: the fourteen rows are matched by their
    // order in the list, and the id is compared as a value.
    const Row rows[] = {{"1", "朝廷风云", "20", nullptr},   {"2", "风尘女子", "20", nullptr},
                        {"3", "江湖恶痞", "20", nullptr},   {"4", "佛门弟子", "20", nullptr},
                        {"5", "签到七天", "30", nullptr},   {"7", "沙场兵将", "45", nullptr},
                        {"8", "支持Marivell", "50", nullptr}, {"9", "帮派巨头", "50", nullptr},
                        {"10", "王的女人", "40", nullptr},  {"11", "姐妹情深", "30", nullptr},
                        {"12", "神级玩家", "100", "187"},   {"13", "服装达人", "100", "186"},
                        {"14", "发型达人", "100", "185"},   {"15", "皇后达人", "0", "206"}};
    const Json& list = t["achieve"];
    // Must hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(list.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(list[i]["ID"], rows[i].id);
        EXPECT_EQ(list[i]["Name"], rows[i].name);
        EXPECT_EQ(list[i]["GetDiamondNum"], rows[i].diamonds);
        EXPECT_EQ(list[i]["GetGoodNum"], "1");
        // The string "0" here and the plain 0 in the next two fields are different JSON values, so
        // changing the type in the table fails as well.
        EXPECT_EQ(list[i]["isGetTag"], "0");
        EXPECT_EQ(list[i]["other"], 0);
        EXPECT_EQ(list[i]["tag"], 0);
        if (rows[i].garment) {
            EXPECT_EQ(list[i]["GetGoodID"], rows[i].garment);
            EXPECT_EQ(list[i]["GetGoodName"], "cloth");
        } else {
            // The field must be absent, not merely empty, when there is no garment.
            EXPECT_FALSE(list[i].contains("GetGoodID"));
        }
    }
    // Compared as an array, so order and repetition count: 国师 stands in it twice, which a set
    // would hide.
    EXPECT_EQ(t["AchieveName"], Json::parse(R"(["军机大臣", "国师", "内阁大臣", "嫔妃侧室", "青楼艺妓", "风尘少女",
        "唱曲名家", "山寨首领", "大漠马贼", "海盗船长", "地痞无赖", "道姑", "修行尼姑", "寺庙主持", "国师", "军营将领",
        "作战军师", "先锋青卫", "杀戮之将", "边防总兵", "帮主夫人", "帮派护法", "丐帮夫人", "贵妃", "福晋一", "弘昼福晋",
        "夜莺双侠", "隐迹山林"])"));
}

TEST_F(EndingCheck, TheHolidayTripsAreAsTold) {
    ASSERT_TRUE(DataRegistry::TravelHolidayTxt);
    const Json& t = *DataRegistry::TravelHolidayTxt;
    const Json& remind = t["travelHolidayRemind"];
    ASSERT_EQ(remind.size(), 1u);
    EXPECT_NE(remind[0]["talk"].get<std::string>().find("300"), std::string::npos);  // names the fee
    // The scenes are common0 to common23, each with two lines by speaker 0 over the same picture.
    for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE(n);
        const Json& scene = t["common" + std::to_string(n)];
        ASSERT_EQ(scene.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(scene[i]["id"], 0);
            // The face follows the line's position: 0 for the first line, 1 for the second.
            EXPECT_EQ(scene[i]["expression"], i);
            EXPECT_EQ(scene[i]["bg"], "images/event/Tu_" + std::to_string(n) + ".png");
        }
    }
    const Json& trips = t["travelHoliday"];
    std::set<std::string> scenes;
    for (size_t k = 0; k < trips.size(); ++k) {
        SCOPED_TRACE(k);
        const Json& r = trips[k];
        // A trip's id is its zero-based position, and the picture checked at the end of the loop
        // is numbered by the same k.
        EXPECT_EQ(r["id"], k);
        EXPECT_TRUE(t.contains(r["relevancy"].get<std::string>()));
        // The prefix keeps a trip from naming some other key of the table, such as the reminder,
        // which the check for existence alone would accept.
        EXPECT_EQ(r["relevancy"].get<std::string>().rfind("common", 0), 0u);
        scenes.insert(r["relevancy"]);
        for (const auto& label : r["choose"]) EXPECT_FALSE(label.get<std::string>().empty());
        // Position 0 is the answer for a name that is no property, so each effect must name a real
        // one.
        for (const auto& e : r["effect"]) EXPECT_NE(game::Property::keyPosition(e[0].get<std::string>()), 0) << e;
        EXPECT_EQ(r["dialog1"]["inset"], "images/event/LvYou_" + std::to_string(k) + ".png");
    }
    // The trips together use 24 different scenes. Their own number is not fixed here, and two
    // trips may share a scene.
    EXPECT_EQ(scenes.size(), 24u);
    // Trip 0 as told.
    EXPECT_EQ(trips[0]["relevancy"], "common20");
    EXPECT_EQ(trips[0]["effect"], Json::parse(R"([["selfconfidence", 10], ["treason", 10]])"));
    EXPECT_EQ(trips[0]["endDialog"]["bg"], "images/event/Tu_57.png");
}

// Sets up each profile's state and runs the real judges on it. As an ending must win against all
// the others, a changed condition in one row can show up as a failure of another row's profile.
TEST_F(EndingCheck, EveryEndingIsReachedByItsProfile) {
    auto text = engine::FileUtils::shared().readResource("json/data/endingProfiles.json");
    ASSERT_TRUE(text);
    const Json profiles = engine::parseJson(*text, "endingProfiles.json");
    takeOffEverything();

    // The state of one profile: every key at its base, then the profile's own values.
    auto take = [&](const Json& profile) {
        // The events are reset before each profile so that the story flags of the one before do
        // not carry over.
        game::Event::initEventData(false);
        for (const auto& [key, value] : profiles["base"].items()) setStateKey(key, value.get<int>());
        // Must come after the base: a key that occurs in both ends with the profile's value.
        for (const auto& [key, value] : profile["set"].items()) setStateKey(key, value.get<int>());
        // The values are read back in a loop of their own, after all are set, so a value that was
        // limited, or altered by setting a later key, is noticed too.
        for (const auto& [key, value] : profile["set"].items())
            EXPECT_EQ(GameDataHandle::getTempValueByKey(key), value.get<int>()) << key << " cannot take its value";
    };
    const Json& professions = ending()["professionEnding"];
    // Profiles and rows are paired by position, so the two lists need the same length and the same
    // order.
    ASSERT_EQ(profiles["profession"].size(), professions.size());
    for (size_t i = 0; i < professions.size(); ++i) {
        const Json& p = profiles["profession"][i];
        SCOPED_TRACE(p["name"].get<std::string>());
        take(p);
        // The world is judged first because it yields the object on which the profession is then
        // judged.
        auto e = Ending::judgeWorldEnding();
        e->judgeProfessionEnding();
        EXPECT_EQ(e->getProfessionName(), professions[i]["ending"]["name"]);
        // Reaching an ending must also be recorded, in an event numbered by the zero-based row.
        EXPECT_EQ(game::OverallSituationEvent::getEventByEventName("professionEnding" + std::to_string(i))->getEventStatus(), 1);
    }
    const size_t specials = ending()["specialMarriageEnding"].size();
    ASSERT_EQ(profiles["marriage"].size(), 41u);
    // The profiles list the special marriages first and then the normal ones, so j below specials
    // is a special marriage.
    for (size_t j = 0; j < 41; ++j) {
        const Json& m = profiles["marriage"][j];
        SCOPED_TRACE(m["name"].get<std::string>());
        take(m);
        auto e = Ending::judgeWorldEnding();
        e->judgeProfessionEnding();
        EXPECT_EQ(e->getProfessionName(), m["profession"]);
        // Read after the profession and before the marriage is judged: at this point it holds the
        // key that the profession brought. It must be empty exactly for the normal marriages.
        EXPECT_EQ(e->getMarriage().empty(), j >= specials);
        e->judgeMarriageEnding();
        EXPECT_EQ(e->getMarriageName(), m["name"]);
        // The event numbers run on across both groups: the first normal marriage has the number of
        // special rows as its index.
        EXPECT_EQ(game::OverallSituationEvent::getEventByEventName("marriageEnding" + std::to_string(j))->getEventStatus(), 1);
    }
    for (size_t w = 0; w < 2; ++w) {
        take(profiles["world"][w]);
        // The world ending is known from the first judgement, so neither a profession nor a
        // marriage is judged here.
        EXPECT_EQ(Ending::judgeWorldEnding()->getWorldName(), profiles["world"][w]["name"]);
    }
}

}  // namespace
