// The plot scenes' data: every branching scene's entry can play (an intro, a question of one
// line, as many labels as the scene has choices, a branch for each), every flag, state key and
// good its choices name exists, the labels and the closing lines the calendar scenes read are
// there in their number, the merchant's every id is a good, and every line fits the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/game_data_handle.h"
#include "model/goods/goods.h"
#include "model/goods/prop.h"
#include "plot/branch_plot_scene.h"
#include "plot/girl_birthday_layer.h"
#include "plot/meet_businessman_layer.h"
#include "plot/plot_dialogue.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "support/json_spot.h"

namespace {

using game::BranchPlotScene;
using game::DataRegistry;
using game::DialogTables;
using jhtest::Spot;
using game::BeatEffect;

class PlotCheck : public datacheck::FreshGameCheck {};

// A dialogue table's entry, or null when there is none.
Spot entryOrNull(const nlohmann::json* entry) {
    static const jhtest::Doc none;
    return entry ? Spot(*entry) : none.root();
}

// What keeps a branching entry from playing as its scene has it, or "".
std::string branchingFault(const Spot& entry, size_t choices) {
    if (!entry.isObject()) return "no branching entry";
    for (const char* part : {"dialog1", "dialog2", "choose", "branch"})
        if (!entry[part].isArray() || entry[part].size() == 0) return std::string("no ") + part;
    // Only the question's first line shows while the buttons are up.
    if (entry["dialog2"].size() != 1) return "a question of " + std::to_string(entry["dialog2"].size()) + " lines";
    if (entry["choose"].size() != choices)
        return std::to_string(entry["choose"].size()) + " labels for " + std::to_string(choices) + " choices";
    if (entry["branch"].size() != choices) return std::to_string(entry["branch"].size()) + " branches";
    for (size_t k = 0; k < choices; ++k)
        if (!entry["branch"][k].isArray() || entry["branch"][k].size() == 0) return "an empty branch " + std::to_string(k + 1);
    return "";
}

TEST_F(PlotCheck, EveryBranchingSceneHasAnEntryItCanPlay) {
    for (const auto& row : BranchPlotScene::members()) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(branchingFault(entryOrNull(DialogTables::entry(row.fileName, row.key)), row.choices.size()), "");
    }
    // The faults are seen.
    jhtest::Doc entry = jhtest::Doc::parse(R"({"dialog1": [1], "dialog2": [1, 2], "choose": ["a"], "branch": [[1]]})");
    EXPECT_EQ(branchingFault(entry.root(), 1), "a question of 2 lines");
    entry["dialog2"].setJson("[1]");
    EXPECT_EQ(branchingFault(entry.root(), 2), "1 labels for 2 choices");
    entry["branch"].setJson("[[]]");
    EXPECT_EQ(branchingFault(entry.root(), 1), "an empty branch 1");
    EXPECT_EQ(branchingFault(entryOrNull(nullptr), 1), "no branching entry");
}

