/*
 * Builds a slot save from the template with a zeroed event list and the caller's edits, then
 * loads, changes and saves its events before putting the template back.
 */
#include "home/home_fixture.h"

namespace hometest {

void HomeTest::writeSlotSave(const std::function<void(jhtest::Spot record)>& edit) {
    jhtest::Doc record = jhtest::slotTemplate();
    record["gameEvent"].setJson("[]");
    for (int i = 0; i < 499; ++i) record["gameEvent"].push(0);
    if (edit) edit(record.root());
    jhtest::setCurrentSlot(record);
    game::Event::initEventData(false);
    game::GameEvent::getEventByEventName(game::First_Start_Explain)->setEventStatus(1);
    game::Event::saveEventData();
    game::common::SaveUserData();
    game::Event::releaseEventData();
    game::common::useSlotSaveTemplate();
}

}  // namespace hometest
