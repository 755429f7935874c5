// Puts the home screen behind the links through which the story reaches it
// (story/home_view_links.h). Start-up calls it once, before the first scene.
#pragma once

namespace game {

void registerHomeServices();

}  // namespace game
