// Puts the plot scenes behind the links through which the story's runners reach them
// (story/story_links.h): the ending check and the season banner. Start-up calls it once,
// before the first scene; the tests call it too.
#pragma once

namespace game {

void registerPlotServices();

}  // namespace game
