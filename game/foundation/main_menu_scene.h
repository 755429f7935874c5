// The title scene: it holds the back-key quit layer and the title; the title gives way to the
// loading screen, and the loading screen to the main menu, inside this same scene.
#pragma once

#include "engine/node.h"

namespace game {

class MainMenuScene {
public:
    // Drawing order of the title inside the scene.
    static constexpr int TitleZ = 0;
    // A new scene with the quit layer at QuitLayerZ and a new title at TitleZ.
    static engine::Ptr<engine::Scene> createScene();
};

}  // namespace game
