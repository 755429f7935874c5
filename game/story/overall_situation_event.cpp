/*
 * Holds the shared list of cross-play flags and finds a record by comparing names from the front.
 * Lookups return shared pointers to the listed records, so setEventStatus() on a result changes
 * the flag for every holder.
 */
#include "story/overall_situation_event.h"

namespace game {

std::vector<engine::Ptr<OverallSituationEvent>> OverallSituationEvent::s_list;
bool OverallSituationEvent::s_built = false;

engine::Ptr<OverallSituationEvent> OverallSituationEvent::create(const std::string& name, int status) {
    return std::make_shared<OverallSituationEvent>(name, status);
}

engine::Ptr<OverallSituationEvent> OverallSituationEvent::getEventByEventName(std::string_view name) {
    for (const auto& e : s_list)
        if (e->getEventName() == name) return e;
    return nullptr;
}

const std::vector<engine::Ptr<OverallSituationEvent>>& OverallSituationEvent::m_OverallSituationEventArray() {
    return s_list;
}

}  // namespace game
