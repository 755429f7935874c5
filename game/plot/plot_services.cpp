/*
 * Fills the story code's links with the plot layers' functions, so that code can open these scenes
 * without including their headers. Registration must run before a link is used.
 */
#include "plot/plot_services.h"

#include "plot/competition_layer.h"
#include "plot/ending_layer.h"
#include "plot/girl_birthday_layer.h"
#include "plot/new_year_layer.h"
#include "plot/plot_scenes.h"
#include "plot/question_layer.h"
#include "plot/season_layer.h"
#include "story/story_links.h"

namespace game {

void registerPlotServices() {
    StoryLinks::judgeEnding = [] { return EndingLayer::judgeEnding(); };
    StoryLinks::showSeasonBanner = [] { SeasonLayer::create(); };
    StoryLinks::createQuestionLayer = openQuestionLayer;
    StoryLinks::createCompetitionLayer = openCompetitionLayer;
    StoryLinks::createNewYearLayer = openNewYearLayer;
    // Assigning by key means that registering again replaces an entry instead of adding a second
    // one.
    for (const auto& scene : PlotScenes::launchScenes()) StoryLinks::launchScenes[scene.className] = scene.open;
    StoryLinks::createGirlBirthdayLayer = &GirlBirthdayLayer::open;
}

// These wrappers turn each layer's own pointer type into the plain node pointer they return.
engine::Ptr<engine::Node> openQuestionLayer() { return QuestionLayer::create(); }
engine::Ptr<engine::Node> openCompetitionLayer() { return CompetitionLayer::create(); }
engine::Ptr<engine::Node> openNewYearLayer() { return NewYearLayer::create(); }

}  // namespace game
