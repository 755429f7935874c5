#include "data_check/tables_check.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "story/event.h"
#include "support/test_env.h"

namespace datacheck {

using game::DataRegistry;

void TablesCheck::SetUpTestSuite() {
    jhtest::useSourceResources();
    DataRegistry::loadAllTables();
}

void FreshGameCheck::SetUp() {
    DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    DataRegistry::RecordTxt = DataRegistry::recordTemplate();
    game::Event::initEventData(true);
}

void FreshGameCheck::TearDown() { game::Event::releaseEventData(); }

}  // namespace datacheck
