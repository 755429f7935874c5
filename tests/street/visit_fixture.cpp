/*
 * Collects the talk strings of a street-table entry as one inner list per alternative; a line
 * whose "talk" is absent or not a string throws.
 */
#include "street/visit_fixture.h"

#include "support/json_spot.h"

namespace streettest {

std::vector<std::vector<std::string>> VisitTest::alternatives(const char* key) {
    std::vector<std::vector<std::string>> out;
    const jhtest::Spot entry = jhtest::Spot(*game::DialogTables::table(game::StreetDialogFile))[key];
    for (const auto& alt : entry.elements()) {
        std::vector<std::string> t;
        for (const auto& r : alt.elements()) t.push_back(r["talk"].asText());
        out.push_back(t);
    }
    return out;
}

}  // namespace streettest
