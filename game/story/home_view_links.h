// What the dialogue box needs of the home screen, which is built above the story: the status
// display and the function menu, which a box hides while it is up, and the girl's figure, which
// stands as her portrait in her own lines. The home screen fills the links with its
// non-creating accessors (registerHomeServices, home/home_services.h) before the first scene;
// a link gives nothing until then, and an empty link is logged once.
#pragma once

#include <functional>

#include "engine/node.h"

namespace game {

struct HomeViewLinks {
    using NodeSource = std::function<engine::Ptr<engine::Node>()>;
    // MainPersonInfoLayer::getSharedMainPersonInfoLayer
    static NodeSource getSharedMainPersonInfoLayer;
    // GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer
    static NodeSource getSharedGameMainFunctionMenuLayer;
    // GirlLayer::getSharedGirlLayer
    static NodeSource getSharedGirlLayer;

    // The node the link gives: nothing when none has been made yet, or when the link is empty
    // (logged once per link, naming `what`).
    static engine::Ptr<engine::Node> get(const NodeSource& link, const char* what);
};

}  // namespace game
