// Hooks through which the story subsystem serves the layers below it.
#pragma once

namespace game {

// Lets the loading screen build the story flags and lets the models read the statuses of the
// story and cross-play flags (model/story_flag_link.h).
// Called once at start-up, before the first scene.
void registerStoryServices();

}  // namespace game
