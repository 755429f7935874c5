/*
 * Builds the JSON record that each goods test starts from and reads id lists out of the loaded
 * shop table, so that expected offers follow the shipped data.
 */
#include "model/goods_fixture.h"

namespace goodstest {

jhtest::Doc freshRecord() {
    jhtest::Doc r;
    for (int good = 1; good <= 34; ++good) r["shopMall"].push(good == 27 ? 1 : 0);
    r["Achieve"].setJson("[]");
    for (int id = 1; id <= 15; ++id) {
        r["Achieve"].pushJson(R"({"isAchieve": 0, "isGet": 0, "condition": []})");
        r["Achieve"][id - 1]["ID"] = id;
    }
    return r;
}

std::vector<int> shopList(const char* key) {
    std::vector<int> v;
    for (const auto& e : jhtest::Spot(*game::DataRegistry::ShopDefaultTxt)[key].elements())
        if (e.isInteger()) v.push_back(int(e.asInt()));
    return v;
}

}  // namespace goodstest
