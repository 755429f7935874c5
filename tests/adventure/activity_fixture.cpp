#include "adventure/activity_fixture.h"

#include <nlohmann/json.hpp>

namespace advtest {

std::vector<std::string> ActivityTest::linesOf(const char* file, const std::string& key) {
    std::vector<std::string> v;
    if (const game::Json* entry = game::DialogTables::entry(file, key))
        for (const auto& row : *entry) v.push_back(onScreen(row["talk"].get<std::string>()));
    return v;
}

}  // namespace advtest
