// What the story's runners ask of the plot scenes, which are built above the story: for now
// the ending check that the month runner makes first at every month start. The plot scenes
// fill the links (registerPlotServices, plot/plot_services.h) before the first scene; an empty
// link is logged and answered as "nothing happens".
#pragma once

#include <functional>

namespace game {

struct StoryLinks {
    using Check = std::function<bool()>;
    // EndingLayer::judgeEnding: true when an ending has begun (its first dialogue is up), so
    // the caller stops its own chain.
    static Check judgeEnding;

    // The link's answer; false, logged once per link naming `what`, when the link is empty.
    static bool ask(const Check& link, const char* what);
};

}  // namespace game
