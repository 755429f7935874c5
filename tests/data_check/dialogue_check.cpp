// The dialogue tables: every entry of the daily, month-event and street-dialogue tables has
// one of the entry forms, the keys whose form is rare have theirs, every row names a speaker
// of the speaker table and a sound of the music table; the faction rows; and the walk over the
// keys that the game's modules play, each of which must be in its table with its form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "story/dialog_tables.h"
#include "story/dialogue_keys.h"
#include "story/story_beat.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::DialogForm;
using game::DialogTables;
using game::DialogueKey;
using game::Json;

constexpr const char* kDaily = "json/data/daily.data";
constexpr const char* kMonthEvent = "json/data/monthEvent.data";
constexpr const char* kStreet = "json/streetDialog.data";

// The key tables of every module that plays dialogue. A module adds its table here.
const std::vector<std::span<const DialogueKey>>& playedDialogue() {
    // The story-beat tables name their entries as data; these are their keys.
    static const std::vector<DialogueKey> chain = game::shippedDatedStoryChain().playedDialogue();
    static const std::vector<DialogueKey> independent = game::shippedIndependentBeats().playedDialogue();
    static const std::vector<std::span<const DialogueKey>> tables = {chain, independent};
    return tables;
}

// The entries whose form is not a line list, by table.
const std::map<std::string, std::map<std::string, DialogForm>>& rareForms() {
    using F = DialogForm;
    static const std::map<std::string, std::map<std::string, DialogForm>> forms = {
        {kDaily,
         {{"stewardDumplingRandom", F::Alternatives},
          {"First_Bully_YLC", F::Branching},
          {"First_CJL_Appointment1", F::Branching},
          {"First_CJL_Drunk", F::Branching},
          {"First_Cooperation_Zhou", F::Branching},
          {"First_DrowCucumber_Dashen", F::Branching},
          {"First_Find_Der_Cloth_onStreet", F::Branching},
          {"First_FirstTimeMeeting_Emperor", F::Branching},
          {"First_Fortune_Telling", F::Branching},
          {"First_Li_GoFinding_Der", F::Branching},
          {"First_LongNv_LongYu", F::Branching},
          {"First_LongNv_LongYu_Wish", F::Branching},
          {"First_MSJ_Lady_Together", F::Branching},
          {"First_PickMoneyOnstreet", F::Branching},
          {"First_Steward_Food_2", F::Branching},
          {"First_Steward_PickUp_Ball", F::Branching},
          {"First_ThirdTimeMeeting_Emperor", F::Branching},
          {"girlBullied", F::Branching},
          {"playOutside", F::Branching}}},
        {kMonthEvent,
         {{"brotherAskGift", F::SingleLine},
          {"brotherAskGift1", F::SingleLine},
          {"brotherAskGift2", F::SingleLine},
          {"LiCongerAskGift", F::SingleLine},
          {"LiCongerAskGift1", F::SingleLine},
          {"LiCongerAskGift2", F::SingleLine},
          {"zhuxiaoliuAskGift", F::SingleLine},
          {"zhuxiaoliuAskGift1", F::SingleLine},
          {"zhuxiaoliuAskGift2", F::SingleLine},
          {"brotherTalk", F::Alternatives},
          {"LiCongerTalk", F::Alternatives},
          {"zhuxiaoliuTalk", F::Alternatives},
          {"factionEventTalk", F::FactionAlternatives},
          {"First_Meet_LSN", F::Branching}}},
        {kStreet,
         {{"dunErAskGift", F::SingleLine},
          {"dunErAskGift1", F::SingleLine},
          {"dunErAskGift2", F::SingleLine},
          {"jingXianAskGift", F::SingleLine},
          {"jingXianAskGift1", F::SingleLine},
          {"jingXianAskGift2", F::SingleLine},
          {"mengSanjianAskGift", F::SingleLine},
          {"mengSanjianAskGift1", F::SingleLine},
          {"mengSanjianAskGift2", F::SingleLine},
          {"qinJianquanAskGift", F::SingleLine},
          {"qinJianquanAskGift1", F::SingleLine},
          {"qinJianquanAskGift2", F::SingleLine},
          {"NanSanSuoZhanAskGift", F::SingleLine},
          {"NanSanSuoZhanAskGift1", F::SingleLine},
          {"NanSanSuoZhanAskGift2", F::SingleLine},
          {"YuLianchengAskGift", F::SingleLine},
          {"YuLianchengAskGift1", F::SingleLine},
          {"chooseDunErHair", F::SingleLine},
          {"order", F::SingleLine},
          {"orderBakery", F::SingleLine},
          {"NanSanSuoZhanTalk", F::Alternatives},
          {"lulianchengTalk", F::Alternatives},
          {"mengSanJiaNormal", F::Alternatives},
          {"qinJianquanNormal", F::Alternatives},
          {"ruobaiduojieTalk", F::Alternatives},
          {"traditionakOpera", F::Alternatives},
          {"First_Meet_NoFace_Onstreet", F::Branching}}},
    };
    return forms;
}

