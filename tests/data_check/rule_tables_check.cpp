// Every rule table read by the beat interpreter (the month run's story beats, launch chain,
// month start and status remarks, the street's entry rows, the places' entry dialogues, the
// imperial household's entry events and the month's evaluation, the adventure's encounter rules and the
// towns' events, the portraits by expression): each parses with no fault and has
// its row count, and every story flag, state key, favour name, monster counter, faction, goods
// id, worn garment and plot scene its rows name exists. Their dialogue keys are walked with every other module's in
// dialogue_check.cpp; here the lines of those entries are checked for what the box needs: a
// girl's face that has a picture at every age, and a text that fits the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data_check/box_fit.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/goods/goods.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/monster_event.h"
#include "adventure/adventure_links.h"
#include "adventure/encounter_rules.h"
#include "adventure/town_events.h"
#include "plot/plot_scenes.h"
#include "story/story_beat.h"
#include "street/imperial_house_layer.h"
#include "street/street_plot_scenes.h"
#include "street/street_rules.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;
using game::StoryBeatTable;

class RuleTablesCheck : public datacheck::FreshGameCheck {
protected:
    struct Named {
        const char* name;
        const StoryBeatTable& table;
        size_t rows;
        // Whether the host of the table opens a plot scene of that class name.
        std::function<bool(const std::string&)> opens = [](const std::string&) { return false; };
    };
    static bool launchOpens(const std::string& s) { return bool(game::PlotScenes::launchScene(s)); }
    static bool streetOpens(const std::string& s) { return game::StreetPlotScenes::named(s) != nullptr; }
    static bool encounterOpens(const std::string& s) { return game::EncounterPlotScenes::named(s) != nullptr; }
    // The towns' scenes, and Qiu Xingyu's being driven out, which his shop opens itself.
    static bool townOpens(const std::string& s) { return game::TownPlotScenes::named(s) || s == "QXYBeDrivenLayer"; }
    static std::vector<Named> tables() {
        return {{"dated story chain", game::shippedDatedStoryChain(), 81},
                {"independent beats", game::shippedIndependentBeats(), 48},
                {"launch chain", game::shippedLaunchChain(), 24, launchOpens},
                {"month start", game::shippedMonthStart(), 25},
                {"status remarks", game::shippedStatusRemarks(), 19},
                {"street entry", game::StreetRules::entry(), 16, streetOpens},
                {"Qin residence", game::StreetRules::placeEntry("qinFuEntry"), 2},
                {"Yuanbo residence", game::StreetRules::placeEntry("yuanBoFuEntry"), 2},
                {"Yunqiwei residence", game::StreetRules::placeEntry("yunQiWeiFuEntry"), 2},
                {"Kwun Yam temple", game::StreetRules::placeEntry("kwunYamTempleEntry"), 2},
                {"bakery", game::StreetRules::placeEntry("bakeryEntry"), 3},
                {"evaluations", game::StreetRules::evaluations(), 5},
                {"imperial household", game::StreetRules::imperialHouseEntry(), 10, game::ImperialHouseLayer::opensScene},
                {"encounter rules", game::EncounterRules::rules(), 28, encounterOpens},
                {"HeiShui's entry", game::TownEvents::table("heiShuiEntry"), 2, townOpens},
                {"XiangHe's entry", game::TownEvents::table("xiangHeEntry"), 3, townOpens},
                {"Yi's entry", game::TownEvents::table("yiEntry"), 2, townOpens},
                {"the old house", game::TownEvents::table("oldHouse"), 3, townOpens},
                {"the Guandi temple", game::TownEvents::table("guanDiMiao"), 6, townOpens},
                {"Qiu Xingyu's shop", game::TownEvents::table("shiGuangWu"), 6, townOpens},
                {"Qiu Xingyu driven out", game::TownEvents::table("qxyBeDriven"), 1, townOpens},
                {"portraits", game::shippedPortraits(), 64}};
    }
};

TEST_F(RuleTablesCheck, EveryTableParsesWithItsRowCount) {
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.name);
        for (const auto& p : t.table.problems) ADD_FAILURE() << p;
        EXPECT_EQ(t.table.beats.size(), t.rows);
    }
}

TEST_F(RuleTablesCheck, EveryFlagKeyNameCounterFactionGoodsIdAndSceneExists) {
    const auto& members = game::FriendlyNPC::members();
    const Spot factions = Spot(*DataRegistry::RiskTxt)["faction"];
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.name);
        for (const auto& f : t.table.flagNames()) EXPECT_TRUE(game::GameEvent::getEventByEventName(f)) << "flag " << f;
        for (const auto& k : t.table.stateKeys())
            EXPECT_TRUE(game::GameDataHandle::isStoredValueKey(k)) << "state key " << k;
        for (const auto& n : t.table.favourNames())
            EXPECT_TRUE(std::any_of(members.begin(), members.end(), [&](const auto& m) { return n == m.name; }))
                << "favour name " << n;
        for (const auto& c : t.table.monsterCounters())
            EXPECT_TRUE(game::MonsterEvent::getEventByEventName(c)) << "monster counter " << c;
        for (int id : t.table.factions()) {
            const auto rows = factions.elements();
            bool found = std::any_of(rows.begin(), rows.end(), [&](const Spot& f) { return f["id"].intOr(-1) == id; });
            EXPECT_TRUE(found) << "faction " << id;
        }
        for (const auto& [kind, id] : t.table.goods())
            EXPECT_TRUE(game::getGoodsByTypeAndId(kind, id)) << kind << " " << id;
        for (int id : t.table.wornClothes()) EXPECT_TRUE(game::getGoodsByTypeAndId("clothes", id)) << "worn clothes " << id;
        for (const auto& s : t.table.scenes()) EXPECT_TRUE(t.opens(s)) << "plot scene " << s;
        const Spot packs = Spot(DataRegistry::recordTemplate())["shopMall"];
        for (int k : t.table.packs()) EXPECT_TRUE(k >= 1 && size_t(k) <= packs.size()) << "pack " << k;
        const Spot speakers = Spot(*DataRegistry::NPCTxt)["npc"];
        for (int id : t.table.speakers()) EXPECT_TRUE(id >= 0 && size_t(id) < speakers.size()) << "speaker " << id;
        for (const auto& [list, position] : t.table.textLists()) {
            const Spot other(*DataRegistry::OtherTxt);
            ASSERT_TRUE(other.has(list)) << "text list " << list;
            EXPECT_TRUE(position >= 1 && size_t(position) <= other[list].size() && other[list][size_t(position - 1)].isString())
                << list << " " << position;
        }
    }
}

TEST_F(RuleTablesCheck, TheLinesTheBeatsPlayFitTheBox) {
    size_t lines = 0;
    for (const auto& t : tables()) {
        for (const auto& k : t.table.playedDialogue()) {
            ASSERT_TRUE(game::DialogTables::entry(k.fileName, k.key)) << k.key;
            lines += boxfit::rowsOf(k).size();
            for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
        }
    }
    EXPECT_GT(lines, 1000u);
}

}  // namespace
