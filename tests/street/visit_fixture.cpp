#include "street/visit_fixture.h"

#include <nlohmann/json.hpp>

namespace streettest {

std::vector<std::vector<std::string>> VisitTest::alternatives(const char* key) {
    std::vector<std::vector<std::string>> out;
    const game::Json& entry = (*game::DialogTables::table(game::StreetDialogFile))[key];
    for (const auto& alt : entry) {
        std::vector<std::string> t;
        for (const auto& r : alt) t.push_back(r["talk"].get<std::string>());
        out.push_back(t);
    }
    return out;
}

}  // namespace streettest
