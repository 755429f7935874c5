// The towns' data: every hub has one label for each button of its column (HeiShui's fourth from
// one of its two one-label lists), ShiGuangWu's question two, each shop's title is there; the
// nearby fight's place 30 and the groceries item 803 of Yi exist; Qiu Xingyu's scene offers
// exactly its two choices; the new game's four shop stocks and the two pack lists name goods
// that exist, of the kinds their lists hold; the pastimes' labels, line counts and companions
// and the talks' alternatives and name tails are there; every line the towns play fits the box. (Every
// dialogue key the hubs, spots and shops play is walked with the others in dialogue_check.cpp.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "adventure/adventure_dialogue.h"
#include "adventure/town_hubs.h"
#include "adventure/town_shop_layer.h"
#include "adventure/town_talks.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "data_check/box_fit.h"
#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/goods_tables.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "model/risk_map_info.h"
#include "story/dialog_tables.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;

class TownsCheck : public datacheck::TablesCheck {
protected:
    static size_t labels(const char* key) {
        const Spot list = Spot(*DataRegistry::RiskTxt)[key];
        return list.isArray() ? list.size() : 0;
    }
};

TEST_F(TownsCheck, EveryHubHasALabelForEachButtonAndEveryShopItsTitle) {
    for (const game::TownSettings* s : {&game::YunHaiTownLayer::settings(), &game::HeiShuiTownLayer::settings(),
                                        &game::XiangHeTownLayer::settings(), &game::YiTownLayer::settings()}) {
        SCOPED_TRACE(s->className);
        size_t fixed = s->buttons.size();
        if (s == &game::HeiShuiTownLayer::settings()) {
            // The fourth comes from the old house's list or the shop's.
            --fixed;
            EXPECT_EQ(labels("heiShuiTownPW"), 1u);
            EXPECT_EQ(labels("heiShuiTownSGW"), 1u);
        }
        EXPECT_EQ(labels(s->labels), fixed);
        EXPECT_TRUE(game::RiskMapInfo::getRiskMapInfoById(s->mapId)) << s->mapId;
    }
    EXPECT_EQ(labels("shiguangwu"), 2u);
    EXPECT_EQ(Spot(*DataRegistry::RiskTxt)["leaveTown"].asText(), "离开城镇");
    for (const game::TownShopRow* row : {&game::TownShopLayer::shiGuangWuRow(), &game::TownShopLayer::yeShiJieRow(),
                                         &game::TownShopLayer::mingGuWuRow(), &game::TownShopLayer::tianZhuFangRow()})
        EXPECT_GE(labels(row->titleList), size_t(row->titleEntry)) << row->className;
}

TEST_F(TownsCheck, TheNearbyFightsPlaceAndYisKeepsakeExist) {
    auto place = game::RiskMapInfo::getRiskMapInfoById(game::HeiShuiTownLayer::NearbyPlaceId);
    ASSERT_TRUE(place);
    EXPECT_NE(place->getLabel(), "town");
    EXPECT_NE(place->getLabel(), "backCity");
    EXPECT_FALSE(place->getName().empty());
    auto keepsake = game::Prop::getPropOrGroceriesOrTreasuresById("groceries", 803);
    ASSERT_TRUE(keepsake);
    EXPECT_EQ(keepsake->getGoodsName(), "叔父遗物");
}

TEST_F(TownsCheck, QiuXingyusSceneOffersExactlyItsTwoChoices) {
    ASSERT_TRUE(game::DialogTables::table("json/data/risk.data"));
    const Spot entry = Spot(*game::DialogTables::table("json/data/risk.data"))["First_QXY_BeDriven_Event"];
    ASSERT_TRUE(entry.isObject());
    EXPECT_EQ(entry["choose"].size(), 2u);
    EXPECT_EQ(entry["branch"].size(), 2u);
}

