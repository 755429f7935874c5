#include "foundation/table_forms.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/log.h"
#include "foundation/table_rows.h"

namespace game {

namespace {

// --- shapes shared by several tables ---

// A row of any goods kind: the fields every goods reader takes, with their kinds.
void goodsRow(const Form& row) {
    for (const char* f : {"id", "ico", "frame", "price"}) row.key(f).whole();
    row.textKeys({"type", "name", "label", "classify", "da_type", "explain", "season"});
    row.key("add").tuples(2, [](const Form& e) {
        e.at(0).text();
        e.at(1).whole();
    });
    row.key("condition").tuples(3, [](const Form& e) {
        e.at(0).text();
        e.at(1).text();
        e.at(2).whole();
    });
    row.key("influence").list();
    row.key("dialogue").list();
    if (auto sell = row.optionalKey("sell")) sell->whole();
    if (auto age = row.optionalKey("age")) age->text();
    if (auto weight = row.optionalKey("weightAdd")) weight->whole();
}

// A goods table: its rows under the module's own name.
void goodsRows(const Form& t, const char* module) { t.key(module).list().each(goodsRow); }

// --- the dialogue entries ---
//
// An entry of a table that holds dialogue scenes takes one of the forms the dialogue builders
// read (story/dialog.h), told apart by its shape: a line list (rows), a single line (a row), a
// list of alternatives (line lists, one of which is drawn), a faction list of alternatives
// (the same, where a row may name a list of speakers to draw from) or a branching entry
// (intro, question, labels and one answer per label).

// What a row may hold beyond one speaker and one picture, by the entry it is in.
struct RowKinds {
    bool speakerLists = false;  // a faction list of alternatives
    bool insetLists = false;    // a branching entry: lists of alternative pictures
};

void dialogueRow(const Form& row, RowKinds kinds) {
    row.record();
    Form id = row.key("id");
    if (kinds.speakerLists && id.value().is_array()) {
        // One speaker is drawn from the list each time the line is built.
        if (id.value().empty()) id.fail("must name at least one speaker");
        id.wholes();
    } else {
        id.whole();
    }
    row.key("expression").whole();
    row.key("talk").text();
    if (auto bg = row.optionalKey("bg")) bg->text();
    if (auto inset = row.optionalKey("inset")) {
        if (kinds.insetLists && inset->value().is_array())
            inset->texts();
        else if (kinds.insetLists && !inset->value().is_string())
            inset->fail("must be a text or a list of texts, not " + describeJson(inset->value()));
        else
            inset->text();
    }
    // A sound is a [kind, id] pair of the music table; "" is none.
    if (auto music = row.optionalKey("music"); music && music->value() != "") {
        if (!music->value().is_array())
            music->fail("must be a [kind, id] pair or \"\", not " + describeJson(music->value()));
        music->size(2);
        music->at(0).text();
        music->at(1).whole();
    }
    // A copy of the speaker's name that some rows carry; the builders take the name from the
    // speaker table.
    if (auto name = row.optionalKey("name")) name->text();
}

void lineList(const Form& rows, RowKinds kinds) {
    rows.list().each([&](const Form& row) { dialogueRow(row, kinds); });
}

void branchingEntry(const Form& entry) {
    const RowKinds alternativePictures{false, true};
    lineList(entry.key("dialog1"), alternativePictures);
    lineList(entry.key("dialog2"), alternativePictures);
    Form labels = entry.key("choose");
    labels.texts();
    // As many labels as a scene lays choice buttons.
    const size_t n = labels.value().size();
    if (n < 2 || n > 7) labels.fail("must hold 2 to 7 labels, not " + std::to_string(n));
    entry.key("branch").size(n).each([&](const Form& answer) { lineList(answer, alternativePictures); });
}

void dialogueEntry(const Form& entry) {
    const nlohmann::json& v = entry.value();
    if (v.is_object()) {
        if (v.contains("choose"))
            branchingEntry(entry);
        else
            dialogueRow(entry, {});
        return;
    }
    if (!v.is_array())
        entry.fail("must be a line list, a list of alternatives, a single line or a branching entry, not " +
                   describeJson(v));
    if (v.empty() || !v[0].is_array()) {
        lineList(entry, {});
        return;
    }
    // A list of alternatives; a row naming a list of speakers makes it a faction one.
    bool faction = false;
    for (const auto& alternative : v)
        if (alternative.is_array())
            for (const auto& row : alternative)
                faction = faction || (row.is_object() && row.contains("id") && row["id"].is_array());
    entry.each([&](const Form& alternative) { lineList(alternative, {faction, false}); });
}

// A table of dialogue scenes: every entry, by its key.
void dialogueTableForm(const Form& t) { t.record().each(dialogueEntry); }

// --- the tables ---

void goStreetStringsForm(const Form& t) {
    t.textLists({{"streetArray", 10}, {"gardenArray", 5}, {"jingXianDunEr", 2}, {"qinJianquan", 1},
                 {"NanSanSuo", 1}, {"yuanBoFu", 2}, {"yunQiWeiFu", 1}, {"qinFu", 1}, {"HongZhan", 1},
                 {"kwunYamTempleLayerArray", 3}, {"liChunParkArray", 1}, {"dogRaceParkOuterArray", 1},
                 {"hospitalArray", 1}, {"gate", 2}, {"dogs", 4}, {"bet", 4}});
    t.textKeys({"doorkeeper"});
}

void storyForm(const Form& t) { t.textKeys({"c1", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}); }

void strategyForm(const Form& t) {
    t.list().each([](const Form& row) { row.textKeys({"ID", "Job", "Condition"}); });
}

void setPersonInfoForm(const Form& t) {
    t.textKeys({"defaultFatherName", "defaultGirlName", "yue"});
    t.textLists({{"common", 4}, {"month", 12}, {"day", 30}, {"animals", 12}, {"confirm", 5}});
}

void otherForm(const Form& t) {
    t.textKeys({"ILike", "send", "chenJialuo", "dunEr", "hongZhou", "jingXian", "liConger", "mengSanJian",
                "qinJianQuan", "qiuXingyu", "price", "requireAge", "common", "greaterThan", "lessThan", "sell",
                "buySucceed", "haveGoods", "lessMoney", "underAge", "underCondition", "saveSuccess", "noSave",
                "notOpen", "doubleClick", "getGackMainMenu", "restart", "tianGong", "guiShen", "chengXi", "renWu",
                "jieJu", "chaHua", "enter", "nearRisk", "popUp", "niceChat", "good", "gambleResult", "make",
                "makeMoney", "makeSucceed", "noEnoughGoods", "noEnoughMoney", "longzhousai", "mid_autumn_title",
                "right", "error", "mysteriousBusinessman", "period", "doing", "father", "imprint", "producer"});
    // Choices and lists read by position.
    t.textLists({{"giveOrNot", 2}, {"browseOrNo", 2}, {"notPayOrPay", 2}, {"pinMoney", 2}, {"newYear", 2},
                 {"DunErHaircut", 3}, {"huangBang", 2}, {"backCity", 3}, {"birthdayGift", 4}, {"propRemind", 2},
                 {"workAdvancedRemind", 4}, {"matchName", 7}, {"match", 7}, {"matchGirlName", 33},
                 {"matchRanking", 6}, {"travelHoliday", 24}, {"traditionalOperaBoyName", 12}});
    t.key("factionEvent").list().each([](const Form& row) {
        row.key("id").whole();
        row.key("p").whole();
        row.key("name").text();
    });
}

// The imperial household: its staff, the words of an audience, and every other key a dialogue
// entry of the household's scenes.
void imperialHouseForm(const Form& t) {
    static const std::set<std::string> ownKeys = {"imperialHouseNPC", "and", "succeedDialog", "failFirstTalk"};
    // (Its staff, `imperialHouseNPC`, are typed rows read by model/imperial_house_npc.cpp.)
    t.textKeys({"and"});
    t.key("succeedDialog").texts();
    t.key("failFirstTalk").texts();
    for (auto it = t.value().begin(); it != t.value().end(); ++it)
        if (!ownKeys.count(it.key())) dialogueEntry(t.key(it.key()));
}

void goodsTypeForm(const Form& t) {
    t.textKeys({"prop", "groceries", "treasures", "clothes", "hair", "necklace", "earrings", "weapon", "equip"});
}

// The adventure table: its labels; every other key is a dialogue entry of the adventure's scenes.
// (The map's places, `mapData`, and the factions, `faction`, are typed rows whose readers are
// their forms: model/risk_map_info.cpp, story/faction.cpp.)
void riskForm(const Form& t) {
    static const std::set<std::string> ownKeys = {
        "leaveTown", "days", "isGoTownChoose", "gamble", "shiguangwu", "bathChoose1", "bathChoose2",
        "yihongyuanNPC", "TianJiFu", "yunhaiTown", "heiShuiTown", "heiShuiTownPW", "heiShuiTownSGW",
        "xiangheTown", "yiTown", "mapData", "faction"};
    t.textKeys({"leaveTown"});
    // Button labels and day names, read by position.
    t.textLists({{"days", 10}, {"isGoTownChoose", 2}, {"gamble", 3}, {"shiguangwu", 2}, {"bathChoose1", 2},
                 {"bathChoose2", 4}, {"yihongyuanNPC", 5}, {"TianJiFu", 1}, {"yunhaiTown", 3}, {"heiShuiTown", 3},
                 {"heiShuiTownPW", 1}, {"heiShuiTownSGW", 1}, {"xiangheTown", 6}, {"yiTown", 4}});
    for (auto it = t.value().begin(); it != t.value().end(); ++it)
        if (!ownKeys.count(it.key())) dialogueEntry(t.key(it.key()));
}

// The ending table: its rows and illustrations are read with their form by the endings
// (story/ending.cpp); the final report reads its rating texts by position. Every key other
// than its own is a dialogue entry of the ending sequence's scenes.
void endingForm(const Form& t) {
    static const std::set<std::string> ownKeys = {
        "worldEnding", "professionEnding", "specialMarriageEnding", "normalMarriageEnding", "chahua",
        "badProfessionEnding", "badMarriageEnding", "statureEnding", "combatEnding", "reputationEnding", "gameEnding"};
    t.textKeys({"badMarriageEnding"});
    t.textLists({{"badProfessionEnding", 3}, {"statureEnding", 8}, {"combatEnding", 6}, {"reputationEnding", 7},
                 {"gameEnding", 7}});
    // The early ends' scenes and the steps of the final sequence.
    for (const char* scene : {"illEnding", "ganchuJingcheng", "lostEnding", "ending1", "ending2", "ending3", "ending4"})
        lineList(t.key(scene), {});
    for (auto it = t.value().begin(); it != t.value().end(); ++it)
        if (!ownKeys.count(it.key())) dialogueEntry(t.key(it.key()));
}

// The holiday trips: their rows are read with their form by the trips
// (story/travel_holiday.cpp); here the one-line reminder that opens every trip and the 24
// scenery scenes "common0" ... "common23" that ordinary trips draw from. Every other key is a
// dialogue entry.
void travelHolidayForm(const Form& t) {
    lineList(t.key("travelHolidayRemind"), {});
    for (int k = 0; k < 24; ++k) lineList(t.key("common" + std::to_string(k)), {});
    for (auto it = t.value().begin(); it != t.value().end(); ++it)
        if (it.key() != "travelHoliday") dialogueEntry(t.key(it.key()));
}

// The Mid-Autumn quiz's two banks of lantern riddles: three answers and the place of the
// right one, or a statement and whether it is true (1) or false (0). The quiz reads them into
// typed rows (story/question.cpp); their form stays here, where every tool that loads the
// tables finds it, as the quiz's own code is not in every one.
void choiceQuestionForm(const Form& t) {
    t.key("choiceQuestion").list().each([](const Form& row) {
        for (const char* k : {"id", "answer"}) row.key(k).whole();
        row.key("question").text();
        row.key("choice").size(3).texts();
    });
}

void judgeQuestionForm(const Form& t) {
    t.key("judgeQuestion").list().each([](const Form& row) {
        for (const char* k : {"id", "answer"}) row.key(k).whole();
        row.key("question").text();
    });
}

// --- the saves ---
//
// The two save templates' forms are also the forms a save read back is held to (see
// foundation/table_form.h), so their ranges are what the game itself writes in each field: a
// save holding more was not written by this game, and its readers, whose sums and counts
// assume these ranges, would overflow or stall on it.

// Goods ids and their picture numbers: every goods table's ids and frames stay below 1000.
constexpr double kGoodsIdMost = 999;
// Story flags: true/false, steps of a story, or counts of days and visits of one play.
constexpr double kFlagLeast = -99999, kFlagMost = 99999;
// Counts of one play (talks, fights, favour, gifts): a six-year play stays far below these.
constexpr double kCountMost = 99999;
// Money: no ceiling in the game; a six-year play earns far below this.
constexpr double kMoneyLeast = -9999, kMoneyMost = 99999999;
// A work's grade and grade cap (the caps grow from 30 with the lessons' level-ups, the rest
// activity's is 1000), a lesson's grade (held at 100) and the experience toward the next grade.
constexpr double kGradeMost = 1000, kExpMost = 1000;
// Names as the setup takes them.
constexpr size_t kNameChars = 8;

void goodsIds(const Form& record, std::initializer_list<const char*> keys) {
    for (const char* k : keys) record.key(k).wholes(0, kGoodsIdMost);
}

// The slot save of a new game. Every key a reader of the slot save takes, with its kind: a
// loaded save is laid over this template, which also fixes the length of the lists read by
// position, so a template without them would cut a player's save down at the next write.
void slotSaveTemplateForm(const Form& t) {
    t.key("curScene").whole().range(1, 6);  // the home rooms of the diamond shop's scenes
    t.key("dietIndex").whole().range(0, 3);
    t.key("gameSpeed").number().range(3, 12);
    t.key("musicVolume").number().range(0, 1);
    t.key("save").number();
    t.key("versions").text();
    Form main = t.key("mainData");
    main.key("year").whole().range(8, 14);
    main.key("month").whole().range(1, 12);
    for (const char* k : {"day", "week"}) main.key(k).whole().range(0, 6);  // weekdays
    Form girl = main.key("girl");
    girl.key("name").text().chars(kNameChars);
    girl.key("day").whole().range(1, 30);
    girl.key("month").whole().range(1, 12);
    girl.key("animal").whole().range(1, 12);
    // The 27 attributes.
    girl.key("property").list().each([](const Form& v) { v.number().range(0, 999); });
    // Age, reputation, fatigue, stature, weight, bust, money, ill and healing.
    const std::pair<double, double> mainValues[] = {{12, 18},   {0, 999}, {0, 400}, {130, 180},
                                                    {65, 300},  {68, 148}, {kMoneyLeast, kMoneyMost},
                                                    {0, 1},     {0, 1}};
    Form household = girl.key("mainProperty").list();
    for (size_t i = 0; i < std::size(mainValues) && i < household.value().size(); ++i)
        household.at(i).number().range(mainValues[i].first, mainValues[i].second);
    // The look: pictures and ids of her hair, clothes, necklace and earrings, weapon, armour, face.
    girl.key("girlBodyData").list().each([](const Form& v) { v.whole().range(0, kGoodsIdMost); });
    Form father = main.key("father");
    father.key("name").text().chars(kNameChars);
    father.key("day").whole().range(1, 30);
    father.key("month").whole().range(1, 12);

    goodsIds(t, {"hair", "clothing", "necklace", "earrings", "equip", "prop", "gemLaneSellProp", "gemLaneSellEquip"});
    t.key("gameEvent").wholes(kFlagLeast, kFlagMost);
    t.key("overallSituationEvent").wholes(0, 1);
    // Open or not; grades; experience; grade caps.
    for (const char* k : {"work", "study"}) t.key(k).size(k[0] == 'w' ? 29 : 20).wholes(0, 1);
    t.key("workGrade").size(29).wholes(0, kGradeMost);
    t.key("studyGrade").size(20).wholes(0, 100);
    t.key("workExp").size(29).wholes(0, kExpMost);
    t.key("studyExp").size(20).wholes(0, kExpMost);
    t.key("workUpperLimit").size(29).wholes(0, kGradeMost);
    t.key("other").size(3).wholes(0, 1);
    t.key("lastMonth").size(3).tuples(2, [](const Form& part) {
        part.at(0).text();
        part.at(1).whole().range(0, 99);  // an activity's id
    });
    // Favour and gifts of each companion; talks and defeats of each monster.
    t.key("friendlyNPC").tuples(2, [](const Form& pair) {
        for (size_t i : {0u, 1u}) pair.at(i).whole().range(-kCountMost, kCountMost);
    });
    t.key("monsterEvent").tuples(2, [](const Form& pair) {
        for (size_t i : {0u, 1u}) pair.at(i).whole().range(0, kCountMost);
    });
    for (const char* shop : {"mingguwu", "tianzhufang", "yeshijie", "shiguangwu"}) {
        Form stock = t.key(shop);
        goodsIds(stock, {"equip", "prop", "necklace", "earrings"});
        if (auto clothing = stock.optionalKey("clothing")) clothing->wholes(0, kGoodsIdMost);
    }
}

// The global record of a first launch, likewise.
void globalRecordTemplateForm(const Form& t) {
    t.textKeys({"UID", "UUID"});
    // The home scenes the diamond shop sells, by their goods ids.
    for (const char* k : {"currentSceneID", "nextUseSceneID"}) t.key(k).whole().range(27, 32);
    t.key("isOpenAddProperty").whole().range(0, 1);
    goodsIds(t, {"NeckLaceID", "ClothesID", "EarringID", "HairID"});
    t.key("overallSituationEvent").wholes(0, 1);
    // Owned or not, by the diamond shop's goods; the illustrations open or not.
    t.key("shopMall").size(34).wholes(0, 1);
    t.key("chahua").size(14).wholes(0, 1);
    t.key("Achieve").size(15).each([](const Form& a) {
        a.key("ID").whole().range(1, 15);
        for (const char* k : {"isAchieve", "isGet"}) a.key(k).whole().range(0, 1);
        a.key("condition").tuples(2, [](const Form& c) {
            c.at(0).text();
            c.at(1).whole().range(0, 1);
        });
    });
}

}  // namespace

const std::map<std::string, TableForm>& tableForms() {
    static const std::map<std::string, TableForm> forms = {
        {"gostreetstrings", goStreetStringsForm},
        {"story", storyForm},
        {"gonglue", strategyForm},
        {"bakery", [](const Form& t) { goodsRows(t, "bakery"); }},
        {"setPersonInfo", setPersonInfoForm},
        {"earrings", [](const Form& t) { goodsRows(t, "earrings"); }},
        {"necklace", [](const Form& t) { goodsRows(t, "necklace"); }},
        {"food", [](const Form& t) { goodsRows(t, "food"); }},
        {"other", otherForm},
        {"imperialHouse", imperialHouseForm},
        {"hair", [](const Form& t) { goodsRows(t, "hair"); }},
        {"goodsType", goodsTypeForm},
        {"clothing", [](const Form& t) { goodsRows(t, "clothing"); }},
        {"prop", [](const Form& t) { goodsRows(t, "prop"); }},
        {"treasures", [](const Form& t) { goodsRows(t, "treasures"); }},
        {"groceries", [](const Form& t) { goodsRows(t, "groceries"); }},
        {"smithy", [](const Form& t) { goodsRows(t, "smithy"); }},
        {"risk", riskForm},
        {"ending", endingForm},
        {"travelHoliday", travelHolidayForm},
        {"choiceQuestion", choiceQuestionForm},
        {"judgeQuestion", judgeQuestionForm},
        {"daily", dialogueTableForm},
        {"monthEvent", dialogueTableForm},
        {"streetDialog", dialogueTableForm},
        {"default", slotSaveTemplateForm},
        {"Record", globalRecordTemplateForm},
    };
    return forms;
}

void checkDialogueEntryForm(const nlohmann::json& entry, const std::string& path) { dialogueEntry(Form(entry, path)); }
void checkDialogueLinesForm(const nlohmann::json& rows, const std::string& path) { lineList(Form(rows, path), {}); }
void checkDialogueLineForm(const nlohmann::json& row, const std::string& path) { dialogueRow(Form(row, path), {}); }

int holdToTableForm(const std::string& module, nlohmann::json& record, const std::string& file) {
    auto it = tableForms().find(module);
    if (it == tableForms().end()) return 0;
    FormHold hold(file);
    try {
        it->second(Form(record, hold));
    } catch (const FormError& e) {
        // Laid over its template, a save keeps the template's shape; this is only a record
        // that was not laid over one.
        engine::log(file + ": " + e.what() + "; the fields after it are taken as they are");
    }
    hold.finish();
    return hold.changed();
}

bool hasTableForm(const std::string& module) {
    return tableForms().count(module) != 0 || !TableRowsBase::ofModule(module).empty();
}

void checkTableForm(const std::string& module, const nlohmann::json& table) {
    auto it = tableForms().find(module);
    if (it != tableForms().end()) it->second(Form(table));
}

}  // namespace game
