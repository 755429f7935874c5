// The adventure's tables and the recipes: the monster rows and their labels, the map's places
// and the labels of the adventure table, and the 24 recipes as the workshop lists them. Every
// monster, place, goods kind and state key they name resolves; the goods ids are checked with
// the catalogue (goods_check.cpp). (Their fields and kinds, and the lengths of the label lists,
// are their forms, foundation/table_forms.cpp's, checked at load.)
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "adventure/encounter_rules.h"
#include "adventure/risk_map_layer.h"
#include "data_check/tables_check.h"
#include "engine/sprite.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "model/game_data_handle.h"
#include "model/goods/goods.h"
#include "model/property.h"
#include "model/risk_map_info.h"
#include "story/event.h"
#include "story/monster_event.h"
#include "support/test_env.h"

namespace {

using game::DataRegistry;
using game::Json;

// monsters() and places() hand out references into the registry's own tables, not copies. They
// dereference the table without testing it, which is why the row tests below first assert that the
// table is there.
class AdventureCheck : public datacheck::TablesCheck {
protected:
    static const Json& monsters() { return (*DataRegistry::MonsterTxt)["monster"]; }
    static const Json& places() { return (*DataRegistry::RiskTxt)["mapData"]; }
    // True only for a non-empty run of the digits 0 to 9, so "18" passes while "", "-1" and "6a"
    // do not. The table keeps these numbers as text, and std::stoi would throw on "" and quietly
    // read "6a" as 6. A value that is not a JSON string makes get() throw.
    static bool isDigits(const Json& text) {
        const std::string s = text.get<std::string>();
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    }
    // A place where an encounter is played: neither a town nor the way home.
    static bool isEncounterPlace(const Json& p) { return p["label"] != "town" && p["label"] != "backCity"; }
};

// Works in two passes: rules that hold for every row, then the exact values of the first seven
// rows, then the labels that stand beside the rows in the same table.
TEST_F(AdventureCheck, MonsterRowsHaveTheirValuesAndTheirLabels) {
    ASSERT_TRUE(DataRegistry::MonsterTxt);
    const Json& rows = monsters();
    // More than the seven told rows; never more than the 300 bestiary flags.
    EXPECT_GE(rows.size(), 45u);
    EXPECT_LE(rows.size(), size_t(game::Monster_Count));
    // "fagong" has two uses in a row: here it is a value of pAtkType, and further down it is the
    // key of a number.
    const std::set<std::string> natures = {"good", "middling", "bad"}, attacks = {"physical", "fagong"};
    std::set<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& m = rows[i];
        SCOPED_TRACE("monster row " + std::to_string(i));
        // A row's id must be its position, because places name monsters by number and that number
        // is used directly as an index into the rows. A row inserted in the middle would shift all
        // the rows after it.
        EXPECT_EQ(m["id"], int(i));
        EXPECT_FALSE(m["name"].get<std::string>().empty());
        EXPECT_TRUE(names.insert(m["name"].get<std::string>()).second) << "repeated name " << m["name"];
        EXPECT_TRUE(natures.count(m["type"])) << m["type"];
        EXPECT_TRUE(attacks.count(m["pAtkType"])) << m["pAtkType"];
        EXPECT_GT(m["blood"].get<int>(), 0);  // the health bar divides by it
        // Zero is a valid value here: the told rows below have fagong 0, and most of them fafang
        // 0.
        for (const char* f : {"pAtk", "DEF", "fagong", "fafang"}) EXPECT_GE(m[f].get<int>(), 0) << f;
        EXPECT_GE(m["probability"].get<int>(), 0);
        EXPECT_LE(m["probability"].get<int>(), 100);
        // profit is text, so the number 0 would not compare equal to "0".
        EXPECT_EQ(m["profit"], "0");
        // Asserted rather than expected, because the next check passes the text to std::stoi,
        // which throws when no number can be read. specialEffects is not converted here, so a
        // plain expectation is enough for it.
        ASSERT_TRUE(isDigits(m["soundEffect"])) << m["soundEffect"];
        EXPECT_TRUE(game::common::getMusicPath("soundEffect", std::stoi(m["soundEffect"].get<std::string>())))
            << "sound effect " << m["soundEffect"];
        EXPECT_TRUE(isDigits(m["specialEffects"])) << m["specialEffects"];
    }
    // The seven told rows.
    struct Told {
        const char* name;
        const char* type;
        int blood, pAtk, DEF, fafang, skin;
        // The sound and effect numbers are strings here because the table holds them as strings; a
        // JSON string never equals a number.
        const char* sound;
        const char* effect;
        int x, y;
        std::vector<int> goods;
    } told[] = {
        {"巨鼠", "bad", 100, 50, 20, 0, 47, "18", "6", 51, 140, {100, 101}},
        {"豺狼", "bad", 100, 50, 20, 0, 63, "18", "6", 83, 150, {102}},
        {"猎户", "middling", 200, 80, 50, 20, 41, "12", "0", 85, 243, {103, 101, 115}},
        {"劫匪", "bad", 100, 60, 30, 0, 49, "12", "0", 104, 210, {101, 105, 109, 106}},
        {"农夫", "good", 150, 50, 30, 0, 69, "12", "0", 87, 275, {101, 105, 107}},
        {"野兔", "bad", 80, 50, 20, 0, 20, "18", "6", 49, 88, {103, 101}},
        {"青蛇", "bad", 160, 70, 30, 0, 32, "15", "3", 94, 101, {104, 108}},
    };
    // Told rows and table rows are paired by position, so the order of the list above is part of
    // what is checked.
    for (size_t i = 0; i < std::size(told); ++i) {
        const Json& m = rows[i];
        const Told& t = told[i];
        SCOPED_TRACE(t.name);
        EXPECT_EQ(m["name"], t.name);
        EXPECT_EQ(m["type"], t.type);
        EXPECT_EQ(m["pAtkType"], "physical");
        EXPECT_EQ(m["blood"], t.blood);
        EXPECT_EQ(m["pAtk"], t.pAtk);
        EXPECT_EQ(m["DEF"], t.DEF);
        EXPECT_EQ(m["fagong"], 0);
        EXPECT_EQ(m["fafang"], t.fafang);
        EXPECT_EQ(m["probability"], 30);
        EXPECT_EQ(m["skin"], t.skin);
        EXPECT_EQ(m["soundEffect"], t.sound);
        EXPECT_EQ(m["specialEffects"], t.effect);
        EXPECT_EQ(m["x"], t.x);
        EXPECT_EQ(m["y"], t.y);
        // Turned into a JSON array, so order and length count as well as the members: the third
        // row must hold 103, 101, 115 in just that order.
        EXPECT_EQ(m["goods"], Json(t.goods));
    }
    const Json& table = *DataRegistry::MonsterTxt;
    EXPECT_EQ(table["randomProp"], Json::parse("[101, 109, 105, 106, 108, 104, 102, 414, 113, 118, 418, 417, 432, 158, "
                                               "145, 143, 146, 133, 422, 119, 130, 132, 165, 164, 151, 156, 157]"));
    // The keys are the very words the rows carry in type and pAtkType, so the label of such a
    // value is found under the value itself.
    const std::map<std::string, std::string> labels = {
        {"bad", "•恶"}, {"middling", "•中"}, {"good", "•善"}, {"physical", "•物理"}, {"fagong", "•魔法"}};
    for (const auto& [key, text] : labels) EXPECT_EQ(table[key], text) << key;
}

