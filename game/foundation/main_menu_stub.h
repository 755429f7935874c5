// The seams between the loading screen and the front end.
//
// The loader's last step adds the main menu layer through createMainMenuLayer(). Until the
// front end installs its MainMenuLayer with setMainMenuFactory, a stand-in takes its place: a
// layer named "MainMenuLayer" that shows the current record's version label at the top right.
// Likewise the loader drops the home screen's function-menu singleton through
// dropFunctionMenuSingleton(), which does nothing until the home screen installs its hook.
#pragma once

#include <functional>

#include "engine/node.h"

namespace game {

using MainMenuFactory = std::function<engine::Ptr<engine::Node>()>;
// The front end: setMainMenuFactory([] { return MainMenuLayer::create(); }).
void setMainMenuFactory(MainMenuFactory factory);
// The installed main menu, or the stand-in.
engine::Ptr<engine::Node> createMainMenuLayer();

// The home screen: setDropFunctionMenuHook([] { GameMainFunctionMenuLayer::m_shared... = nullptr; }).
void setDropFunctionMenuHook(std::function<void()> hook);
void dropFunctionMenuSingleton();

class MainMenuStubLayer : public engine::Layer {
public:
    static constexpr const char* kName = "MainMenuLayer";
    static engine::Ptr<MainMenuStubLayer> create() { return engine::makeNode<MainMenuStubLayer>(); }
    bool init() override;
    const char* className() const override { return kName; }
};

}  // namespace game
