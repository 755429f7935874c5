// Puts the adventure behind the links through which the story's day runner reaches it
// (story/story_links.h): the adventure map, the rest and the travel holiday of a ten-day block;
// gives the encounters the plot scenes they open (adventure/adventure_links.h) and the plot
// scenes the adventure's day counter (plot/plot_links.h). Start-up calls it once, before the
// first scene; the tests call it too.
#pragma once

namespace game {

void registerAdventureServices();

}  // namespace game
