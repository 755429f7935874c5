// STAND-IN for the new-game setup layer: an empty layer of that name, so that the opening
// scene's skip has somewhere to go. The front end's setup pages replace this file.
#pragma once

#include "engine/node.h"

namespace game {

class MainSetLayer : public engine::Layer {
public:
    static engine::Ptr<MainSetLayer> create() { return engine::makeNode<MainSetLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setName("MainSetLayer");
        return true;
    }
    const char* className() const override { return "MainSetLayer"; }
};

}  // namespace game
