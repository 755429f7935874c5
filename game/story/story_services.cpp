/*
 * Registers the event loader and installs the reader through which model code asks for a flag's
 * status by name, the registry deciding which event class is searched.
 */
#include "story/story_services.h"

#include "model/story_flag_link.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/overall_situation_event.h"

namespace game {

void registerStoryServices() {
    Event::registerWithLoader();
    StoryFlagLink::setReader([](FlagRegistry registry, std::string_view name) -> std::optional<int> {
        if (registry == FlagRegistry::CrossPlay) {
            // An unknown name yields nullopt, which a caller can tell apart from a status of 0.
            auto e = OverallSituationEvent::getEventByEventName(name);
            return e ? std::optional<int>(e->getEventStatus()) : std::nullopt;
        }
        auto e = GameEvent::getEventByEventName(name);
        return e ? std::optional<int>(e->getEventStatus()) : std::nullopt;
    });
}

}  // namespace game
