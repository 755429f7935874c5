/*
 * Turns text-table rows into the strings a dialogue box is expected to show, with line breaks and
 * the girl's name put in.
 */
#include "adventure/town_fixture.h"

namespace towntest {

std::vector<std::string> TownTest::shownLines(const std::string& key) {
    std::vector<std::string> v;
    // Counted from 1, as shown expects here.
    for (size_t i = 1; i <= table(game::DataRegistry::RiskTxt)[key].size(); ++i) v.push_back(shown(key, i));
    return v;
}

std::vector<std::string> TownTest::shownRows(const jhtest::Spot& rows) {
    std::vector<std::string> v;
    for (const auto& row : rows.elements()) v.push_back(shownRow(row));
    return v;
}

std::string TownTest::shownRow(const jhtest::Spot& row) {
    const std::string mark = "girlName", name = game::Girl::sharedGirl()->getName();
    std::string t = game::withLineBreaks(row["talk"].asText());
    // Searching on behind the inserted name keeps a name containing the mark from looping.
    for (size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + name.size()))
        t.replace(at, mark.size(), name);
    return t;
}

}  // namespace towntest
