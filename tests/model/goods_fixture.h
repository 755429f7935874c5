// Shared set-up of the goods tests: the shipped tables once per binary, a seeded generator, a
// fresh global record (no packs, no claimed rewards) and a fresh girl for every test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "model/girl.h"
#include "model/goods/goods.h"
#include "model/goods/prop.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace goodstest {

// A global record as a new install holds it: every shop flag 0 but the default home scene,
// fifteen achievements neither reached nor claimed.
jhtest::Doc freshRecord();
// The ids of a shop list of the shipped table, its whole numbers in order.
std::vector<int> shopList(const char* key);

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
        jhtest::setCurrentRecord(freshRecord());
        jhtest::currentSlot().setJson("{}");
        game::Girl::purge();
        game::Prop::m_GroceriesIsChange = true;
        game::Prop::m_RandomGroceriesArray.clear();
    }
    void TearDown() override { game::Girl::purge(); }

    static void setAge(int age) { game::Girl::sharedGirl()->setAge(age); }
    static void own(int good) { jhtest::currentRecord()["shopMall"][good - 1] = 1; }
    static void claim(int achievement) { jhtest::currentRecord()["Achieve"][achievement - 1]["isGet"] = 1; }
    static std::vector<int> shopList(const char* key) { return goodstest::shopList(key); }
};

}  // namespace goodstest
