// Puts the adventure behind the links through which other work reaches it: the story's day
// runner opens the adventure map of a ten-day block (story/story_links.h), and the map opens
// the four town hubs through its town registry (adventure_links.h). Start-up calls it once,
// before the first scene; the tests call it too.
#pragma once

namespace game {

void registerAdventureServices();

}  // namespace game
