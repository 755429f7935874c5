// The home screen's command layer: five buttons down the right edge (bag, schedule, street,
// save, other functions), the other-functions sub-menu that slides out along the bottom
// (handbook, ending list, settings and, on Android and Windows, the diamond shop), and the room
// switcher at the bottom left, which moves between the girl's, the father's and the brother's
// rooms. It is the opener that the street hub, the gallery and the ending list hand back to.
//
// The places it opens that later work builds are reached through home/function_menu_links.h.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/menu.h"
#include "home/function_menu_links.h"
#include "story/back_action_delegate.h"

namespace game {

class GameMainFunctionMenuLayer : public engine::Layer, public BackActionDelegate {
public:
    // The room menu's two buttons.
    enum RoomButtonTag { RoomButton1 = 1, RoomButton2 = 2 };
    // The sub-menu's buttons, in sliding order.
    enum OtherButtonTag { HandbookTag = 1, EndingsTag = 2, SettingsTag = 3, DiamondShopTag = 4 };
    // Drawing orders inside the layer.
    enum LayerZ { OtherMenuZ = 0, RoomMenuZ = 0, MainMenuZ = 1, RoomSwitcherZ = 1 };

    static constexpr const char* ButtonAtlas = "images/Room/FunctionBtn/FunctionBtnPic.plist";
    static constexpr float SlideTime = 0.3f;
    static constexpr float ButtonStep = 100;    // between the buttons of the column and the sub-menu
    static constexpr float SubMenuY = 20;       // the sub-menu's row, the other-functions button's bottom
    static constexpr float RoomX = 25;          // the room buttons' left edge
    static constexpr float RoomButtonY = 104;   // where every room button is built
    static constexpr float RoomResetY = 110;    // where the reset puts button 2
    static constexpr float RoomSwitcherY = 30;  // the room switcher's bottom
    static constexpr float RoomStep = 74;       // button i opens to RoomSwitcherY + RoomStep * i

    // The singleton: made on the first call. The reference is cleared before every main menu
    // and before every new or continued play, so each game scene gets a fresh menu.
    static engine::Ptr<GameMainFunctionMenuLayer> m_sharedGameMainFunctionMenuLayer;
    static engine::Ptr<GameMainFunctionMenuLayer> sharedGameMainFunctionMenuLayer();
    // The menu, or nothing when none has been made.
    static engine::Ptr<GameMainFunctionMenuLayer> getSharedGameMainFunctionMenuLayer();
    // Forgets the menu and the family rooms.
    static void purge();

    // True while the father's or the brother's room is shown; at most one of them.
    static bool isInFatherRoom;
    static bool isInBrotherRoom;

    bool init() override;
    const char* className() const override { return "GameMainFunctionMenuLayer"; }

    // The street hub's, the garden's home button's, the gallery's and the ending list's hand-back.
    void getBackAction() override;

    // Builds the room menu in its first form (father's room as 1, brother's room as 2, hidden)
    // in place of the current one.
    void loadInteractionBtn();
    // Hides the room menu and puts button 2 back at its start point.
    void setInteractionMenuInitStatus();

    // The balance and the owned-goods map of the last user-info reply (the diamond shop reads
    // them when it opens); nothing before the first reply.
    std::optional<int> getDiamondNum() const { return m_DiamondNum; }
    const nlohmann::json& getShopingMallTable() const;

    // How many buttons the sub-menu has: 4 on Android and Windows, 3 elsewhere.
    static int otherButtonCount();

    // The room operations of the room menu's buttons.
    void goFatherRoom();
    void goBrotherRoom();
    void goGirlRoom();
    // The kitchen's way out of a family room: the room the player is in goes with its
    // singleton, the column of buttons shows and the room menu is built afresh. Nothing when
    // the player is in the girl's room.
    void closeFamilyRoom();

    bool m_isGoStreet = false;  // true while the street hub (or a place opened from it) is up
    engine::Ptr<engine::Menu> m_MainMenu;
    engine::Ptr<engine::Menu> m_OtherMenu;
    engine::Ptr<engine::Menu> m_InterActionMenu;
    engine::Ptr<engine::MenuItem> m_InteractionMenuItem;
    engine::Ptr<engine::MenuItem> m_FatherItme;
    engine::Ptr<engine::MenuItem> m_BrotherItem;

private:
    std::optional<int> m_DiamondNum;
    std::shared_ptr<const nlohmann::json> m_ShopMallTable;  // null before the first reply
    // A closing slide is under way (the sub-menu, the room menu).
    bool m_otherClosing = false;
    bool m_roomClosing = false;

    void buildMainMenu();
    void buildOtherMenu();
    void buildRoomSwitcher();

    void openBag();
    void openSchedule();
    void goStreet();
    void saveGame();
    void slideOtherMenu();
    void openHandbook();
    void openEndings();
    void openSettings();
    void openDiamondShop();
    void onUserInfo(const nlohmann::json& reply);
    void slideRoomMenu();

    enum class Room { Girl, Father, Brother };
    // A room menu for the shown room: the other two rooms as buttons 1 and 2, hidden, at the
    // start point; it replaces the current one.
    void replaceRoomMenu(Room shown);
    engine::Ptr<engine::MenuItem> roomButton(Room room);
    void hideHomeLayers();
    void showHomeLayers();
    // The menu as the opener a place hands back to.
    FunctionMenuLinks::Delegate opener();
    // What a stand-in's close does, as its place's own close would: run the menu's hand-back
    // (the street hub, the gallery, the ending list) or show the menu and the status display
    // again (the other places).
    enum class Closing { HandsBack, ShowsHome };
    std::function<void()> standInClose(Closing how);
};

}  // namespace game
