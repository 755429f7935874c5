// The cross-play flags: 453 yes-or-no records of what any play on this device has reached
// (endings, special travel scenes, monsters whose picture the girl obtained). They live in the
// global record's `overallSituationEvent`, so a new game keeps them. Built, saved and dropped
// by Event (story/event.h).
//
// Positions (counted from 1): 1-3 "badEnding%d", 4-5 "worldEnding%d", 6-77
// "professionEnding%d", 78-118 "marriageEnding%d", 119-153 "firstLvYou%d", 154-453
// "firstMonster%d"; each group numbered from 0. The flag of monster row k stands at 153 + k.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

class OverallSituationEvent {
public:
    OverallSituationEvent(std::string name, int status) : m_EventName(std::move(name)), m_EventStatus(status) {}

    static engine::Ptr<OverallSituationEvent> create(const std::string& name, int status);
    // The first record in position order with this name text, or nullptr.
    static engine::Ptr<OverallSituationEvent> getEventByEventName(std::string_view name);

    const std::string& getEventName() const { return m_EventName; }
    int getEventStatus() const { return m_EventStatus; }
    void setEventStatus(int status) { m_EventStatus = status; }

    // The 453 records in position order (position p at index p - 1); empty when absent.
    static const std::vector<engine::Ptr<OverallSituationEvent>>& m_OverallSituationEventArray();
    static bool isBuilt() { return s_built; }

private:
    friend class Event;
    std::string m_EventName;
    int m_EventStatus;

    static std::vector<engine::Ptr<OverallSituationEvent>> s_list;
    static bool s_built;
    static void replaceRegistry(std::vector<engine::Ptr<OverallSituationEvent>> list, bool built) {
        s_list = std::move(list);
        s_built = built;
    }
};

}  // namespace game
