// Puts the plot scenes behind the links through which the story's runners reach them
// (story/story_links.h): the ending check, the season banner, the three festivals, the launch
// chain's scenes and the girl's birthday. Start-up calls it once, before the first scene; the
// tests call it too.
#pragma once

#include "engine/node.h"

namespace game {

void registerPlotServices();

// The three festival scenes as the daily runner's festival step opens them: each made and
// started (it pauses the month itself) and handed to the runner to add to the running scene;
// each gives the month back through EXECUTE_EVENT and never calls the runner.
engine::Ptr<engine::Node> openQuestionLayer();
engine::Ptr<engine::Node> openCompetitionLayer();
engine::Ptr<engine::Node> openNewYearLayer();

}  // namespace game
