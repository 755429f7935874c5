// The adventure map: ten days (0 to 9) on a travel map larger than the screen that the player
// drags, with one button for every place the girl can reach. A tap on a place opens its
// encounter (a hot spring, a treasure or a monster, by a roll), travels to a town (by riding
// grade, or by a paid caravan that may be robbed) or opens the way home. Every step ends in the
// map's getBackAction(), which lists the places again and runs the one pending step; a hand-back
// that finds day 9 ends the adventure: the map goes and the month run is told to go on
// (EXECUTE_EVENT).
//
// There is one adventure at a time, so the day, the town entered and the day names are
// class-wide; every screen that spends a day calls setChangeDaysLabel on the class.
#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "model/risk_map_info.h"
#include "story/back_action_delegate.h"

namespace game {

class RiskMapLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int LastDay = 9;
    static constexpr int RiskMapPriority = -210;  // the drag's touch priority after a caravan choice
    static constexpr int DragPriority = -100;
    static constexpr float MapLeftLowerPoint_X = -517;  // OFFSET is added
    static constexpr float MapLeftLowerPoint_Y = -146;
    static constexpr const char* MapPicture = "images/risk/map.png";

    // The index of the adventure's day (0 when it starts, never above 9), the id of the town
    // entered last in this adventure (0 at the start), the ten day names, and the label that
    // shows entry day + 1 of them.
    static int day;
    static int townId;
    static std::vector<std::string> dayArray;
    static engine::Weak<engine::Label> dayLabel;

    // The daily runner's entry, on day 1, 11 or 21 of a month whose ten-day part holds the
    // adventure: sets Every_Year_DuanWuJie (1 only for an adventure starting on day 1 of month
    // 5), posts PAUSE_EVENT, and adds a new map to the running scene at drawing order 3 under
    // RiskMapLayerTag. The map posts EXECUTE_EVENT once, when the adventure ends.
    static void openAdventure(int month, int dayOfMonth);

    // Builds the map and starts an adventure.
    static engine::Ptr<RiskMapLayer> create();
    // Spends n days: day + n, capped at 9; Girl_Risk_Count rises by one whatever n is; the day
    // label shows the new day's name.
    static void setChangeDaysLabel(int n);

    bool init() override;
    const char* className() const override { return "RiskMapLayer"; }
    void getBackAction() override;

    // --- what the tests and the screens over the map read ---
    engine::Ptr<engine::Sprite> getMapSprite() const { return m_mapSp; }
    engine::Ptr<engine::Menu> getPlaceMenu() const { return m_mapMenu; }
    const std::vector<RiskMapInfo>& getPlaces() const { return m_riskMapInfoArray; }
    engine::Vec2 getDragLimit() const { return m_mapLeftLowerPoint; }
    int getDragPriority() const { return m_dragPriority; }

private:
    bool m_isGoTown = false, m_isRobbed = false, m_isRest = false, m_isTown = false, m_isRisk = false;
    RiskMapInfo m_curRiskMapInfo;
    std::vector<RiskMapInfo> m_riskMapInfoArray;
    engine::Ptr<engine::Sprite> m_mapSp;
    engine::Vec2 m_mapLeftLowerPoint;
    engine::Vec2 m_clickPoint;
    engine::Ptr<engine::Menu> m_mapMenu;
    engine::Ptr<engine::Node> m_places;  // the menu and the name frames, rebuilt at every call-back
    int m_dragListener = -1;
    int m_dragPriority = DragPriority;
    bool m_closed = false;

    void registerDrag();
    void loadPictures();
    void createPlaceMenu();
    void onPlace(int position);
    void judgeTownMaShu();
    void createChooseLayer();
    void onCaravan(int position);
    void loadTownLayer();
    void loadRiskLayer();
    void closeAdventure();
};

}  // namespace game
