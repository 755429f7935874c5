#include "adventure/adventure_fixture.h"

#include <nlohmann/json.hpp>

namespace advtest {

game::RiskMapInfo AdventureTest::placeWith(int id, const std::function<void(game::Json&)>& patch) {
    game::Json table = *game::DataRegistry::RiskTxt;
    for (auto& row : table["mapData"])
        if (row["id"] == id) patch(row);
    auto saved = game::DataRegistry::RiskTxt;
    game::DataRegistry::RiskTxt = std::make_shared<const game::Json>(table);
    auto record = game::RiskMapInfo::getRiskMapInfoById(id);
    game::DataRegistry::RiskTxt = saved;
    return *record;
}

std::string AdventureTest::riskLine(const std::string& key, size_t n) {
    const auto& entry = (*game::DataRegistry::RiskTxt)[key];
    const auto& row = entry.is_object() ? entry : entry.at(n - 1);  // a single line, or a list
    return game::withLineBreaks(row["talk"].get<std::string>());
}

}  // namespace advtest
