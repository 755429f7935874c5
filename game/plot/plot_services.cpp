#include "plot/plot_services.h"

#include "plot/competition_layer.h"
#include "plot/ending_layer.h"
#include "plot/new_year_layer.h"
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
}

engine::Ptr<engine::Node> openQuestionLayer() { return QuestionLayer::create(); }
engine::Ptr<engine::Node> openCompetitionLayer() { return CompetitionLayer::create(); }
engine::Ptr<engine::Node> openNewYearLayer() { return NewYearLayer::create(); }

}  // namespace game
