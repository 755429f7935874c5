// Gives the start-up scenes the front end's screens (foundation/start_up_links.h), the loader its
// main menu, the main menu its achievements screen, gallery and wardrobe, the home screen's
// function menu its settings panel and gallery, and the ending its return to the main menu. The
// program calls it once before the first scene; tests that run the start-up do too.
#pragma once

namespace game {

void registerStartUpScreens();

}  // namespace game
