// The new-game prompt that takes the main menu's place: it warns that a new game overwrites
// the save. OK resets the slot-save record from its template, rebuilds the story flags, deletes
// the slot-save file and fades into the opening scene; cancel brings back a new main menu.
#pragma once

#include "engine/sprite.h"

namespace game {

class RestartLayer : public engine::Layer {
public:
    static constexpr const char* kAtlas = "images/Common/CommonPic.plist";
    static constexpr float kWarnFontSize = 30;
    static constexpr float kFadeSeconds = 0.3f;

    static engine::Ptr<RestartLayer> create();
    bool init() override;
    const char* className() const override { return "RestartLayer"; }

    void okCallback();
    void cancelCallback();
    // Replaces the running scene by a new opening scene through a 0.3 s fade.
    static void enterNextScene();

private:
    engine::Ptr<engine::Sprite> m_DialogSp;
    engine::Size m_DialogSize;

    void AddBackground();
    void AddWarnLabel();
    void AddMenu();
};

}  // namespace game