bool isSpeaker(const Json& id) {
    const Json& rows = (*DataRegistry::NPCTxt)["npc"];
    return id.is_number_integer() && id.get<int>() >= 0 && id.get<size_t>() < rows.size();
}

// What is wrong with the rows of a line list: speakers, texts, pictures and sounds. Faction
// rows hold a list of speakers, branching rows a list of alternative insets.
void checkRows(const Json& rows, const std::string& where, bool speakerLists, bool insetLists,
               std::vector<std::string>& problems) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        std::string at = where + " row " + std::to_string(i + 1);
        const Json id = row.value("id", Json());
        if (speakerLists) {
            if (!id.is_array() || id.empty()) problems.push_back(at + ": id is not a list of speakers");
            for (const auto& one : id.is_array() ? id : Json::array())
                if (!isSpeaker(one)) problems.push_back(at + ": no speaker " + one.dump());
        } else if (!isSpeaker(id)) {
            problems.push_back(at + ": no speaker " + id.dump());
        }
        if (!row.value("expression", Json()).is_number_integer() || row["expression"].get<int>() < 0)
            problems.push_back(at + ": expression is not a face number");
        if (!row.value("talk", Json()).is_string()) problems.push_back(at + ": talk is not a text");
        if (row.contains("bg") && !row["bg"].is_string()) problems.push_back(at + ": bg is not a path");
        if (row.contains("inset")) {
            const Json& inset = row["inset"];
            bool ok = insetLists ? inset.is_array() && std::all_of(inset.begin(), inset.end(), [](const Json& p) {
                return p.is_string() && !p.get<std::string>().empty();
            })
                                 : inset.is_string();
            if (!ok) problems.push_back(at + ": inset is not " + (insetLists ? "a list of paths" : "a path"));
        }
        if (row.contains("music") && row["music"] != "") {
            const Json& m = row["music"];
            if (!m.is_array() || m.size() != 2 || !m[0].is_string() || !m[1].is_number_integer() ||
                !game::common::getMusicPath(m[0].get<std::string>(), m[1].get<int>()))
                problems.push_back(at + ": no sound " + m.dump());
        }
    }
}

// What is wrong with an entry that should have the form.
std::vector<std::string> entryProblems(const Json& entry, DialogForm form, const std::string& where) {
    std::vector<std::string> problems;
    auto got = DialogTables::formOf(entry);
    if (!got || *got != form) {
        problems.push_back(where + " is " + (got ? DialogTables::formName(*got) : "of no form") + ", not " +
                           DialogTables::formName(form));
        return problems;
    }
    switch (form) {
        case DialogForm::LineList:
            if (entry.empty()) problems.push_back(where + " has no line");
            checkRows(entry, where, false, false, problems);
            break;
        case DialogForm::SingleLine: checkRows(Json::array({entry}), where, false, false, problems); break;
        case DialogForm::Alternatives:
        case DialogForm::FactionAlternatives:
            for (size_t k = 0; k < entry.size(); ++k) {
                std::string alt = where + " alternative " + std::to_string(k + 1);
                if (entry[k].empty()) problems.push_back(alt + " has no line");
                checkRows(entry[k], alt, form == DialogForm::FactionAlternatives, false, problems);
            }
            break;
        case DialogForm::Branching: {
            for (const char* part : {"dialog1", "dialog2"}) {
                const Json& rows = entry.value(part, Json());
                if (!rows.is_array() || rows.empty()) problems.push_back(where + ": no " + part);
                else checkRows(rows, where + " " + part, false, true, problems);
            }
            const Json& labels = entry["choose"];
            const Json& branch = entry.value("branch", Json());
            if (!labels.is_array() || labels.size() < 2 || labels.size() > 7) problems.push_back(where + ": 2 to 7 labels");
            if (!branch.is_array() || branch.size() != labels.size())
                problems.push_back(where + ": one answer per label");
            else
                for (size_t k = 0; k < branch.size(); ++k)
                    checkRows(branch[k], where + " answer " + std::to_string(k + 1), false, true, problems);
            break;
        }
    }
    return problems;
}