// There must be one counter for each monster row, in the same order. Both records are set from
// their templates before the events are built, so the result does not rest on what an earlier test
// left in these shared fields.
TEST_F(AdventureCheck, TheMonsterCountersFollowTheRowCount) {
    DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    DataRegistry::RecordTxt = DataRegistry::recordTemplate();
    game::Event::initEventData(true);
    const auto& counters = game::MonsterEvent::m_MonsterEventArray();
    ASSERT_EQ(counters.size(), monsters().size());
    // The name carries the zero-based row number: the counter of row 44 is "monster44".
    for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ(counters[i]->getEventName(), "monster" + std::to_string(i));
    // The events are shared state, so they are released again once counters has been read for the
    // last time.
    game::Event::releaseEventData();
}

// The loop checks each row alone and gathers ids, towns and monsters met on the way; the checks
// after it need the whole map.
TEST_F(AdventureCheck, MapPlacesHaveTheirValuesAndNameMonstersThatExist) {
    ASSERT_TRUE(DataRegistry::RiskTxt);
    const Json& rows = places();
    // Holds pointers to the rows inside the table, so the table must not change while the map is
    // in use.
    std::map<int, const Json*> byId;
    std::set<int> towns, met;
    int wayHome = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& p = rows[i];
        SCOPED_TRACE("map row " + std::to_string(i));
        for (const char* f : {"normal", "selected", "name", "label"}) EXPECT_FALSE(p[f].get<std::string>().empty()) << f;
        EXPECT_TRUE(p["noRiskMap"] == 0 || p["noRiskMap"] == 1);
        EXPECT_GE(p["mashu"].get<int>(), 0);
        EXPECT_LE(p["mashu"].get<int>(), 100);  // the riding lesson's cap
        int id = p["id"].get<int>();
        // emplace keeps the first row of a repeated id and returns false for the next one. The
        // later checks by id therefore see the first row only, and the repeat is reported here.
        EXPECT_TRUE(byId.emplace(id, &p).second) << "repeated place " << id;
        if (p["label"] == "town") towns.insert(id);
        if (p["label"] == "backCity") ++wayHome;
        for (const auto& m : p["combatMonster"]) {
            EXPECT_GE(m.get<int>(), 0);
            // The upper bound is the number of rows, since these numbers are row positions: with
            // 45 rows the last valid one is 44.
            EXPECT_LT(m.get<size_t>(), monsters().size()) << "monster " << m;
            met.insert(m.get<int>());
        }
        if (isEncounterPlace(p)) {
            // Every encounter can give a fight and a treasure.
            EXPECT_FALSE(p["combatMonster"].empty()) << p["name"];
            EXPECT_FALSE(p["goods"].empty()) << p["name"];
        }
    }
    // Compared as whole sets, so an additional town fails just as a missing one does.
    EXPECT_EQ(towns, (std::set<int>{26, 27, 28, 29}));
    EXPECT_GE(wayHome, 1);
    // The hidden places and the fighting place of HeiShui are listed only by their flags or
    // their town; every other place by the riding rule.
    std::set<int> hidden = {30};
    // Place 30 is added by hand because it is no event-opened place; the others come from the
    // game's own list, so a new entry there is covered without a change here.
    for (const auto& o : game::RiskMapInfo::eventOpenedPlaces()) hidden.insert(o.id);
    // Checks both ways: a hidden place must have 1 and any other place 0, so place 30 needs 1 and
    // place 1 needs 0.
    for (const auto& [id, p] : byId) EXPECT_EQ((*p)["noRiskMap"], hidden.count(id) ? 1 : 0) << "place " << id;
    // The loop above walks only the rows that exist and would not notice a hidden id that has no
    // row.
    for (int id : hidden) EXPECT_TRUE(byId.count(id)) << "place " << id;
    // The places that the encounter rules count visits to or key on.
    for (int id : {1, 2, 3, 4, 6, 11, 12, 13, 15, 18, 19, 21}) {
        // Must stop the test on a missing id: operator[] on the map would add a null pointer for
        // it, and the next line would dereference that.
        ASSERT_TRUE(byId.count(id)) << "place " << id;
        EXPECT_TRUE(isEncounterPlace(*byId[id])) << "place " << id;
        EXPECT_EQ((*byId[id])["noRiskMap"], 0) << "place " << id;
    }
    // Every monster can be met, and the saleswoman of the dated beat on a place that is
    // listed from the start.
    for (size_t m = 0; m < monsters().size(); ++m) EXPECT_TRUE(met.count(int(m))) << "monster " << m << " is met nowhere";
    // All three conditions must hold on one and the same place: monster 44 on a place with mashu 5
    // does not count. Row 44 is the forty-fifth, so the least row count accepted by the row test
    // is also the least that contains her.
    bool saleswomanReachable = false;
    for (const auto& [id, p] : byId)
        for (const auto& m : (*p)["combatMonster"])
            if (m == 44 && (*p)["noRiskMap"] == 0 && (*p)["mashu"] == 0) saleswomanReachable = true;
    EXPECT_TRUE(saleswomanReachable);
}

