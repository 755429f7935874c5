// Puts the streets behind the links through which lower folders reach them: the gem lane's
// stock for the game scene, the whole-game save and the return to the main menu
// (story/gem_lane_link.h), the street hub for the home menu's street button
// (home/function_menu_links.h) and the shop grid of the travelling merchant
// (plot/plot_links.h); and gives the street hub the two plot scenes its entry opens
// (street/street_plot_scenes.h). Start-up calls it once, before the first scene.
#pragma once

namespace game {

void registerStreetServices();

}  // namespace game
