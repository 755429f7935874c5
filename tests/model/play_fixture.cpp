#include "model/play_fixture.h"

#include <nlohmann/json.hpp>

namespace playtest {

void useNewGameRecords() {
    game::DataRegistry::DefaultTxt = game::DataRegistry::defaultTemplate();
    game::DataRegistry::RecordTxt = game::DataRegistry::recordTemplate();
}

}  // namespace playtest
