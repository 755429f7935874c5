#include "story/story_services.h"

#include "model/imperial_house_npc.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game {

void registerStoryServices() {
    Event::registerWithLoader();
    ImperialHouseNPC::setStoryFlagReader([](const std::string& name) {
        auto e = GameEvent::getEventByEventName(name);
        return e ? e->getEventStatus() : 0;
    });
}

}  // namespace game
