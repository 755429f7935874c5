// One story flag or counter of the current play: a name text and a whole-number status.
// The registry of all 499 flags is built by Event::initEventData (story/event.h); every
// runner, scene and shop finds a flag by name and reads or writes its status.
//
// Status conventions (nothing enforces them): 0 not yet, 1 happened, 2 or 3 another outcome
// of a choice; counters count up by 1; the festival flags of year 7 + k hold k;
// Every_Year_HuangBang holds the posted notice's id or -1; Faction_Strength0..5 hold strengths.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/types.h"

namespace game {

class GameEvent {
public:
    GameEvent(std::string name, int status) : m_EventName(std::move(name)), m_EventStatus(status) {}

    // A new record; it is not added to the registry (only the build adds records).
    static engine::Ptr<GameEvent> create(const std::string& name, int status);
    // The registry's record with exactly this name text, or nullptr (also before the first
    // build and after the release).
    static engine::Ptr<GameEvent> getEventByEventName(std::string_view name);

    const std::string& getEventName() const { return m_EventName; }
    int getEventStatus() const { return m_EventStatus; }
    // Plain assignment: no clamping, no check of the family's convention.
    void setEventStatus(int status) { m_EventStatus = status; }

    // The registry in slot order (slot k at index k - 1); empty when it does not exist.
    static const std::vector<engine::Ptr<GameEvent>>& m_GameEventArray();
    static bool isBuilt() { return s_built; }

private:
    friend class Event;
    std::string m_EventName;
    int m_EventStatus;

    static std::vector<engine::Ptr<GameEvent>> s_list;
    static std::unordered_map<std::string, engine::Ptr<GameEvent>> s_byName;
    static bool s_built;
    // Replaces the registry (Event's build) or drops it (an empty list and built = false).
    static void replaceRegistry(std::vector<engine::Ptr<GameEvent>> list, bool built);
};

}  // namespace game
