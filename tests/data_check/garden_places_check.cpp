// The data of the temple, the theatre, the dog track, the city gate and the imperial household:
// every line they play fits the box, the Hong Zhou gift lines finished with the longest name
// of wood goods included; the race has sixteen result lines and a one-line bet prompt; the
// opera is sung by the troupe's two players in paired roles; the monk speaks in every talk of
// his; the household's lines have the speakers and pictures the screen relies on, and its
// question asks in Hong Zhou's name; the flags, favour records and goods the places name exist.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "data_check/box_fit.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/friendly_npc.h"
#include "model/goods/decorations.h"
#include "model/goods/prop.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/city_gate_layer.h"
#include "street/dog_race_layers.h"
#include "street/imperial_house_layer.h"
#include "street/kwun_yam_temple_layer.h"
#include "street/street_rules.h"
#include "street/li_chun_park_layer.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using game::DialogTables;
using jhtest::Spot;

class GardenPlacesCheck : public datacheck::FreshGameCheck {
protected:
    static Spot street(const char* key) { return Spot(*DialogTables::entry(game::StreetDialogFile, key)); }
    static Spot house(const char* key) { return Spot(*DialogTables::entry(game::ImperialHouseDialogFile, key)); }
    static std::vector<int> speakers(const Spot& rows) {
        std::vector<int> ids;
        for (const Spot& r : rows.elements()) ids.push_back(int(r["id"].intOr(-1)));
        return ids;
    }
};

TEST_F(GardenPlacesCheck, EveryLineThePlacesPlayFitsTheBox) {
    std::vector<game::DialogueKey> keys;
    for (auto table : {std::span<const game::DialogueKey>(game::kKwunYamTempleDialogue),
                       std::span<const game::DialogueKey>(game::kLiChunParkDialogue),
                       std::span<const game::DialogueKey>(game::kDogRaceDialogue),
                       std::span<const game::DialogueKey>(game::kCityGateDialogue),
                       std::span<const game::DialogueKey>(game::kImperialHouseDialogue)})
        keys.insert(keys.end(), table.begin(), table.end());
    for (const auto& k : game::AskGiftTalk::dialogueKeys(game::ImperialHouseLayer::Talk)) keys.push_back(k);
    for (const auto& k : game::StreetRules::placeEntry("kwunYamTempleEntry").playedDialogue()) keys.push_back(k);
    for (const auto& k : game::StreetRules::imperialHouseEntry().playedDialogue()) keys.push_back(k);
    size_t lines = 0;
    for (const auto& k : keys) {
        ASSERT_TRUE(DialogTables::entry(k.fileName, k.key)) << k.key;
        lines += boxfit::rowsOf(k).size();
        for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
    }
    EXPECT_GT(lines, 200u);
    // The notices the girl reads out at the gate.
    for (const Spot& row : Spot(*DataRegistry::HuangBangTxt)["huangbang"].elements())
        EXPECT_LE(boxfit::characters(row["info"].asText()), boxfit::kMostCharacters) << row["id"].dump();
    // Hong Zhou's asking and question lines as the talk finishes them, with the longest wood.
    std::string longest;
    for (const auto* table : {&DataRegistry::PropTxt, &DataRegistry::GroceriesTxt, &DataRegistry::TreasuresTxt})
        for (const Spot& rows : Spot(**table).elements())
            for (const Spot& r : rows.elements())
                if (r["classify"].textOr("") == game::HongZhou_Gift_Type &&
                    boxfit::characters(r["name"].textOr("")) > boxfit::characters(longest))
                    longest = r["name"].textOr("");
    ASSERT_FALSE(longest.empty());
    auto other = [](const char* key) { return game::TextTables::text(DataRegistry::OtherTxt, key).value_or(""); };
    EXPECT_LE(boxfit::characters(house("askGift1")["talk"].textOr("") + longest + other("ILike")), boxfit::kMostCharacters);
    EXPECT_LE(boxfit::characters(house("askGift2")["talk"].textOr("") + longest + other("send") + other("hongZhou")),
              boxfit::kMostCharacters);
    // The success line of an audience, with the longest staff name.
    size_t name = 0;
    const Spot imperial(*DataRegistry::ImperialHouseTxt);
    for (const Spot& r : imperial["imperialHouseNPC"].elements()) name = std::max(name, boxfit::characters(r["name"].asText()));
    const Spot succeed = imperial["succeedDialog"];
    ASSERT_EQ(succeed.size(), 3u);
    for (const Spot& t : succeed.elements()) EXPECT_LE(boxfit::characters(t.asText()) + 1 + name, boxfit::kMostCharacters);
    EXPECT_EQ(imperial["failFirstTalk"].size(), 2u);
}

TEST_F(GardenPlacesCheck, TheRaceHasSixteenResultLinesAndAOneLineBetPrompt) {
    // By the winner, then by the dog bet on.
    EXPECT_EQ(street("dogRace5").size(), size_t(game::DogRaceParkInnerLayer::Lanes * game::DogRaceParkInnerLayer::Lanes));
    // The prompt's box is the whole entry: a second line would never show under the buttons.
    EXPECT_EQ(street("dogRace2").size(), 1u);
    for (const char* k : {"dogRace1", "dogRace3", "dogRace4", "dogRace6"}) EXPECT_NE(street(k).size(), 0u) << k;
    EXPECT_EQ(game::TextTables::listSize(DataRegistry::GostreetstringsTxt, "dogs"), 4);
    EXPECT_EQ(game::TextTables::listSize(DataRegistry::GostreetstringsTxt, "bet"), 4);
}

