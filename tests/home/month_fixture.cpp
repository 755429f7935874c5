/*
 * Opens the home screen in month 3 by replacing the previous play with an edited slot save.
 */
#include "home/month_fixture.h"

namespace monthtest {

std::string MonthTest::stringAt(const char* key, size_t i) { return stringsOf(key)[i].asText(); }

engine::Ptr<game::GameMainScene> MonthTest::quietHomeScreen() {
    hometest::dropPlay();
    writeSlotSave([](jhtest::Spot record) { record["mainData"]["month"] = 3; });
    return continuePlay();
}

}  // namespace monthtest
