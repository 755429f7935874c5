// The main menu, the hub outside play: new game (through the new-game prompt), continue (the
// models rebuilt from the slot save, then the game scene), the gallery, the ending-ranking list,
// the wardrobe, the achievements screen, the seven-day sign-in, the music toggle, the switch to
// the title, and for a guest the player-id label that binds a platform account.
#pragma once

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frontend/main_menu_links.h"
#include "story/back_action_delegate.h"

namespace game {

class MainMenuLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr const char* kAtlas = "images/TitlesMainMenu/MainMenuPic.plist";
    static constexpr const char* kIdBar = "images/TitlesMainMenu/ZhuYeIDTiao.png";
    static constexpr const char* kGuestText = "游客";
    static constexpr float kVersionFontSize = 20;
    static constexpr float kIdFontSize = 30;
    static constexpr float kTipFontSize = 26;
    static constexpr float kSideSpacing = 15;
    static constexpr int IdLabelZ = 10;
    static constexpr int IdBarZ = 9;
    static constexpr int AchieveLayerZ = 10;
    static constexpr int EndingListZ = 20;  // above every part of the menu
    static constexpr int DressingRoomLayerZ = 3;
    static constexpr double MusicOnVolume = 0.6;
    // The tips of createTooltip, by kind.
    static constexpr const char* BoundTip = "绑定成功！";
    static constexpr const char* LostSaveTip = "由于存档时出现错误，读档失败！";
    static constexpr float TooltipSeconds = 2;
    static constexpr float RemindSeconds = 1;

    // A new main menu, or nothing when it could not be made; the opener adds it.
    static engine::Ptr<MainMenuLayer> create();
    bool init() override;
    const char* className() const override { return "MainMenuLayer"; }

    // The gallery and the ending list hand back here: the menu shows again.
    void getBackAction() override;

    // Kind 1: "绑定成功！", kind 2: "由于存档时出现错误，读档失败！", on the running scene for 2 s.
    static void createTooltip(int kind);
    // The empty-save notice OtherTxt.noSave, on the menu itself for 1 s.
    void loadRemind();

    // The taps, in the order of the screen.
    void newGameCallback();
    void continueCallback();
    void galleryCallback();
    void endingListCallback();
    void wardrobeCallback();
    void achievementsCallback();
    void signInCallback();
    void musicCallback();
    void switchAccountCallback();
    void guestLoginCallback();

    // The continue road after the slot save was read: the play's models, then the game scene.
    static void enterSavedGame();
    // A guest: RecordTxt.UID is "0", empty or missing.
    static bool isGuest();
    // x of the id bar's left edge for the shown text: 20 x its byte length - 390.
    static float idBarX(const std::string& shownText);

private:
    engine::Ptr<engine::Menu> m_guestMenu;
    engine::Ptr<engine::Sprite> m_idBar;

    void loadBg();
    void createMenu();
    void createOtherMenu();
    void showPlayerId(const std::string& text);
    engine::Ptr<engine::MenuItemSprite> createMenuItem(void (MainMenuLayer::*handler)(), const char* captionFrame,
                                                       const char* name);
    // A later screen that hides the menu while it is up, on the running scene.
    void openInPlaceOfMenu(const MainMenuLinks::ScreenWithOpener& link, const char* what, int z, int tag);
    // Removes the menu (its children first) and puts `next` in its scene in its place.
    void giveWayTo(const engine::Ptr<engine::Node>& next);
};

}  // namespace game
