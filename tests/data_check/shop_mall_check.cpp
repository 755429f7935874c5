// The diamond-shop catalogue (its row form is foundation/table_forms.cpp's): row n is the good n,
// the first eight rows as told, and every note says what its good stands for: a pack what its
// shop-default list holds (the count the packs' readers add) and the shop that sells it, an
// extension pack its character, a home scene its start money and attribute bonus. Every good a
// shop tab names has its row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_check/tables_check.h"
#include "foundation/data_registry.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/hair.h"
#include "online/shop_mall_layer.h"
#include "online/shop_mall_row.h"
#include "foundation/registry_fixture.h"
#include "support/json_spot.h"

namespace {

using game::DataRegistry;
using jhtest::Spot;
using game::ShopMallRow;

class ShopMallCheck : public datacheck::TablesCheck {
protected:
    void SetUp() override { jhtest::setCurrentRecord(jhtest::recordTemplate()); }
    static Spot rows() { return Spot(*DataRegistry::ShopMallTxt); }
    static std::string note(int id) { return rows()[size_t(id) - 1]["note"].asText(); }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // A number as the notes write it: 七, 十, 十八, 二十一, 六十.
    static std::string chineseNumber(size_t n) {
        static const char* digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
        if (n < 10) return digits[n];
        return std::string(n >= 20 ? digits[n / 10] : "") + "十" + digits[n % 10];
    }
};

TEST_F(ShopMallCheck, RowNIsTheGoodNAndTheFirstEightAreAsTold) {
    ASSERT_TRUE(DataRegistry::ShopMallTxt);
    ASSERT_EQ(rows().size(), 32u);
    for (size_t i = 0; i < rows().size(); ++i) {
        const Spot row = rows()[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(row["ID"].asText(), std::to_string(i + 1));
        EXPECT_EQ(row["contain"].dump(), "[]");
        for (const char* badge : {"Hot", "Onsale"}) EXPECT_TRUE(row[badge].is("\"0\"") || row[badge].is("\"1\"")) << badge;
        EXPECT_FALSE(row["name"].asText().empty());
        EXPECT_FALSE(row["note"].asText().empty());
        EXPECT_GT(ShopMallRow::fromJson(row.raw()).frame, 0);
    }
    struct Told {
        const char* name;
        int price, frame;
        bool hot, onsale;
    };
    const Told told[] = {
        {"铜钱箱", 50, 12, false, false},   {"和服包", 300, 9, false, false}, {"汉服包", 320, 10, true, false},
        {"印度服包", 300, 8, false, false}, {"热舞包", 220, 13, false, false}, {"泳装包", 320, 5, true, false},
        {"现代装包", 280, 6, false, false}, {"晚礼服包", 300, 7, true, false},
    };
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        auto r = ShopMallRow::byId(id);
        ASSERT_TRUE(r);
        const Told& t = told[id - 1];
        EXPECT_EQ(r->name, t.name);
        EXPECT_EQ(r->price, t.price);
        EXPECT_EQ(r->frame, t.frame);
        EXPECT_EQ(r->Hot, t.hot);
        EXPECT_EQ(r->Onsale, t.onsale);
    }
    EXPECT_EQ(note(1), "购买10000铜钱        （当局可用）");
}

// Each pack's note tells how many goods its list holds, counted as the shops' readers add them
// when the pack is owned, and where they are sold.
TEST_F(ShopMallCheck, APacksNoteNamesWhatItsListHoldsAndItsShop) {
    const Spot streets = Spot(*DataRegistry::GostreetstringsTxt)["streetArray"];
    const Spot xianghe = Spot(*DataRegistry::RiskTxt)["xiangheTown"];
    const std::string clothes = streets[2].asText(), necklaces = streets[3].asText(), earrings = streets[4].asText(),
                      salon = streets[7].asText();
    struct Pack {
        int id;
        std::string shop;
        std::function<std::vector<int>()> added;  // what owning the pack adds to its shop
    };
    auto clothing = [] { return game::Clothing::addExtentPackage(); };
    auto hair = [] { return game::Hair::addHairExtentPackage(); };
    const Pack packs[] = {
        {3, clothes, clothing},  {5, clothes, clothing},  {6, clothes, clothing},  {7, clothes, clothing},
        {8, clothes, clothing},  {11, clothes, clothing}, {15, clothes, clothing}, {16, clothes, clothing},
        {17, clothes, clothing}, {23, clothes, clothing}, {9, salon, hair},        {25, salon, hair},
        {26, salon, hair},       {10, necklaces, [] { return game::Decorations::addNecklaceExtentPackage(); }},
        {12, earrings, [] { return game::Decorations::addEarringExtentPackage(); }},
    };
    for (const auto& p : packs) {
        SCOPED_TRACE(p.id);
        const Spot owned = jhtest::currentRecord()["shopMall"];
        for (size_t k = 0; k < owned.size(); ++k) owned[k] = 0;
        owned[size_t(p.id) - 1] = 1;
        std::vector<int> ids = p.added();
        ASSERT_FALSE(ids.empty());
        // The row names its shop-default list, which holds just those goods.
        const std::string list = rows()[size_t(p.id) - 1]["connect"].asText();
        std::vector<int> listed;
        for (const Spot& v : Spot(*DataRegistry::ShopDefaultTxt)[list].elements())
            if (v.isInteger()) listed.push_back(int(v.asInt()));
        EXPECT_EQ(listed, ids) << list;
        EXPECT_TRUE(has(note(p.id), chineseNumber(ids.size()))) << note(p.id) << " / " << ids.size();
        EXPECT_TRUE(has(note(p.id), p.shop)) << note(p.id);
    }
    // The town shops' two sets, offered once a game in XiangHe town.
    const std::pair<int, const char*> town[] = {{2, "clothingHeFu"}, {4, "clothingYinDuFu"}};
    const std::string townShops[] = {xianghe[4].asText(), xianghe[5].asText()};
    for (size_t i = 0; i < 2; ++i) {
        auto [id, list] = town[i];
        SCOPED_TRACE(id);
        EXPECT_EQ(rows()[size_t(id) - 1]["connect"].asText(), list);
        size_t count = Spot(*DataRegistry::ShopDefaultTxt)[list].size();
        EXPECT_TRUE(has(note(id), chineseNumber(count))) << note(id);
        EXPECT_TRUE(has(note(id), townShops[i])) << note(id);
    }
}

TEST_F(ShopMallCheck, AnExtensionPackNamesItsCharacter) {
    const std::pair<int, const char*> packs[] = {{13, "墩儿"}, {14, "李聪儿"}, {18, "弘曕"}, {19, "弘历"},
                                                 {20, "弘昼"}, {21, "朱小六"}, {22, "景娴"}, {24, "古男爵"}};
    for (auto [id, who] : packs) {
        EXPECT_TRUE(has(rows()[size_t(id) - 1]["name"].asText(), who)) << id;
        EXPECT_TRUE(has(note(id), who)) << id;
    }
}

// The home scenes 28 to 32 tell the start money and the attribute bonus the next new game
// brings with them, and cost more the more they bring; the default scene 27 is free.
TEST_F(ShopMallCheck, AHomeSceneTellsItsStartMoneyAndBonus) {
    EXPECT_EQ(ShopMallRow::byId(27)->price, 0);
    const std::map<int, std::pair<int, int>> bonus = {
        {28, {500, 5}}, {29, {600, 12}}, {30, {1000, 25}}, {31, {1500, 45}}, {32, {3200, 100}}};
    int price = 0;
    for (auto [id, mb] : bonus) {
        SCOPED_TRACE(id);
        auto [money, attributes] = mb;
        EXPECT_TRUE(has(note(id), "铜钱加" + std::to_string(money) + "，")) << note(id);
        EXPECT_TRUE(note(id).ends_with("属性加" + std::to_string(attributes))) << note(id);
        auto r = ShopMallRow::byId(id);
        EXPECT_GT(r->price, price);
        price = r->price;
    }
}

TEST_F(ShopMallCheck, EveryGoodATabShowsHasItsRow) {
    std::set<int> shown;
    for (const auto& tab : game::ShopMallLayer::tabs())
        for (int id : tab.ids) {
            EXPECT_TRUE(ShopMallRow::byId(id)) << tab.type << " " << id;
            shown.insert(id);
        }
    // Every row is sold on some tab.
    EXPECT_EQ(shown.size(), rows().size());
}

}  // namespace
