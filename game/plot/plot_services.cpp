#include "plot/plot_services.h"

#include "plot/ending_layer.h"
#include "plot/season_layer.h"
#include "story/story_links.h"

namespace game {

void registerPlotServices() {
    StoryLinks::judgeEnding = [] { return EndingLayer::judgeEnding(); };
    StoryLinks::showSeasonBanner = [] { SeasonLayer::create(); };
}

}  // namespace game
