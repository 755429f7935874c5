// The girl's room: the room picture of the play's home scene, the season view in its window
// and a seasonal flowerpot. Entering it with a new game starts the first month.
#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"

namespace game {

// What the room and the status display need from the month runner, the function menu and
// the attribute sheet, filled at start-up by their register functions (the function menu's by
// registerHomeServices). Unset links do nothing.
struct HomeScreenLinks {
    // Runs the month runner for the current year and month.
    static std::function<void()> runMonthEvent;
    // Shows or hides the home function menu.
    static std::function<void(bool)> setFunctionMenuVisible;
    // Makes the attribute sheet.
    static std::function<engine::Ptr<engine::Node>()> createPropertySheet;

    // True while the story flag First_Start_Explain is 0: a new game has not started yet.
    static bool newGameStarting();
};

class GameMainBackgroundLayer : public engine::Layer {
public:
    enum class Season { None, Spring, Summer, Autumn, Winter };
    static constexpr int RoomPictureTag = 35;

    static engine::Ptr<GameMainBackgroundLayer> sharedGameMainBackgroundLayer();
    // The room, or nothing before it has been made.
    static engine::Ptr<GameMainBackgroundLayer> getSharedGameMainBackgroundLayer();
    // Forgets the room (return to the main menu).
    static void purge();

    bool init() override;
    const char* className() const override { return "GameMainBackgroundLayer"; }
    void onEnter() override;

    // Month 1..12: draws that month's season view and flowerpot when the season changes.
    void setSeasonByMonth(int month);
    void setFlowerpot(const std::string& path);
    void setSeason(const std::string& path);

    Season getCurrentSeason() const { return m_CurrentSeason; }
    engine::Ptr<engine::Sprite> getSeasonSp() const { return m_SeasonSp; }
    engine::Ptr<engine::Sprite> getFlowerpotSp() const { return m_FlowerpotSp; }

    // The room number (curScene of the slot save, 1 to 6).
    static int currentRoom();
    static std::string roomPicturePath(int room);

private:
    engine::Ptr<engine::Sprite> m_SeasonSp;
    engine::Ptr<engine::Sprite> m_FlowerpotSp;
    Season m_CurrentSeason = Season::None;
};

}  // namespace game
