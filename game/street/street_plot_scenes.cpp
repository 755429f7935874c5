/*
 * Holds the two scene links, empty until assigned, and finds them by class name.
 */
#include "street/street_plot_scenes.h"

namespace game {

StreetPlotScenes::Scene StreetPlotScenes::createDunErHairCutLayer;
StreetPlotScenes::Scene StreetPlotScenes::createMeetWuMianOnStreetLayer;

// Returns the link's address: a known name may still lead to an empty function.
StreetPlotScenes::Scene* StreetPlotScenes::named(const std::string& className) {
    if (className == "DunErHairCutLayer") return &createDunErHairCutLayer;
    if (className == "MeetWuMianOnStreetLayer") return &createMeetWuMianOnStreetLayer;
    return nullptr;
}

}  // namespace game
