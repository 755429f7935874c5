// Shared set-up of the goods tests: the shipped tables once per binary, a seeded generator, a
// fresh global record (no packs, no claimed rewards) and a fresh girl for every test.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/girl.h"
#include "model/goods/goods.h"
#include "model/goods/prop.h"
#include "support/test_env.h"

namespace goodstest {

// A global record as a new install holds it: every shop flag 0 but the default home scene,
// fifteen achievements neither reached nor claimed.
inline nlohmann::json freshRecord() {
    nlohmann::json r;
    r["shopMall"] = std::vector<int>(34, 0);
    r["shopMall"][26] = 1;
    r["Achieve"] = nlohmann::json::array();
    for (int id = 1; id <= 15; ++id)
        r["Achieve"].push_back({{"ID", id}, {"isAchieve", 0}, {"isGet", 0}, {"condition", nlohmann::json::array()}});
    return r;
}

template <class T>
std::vector<int> idsOf(const std::vector<std::shared_ptr<T>>& items) {
    std::vector<int> ids;
    for (const auto& i : items) ids.push_back(i->getID());
    return ids;
}

inline std::vector<int> range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

inline std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

class GoodsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::useSourceResources();
        game::DataRegistry::loadAllTables();
    }
    void SetUp() override {
        engine::Random::seed(20261229);
        game::DataRegistry::RecordTxt = freshRecord();
        game::DataRegistry::DefaultTxt = nlohmann::json::object();
        game::Girl::purge();
        game::Prop::m_GroceriesIsChange = true;
        game::Prop::m_RandomGroceriesArray.clear();
    }
    void TearDown() override { game::Girl::purge(); }

    static void setAge(int age) { game::Girl::sharedGirl()->setAge(age); }
    static void own(int good) { game::DataRegistry::RecordTxt["shopMall"][good - 1] = 1; }
    static void claim(int achievement) { game::DataRegistry::RecordTxt["Achieve"][achievement - 1]["isGet"] = 1; }
    static std::vector<int> shopList(const char* key) {
        std::vector<int> v;
        for (const auto& e : (*game::DataRegistry::ShopDefaultTxt)[key])
            if (e.is_number_integer()) v.push_back(e.get<int>());
        return v;
    }
};

}  // namespace goodstest
