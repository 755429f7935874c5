#include "street/street_plot_scenes.h"

namespace game {

StreetPlotScenes::Scene StreetPlotScenes::createDunErHairCutLayer;
StreetPlotScenes::Scene StreetPlotScenes::createMeetWuMianOnStreetLayer;

}  // namespace game
