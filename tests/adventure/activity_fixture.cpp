/*
 * Turns the talk texts of a dialogue entry into on-screen lines, in row order; a missing entry
 * gives an empty list.
 */
#include "adventure/activity_fixture.h"

namespace advtest {

std::vector<std::string> ActivityTest::linesOf(const char* file, const std::string& key) {
    std::vector<std::string> v;
    if (const game::Json* entry = game::DialogTables::entry(file, key))
        for (const auto& row : jhtest::Spot(*entry).elements()) v.push_back(onScreen(row["talk"].asText()));
    return v;
}

}  // namespace advtest
