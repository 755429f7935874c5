// The visits' data: every gift-asking talk of the places names a befriendable character, a story
// flag and a kind of goods the bag can hold; its question's tail is that character's name as the
// speaker table writes it, followed by "吗？"; its asking lines are spoken by the girl and by the
// character; and every line the visits play fits the dialogue box, the finished asking and
// question lines with the longest goods name of the kind included.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "data_check/box_fit.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/ask_gift_talk.h"
#include "model/friendly_npc.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/mansion_layers.h"
#include "street/shop_visit_layer.h"
#include "street/street_rules.h"
#include "support/json_spot.h"

namespace {

using game::AskGiftTalk;
using game::DataRegistry;
using jhtest::Spot;

using boxfit::characters;
using boxfit::kMostCharacters;

const std::vector<const AskGiftTalk::Member*>& talks() {
    static const std::vector<const AskGiftTalk::Member*> t = {
        &game::BakeryHouseLayer::Talk, &game::SalonLayer::Talk,     &game::NanSanSuoLayer::Talk,
        &game::QinFuLayer::Talk,       &game::YuanBoFuLayer::Talk, &game::YunQiWeiFuLayer::Talk};
    return t;
}

class VisitsCheck : public datacheck::FreshGameCheck {
protected:
    static Spot row(const char* key) { return Spot(*game::DialogTables::entry(game::StreetDialogFile, key)); }
    static std::string speakerName(int id) {
        for (const Spot& r : Spot(*DataRegistry::NPCTxt)["npc"].elements())
            if (r["id"].intOr(-1) == id) return r["name"].textOr("");
        return "";
    }
    // The longest name of the props, groceries and treasures of a kind, in characters.
    static std::string longestGoodsName(const std::string& kind) {
        std::string longest;
        for (const auto* table : {&DataRegistry::PropTxt, &DataRegistry::GroceriesTxt, &DataRegistry::TreasuresTxt})
            for (const Spot& rows : Spot(**table).elements())
                for (const Spot& r : rows.elements())
                    if (r["classify"].textOr("") == kind && characters(r["name"].textOr("")) > characters(longest))
                        longest = r["name"].textOr("");
        return longest;
    }
};

TEST_F(VisitsCheck, EveryTalkNamesItsCharacterFlagAndGoodsAndAsksInItsCharactersName) {
    const auto& members = game::FriendlyNPC::members();
    for (const auto* m : talks()) {
        SCOPED_TRACE(m->character);
        auto member = std::find_if(members.begin(), members.end(), [&](const auto& x) { return x.name == std::string(m->character); });
        ASSERT_NE(member, members.end());
        EXPECT_TRUE(game::GameEvent::getEventByEventName(m->monthlyFlag)) << m->monthlyFlag;
        EXPECT_FALSE(longestGoodsName(m->giftKind).empty()) << "no goods of the kind " << m->giftKind;
        auto tail = game::TextTables::text(DataRegistry::OtherTxt, m->tail);
        ASSERT_TRUE(tail) << m->tail;
        EXPECT_EQ(*tail, speakerName(member->speakerId) + "吗？");
        // The girl notices and is asked; the character asks.
        EXPECT_EQ(row(m->askLine1)["id"].intOr(-1), 0);
        EXPECT_EQ(row(m->askLine2)["id"].intOr(-1), member->speakerId);
        EXPECT_EQ(row(m->questionLine)["id"].intOr(-1), 0);
    }
}

TEST_F(VisitsCheck, EveryLineTheVisitsPlayFitsTheBox) {
    std::vector<game::DialogueKey> keys(std::begin(game::kShopVisitDialogue), std::end(game::kShopVisitDialogue));
    keys.insert(keys.end(), std::begin(game::kMansionDialogue), std::end(game::kMansionDialogue));
    // The entry rows of the residences and of the bakery.
    for (const char* list : {"qinFuEntry", "yuanBoFuEntry", "yunQiWeiFuEntry", "bakeryEntry"})
        for (const auto& k : game::StreetRules::placeEntry(list).playedDialogue()) keys.push_back(k);
    for (const auto* m : talks())
        for (const auto& k : AskGiftTalk::dialogueKeys(*m)) keys.push_back(k);
    size_t lines = 0;
    for (const auto& k : keys) {
        ASSERT_TRUE(game::DialogTables::entry(k.fileName, k.key)) << k.key;
        lines += boxfit::rowsOf(k).size();
        for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
    }
    EXPECT_GT(lines, 300u);
    // The asking and question lines as the talk finishes them.
    const std::string like = game::TextTables::text(DataRegistry::OtherTxt, "ILike").value_or("");
    const std::string send = game::TextTables::text(DataRegistry::OtherTxt, "send").value_or("");
    for (const auto* m : talks()) {
        const std::string goods = longestGoodsName(m->giftKind);
        const std::string tail = game::TextTables::text(DataRegistry::OtherTxt, m->tail).value_or("");
        EXPECT_LE(characters(row(m->askLine2)["talk"].textOr("") + goods + like), kMostCharacters) << m->askLine2;
        EXPECT_LE(characters(row(m->questionLine)["talk"].textOr("") + goods + send + tail), kMostCharacters)
            << m->questionLine;
    }
}

}  // namespace
