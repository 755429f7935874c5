// Puts the streets behind the links through which lower folders reach them: the gem lane's
// stock for the game scene, the whole-game save and the return to the main menu
// (story/gem_lane_link.h), and the shop grid of the travelling merchant (plot/plot_links.h).
// Start-up calls it once, before the first scene.
#pragma once

namespace game {

void registerStreetServices();

}  // namespace game
