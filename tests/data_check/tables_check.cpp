/*
 * Loads the shipped tables from the source resources for each suite, then gives each new-game test
 * the template slot and record before its story events start, releasing the events afterwards.
 */
#include "data_check/tables_check.h"

#include "foundation/data_registry.h"
#include "foundation/registry_fixture.h"
#include "story/event.h"
#include "support/test_env.h"

namespace datacheck {

using game::DataRegistry;

void TablesCheck::SetUpTestSuite() {
    jhtest::useSourceResources();
    DataRegistry::loadAllTables();
}

void FreshGameCheck::SetUp() {
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::setCurrentRecord(jhtest::recordTemplate());
    game::Event::initEventData(true);
}

void FreshGameCheck::TearDown() { game::Event::releaseEventData(); }

}  // namespace datacheck
