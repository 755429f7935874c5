// Puts the home screen behind the links through which the layers below reach it: the story's
// (story/home_view_links.h), the room's and the status display's (HomeScreenLinks) and the
// loader's (the function menu's drop, foundation/main_menu_stub.h). Home's own later screens
// fill their places of the function menu here too (home/function_menu_links.h). Start-up calls
// it once, before the first scene.
#pragma once

namespace game {

void registerHomeServices();

}  // namespace game
