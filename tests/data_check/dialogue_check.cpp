// The dialogue tables: every entry of the daily, month-event and street-dialogue tables has
// the entry form its key is played with (the entry forms themselves are the tables' form,
// foundation/table_forms.cpp's, checked at load), every row names a speaker of the speaker
// table and a sound of the music table; the faction rows; and the walk over the keys that the
// game's modules play, each of which must be in its table with its form.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <span>

#include "adventure/adventure_dialogue.h"
#include "adventure/encounter_rules.h"
#include "adventure/rest_layer.h"
#include "adventure/town_hubs.h"
#include "adventure/travel_holiday_layer.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/table_forms.h"
#include "home/brother_room_layer.h"
#include "home/brother_room_talks.h"
#include "home/father_room_layer.h"
#include "home/kitchen_layer.h"
#include "home/month_diet_layer.h"
#include "plot/competition_layer.h"
#include "plot/ending_layer.h"
#include "plot/new_year_layer.h"
#include "plot/plot_dialogue.h"
#include "plot/question_layer.h"
#include "story/daily_event.h"
#include "story/daily_status_lines.h"
#include "story/dialog_tables.h"
#include "story/dialogue_keys.h"
#include "story/month_event.h"
#include "story/story_beat.h"
#include "street/street_rules.h"
#include "street/city_gate_layer.h"
#include "street/dog_race_layers.h"
#include "street/garden_layer.h"
#include "street/go_street_layer.h"
#include "street/goods_explain_layer.h"
#include "street/hospital_layer.h"
#include "street/imperial_house_layer.h"
#include "street/kwun_yam_temple_layer.h"
#include "street/li_chun_park_layer.h"
#include "street/mansion_layers.h"
#include "street/shop_front_layer.h"
#include "street/shop_visit_layer.h"

