// Puts the online services behind the seams that lower subsystems call: the title's logins
// (foundation/login_service.h), the cameras' photo folder and share reward
// (story/photo_links.h), the ending's ranking push and analytics (story/ending_links.h), and the
// home function menu's diamond shop with its user-info request (home/function_menu_links.h).
// Start-up calls it once, before the first scene.
#pragma once

namespace game {

void registerOnlineServices();

}  // namespace game
