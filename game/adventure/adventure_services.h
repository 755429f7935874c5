// Puts the adventure behind the links through which other work reaches it: the story's day
// runner opens the adventure map, the rest and the travel holiday of a ten-day block
// (story/story_links.h), and the map the four town hubs (its town registry); gives the
// encounters and the towns the plot scenes they open (adventure/adventure_links.h) and the plot
// scenes the adventure's day counter (plot/plot_links.h). Start-up calls it once, before the
// first scene; the tests call it too.
#pragma once

namespace game {

void registerAdventureServices();

}  // namespace game
