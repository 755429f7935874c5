// The skeleton of the four town hubs of the adventure map (YunHai 26, HeiShui 27, XiangHe 28,
// Yi 29): the town's picture, a column of buttons down the right edge (a stroll and the places
// of the town) and a leave button apart at the bottom right, the entry events, leaving, and the
// call-back that shows the hub again and hands back to the map. What differs between the towns
// is a row of settings (town_hubs.cpp); HeiShui's nearby fight and XiangHe's dragon-boat race
// are their own classes' steps.
//
// Reaching a town spends no day, nor does a stroll, a shop, a talk or a story spot; a pastime,
// the nearby fight and leaving each spend one night. The map opens a hub through the town
// registry (adventure_links.h) and adds it at drawing order 4; the hub hands back by calling
// the map's getBackAction() once and leaving the scene.
#pragma once

#include <string>
#include <vector>

#include "adventure/adventure_links.h"
#include "adventure/town_events.h"
#include "adventure/town_place.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace game {

// What a button of a hub's column opens; its tag is its position in the column, from 0.
enum class TownButton {
    Stroll,
    GuiFeiXiangYu,      // the bath house (YunHai)
    GuanDiMiao,         // the temple (YunHai)
    TongTianXiang,      // a story spot (HeiShui)
    NearbyFight,        // a monster encounter at map place 30 (HeiShui)
    OldHouseOrShiGuangWu,  // the old house or Qiu Xingyu's shop, by the story (HeiShui)
    YiHongYuan,         // the pleasure house (XiangHe)
    TongChiFang,        // the gambling den (XiangHe)
    YeShiJie,           // the night market (XiangHe)
    MingGuWu,           // a shop (XiangHe)
    TianZhuFang,        // a shop (XiangHe)
    BaiLianGuan,        // a story spot (Yi)
    JiuLiFang,          // the workshop (Yi)
    TianJiFu,           // Hong Zhan's manor (Yi)
};

struct TownSettings {
    const char* className;
    int mapId;
    const char* picture;    // also the background of the stroll and of the last-day dialogue
    const char* labels;     // the list of risk.data naming the buttons, in column order
    const char* strollKey;
    std::vector<TownButton> buttons;
    // The list of town events (adventure/town_events.h) tried once per opening, in order; the
    // first that holds plays. nullptr: none.
    const char* entryEvents;
};

class TownHubLayer : public TownPlaceLayer, public TownHub {
public:
    static constexpr int PlaceZ = 4;         // where the places opened from the hub stand
    // The hub hears its buttons before anything beneath it (the map's drag, even after a
    // caravan choice) and keeps every other touch from reaching it while it shows.
    static constexpr int SwallowPriority = -211;
    static constexpr int MenuPriority = SwallowPriority - 1;
    static constexpr const char* LeaveName = "leaveTown";

    // The node name of a button, after the place it opens.
    static const char* buttonName(TownButton button);

    void getBackAction() override;
    void closeAfterLostFight() override;

    const TownSettings& getSettings() const { return *m_settings; }
    const std::string& getImageStr() const { return m_imageStr; }
    engine::Ptr<engine::Menu> getButtonMenu() const { return m_menu; }
    engine::Ptr<engine::Menu> getLeaveMenu() const { return m_leaveMenu; }
    bool isLeaveTown() const { return m_isLeaveTown; }
    bool isRemove() const { return m_isRemove; }

protected:
    // Builds the hub of these settings: the picture, the leave button, the column, then the
    // entry check.
    bool initHub(const TownSettings& settings);

    // The steps the towns with extras replace or add to.
    // The entry check: at most one story event starts, over the hub.
    virtual void entryCheck();
    virtual std::vector<std::string> buttonLabels() const;
    virtual std::string buttonNameAt(int tag) const;
    // The tapped button's place, the hub already hidden.
    virtual void openButton(int tag);
    // Call-back step 1: true when it took the call-back (the hub stays hidden).
    virtual bool beforeShow() { return false; }
    // Call-back step 3, right after the hub shows again.
    virtual void afterShow() {}

    void loadBg();
    void createGetBackMenu();
    void createMenu();
    engine::Ptr<engine::MenuItem> createMenuItem(const std::string& label, const std::string& name, int tag);
    void createGetBackDialog();
    void createBlackBg();
    void loadStrollDialog();
    // Hides the hub and puts the place up at PlaceZ; with no place the hub stays as it is.
    void openPlace(const engine::Ptr<engine::Node>& place);
    // An entry event's dialogue (as stored, portraits centred) or plot scene, over the hub.
    void playEntryEvent(const TakenTownEvent& event);

    const TownSettings* m_settings = nullptr;
    std::string m_imageStr;
    bool m_isLeaveTown = false;
    bool m_isRemove = false;
    engine::Ptr<engine::Menu> m_menu;
    engine::Ptr<engine::Menu> m_leaveMenu;

private:
    void onButton(int tag);
    void keepTouchesFromBeneath();
};

}  // namespace game