TEST_F(AdventureCheck, TheAdventureTableHoldsItsLabels) {
    const Json& t = *DataRegistry::RiskTxt;
    EXPECT_EQ(t["leaveTown"], "离开城镇");
    for (const char* key : {"days", "isGoTownChoose", "gamble", "shiguangwu", "bathChoose1", "bathChoose2",
                            "yihongyuanNPC", "TianJiFu", "yunhaiTown", "heiShuiTown", "heiShuiTownPW", "heiShuiTownSGW",
                            "xiangheTown", "yiTown"}) {
        SCOPED_TRACE(key);
        // A fresh set for each key: a label may not repeat within its list, but the same label may
        // stand under two keys.
        std::set<std::string> seen;
        for (const auto& label : t[key]) {
            EXPECT_FALSE(label.get<std::string>().empty());
            EXPECT_TRUE(seen.insert(label.get<std::string>()).second) << "repeated label " << label;
        }
    }
}

TEST_F(AdventureCheck, TheMapHoldsThePlacesTheRulesNameAndAPictureLargeEnoughToDrag) {
    std::map<int, const Json*> byId;
    // Plain assignment, so the last row of a repeated id would win here; repeats are reported by
    // the test of the map rows.
    for (const auto& p : places()) byId[p["id"].get<int>()] = &p;
    // Every place a story rule keys on, or whose visits open a hidden place, is an encounter
    // place listed by the riding rule; the places they open are the hidden ones.
    std::set<int> named;
    // Gathers the places from the story rules and from the visit counts in one set, so a place
    // named by both is checked once.
    for (int place : game::EncounterRules::rules().places()) named.insert(place);
    std::set<int> opened, hidden;
    for (const auto& c : game::EncounterRules::countedPlaces()) {
        named.insert(c.place);
        opened.insert(c.opens);
    }
    // Unlike in the map row test, place 30 is left out here, because the comparison is with the
    // places opened by visits.
    for (const auto& o : game::RiskMapInfo::eventOpenedPlaces()) hidden.insert(o.id);
    // Equality covers both directions: a visit count that opens a place missing from the list
    // fails, and so does a listed place that no visit count opens.
    EXPECT_EQ(opened, hidden);
    for (int id : named) {
        ASSERT_TRUE(byId.count(id)) << "place " << id;
        EXPECT_TRUE(isEncounterPlace(*byId[id])) << "place " << id;
        EXPECT_EQ((*byId[id])["noRiskMap"], 0) << "place " << id;
    }
    // The picture: its lower-left corner starts at (-517 + OFFSET, -146), and the map moves only
    // while the corner stays strictly between the drag limit and 0, so it must be wider than
    // WIDTH - OFFSET + 517 and higher than HEIGHT + 146 at every window, with every button and
    // its name frame on it.
    jhtest::initHeadless();
    auto& cache = engine::TextureCache::shared();
    engine::Size map = cache.placeholderSize(game::RiskMapLayer::MapPicture);
    // The widest window is the strictest, since the needed width grows by half of what the window
    // gains: 1370 at 853 points and 1512.5 at 1138.
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{1138, 640}, std::pair{853, 640}}) {
        // The float divisor keeps the half point: a width of 1136 gives 141.5, so the map must be
        // wider than 1136 - 141.5 + 517 = 1511.5. An integer division would give 141.
        const float offset = (w - 853) / 2.0f;
        // Strictly greater, because a map of exactly this width would leave the corner no position
        // between its two limits.
        EXPECT_GT(map.width, w - offset - game::RiskMapLayer::MapLeftLowerPoint_X) << w;
        EXPECT_GT(map.height, h - game::RiskMapLayer::MapLeftLowerPoint_Y) << h;
    }
    engine::Size frame = cache.placeholderSize("images/risk/placeNameFrame1.png");
    for (const auto& [id, p] : byId) {
        SCOPED_TRACE("place " + std::to_string(id));
        // Both pictures are measured, as a selected one of another size would move the right and
        // top edges and the middle of the name frame.
        for (const char* picture : {"normal", "selected"}) {
            engine::Size b = cache.placeholderSize((*p)[picture].get<std::string>());
            // x and y are taken as the button's lower-left corner, with the name frame centred
            // under it. A frame wider than its button needs more room: a button 100 wide at x 20
            // with a frame 160 wide has its middle at 70, and the frame would start at -10. The
            // last check keeps the frame's lower edge on the map, and with it y at or above zero.
            const float x = (*p)["x"].get<float>(), y = (*p)["y"].get<float>();
            EXPECT_GE(x, 0);
            EXPECT_LE(x + b.width, map.width);
            EXPECT_LE(y + b.height, map.height);
            EXPECT_GE(x + b.width / 2 - frame.width / 2, 0);
            EXPECT_LE(x + b.width / 2 + frame.width / 2, map.width);
            EXPECT_GE(y - frame.height, 0);
        }
    }
}

