#include "home/month_fixture.h"

#include <nlohmann/json.hpp>

namespace monthtest {

std::string MonthTest::stringAt(const char* key, size_t i) { return strings()[key][i].get<std::string>(); }

engine::Ptr<game::GameMainScene> MonthTest::quietHomeScreen() {
    hometest::dropPlay();
    writeSlotSave([](nlohmann::json& record) { record["mainData"]["month"] = 3; });
    return continuePlay();
}

}  // namespace monthtest
