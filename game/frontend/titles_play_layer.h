// The title screen: background, title logo, notice, the slot-save template's version text and
// two logins. Both logins end at the loading screen: the guest login at once (its server
// login goes on under the busy overlay), the account login after the platform's login and the
// server's good reply. The title has no other control and no key handling.
#pragma once

#include "engine/menu.h"
#include "engine/node.h"

namespace game {

class TitlesPlayLayer : public engine::Layer {
public:
    static constexpr const char* kAtlas = "images/TitlesMainMenu/MainMenuPic.plist";
    static constexpr const char* kGuestCaption = "images/TitlesMainMenu/youkedenglv.png";
    static constexpr float kVersionFontSize = 20;

    // A new title; it is also kept as the last one made.
    static engine::Ptr<TitlesPlayLayer> create();
    static engine::Ptr<TitlesPlayLayer> last() { return s_last.lock(); }
    bool init() override;
    const char* className() const override { return "TitlesPlayLayer"; }

    // The guest login's tap.
    void PlayCallback();
    // The account login's tap.
    void loadingCallback();

    engine::Ptr<engine::MenuItemSprite> getAccountButton() const { return m_account; }
    engine::Ptr<engine::MenuItemSprite> getGuestButton() const { return m_guest; }

private:
    static engine::Weak<TitlesPlayLayer> s_last;
    engine::Ptr<engine::MenuItemSprite> m_account, m_guest;
    bool m_gaveWay = false;

    // Removes the title's children and the title, and adds a new loading screen to the
    // running scene. Only the first call does anything.
    void giveWayToLoading();
};

}  // namespace game