// Follows each encounter place to the rows of its monsters and checks the two together, which the
// tests of the single tables do not do.
TEST_F(AdventureCheck, EveryPlaceThatCanBeExploredMeetsMonstersTheFightCanShow) {
    const Json& rows = monsters();
    for (const auto& p : places()) {
        if (!isEncounterPlace(p)) continue;
        SCOPED_TRACE("place " + std::to_string(p["id"].get<int>()));
        ASSERT_FALSE(p["combatMonster"].empty());
        for (const auto& id : p["combatMonster"]) {
            // The number must fit both the bestiary flags and the rows. Both are asserted, since
            // reading a JSON array past its end through a const reference is undefined.
            ASSERT_LT(id.get<int>(), game::Monster_Count);
            ASSERT_LT(id.get<size_t>(), rows.size());
            // Positive blood in the row is not enough, because a place's shengming is added to it:
            // a bonus of -80 would bring a monster with 80 down to 0 and fail.
            const Json& m = rows[id.get<size_t>()];
            // The health bar divides by the health the place's bonus gives (times at least 0.8).
            EXPECT_GT(m["blood"].get<int>() + p["shengming"].get<int>(), 0) << "monster " << id;
            EXPECT_TRUE(game::common::getMusicPath("soundEffect", std::stoi(m["soundEffect"].get<std::string>())))
                << "monster " << id;
        }
    }
}

