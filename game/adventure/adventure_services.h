// The adventure's part of the program's set-up: fills the links the adventure's own screens
// are reached through (the map's town registry). main.cpp and the tests call it once, after
// registerStreetServices().
#pragma once

namespace game {

void registerAdventureServices();

}  // namespace game