// The walk over played keys: each in its table, with its form.
std::vector<std::string> walkPlayedKeys(std::span<const DialogueKey> keys) {
    std::vector<std::string> problems;
    for (const auto& k : keys) {
        const Json* table = DialogTables::table(k.fileName);
        std::string where = std::string(k.fileName) + " \"" + k.key + "\"";
        if (!table || !table->contains(k.key)) {
            problems.push_back(where + ": no such entry");
            continue;
        }
        for (auto& p : entryProblems((*table)[k.key], k.form, where)) problems.push_back(p);
    }
    return problems;
}

class DialogueCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        DataRegistry::loadAllTables();
    }
};

TEST_F(DialogueCheck, EveryEntryHasItsForm) {
    int entries = 0;
    for (const char* file : {kDaily, kMonthEvent, kStreet}) {
        SCOPED_TRACE(file);
        const Json* table = DialogTables::table(file);
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->is_object());
        const auto& rare = rareForms().at(file);
        for (const auto& [key, entry] : table->items()) {
            ++entries;
            auto it = rare.find(key);
            for (const auto& p : entryProblems(entry, it == rare.end() ? DialogForm::LineList : it->second, key))
                ADD_FAILURE() << p;
        }
    }
    std::printf("dialogue entries checked: %d\n", entries);
}

TEST_F(DialogueCheck, EveryPlayedKeyIsInItsTableWithItsForm) {
    for (const auto& keys : playedDialogue())
        for (const auto& p : walkPlayedKeys(keys)) ADD_FAILURE() << p;
}

TEST_F(DialogueCheck, TheWalkFailsOnWhatNoTableHolds) {
    const DialogueKey keys[] = {
        {kDaily, "noSceneHasThisKey", DialogForm::LineList},
        {"json/data/noSuchTable.data", "anything", DialogForm::LineList},
    };
    auto problems = walkPlayedKeys(keys);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "json/data/daily.data \"noSceneHasThisKey\": no such entry");
    // Wrong forms and rows are caught the same way.
    auto row = [](Json id) { return Json{{"id", id}, {"expression", 0}, {"talk", "嗯"}, {"bg", ""}, {"inset", ""}}; };
    Json withSound = row(2);
    withSound["music"] = Json::array({"soundEffect", 9999});
    struct Case {
        Json entry;
        DialogForm form;
        const char* problem;
    };
    const Case cases[] = {
        {Json::array({row(2)}), DialogForm::SingleLine, "x is a line list, not a single line"},
        {Json::array({row(999)}), DialogForm::LineList, "x row 1: no speaker 999"},
        {Json::array({Json::array({row(Json::array({62, 500}))})}), DialogForm::FactionAlternatives,
         "x alternative 1 row 1: no speaker 500"},
        {Json::array({withSound}), DialogForm::LineList, "x row 1: no sound [\"soundEffect\",9999]"},
        {Json::array(), DialogForm::LineList, "x has no line"},
    };
    for (const auto& c : cases) {
        auto got = entryProblems(c.entry, c.form, "x");
        ASSERT_FALSE(got.empty()) << c.problem;
        EXPECT_EQ(got[0], c.problem);
    }
    EXPECT_TRUE(entryProblems(Json::array({row(2)}), DialogForm::LineList, "x").empty());
}

TEST_F(DialogueCheck, SixFactionRowsWithTheirIdsSpokesmenAndWinLines) {
    ASSERT_TRUE(DataRegistry::RiskTxt);
    const Json& rows = (*DataRegistry::RiskTxt)["faction"];
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 6u);
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const Json& r = rows[slot];
        ASSERT_TRUE(r["id"].is_number_integer());
        ids.insert(r["id"].get<int>());
        EXPECT_EQ(r["id"], int(slot));  // slot k is faction k, as the strength flags assume
        ASSERT_TRUE(r["name"].is_string());
        EXPECT_FALSE(r["name"].get<std::string>().empty());
        names.insert(r["name"].get<std::string>());
        EXPECT_TRUE(isSpeaker(r["NPCId"]));
        for (int never : {0, 3, 33}) EXPECT_NE(r["NPCId"], never);
        ASSERT_TRUE(r["talk"].is_string());
        EXPECT_FALSE(r["talk"].get<std::string>().empty());
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(names.size(), 6u);
}

}  // namespace
