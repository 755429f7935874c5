// How the plot scenes are opened from outside: one function per scene with the opener as its
// argument (create, then the scene's own setDelegate), for the links of the runners, the street
// and the adventure to hold. The scene is returned for the opener to add where it adds such
// scenes (the girl's birthday is only kept).
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

struct PlotScenes {
    using Open = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& opener)>;
    struct Entry {
        const char* className;
        Open open;
    };
    // The scenes the daily runner's launch chain opens, by class name: the travelling merchant
    // (told its runner with setDailyDelegate), the sixteen daily branching scenes, the
    // fortune-teller and the dragon girl's wish.
    static const std::vector<Entry>& launchScenes();
    // The launch scene of that class name, or an empty function.
    static Open launchScene(const std::string& className);
};

}  // namespace game
