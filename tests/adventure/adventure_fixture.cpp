/*
 * Reads the adventure's table for the tests: a place record under a temporary patch, and a line's
 * text by key.
 */
#include "adventure/adventure_fixture.h"

namespace advtest {

game::RiskMapInfo AdventureTest::placeWith(int id, const std::function<void(jhtest::Spot row)>& patch) {
    auto saved = game::DataRegistry::RiskTxt;
    jhtest::editTable(game::DataRegistry::RiskTxt, [&](jhtest::Spot t) {
        for (const auto& row : t["mapData"].elements())
            if (row["id"].asInt() == id) patch(row);
    });
    // Looked up before the saved table returns, so the record reflects the patch.
    auto record = game::RiskMapInfo::getRiskMapInfoById(id);
    game::DataRegistry::RiskTxt = saved;
    return *record;
}

std::string AdventureTest::riskLine(const std::string& key, size_t n) {
    const jhtest::Spot entry = table(game::DataRegistry::RiskTxt)[key];
    // n counts from 1, so 1 reads entry[0]; a single line ignores n.
    const jhtest::Spot row = entry.isObject() ? entry : entry[n - 1];  // a single line, or a list
    return game::withLineBreaks(row["talk"].asText());
}

}  // namespace advtest
