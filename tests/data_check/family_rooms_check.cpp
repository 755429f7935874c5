// The family rooms' lines: each fits the dialogue box with what the game appends to it (the
// goods asked for, the errand's task), reads as the kind of entry its room plays (cleaning
// draws from its first four lines, pocket money asks one question, the society's lines name
// the speakers they draw from), and the girl's faces are the ones her figure has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/brother_room_layer.h"
#include "home/brother_room_talks.h"
#include "home/father_room_layer.h"
#include "story/dialog_tables.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;

constexpr const char* kMonthEvent = "json/data/monthEvent.data";
// Three rows of the box at 853 points wide, with room for a four-character name.
constexpr size_t kMostCharacters = 72;
constexpr int kGirlFaces = 12;

size_t characters(std::string text) {
    for (size_t at = text.find("girlName"); at != std::string::npos; at = text.find("girlName"))
        text.replace(at, 8, "四个字名");
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string otherText(const char* key) { return game::TextTables::text(DataRegistry::OtherTxt, key).value_or(""); }

Spot entry(const char* key) {
    static const jhtest::Doc none;
    const auto* e = game::DialogTables::entry(kMonthEvent, key);
    return e ? Spot(*e) : none.root();
}

// Every row of an entry, whatever its form.
std::vector<Spot> rowsOf(const Spot& e) {
    std::vector<Spot> rows;
    if (e.isObject()) rows.push_back(e);
    if (e.isArray())
        for (const Spot& part : e.elements()) {
            if (part.isArray())
                for (const Spot& r : part.elements()) rows.push_back(r);
            else
                rows.push_back(part);
        }
    return rows;
}

class FamilyRoomsCheck : public datacheck::TablesCheck {};

TEST_F(FamilyRoomsCheck, EveryLineFitsTheBoxWithWhatTheGameAppends) {
    // The longest name of the goods the brother asks for, and of the errand's tasks.
    std::string longestGift, longestTask;
    for (auto [table, kind] : {std::pair{&DataRegistry::PropTxt, "prop"}, {&DataRegistry::GroceriesTxt, "groceries"},
                               {&DataRegistry::TreasuresTxt, "treasures"}})
        for (const Spot& row : Spot(**table)[kind].elements())
            if (row["classify"].textOr("") == game::ChenJialuo_Gift_Type &&
                characters(row["name"].asText()) > characters(longestGift))
                longestGift = row["name"].asText();
    ASSERT_FALSE(longestGift.empty()) << "no goods the brother would ask for";
    for (const auto& task : game::FactionEventLayer::tasks())
        if (characters(task.name) > characters(longestTask)) longestTask = task.name;

    std::vector<std::string> keys;
    for (const auto& k : game::kFatherRoomDialogue) keys.push_back(k.key);
    for (const auto& k : game::kBrotherRoomDialogue) keys.push_back(k.key);
    for (const auto& k : game::AskGiftTalk::dialogueKeys(game::BrotherTalkLayer::Talk)) keys.push_back(k.key);
    size_t lines = 0;
    for (const auto& key : keys) {
        for (const Spot& r : rowsOf(entry(key.c_str()))) {
            ++lines;
            std::string talk = r["talk"].textOr("");
            if (key == "brotherAskGift1") talk += longestGift + otherText("ILike");
            if (key == "brotherAskGift2") talk += longestGift + otherText("send") + otherText("chenJialuo");
            EXPECT_LE(characters(talk), kMostCharacters) << key << ": " << talk;
            if (r["id"].is("0")) {
                EXPECT_LT(r["expression"].intOr(-1), kGirlFaces) << key << ": " << talk;
            }
        }
    }
    const Spot fixed = entry("factionEventFixedTalk");
    ASSERT_NE(fixed.size(), 0u);
    const std::string told = fixed[fixed.size() - 1]["talk"].asText() + longestTask + otherText("doing");
    EXPECT_LE(characters(told), kMostCharacters) << told;
    EXPECT_GT(lines, 100u);
}

TEST_F(FamilyRoomsCheck, EachEntryHasTheShapeItsRoomPlays) {
    // Cleaning draws one of the first four lines.
    EXPECT_GE(entry("cleanBrotherRoom").size(), size_t(game::BrotherRoomLayer::CleaningLines));
    // Pocket money's question stays on its first line under the choice.
    EXPECT_EQ(entry("pinMoney1").size(), 1u);
    // The chat puts one of the girl's stories after the father's first line.
    EXPECT_GE(entry("smallTalkB").size(), 2u);
    for (const Spot& r : entry("girlSmallTalk").elements()) EXPECT_EQ(r["id"].asInt(), 0) << r["talk"].dump();
    // The society's talk draws each line's speaker from its list.
    for (const Spot& alternative : entry("factionEventTalk").elements())
        for (const Spot& r : alternative.elements()) EXPECT_TRUE(r["id"].isArray()) << r["talk"].dump();
    EXPECT_GE(entry("brotherTalk").size(), 2u);
    EXPECT_GE(entry("factionEventSuccess").size(), 2u);
    // The lines the game completes end where the completion starts: no full stop before it.
    for (const char* key : {"brotherAskGift1", "brotherAskGift2"}) {
        const std::string talk = entry(key)["talk"].asText();
        for (const char* mark : {"。", "！", "？", "，", "："})
            EXPECT_FALSE(talk.size() >= 3 && talk.substr(talk.size() - 3) == mark) << key << ": " << talk;
    }
}

}  // namespace
