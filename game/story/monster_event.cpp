/*
 * Holds the shared list of monster counters and searches it from the front by name. The list
 * starts empty, so a lookup gives nullptr until Event, the class's friend, has filled it.
 */
#include "story/monster_event.h"

namespace game {

std::vector<engine::Ptr<MonsterEvent>> MonsterEvent::s_list;
bool MonsterEvent::s_built = false;

engine::Ptr<MonsterEvent> MonsterEvent::create(const std::string& name, int talkCount, int killCount) {
    return std::make_shared<MonsterEvent>(name, talkCount, killCount);
}

engine::Ptr<MonsterEvent> MonsterEvent::getEventByEventName(std::string_view name) {
    for (const auto& e : s_list)
        if (e->getEventName() == name) return e;
    return nullptr;
}

const std::vector<engine::Ptr<MonsterEvent>>& MonsterEvent::m_MonsterEventArray() { return s_list; }

}  // namespace game
