/*
 * Holds the screen factories, empty until filled, and runs one on request; an unfilled link and a
 * factory that yields nothing both come back as null, so callers need one test.
 */
#include "foundation/start_up_links.h"

#include "engine/log.h"

namespace game {

StartUpLinks::LayerFactory StartUpLinks::createWorkroomLogoLayer;
StartUpLinks::LayerFactory StartUpLinks::createCompanyLogoLayer;
StartUpLinks::LayerFactory StartUpLinks::createTitlesPlayLayer;
StartUpLinks::LayerFactory StartUpLinks::createInitAnimeFirstLayer;
StartUpLinks::LayerFactory StartUpLinks::createMainSetLayer;

engine::Ptr<engine::Node> StartUpLinks::make(const LayerFactory& link, const char* what) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!link) {
        engine::log(std::string("start-up: no ") + what + " has been registered");
        return nullptr;
    }
    auto layer = link();
    if (!layer) engine::log(std::string("start-up: ") + what + " could not be made");
    return layer;
}

}  // namespace game