TEST_F(GardenPlacesCheck, TheOperaIsSungByTheTwoPlayersInPairedRolesAndTheMonkSpeaksInEachTalk) {
    const Spot operas = street("traditionakOpera");
    ASSERT_GE(operas.size(), 2u);
    for (size_t k = 0; k < operas.size(); ++k) {
        SCOPED_TRACE(k);
        std::set<int> roles;
        std::set<int> singers;
        for (const Spot& r : operas[k].elements()) {
            const int id = int(r["id"].asInt()), e = int(r["expression"].asInt());
            EXPECT_TRUE(id == 0 || id == game::Dialog::NarratorId || id == 53 || id == 54) << id;
            if (id == 53 || id == 54) {
                // The roles 1 to 12 (or their 30 to 41); one pair per opera.
                EXPECT_TRUE((e >= 1 && e <= 12) || (e >= 30 && e <= 41)) << e;
                roles.insert(e >= 30 ? e - 29 : e);
                singers.insert(id);
            }
        }
        EXPECT_EQ(roles.size(), 1u);
        EXPECT_EQ(singers, (std::set<int>{53, 54}));
    }
    for (const Spot& talk : street("ruobaiduojieTalk").elements()) {
        auto ids = speakers(talk);
        EXPECT_NE(std::find(ids.begin(), ids.end(), 96), ids.end());
    }
}

TEST_F(GardenPlacesCheck, TheHouseholdsLinesHaveTheSpeakersAndPicturesItsScreenShows) {
    EXPECT_EQ(speakers(house("noHaveToken")), (std::vector<int>{29, 0, 29}));
    // The girl's remark, the door guard and the girl hurt, the last two over the gate's inset.
    const Spot beat = house("beatUp");
    EXPECT_EQ(speakers(beat), (std::vector<int>{0, 29, 0}));
    EXPECT_EQ(beat[2]["expression"].asInt(), 5);
    for (size_t k : {size_t(1), size_t(2)}) EXPECT_EQ(beat[k]["inset"].asText(), "images/event/NeiWuFu_0.png");
    // A place caption, then four lines between Hong Zhou and the girl.
    EXPECT_EQ(speakers(house("meetHongZhou2")), (std::vector<int>{33, 69, 0, 69, 0}));
    for (int k = 0; k < game::ImperialHouseLayer::OrdinaryMeetings; ++k)
        EXPECT_NE(house(("meetHongZhou" + std::to_string(k)).c_str()).size(), 0u) << k;
    for (int k = 1; k <= game::ImperialHouseLayer::DrunkMeetings; ++k)
        EXPECT_NE(house(("meetDrunkHongZhou" + std::to_string(k)).c_str()).size(), 0u) << k;
    EXPECT_EQ(house("askGift")["id"].asInt(), 0);
    EXPECT_EQ(house("askGift1")["id"].asInt(), 69);
    EXPECT_EQ(house("askGift2")["id"].asInt(), 0);
    EXPECT_EQ(game::TextTables::text(DataRegistry::OtherTxt, "hongZhou").value_or(""),
              Spot(*DataRegistry::NPCTxt)["npc"][69]["name"].asText() + "吗？");
    // Lv SiNiang speaks in the household in her palace guise.
    for (const Spot& r : house("First_Meet_LSN_inPalace").elements()) {
        if (r["id"].is("68")) {
            EXPECT_EQ(r["expression"].asInt(), 1);
        }
    }
}

TEST_F(GardenPlacesCheck, TheFlagsFavourRecordsAndGoodsThePlacesNameExist) {
    // The entry events' flags, favour names and scenes are checked with every rule table; each
    // plays a dialogue or opens a scene, never both.
    for (const auto& e : game::StreetRules::imperialHouseEntry().beats)
        for (const auto& o : e.outcomes) EXPECT_NE(o.lines.has_value(), !o.scene.empty()) << e.flag;
    for (const char* f : {game::Every_Month_Donate, game::First_Donate_Count, game::First_FaZhang_Gift, game::First_Meet_NBDJ,
                          game::First_Enter_KwunYamTemple, game::First_Chat_NBDJ_PM, game::First_Theatre_Shutdown,
                          game::First_JingXian_GiveTicket, game::First_Playgoing, game::Every_Year_HuangBang,
                          game::Every_Month_NeiWuFu_OpenClose, game::First_Meet_HongZhou, game::First_Zhou_Leave,
                          game::First_Assassination_Emperor})
        EXPECT_TRUE(game::GameEvent::getEventByEventName(f)) << f;
    // A new game: no notice up, the household open.
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::Every_Year_HuangBang)->getEventStatus(), -1);
    EXPECT_EQ(game::GameEvent::getEventByEventName(game::Every_Month_NeiWuFu_OpenClose)->getEventStatus(), 1);
    const auto& members = game::FriendlyNPC::members();
    for (const char* who : {game::RuoBai_DuoJie, game::Hong_Zhou, game::Lu_GongGong})
        EXPECT_NE(std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == std::string(who); }),
                  members.end())
            << who;
    EXPECT_TRUE(game::Decorations::getDecorationsByTypeAndId("necklace", game::KwunYamTempleLayer::AbbotNecklace));
    for (int id : {game::LiChunParkLayer::TicketId, game::ImperialHouseLayer::TokenId})
        EXPECT_TRUE(game::Prop::getPropOrGroceriesOrTreasuresById("groceries", id)) << id;
}

}  // namespace
