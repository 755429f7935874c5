// The opening scene of a new game: the opening music at volume 0.2, the opening story's first
// page and a skip button. Skip (or the story's last page) clears the scene and leaves the
// new-game setup layer in it alone.
#pragma once

#include "engine/node.h"

namespace game {

class InitAnimateScene : public engine::Scene {
public:
    static constexpr int kOpeningMusic = 12;
    static constexpr double kOpeningVolume = 0.2;
    static constexpr int SkipLayerZ = 2;
    static constexpr int StoryZ = 1;
    static constexpr int SkipMenuTag = 321;

    // The opening scene with its quit layer at QuitLayerZ, or nothing when its init fails.
    static engine::Ptr<InitAnimateScene> create();
    bool init() override;
    const char* className() const override { return "InitAnimateScene"; }

    // The skip button: removes the skip layer and every child of the scene, then adds the
    // new-game setup layer.
    void skip();

    // The holder layer of the skip button.
    engine::Ptr<engine::Layer> m_Layer;
};

}  // namespace game