// Compares each row with the list by position, then looks up its product and ingredients in the
// catalogue and its condition keys in the state access.
TEST_F(AdventureCheck, TheRecipesAreTheTwentyFourAndNameWhatExists) {
    ASSERT_TRUE(DataRegistry::MakeGoodsTxt);
    const Json& rows = (*DataRegistry::MakeGoodsTxt)["makeGoods"];
    // Product kind and id, name, fee, condition (key and minimum, or none), formula.
    struct Recipe {
        const char* kind;
        int id;
        const char* name;
        int price;
        // Null means that the recipe has no condition; minimum is then not read.
        const char* key;
        int minimum;
        std::vector<std::pair<const char*, int>> formula;
    };
    const std::vector<Recipe> recipes = {
        {"prop", 413, "舒筋活络丸", 100, nullptr, 0, {{"groceries", 161}, {"prop", 401}, {"groceries", 104}, {"groceries", 109}}},
        {"prop", 453, "强生大补丹", 100, "yixue", 5, {{"prop", 411}, {"prop", 410}, {"groceries", 114}, {"groceries", 109}}},
        {"prop", 455, "宁神舒心丸", 100, "yixue", 10, {{"groceries", 107}, {"prop", 418}, {"prop", 403}, {"groceries", 120}}},
        {"prop", 456, "销魂仙露散", 100, "yixue", 15, {{"groceries", 120}, {"prop", 412}, {"prop", 405}, {"groceries", 126}}},
        {"prop", 457, "九花玉露丸", 150, "yixue", 20, {{"prop", 405}, {"prop", 421}, {"prop", 430}, {"groceries", 150}}},
        {"prop", 454, "长生不老药", 150, "yixue", 30, {{"groceries", 151}, {"groceries", 157}, {"groceries", 152}, {"groceries", 168}}},
        {"prop", 458, "绝味兔肉", 100, nullptr, 0, {{"groceries", 103}, {"prop", 401}, {"prop", 404}, {"prop", 403}}},
        {"prop", 459, "清凉蛇羹汤", 100, "pengren", 5, {{"groceries", 104}, {"prop", 403}, {"prop", 412}, {"groceries", 107}}},
        {"prop", 460, "掌上明珠", 100, "pengren", 10, {{"groceries", 114}, {"groceries", 107}, {"prop", 403}, {"prop", 405}}},
        {"prop", 461, "顶级河鲜宴", 100, "pengren", 15, {{"groceries", 123}, {"groceries", 122}, {"groceries", 139}, {"prop", 422}}},
        {"prop", 462, "长生蟠桃宴", 100, "pengren", 20, {{"prop", 429}, {"prop", 431}, {"groceries", 154}, {"groceries", 168}}},
        {"prop", 463, "滋养大补汤", 150, "pengren", 30, {{"groceries", 165}, {"prop", 430}, {"prop", 405}, {"groceries", 152}}},
        {"weapon", 2, "黑铁剑", 100, nullptr, 0, {{"weapon", 0}, {"groceries", 105}, {"groceries", 100}, {"groceries", 106}}},
        {"weapon", 3, "破甲剑", 100, "tiejianpu", 5, {{"weapon", 0}, {"groceries", 113}, {"groceries", 111}, {"groceries", 124}}},
        {"weapon", 4, "翡翠剑", 100, "tiejianpu", 12, {{"weapon", 1}, {"groceries", 130}, {"groceries", 132}, {"groceries", 133}}},
        {"weapon", 5, "玉女剑", 100, "tiejianpu", 20, {{"weapon", 1}, {"groceries", 139}, {"groceries", 138}, {"groceries", 142}}},
        {"weapon", 6, "鸳鸯蝴蝶剑", 100, "tiejianpu", 25, {{"weapon", 5}, {"groceries", 127}, {"groceries", 135}, {"groceries", 142}}},
        {"weapon", 7, "龙啸剑", 150, "tiejianpu", 30, {{"groceries", 156}, {"groceries", 116}, {"groceries", 150}, {"groceries", 157}}},
        {"equip", 102, "皮甲", 100, nullptr, 0, {{"equip", 100}, {"groceries", 102}, {"groceries", 108}, {"groceries", 162}}},
        {"equip", 103, "狩猎服", 100, "caifeng", 5, {{"equip", 100}, {"groceries", 115}, {"groceries", 110}, {"groceries", 162}}},
        {"equip", 104, "轻甲", 100, "caifeng", 10, {{"equip", 102}, {"groceries", 115}, {"prop", 414}, {"groceries", 163}}},
        {"equip", 105, "重甲", 100, "caifeng", 15, {{"equip", 101}, {"equip", 104}, {"groceries", 167}, {"groceries", 155}}},
        {"equip", 106, "将军甲", 100, "caifeng", 20, {{"equip", 105}, {"groceries", 166}, {"groceries", 156}, {"groceries", 117}}},
        {"equip", 107, "仙灵法衣", 150, "caifeng", 30, {{"groceries", 153}, {"groceries", 117}, {"groceries", 157}, {"groceries", 151}}},
    };
    // Asserted, because the loop counts by the table's rows and indexes the list with the same
    // number.
    ASSERT_EQ(rows.size(), recipes.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& r = rows[i];
        const Recipe& want = recipes[i];
        SCOPED_TRACE("recipe " + std::to_string(i + 1));
        EXPECT_EQ(r["type"], want.kind);
        EXPECT_EQ(r["goodsID"], want.id);
        EXPECT_EQ(r["name"], want.name);
        EXPECT_EQ(r["price"], want.price);
        EXPECT_EQ(r["extend"], "");
        // "yixue" with 5 becomes [["yixue", 5]], and a null key an empty array. The arrays are
        // spelled out because the library reads plain nested braces of a string and a value as an
        // object.
        Json condition = want.key ? Json::array({Json::array({want.key, want.minimum})}) : Json::array();
        EXPECT_EQ(r["condition"], condition);
        // Builds the pairs in the order of the list, so an ingredient in another position fails
        // too. The first recipe starts with ["groceries", 161].
        Json formula = Json::array();
        for (const auto& [kind, id] : want.formula) formula.push_back(Json::array({kind, id}));
        EXPECT_EQ(r["formula"], formula);
        // What the workshop shows: a product and four ingredients of the catalogue, none twice,
        // and conditions on grades that state access reads.
        auto product = game::getGoodsByTypeAndId(r["type"], r["goodsID"]);
        // Stops before the name is read through a null product. That name is compared as well, so
        // table, catalogue and this list must all agree.
        ASSERT_TRUE(product);
        EXPECT_EQ(product->getGoodsName(), want.name);
        // Keyed by kind and id together, so the same id under two kinds would count as two
        // ingredients.
        std::set<std::pair<std::string, int>> ingredients;
        for (const auto& f : r["formula"]) {
            EXPECT_TRUE(game::getGoodsByTypeAndId(f[0], f[1])) << f;
            EXPECT_TRUE(ingredients.emplace(f[0], f[1]).second) << "named twice: " << f;
        }
        for (const auto& c : r["condition"]) {
            // A key is good if either lookup knows it; a result below zero from both fails.
            std::string key = c[0];
            EXPECT_TRUE(game::GameDataHandle::workId(key) >= 0 || game::GameDataHandle::studyId(key) >= 0) << key;
        }
    }
}

}  // namespace
