// The return-to-main-menu confirmation of the options page, and the return itself: the whole
// running play is dropped (models, story flags and the home screen's singletons) and the main
// menu shows in a new scene. Nothing is saved; play since the last whole-game save is lost,
// which the confirmation says.
#pragma once

#include "engine/sprite.h"

namespace game {

class ReturnMenuLayer : public engine::Layer {
public:
    static constexpr int TouchPriority = -129;
    static constexpr int ButtonPriority = -130;
    static constexpr float kFontSize = 30;

    static engine::Ptr<ReturnMenuLayer> create();
    bool init() override;
    const char* className() const override { return "ReturnMenuLayer"; }
    void onEnter() override;

    void okCallback() { releasAllResource(); }
    void cancelCallback();

    // Drops the running play and replaces the running scene by a new one holding a new main
    // menu, at once. The ending sequence calls it too.
    static void releasAllResource();

private:
    engine::Ptr<engine::Sprite> m_dialogSp;
    engine::Size m_sizeSp;
};

}  // namespace game
