// The scene of play, the girl's home, from which every screen of a month is opened. It keeps
// no state of its own: making it builds the play's models from the current slot-save record
// (the girl, the father and the calendar are already loaded by the main menu's continue or the
// new-game setup) and puts the home screen's singletons on it.
#pragma once

#include "engine/director.h"
#include "engine/node.h"

namespace game {

class GameMainScene : public engine::Scene {
public:
    // Drawing orders of the home layers on the scene.
    static constexpr int BackgroundZ = 0;
    static constexpr int GirlLayerZ = 1;
    static constexpr int FunctionMenuZ = 3;
    static constexpr int StatusDisplayZ = 3;
    static constexpr int HomeMusicId = 8;

    // The scene with the back-key quit layer at QuitLayerZ, or nothing when its init failed.
    // The caller replaces the running scene with it.
    static engine::Ptr<GameMainScene> create();
    bool init() override;
    const char* className() const override { return "GameMainScene"; }

    // The desktop's close request during a play (registered by registerHomeServices): the
    // window's close opens the quit prompt, and closes the game when the prompt is up already;
    // Escape opens it and, when it is up, closes it as its cancel. Outside a play (no game scene
    // running, or a scene change under way) nothing is taken, so the window closes at once.
    static bool answerCloseRequest(engine::CloseRequest request);
};

}  // namespace game