TEST_F(PlotCheck, EveryEffectNamesAFlagAStateOrAGoodThatExists) {
    // The rows read without a fault: a member's row that was left out would not be walked.
    std::vector<std::string> problems;
    const auto* file = game::tableOrLoad(game::DataTable(), "plotScenes");
    ASSERT_TRUE(file);
    for (const char* list : {"members", "adventure"}) BranchPlotScene::readRows(Spot(*file)[list].raw(), list, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    EXPECT_EQ(BranchPlotScene::members().size(), 26u);
    EXPECT_EQ(BranchPlotScene::shippedRows("adventure").size(), 1u);
    std::set<std::string> classNames;
    std::vector<const game::BranchPlotRow*> rows;
    for (const auto& row : BranchPlotScene::members()) rows.push_back(&row);
    for (const auto& row : BranchPlotScene::shippedRows("adventure")) rows.push_back(&row);
    for (const auto* row : rows) {
        SCOPED_TRACE(row->className);
        EXPECT_TRUE(classNames.insert(row->className).second) << "a second row";
        for (const auto& choice : row->choices)
            for (const BeatEffect& e : choice) {
                switch (e.kind) {
                    case BeatEffect::Kind::SetFlag: EXPECT_TRUE(game::GameEvent::getEventByEventName(e.name)) << e.name; break;
                    case BeatEffect::Kind::Change: EXPECT_TRUE(game::GameDataHandle::isStoredValueKey(e.name)) << e.name; break;
                    // "groceries", "weapon", ...: the value is the good's id.
                    case BeatEffect::Kind::Goods: EXPECT_TRUE(game::getGoodsByTypeAndId(e.name, e.value)) << e.name << " " << e.value; break;
                    case BeatEffect::Kind::RemoveProp:
                        EXPECT_TRUE(game::Prop::getPropOrGroceriesOrTreasuresById("groceries", e.value)) << e.value;
                        break;
                    default: break;
                }
            }
    }
}

TEST_F(PlotCheck, TheCalendarScenesFindTheirLabelsAndClosingLines) {
    using game::TextTables;
    EXPECT_EQ(TextTables::listSize(DataRegistry::OtherTxt, "birthdayGift"), int(game::GirlBirthdayLayer::meals().size()));
    EXPECT_EQ(TextTables::listSize(DataRegistry::OtherTxt, "browseOrNo"), 2);
    EXPECT_EQ(TextTables::listSize(DataRegistry::OtherTxt, "DunErHaircut"), 3);
    EXPECT_TRUE(TextTables::text(DataRegistry::OtherTxt, "mysteriousBusinessman"));
    // One closing line per meal.
    ASSERT_TRUE(DialogTables::entry(game::PlotDialogFiles::Daily, "girlBirthday4"));
    EXPECT_EQ(Spot(*DialogTables::entry(game::PlotDialogFiles::Daily, "girlBirthday4")).size(),
              game::GirlBirthdayLayer::meals().size());
    // Questions of one line: the rest would never show under the buttons.
    for (const char* key : {"girlBirthday2", "meetBusinessman1"})
        EXPECT_EQ(entryOrNull(DialogTables::entry(game::PlotDialogFiles::Daily, key)).size(), 1u) << key;
}

TEST_F(PlotCheck, EveryIdOfTheMerchantsListIsAGoodAndHeHasEnoughForAVisit) {
    const Spot list = Spot(*DataRegistry::ShopDefaultTxt)["mysteriousBusinessman"];
    std::set<int> ids;
    for (const Spot& id : list.elements()) {
        ids.insert(int(id.asInt()));
        EXPECT_EQ(game::Prop::getPropOrGroceriesOrTreasures({int(id.asInt())}).size(), 1u) << id.dump();
    }
    EXPECT_EQ(ids.size(), list.size()) << "an id listed twice";
    EXPECT_GE(ids.size(), size_t(game::MeetBusinessmanLayer::Show_Business_Goods_Count));
}

TEST_F(PlotCheck, EveryLineTheScenesPlayFitsTheBox) {
    constexpr int kGirlFaces = 12;
    // Three rows of the box at 853 points wide, with room for a name of four characters.
    constexpr size_t kMostCharacters = 72;
    auto characters = [](std::string text) {
        for (size_t at = text.find("girlName"); at != std::string::npos; at = text.find("girlName"))
            text.replace(at, 8, "四个字名");
        return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    auto checkRow = [&](const Spot& r, const std::string& where) {
        const std::string talk = r["talk"].textOr("");
        if (r["id"].intOr(-1) == 0) {
            EXPECT_LT(r["expression"].intOr(-1), kGirlFaces) << where << ": " << talk;
        }
        EXPECT_LE(characters(talk), kMostCharacters) << where << ": " << talk;
    };
    auto checkRows = [&](const Spot& rows, const std::string& where) {
        for (const Spot& r : rows.elements()) checkRow(r, where);
    };
    size_t entries = 0;
    for (const auto& k : game::kPlotSceneDialogue) {
        ASSERT_TRUE(DialogTables::entry(k.fileName, k.key)) << k.key;
        const Spot entry(*DialogTables::entry(k.fileName, k.key));
        ++entries;
        if (k.form == game::DialogForm::Branching) {
            checkRows(entry["dialog1"], k.key);
            checkRows(entry["dialog2"], k.key);
            for (const Spot& branch : entry["branch"].elements()) checkRows(branch, k.key);
            // The buttons hold a label of up to eight characters.
            for (const Spot& label : entry["choose"].elements())
                EXPECT_LE(characters(label.asText()), 11u) << label.dump();
        } else if (k.form == game::DialogForm::SingleLine) {
            checkRow(entry, k.key);
        } else {
            checkRows(entry, k.key);
        }
    }
    EXPECT_EQ(entries, std::size(game::kPlotSceneDialogue));

    // The prediction reads on from the success's first line: the longest word still fits.
    const Spot professions = Spot(*DataRegistry::EndingTxt)["professionEnding"];
    size_t longest = 0;
    for (const Spot& p : professions.elements())
        longest = std::max(longest, characters(p["ending"]["fortunetelling"].asText()));
    const Spot success = entryOrNull(DialogTables::entry(game::PlotDialogFiles::Daily, "First_Fortune_Telling_Success"));
    ASSERT_NE(success.size(), 0u);
    EXPECT_LE(characters(success[0]["talk"].asText()) + longest, kMostCharacters);
}

}  // namespace
