#include "story/game_event.h"

#include <string>

#include "story/event.h"

namespace game {

namespace {
// Any program that reads story flags links this file, so the loading screen always finds the
// flag build registered.
const bool kLoaderKnowsTheBuild = [] {
    Event::registerWithLoader();
    return true;
}();
}  // namespace

std::vector<engine::Ptr<GameEvent>> GameEvent::s_list;
std::unordered_map<std::string, engine::Ptr<GameEvent>> GameEvent::s_byName;
bool GameEvent::s_built = false;

engine::Ptr<GameEvent> GameEvent::create(const std::string& name, int status) {
    return std::make_shared<GameEvent>(name, status);
}

engine::Ptr<GameEvent> GameEvent::getEventByEventName(std::string_view name) {
    (void)kLoaderKnowsTheBuild;
    auto it = s_byName.find(std::string(name));
    return it == s_byName.end() ? nullptr : it->second;
}

const std::vector<engine::Ptr<GameEvent>>& GameEvent::m_GameEventArray() { return s_list; }

void GameEvent::replaceRegistry(std::vector<engine::Ptr<GameEvent>> list, bool built) {
    s_list = std::move(list);
    s_byName.clear();
    // The first record of a name wins, as a scan in slot order would find it.
    for (const auto& e : s_list) s_byName.emplace(e->getEventName(), e);
    s_built = built;
}

}  // namespace game
