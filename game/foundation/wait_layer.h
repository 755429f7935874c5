// The busy overlay shown while the game waits for a server: it claims every touch at
// WaitPriority and shows a sign turning 30 degrees every 0.1 s over a background picture. The
// caller adds it to the running scene at WaitLayerZ and removes it when its request ends.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

namespace game {

class WaitLayer : public engine::Layer {
public:
    static constexpr const char* kBackground = "images/Common/waitbg.png";
    static constexpr const char* kSign = "images/Common/waiting.png";

    // The overlay's two pictures, put into the texture cache at start and kept for the whole
    // run, so showing the overlay never waits for a file.
    static engine::Ptr<engine::Texture> WaitBGTexture;
    static engine::Ptr<engine::Texture> WaitingTexture;
    // Puts the two pictures into the texture cache again (start-up, and screens that purge
    // unused textures).
    static void loadTextures();
    // Drops the two pictures (program end).
    static void releaseTextures();

    static engine::Ptr<WaitLayer> create();
    bool init() override;
    const char* className() const override { return "WaitLayer"; }

    engine::Ptr<engine::Sprite> getBackground() const { return m_bg; }
    engine::Ptr<engine::Sprite> getSign() const { return m_sign; }

private:
    engine::Ptr<engine::Sprite> m_bg, m_sign;
};

}  // namespace game