namespace {

using game::DataRegistry;
using game::DialogForm;
using game::DialogTables;
using game::DialogueKey;
using game::Json;

// These paths serve twice: DialogTables::table looks a table up by them, and rareForms is keyed by
// them. A renamed table has to be changed here and also in the messages that the tests below spell
// out in full.
constexpr const char* kDaily = "json/data/daily.data";
constexpr const char* kMonthEvent = "json/data/monthEvent.data";
constexpr const char* kStreet = "json/streetDialog.data";

// The key tables of every module that plays dialogue. A module adds its table here.
const std::vector<std::span<const DialogueKey>>& playedDialogue() {
    // The story-beat tables name their entries as data; these are their keys.
    static const std::vector<DialogueKey> chain = game::shippedDatedStoryChain().playedDialogue();
    // These vectors are static because the list built below holds spans, which point at keys
    // without owning them. A plain local would be gone on return and leave its span dangling.
    static const std::vector<DialogueKey> independent = game::shippedIndependentBeats().playedDialogue();
    static const std::vector<DialogueKey> monthStart = game::shippedMonthStart().playedDialogue();
    static const std::vector<DialogueKey> statusRemarks = game::shippedStatusRemarks().playedDialogue();
    // One vector gathers the keys of three sources: the street's own entry rules, those of each
    // place and those of the imperial household. The lambda runs on the first call of
    // playedDialogue and its result is kept.
    static const std::vector<DialogueKey> streetEntry = [] {
        // Taken as a modifiable copy, since the places' and the household's keys are appended to
        // it.
        std::vector<DialogueKey> keys = game::StreetRules::entry().playedDialogue();
        // A place listed in placeEntryLists is picked up here by itself; it needs no entry of its
        // own in the table list.
        for (const auto& list : game::StreetRules::placeEntryLists())
            for (const auto& k : game::StreetRules::placeEntry(list).playedDialogue()) keys.push_back(k);
        for (const auto& k : game::StreetRules::imperialHouseEntry().playedDialogue()) keys.push_back(k);
        return keys;
    }();
    static const std::vector<DialogueKey> encounterRules = game::EncounterRules::dialogueKeys();
    static const std::vector<DialogueKey> towns = game::townDialogue();
    // The gift-asking talks of the visits, of the brother's room and of the imperial household,
    // each from its place's row.
    static const std::vector<DialogueKey> talks = [] {
        std::vector<DialogueKey> keys;
        // The list holds addresses so that the talk rows are read where they stand and not copied.
        // A braced list in a loop must have one element type, so a talk added here must have the
        // same type as the others.
        for (const auto* m : {&game::BakeryHouseLayer::Talk, &game::SalonLayer::Talk, &game::NanSanSuoLayer::Talk,
                              &game::QinFuLayer::Talk, &game::YuanBoFuLayer::Talk, &game::YunQiWeiFuLayer::Talk,
                              &game::BrotherTalkLayer::Talk, &game::ImperialHouseLayer::Talk})
            for (const auto& k : game::AskGiftTalk::dialogueKeys(*m)) keys.push_back(k);
        return keys;
    }();
    // The vectors above must be complete before this line, as a span keeps the address and length
    // it finds when it is made. The order of the modules affects the order in which failures are
    // reported and nothing else.
    static const std::vector<std::span<const DialogueKey>> tables = {
        game::kGoodsExplainDialogue,
        game::kShopFrontDialogue,
        game::kMonthDietDialogue,
        game::kKitchenDialogue,
        game::kGoStreetDialogue,
        streetEntry,
        game::kGardenDialogue,
        game::kHospitalDialogue,
        game::kKwunYamTempleDialogue,
        game::kLiChunParkDialogue,
        game::kDogRaceDialogue,
        game::kCityGateDialogue,
        game::kImperialHouseDialogue,
        game::kEndingLayerDialogue,
        game::kCompetitionLayerDialogue,
        game::kQuestionLayerDialogue,
        game::kNewYearLayerDialogue,
        game::kShopVisitDialogue,
        game::kMansionDialogue,
        talks,
        game::kPlotSceneDialogue,
        chain,
        independent,
        game::kDailyEventDialogue,
        game::kDailyStatusLinesDialogue,
        monthStart,
        statusRemarks,
        game::adventureMapDialogue(),
        game::monsterEncounterDialogue(),
        encounterRules,
        game::kRestLayerDialogue,
        game::kTravelHolidayLayerDialogue,
        game::kFatherRoomDialogue,
        game::kBrotherRoomDialogue,
        towns,
    };
    return tables;
}

// The entries whose form is not a line list, by table.
const std::map<std::string, std::map<std::string, DialogForm>>& rareForms() {
    using F = DialogForm;
    // A key that is missing here is expected to be a line list, so a new entry of any other form
    // must be added under its table, or EveryEntryHasItsForm reports it. The outer level is the
    // table's path, because the form belongs to a key within one table.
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
          {"YuLianchengAskGift2", F::SingleLine},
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

// A speaker id is the zero-based position of a row in the npc list, so with N rows the ids 0 to
// N-1 are good. The speaker table must be loaded before this is called.
bool isSpeaker(const Json& id) {
    const Json& rows = (*DataRegistry::NPCTxt)["npc"];
    // The type is tested first, since reading a string or a null as an int would throw. The sign
    // is tested before the id is read as an unsigned number for the comparison with the row count.
    return id.is_number_integer() && id.get<int>() >= 0 && id.get<size_t>() < rows.size();
}

// What is wrong with the values of a line list's rows: speakers and sounds that resolve, faces,
// and alternative pictures that are written. A row of a faction list may name a list of
// speakers, a row of a branching entry a list of alternative pictures.
void checkRows(const Json& rows, const std::string& where, std::vector<std::string>& problems) {
    // The fields are read here without asking whether they exist, so the rows must already have
    // passed checkDialogueEntryForm, as entryProblems arranges. Problems are appended and the loop
    // goes on, so one pass reports all the bad rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        // Rows are counted from 1 in messages: index 0 is "row 1".
        std::string at = where + " row " + std::to_string(i + 1);
        const Json& id = row["id"];
        // A single id is wrapped in a list of one, so both shapes go through the same loop. For
        // the id [62, 500] in the test below, 62 passes and 500 gives "no speaker 500".
        for (const auto& one : id.is_array() ? id : Json::array({id}))
            if (!isSpeaker(one)) problems.push_back(at + ": no speaker " + one.dump());
        if (row["expression"].get<int>() < 0) problems.push_back(at + ": expression is not a face number");
        // An inset that is a plain string may be empty, as in the rows the test below builds. Only
        // the pictures of a list must each be written.
        if (row.contains("inset") && row["inset"].is_array())
            for (const auto& picture : row["inset"])
                if (picture.get<std::string>().empty()) problems.push_back(at + ": an alternative picture is empty");
        // A row without sound either lacks the field or has an empty string in it. Both are ruled
        // out first, because the next lines take the value apart as a pair of a name and a number.
        if (row.contains("music") && row["music"] != "") {
            const Json& m = row["music"];
            // The pair is resolved by the game's own lookup, and a false result means that the
            // music table has no such sound. The pair ["soundEffect", 9999] is refused this way in
            // the test below.
            if (!game::common::getMusicPath(m[0].get<std::string>(), m[1].get<int>()))
                problems.push_back(at + ": no sound " + m.dump());
        }
    }
}

// What is wrong with an entry that should have the form. Its kinds are checked with the entry
// form of the dialogue tables first, since the walk also meets tables whose form leaves their
// dialogue keys unchecked.
std::vector<std::string> entryProblems(const Json& entry, DialogForm form, const std::string& where) {
    // This step must come first: the code after it reads fields by name and type and relies on
    // their being there.
    try {
        game::checkDialogueEntryForm(entry, where);
    } catch (const game::FormError& e) {
        // A broken form is returned as the only problem, since the checks of values would read
        // fields that may be missing. A row without talk, for example, ends here with the message
        // x[0] has no field "talk".
        return {e.what()};
    }
    std::vector<std::string> problems;
    // The form is worked out from the entry's shape, and the result is empty when no form fits;
    // the message then says "of no form".
    auto got = DialogTables::formOf(entry);
    if (!got || *got != form) {
        problems.push_back(where + " is " + (got ? DialogTables::formName(*got) : "of no form") + ", not " +
                           DialogTables::formName(form));
        // The switch reads the entry by the expected form, so an entry of another form must not
        // get there. A list of one row checked as a single line stops here with "x is a line list,
        // not a single line".
        return problems;
    }
    switch (form) {
        case DialogForm::LineList:
            // An empty array still counts as a line list, so it passes the comparison of forms and
            // has to be caught here. The test below expects "x has no line" for it.
            if (entry.empty()) problems.push_back(where + " has no line");
            checkRows(entry, where, problems);
            break;
        // The line is wrapped in a list of one so that checkRows can take it; its problems are
        // therefore reported as "row 1".
        case DialogForm::SingleLine: checkRows(Json::array({entry}), where, problems); break;
        case DialogForm::Alternatives:
        // Both forms are a list of alternatives, each a list of rows, so they share the loop. The
        // list of speakers that a faction row may have is dealt with in checkRows.
        case DialogForm::FactionAlternatives:
            for (size_t k = 0; k < entry.size(); ++k) {
                std::string alt = where + " alternative " + std::to_string(k + 1);
                // The entry needs lines in each alternative, not just in one, so the emptiness
                // test stands inside the loop.
                if (entry[k].empty()) problems.push_back(alt + " has no line");
                checkRows(entry[k], alt, problems);
            }
            break;
        case DialogForm::Branching: {
            // Both parts must have at least one line. The answers under branch are treated more
            // loosely: their rows are checked, but an answer without rows is not reported.
            for (const char* part : {"dialog1", "dialog2"}) {
                if (entry[part].empty()) problems.push_back(where + ": no " + part);
                checkRows(entry[part], where + " " + part, problems);
            }
            const Json& branch = entry["branch"];
            // Each element of branch is the row list of one answer; the first is reported as
            // "answer 1".
            for (size_t k = 0; k < branch.size(); ++k)
                checkRows(branch[k], where + " answer " + std::to_string(k + 1), problems);
            break;
        }
    }
    return problems;
}

// The walk over played keys: each in its table, with its form.
std::vector<std::string> walkPlayedKeys(std::span<const DialogueKey> keys) {
    std::vector<std::string> problems;
    for (const auto& k : keys) {
        // The result is null for a file that is no dialogue table, and the next test turns that
        // into a problem instead of reading through it.
        const Json* table = DialogTables::table(k.fileName);
        std::string where = std::string(k.fileName) + " \"" + k.key + "\"";
        // The null test has to stand first. The key must be known to exist before the table is
        // indexed below, because indexing a constant JSON object with a missing key is undefined.
        if (!table || !table->contains(k.key)) {
            problems.push_back(where + ": no such entry");
            // The walk goes on with the next key, so one run lists all the missing entries.
            continue;
        }
        for (auto& p : entryProblems((*table)[k.key], k.form, where)) problems.push_back(p);
    }
    return problems;
}

// Adds nothing to TablesCheck; it gives these tests a suite name of their own.
class DialogueCheck : public datacheck::TablesCheck {};

// This test goes from the tables outwards, so it also covers entries that no module plays. The
// next one goes the other way, from the played keys to the tables.
TEST_F(DialogueCheck, EveryEntryHasItsForm) {
    int entries = 0;
    for (const char* file : {kDaily, kMonthEvent, kStreet}) {
        // The messages name the entry's key alone, so the trace adds the table it belongs to.
        SCOPED_TRACE(file);
        const Json* table = DialogTables::table(file);
        // An assertion, not an expectation, because the pointer is read just below. A missing
        // table ends the whole test.
        ASSERT_TRUE(table);
        const auto& rare = rareForms().at(file);
        for (const auto& [key, entry] : table->items()) {
            ++entries;
            auto it = rare.find(key);
            // The fallback to a line list is decided here: a key found in rareForms takes its form
            // from there, and any other key must be a line list.
            for (const auto& p : entryProblems(entry, it == rare.end() ? DialogForm::LineList : it->second, key))
                ADD_FAILURE() << p;
        }
    }
    // The count is for the reader of the log; no expectation is set on it.
    std::printf("dialogue entries checked: %d\n", entries);
}

TEST_F(DialogueCheck, EveryPlayedKeyIsInItsTableWithItsForm) {
    for (const auto& keys : playedDialogue())
        for (const auto& p : walkPlayedKeys(keys)) ADD_FAILURE() << p;
}

TEST_F(DialogueCheck, TheMonthsDietSceneHasALineForEveryDiet) {
    // The scene plays line diet index + 1 alone.
    const Json& lines = (*DialogTables::table(kDaily))["monthDiet"];
    EXPECT_EQ(lines.size(), size_t(game::KitchenLayer::DietCount));
}

// This test turns the checkers on input that is known to be wrong. Without it, a checker that had
// stopped finding anything would look the same as tables without a problem.
TEST_F(DialogueCheck, TheWalkFailsOnWhatNoTableHolds) {
    const DialogueKey keys[] = {
        {kDaily, "noSceneHasThisKey", DialogForm::LineList},
        {"json/data/noSuchTable.data", "anything", DialogForm::LineList},
    };
    auto problems = walkPlayedKeys(keys);
    // Stops the test when the count is wrong, since the list is indexed next. Two problems also
    // show that the walk went on after the first missing key.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "json/data/daily.data \"noSceneHasThisKey\": no such entry");
    // Wrong forms and rows are caught the same way.
    auto row = [](Json id) { return Json{{"id", id}, {"expression", 0}, {"talk", "嗯"}, {"bg", ""}, {"inset", ""}}; };
    Json withSound = row(2);
    withSound["music"] = Json::array({"soundEffect", 9999});
    // One wrong entry, the form it is checked against, and the first problem that must be reported
    // for it.
    struct Case {
        Json entry;
        DialogForm form;
        const char* problem;
    };
    // Each entry departs from a good one in a single point, so the expected message can come from
    // that point alone. They are checked under the name "x", which is why the messages begin with
    // it.
    const Case cases[] = {
        {Json::array({row(2)}), DialogForm::SingleLine, "x is a line list, not a single line"},
        {Json::array({row(999)}), DialogForm::LineList, "x row 1: no speaker 999"},
        {Json::array({Json::array({row(Json::array({62, 500}))})}), DialogForm::FactionAlternatives,
         "x alternative 1 row 1: no speaker 500"},
        {Json::array({withSound}), DialogForm::LineList, "x row 1: no sound [\"soundEffect\",9999]"},
        {Json::array(), DialogForm::LineList, "x has no line"},
        // Kinds are the entry form's, also for tables whose own form does not check them.
        {Json::array({Json{{"id", 2}, {"expression", 0}}}), DialogForm::LineList, "x[0] has no field \"talk\""},
    };
    for (const auto& c : cases) {
        auto got = entryProblems(c.entry, c.form, "x");
        // Guards the reading of the first element below, and names the expected problem if nothing
        // was found.
        ASSERT_FALSE(got.empty()) << c.problem;
        EXPECT_EQ(got[0], c.problem);
    }
    // The counterpart of the cases: the same row, unaltered, gives no problem. Speaker 2 must
    // therefore stay in the speaker table, or the cases built on it would fail for another reason.
    EXPECT_TRUE(entryProblems(Json::array({row(2)}), DialogForm::LineList, "x").empty());
}

// The ending and trip tables' forms fix which entry form each scene has; here every scene
// has lines, and every line a speaker and a sound that resolve.
TEST_F(DialogueCheck, EveryEndingAndTripLineNamesASpeakerAndASoundThatResolve) {
    std::vector<std::string> problems;
    const Json& ending = *DataRegistry::EndingTxt;
    // These scenes stand directly under their key as line lists, unlike the groups below, where
    // the lines sit inside each row.
    for (const char* key : {"illEnding", "ganchuJingcheng", "lostEnding", "ending1", "ending2", "ending3", "ending4"})
        for (auto& p : entryProblems(ending[key], DialogForm::LineList, key)) problems.push_back(p);
    // Each pair is a group of rows and the field of a row that holds its dialogue. The first pair
    // is written with its type, and the braces after it are converted to that type.
    for (const auto& [group, part] : {std::pair{"worldEnding", "ending"}, {"professionEnding", "ending"},
                                      {"specialMarriageEnding", "marriage"}, {"normalMarriageEnding", "marriage"}}) {
        const Json& rows = ending[group];
        for (size_t i = 0; i < rows.size(); ++i)
            for (auto& p : entryProblems(rows[i][part]["dialog"], DialogForm::LineList,
                                         std::string(group) + " row " + std::to_string(i + 1)))
                problems.push_back(p);
    }
    const Json& travel = *DataRegistry::TravelHolidayTxt;
    // Apart from the list of trips, each key of this table is a scene of its own, so a scene added
    // later is checked without a change here.
    for (const auto& [key, entry] : travel.items())
        if (key != "travelHoliday")
            for (auto& p : entryProblems(entry, DialogForm::LineList, key)) problems.push_back(p);
    for (const auto& trip : travel["travelHoliday"]) {
        // Trips are named by their own id, which starts at 0, and not by a position counted from 1
        // as the rows above are.
        std::string where = "trip " + trip["id"].dump();
        // A trip uses the field names of a branching entry, but here each of these parts is one
        // line and branch is one line list. It could not pass as a branching entry and is checked
        // part by part.
        for (const char* one : {"dialog1", "dialog2", "endDialog"})
            for (auto& p : entryProblems(trip[one], DialogForm::SingleLine, where + " " + one)) problems.push_back(p);
        for (auto& p : entryProblems(trip["branch"], DialogForm::LineList, where + " branch")) problems.push_back(p);
    }
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Checks the order of the faction rows as well as their content, since other code takes a row's
// position for the faction's id.
TEST_F(DialogueCheck, SixFactionRowsWithTheirIdsSpokesmenAndWinLines) {
    ASSERT_TRUE(DataRegistry::RiskTxt);
    const Json& rows = (*DataRegistry::RiskTxt)["faction"];
    // The row count is settled before the loop, so a missing or extra faction is reported as such.
    ASSERT_EQ(rows.size(), 6u);
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const Json& r = rows[slot];
        ids.insert(r["id"].get<int>());
        EXPECT_EQ(r["id"], int(slot));  // slot k is faction k, as the strength flags assume
        EXPECT_FALSE(r["name"].get<std::string>().empty());
        names.insert(r["name"].get<std::string>());
        EXPECT_TRUE(isSpeaker(r["NPCId"]));
        // These three speaker ids must not be the spokesman of any faction, even though they may
        // be valid speakers.
        for (int never : {0, 3, 33}) EXPECT_NE(r["NPCId"], never);
        EXPECT_FALSE(r["talk"].get<std::string>().empty());
    }
    // Compares the whole set, so a gap or a repeated id shows up in one message beside the
    // failures by slot.
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // A set keeps equal names once, so six names from six rows means that no two factions share
    // one.
    EXPECT_EQ(names.size(), 6u);
}

}  // namespace
