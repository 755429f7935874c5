// Puts the online services behind the seams that lower subsystems call: the title's logins
// (foundation/login_service.h) and the cameras' photo folder and share reward
// (story/photo_links.h). Start-up calls it once, before the first scene.
#pragma once

namespace game {

void registerOnlineServices();

}  // namespace game
