// The season banner: when a season begins, its name picture rises and fades above whatever the
// month runner shows, then the banner removes itself. It takes no touches, so the dialogue box
// beneath it works as usual while it plays.
#pragma once

#include <string>

#include "engine/node.h"

namespace game {

class SeasonLayer : public engine::Layer {
public:
    static constexpr float Seconds = 1.2f;

    // Builds the banner of the current month's season and adds it to the running scene at
    // DialogBoxChooseLayerZ; nothing (logged) without a running scene.
    static engine::Ptr<SeasonLayer> create();
    // The season's name picture for month 1 to 12, "" for any other month.
    static std::string picturePath(int month);

    bool init() override;
    const char* className() const override { return "SeasonLayer"; }
};

}  // namespace game
