#include "adventure/town_fixture.h"

#include <nlohmann/json.hpp>

namespace towntest {

std::vector<std::string> TownTest::shownLines(const std::string& key) {
    std::vector<std::string> v;
    for (size_t i = 1; i <= (*game::DataRegistry::RiskTxt)[key].size(); ++i) v.push_back(shown(key, i));
    return v;
}

std::vector<std::string> TownTest::shownRows(const game::Json& rows) {
    std::vector<std::string> v;
    const std::string mark = "girlName", name = game::Girl::sharedGirl()->getName();
    for (const auto& row : rows) {
        std::string t = game::withLineBreaks(row["talk"].get<std::string>());
        for (size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + name.size()))
            t.replace(at, mark.size(), name);
        v.push_back(t);
    }
    return v;
}

}  // namespace towntest