TEST_F(TownsCheck, TheNewGamesShopStocksAndThePacksNameGoodsOfTheirKinds) {
    const Spot stock(DataRegistry::defaultTemplate());
    for (const char* key : {"shiguangwu", "yeshijie", "mingguwu", "tianzhufang"}) {
        SCOPED_TRACE(key);
        const Spot record = stock[key];
        ASSERT_TRUE(record.isObject());
        auto ids = [&](const char* list) { return game::goodstables::idList(record.has(list) ? &record[list].raw() : nullptr); };
        EXPECT_EQ(game::Clothing::getDefaultClothingList(ids("clothing")).size(), ids("clothing").size());
        EXPECT_EQ(game::Decorations::getDefaultDecorationsList(ids("necklace"), "necklace").size(), ids("necklace").size());
        EXPECT_EQ(game::Decorations::getDefaultDecorationsList(ids("earrings"), "earrings").size(), ids("earrings").size());
        EXPECT_EQ(game::Prop::getPropOrGroceriesOrTreasures(ids("prop")).size(), ids("prop").size());
        EXPECT_EQ(game::Smithy::getDefaultSmithyList(ids("equip")).size(), ids("equip").size());
    }
    EXPECT_FALSE(stock["yeshijie"].has("clothing"));
    for (const game::TownShopRow* row : {&game::TownShopLayer::mingGuWuRow(), &game::TownShopLayer::tianZhuFangRow()}) {
        SCOPED_TRACE(row->packList);
        auto pack = game::goodstables::shopList(row->packList);
        EXPECT_FALSE(pack.empty());
        EXPECT_EQ(game::Clothing::getDefaultClothingList(pack).size(), pack.size());
    }
}

TEST_F(TownsCheck, ThePastimesAndTalksHoldWhatTheyRead) {
    EXPECT_EQ(labels("gamble"), 3u);
    EXPECT_EQ(labels("yihongyuanNPC"), 5u);
    EXPECT_EQ(labels("bathChoose1"), 2u);
    EXPECT_EQ(labels("bathChoose2"), 4u);
    EXPECT_GE(labels("TianJiFu"), 1u);
    const Spot risk(*DataRegistry::RiskTxt);
    for (const char* key : {"gambleResult0", "gambleResult1", "gambleResult2"}) EXPECT_GE(risk[key].size(), 1u) << key;
    // The companion speaks the first and third lines; the scrub shows on the third and fourth.
    EXPECT_GE(risk["yihongyuan4"].size(), 3u);
    for (const char* key : {"bath700", "bath700_1", "bath400"}) EXPECT_GE(risk[key].size(), 4u) << key;
    // Each companion is a speaker of the character table, under her own name.
    const Spot speakers = Spot(*DataRegistry::NPCTxt)["npc"];
    const char* names[] = {"梅花", "菊花", "兰花", "荷花", "菜花"};
    for (size_t i = 0; i < 5; ++i) {
        const auto& her = game::YiHongYuanLayer::companions()[i];
        ASSERT_LT(size_t(her.speaker), speakers.size());
        EXPECT_EQ(speakers[size_t(her.speaker)]["name"].asText(), names[i]);
    }
    // The normal talks other than Qiu Xingyu's numbered ones are lists of alternatives.
    for (const auto* row : {&game::TownTalks::LiConger, &game::TownTalks::HongZhan, &game::TownTalks::ZhuXiaoLiu}) {
        const Spot table = row->fileName == std::string(game::RiskDataFile) ? risk : Spot(*DataRegistry::MonthEventTxt);
        const Spot talks = table[row->normalTalk];
        ASSERT_TRUE(talks.isArray()) << row->normalTalk;
        EXPECT_GE(talks.size(), 2u) << row->normalTalk;
        for (const Spot& alternative : talks.elements())
            EXPECT_TRUE(alternative.isArray() && alternative.size() > 0) << row->normalTalk;
    }
    const Spot other(*DataRegistry::OtherTxt);
    EXPECT_EQ(other["zhuXiaoLiu"].asText(), "朱小六吗？");
    EXPECT_EQ(other["hongZhan"].asText(), "弘曕吗？");
    EXPECT_EQ(other["liConger"].asText(), "李聪儿吗？");
    EXPECT_EQ(other["qiuXingyu"].asText(), "邱星宇吗？");
}

TEST_F(TownsCheck, TheLinesTheTownsPlayFitTheBox) {
    size_t lines = 0;
    for (const auto& k : game::townDialogue()) {
        lines += boxfit::rowsOf(k).size();
        for (const auto& p : boxfit::problems(k)) ADD_FAILURE() << p;
    }
    EXPECT_GT(lines, 200u);
}

}  // namespace
