// Hooks through which the story subsystem serves the layers below it.
#pragma once

namespace game {

// Lets the loading screen build the story flags and lets the models read a flag's status.
// Called once at start-up, before the first scene.
void registerStoryServices();

}  // namespace game
