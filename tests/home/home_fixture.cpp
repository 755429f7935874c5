#include "home/home_fixture.h"

#include <nlohmann/json.hpp>

namespace hometest {

void HomeTest::writeSlotSave(const std::function<void(jhtest::Spot record)>& edit) {
    writeSlotSave([&](nlohmann::json& record) {
        if (edit) edit(jhtest::Spot(record));
    });
}

void HomeTest::writeSlotSave(const std::function<void(nlohmann::json& record)>& edit) {
    nlohmann::json record = game::DataRegistry::defaultTemplate();
    nlohmann::json flags = nlohmann::json::array();
    for (int i = 0; i < 499; ++i) flags.push_back(0);
    record["gameEvent"] = flags;
    if (edit) edit(record);
    game::DataRegistry::DefaultTxt = record;
    game::Event::initEventData(false);
    game::GameEvent::getEventByEventName(game::First_Start_Explain)->setEventStatus(1);
    game::Event::saveEventData();
    game::common::SaveUserData();
    game::Event::releaseEventData();
    game::common::useSlotSaveTemplate();
}

}  // namespace hometest
