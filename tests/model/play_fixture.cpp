/*
 * Puts the slot save and the global record back to their new-game templates.
 */
#include "model/play_fixture.h"

#include "foundation/registry_fixture.h"

namespace playtest {

void useNewGameRecords() {
    jhtest::setCurrentSlot(jhtest::slotTemplate());
    jhtest::setCurrentRecord(jhtest::recordTemplate());
}

}  // namespace playtest
