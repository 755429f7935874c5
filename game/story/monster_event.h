// The monster counters of the current play: for every row of the monster table, how often
// the girl has talked with that monster and how often she has defeated it. They live in the
// slot save's `monsterEvent` (one [talk count, defeat count] pair per row), so a new game
// starts them at 0. Built, saved and dropped by Event (story/event.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

class MonsterEvent {
public:
    MonsterEvent(std::string name, int talk, int kill) : m_EventName(std::move(name)), m_TalkCount(talk), m_KillCount(kill) {}

    // A new record named "monster%d" by convention; it is not added to the list.
    static engine::Ptr<MonsterEvent> create(const std::string& name, int talkCount, int killCount);
    // The first record in row order with this name text ("monster%d" with the monster's id),
    // or nullptr.
    static engine::Ptr<MonsterEvent> getEventByEventName(std::string_view name);

    const std::string& getEventName() const { return m_EventName; }
    int getTalkCount() const { return m_TalkCount; }
    // Adds n to the talk count (an addition, not an assignment).
    void setTalkCount(int n) { m_TalkCount += n; }
    int getKillCount() const { return m_KillCount; }
    // Adds n to the defeat count.
    void setKillCount(int n) { m_KillCount += n; }

    // One record per monster row, in row order; empty when absent.
    static const std::vector<engine::Ptr<MonsterEvent>>& m_MonsterEventArray();
    static bool isBuilt() { return s_built; }

private:
    friend class Event;
    std::string m_EventName;
    int m_TalkCount;
    int m_KillCount;

    static std::vector<engine::Ptr<MonsterEvent>> s_list;
    static bool s_built;
    static void replaceRegistry(std::vector<engine::Ptr<MonsterEvent>> list, bool built) {
        s_list = std::move(list);
        s_built = built;
    }
};

}  // namespace game
