// The screens that the start-up scenes host but the front end builds: the two logo layers, the
// title, the first opening-story page and the new-game setup. The front end fills these
// links (registerStartUpScreens in frontend/start_up_screens.h) before the first scene; a link
// left empty makes its scene skip that screen with a log line.
#pragma once

#include <functional>

#include "engine/node.h"

namespace game {

struct StartUpLinks {
    using LayerFactory = std::function<engine::Ptr<engine::Node>()>;
    static LayerFactory createWorkroomLogoLayer;   // the studio logo (bottom of the logo scene)
    static LayerFactory createCompanyLogoLayer;    // the publisher logo
    static LayerFactory createTitlesPlayLayer;     // the title of the title scene
    static LayerFactory createInitAnimeFirstLayer; // the first page of the opening story
    static LayerFactory createMainSetLayer;        // the new-game setup after the opening

    // The link's layer, or nothing (logged) when the link is empty or its screen failed.
    static engine::Ptr<engine::Node> make(const LayerFactory& link, const char* what);
};

}  // namespace game
