// The month plan screen: the player fills the month's three ten-day slots (days 1 to 10, 11 to
// 20 and 21 to 30) from the activity chooser below them, and confirms the plan to run the
// month. The home function menu opens it from its schedule button, after hiding itself and the
// status display; closing shows both again, and confirming hands over to the month run, which
// shows them at the month's end.
#pragma once

#include <map>
#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "home/schedule_plan_layer.h"
#include "story/back_action_delegate.h"

namespace game {

class ScheduleLayer : public engine::Layer, public SchedulePlanDelegate {
public:
    // The slot map: "1", "2" and "3" hold the activity of that ten-day slot; an absent key is
    // an empty slot. One record may stand in several slots.
    using SlotMap = std::map<std::string, SchedulePlan::Ptr>;
    static constexpr int SlotCount = 3;
    // The slot, tab and bottom menus.
    static constexpr int MenuPriority = -201;
    static constexpr float ButtonGap = 56.8f;  // between the bottom row's buttons
    static constexpr const char* Atlas = "images/Schedule/SchedulePlan/SchedulePlanPic.plist";

    static engine::Ptr<ScheduleLayer> create();
    // The opener, kept class-wide. The screen never calls it back: closing and confirming
    // restore the home screen themselves.
    static void setDelegate(const engine::Ptr<BackActionDelegate>& opener) { m_delegate = opener; }
    static engine::Ptr<BackActionDelegate> getDelegate() { return m_delegate.lock(); }

    bool init() override;
    const char* className() const override { return "ScheduleLayer"; }
    void onEnter() override;

    // An activity for the first empty slot (the chooser's tap, the last-month button). The
    // travel holiday is refused while the girl is not being healed.
    void addSchedule(const SchedulePlan::Ptr& plan) override;
    // Shows the text of SchedulestringsTxt under key on the tip bar.
    void createTooltip(const std::string& key);

    const SlotMap& getSlotMap() const { return m_szxArray; }
    engine::Ptr<engine::MenuItemImage> getSlotItem(int slot) const;
    engine::Ptr<SchedulePlanLayer> getCurrentSchedulePlanLayer() const { return m_currentSchedulePlanLayer; }
    engine::Ptr<engine::Sprite> getTabMarker() const { return m_btnSp; }

private:
    SlotMap m_szxArray;
    engine::Ptr<engine::MenuItemImage> m_sItemImage, m_zItemImage, m_xItemImage;
    engine::Ptr<SchedulePlanLayer> m_currentSchedulePlanLayer;
    engine::Ptr<engine::Sprite> m_btnSp;
    engine::Ptr<engine::Node> m_choiceArea;  // where the chooser sits
    bool m_closing = false;

    static engine::Weak<BackActionDelegate> m_delegate;

    void buildBackdrop();
    void buildSlots();
    void buildTabs();
    void buildBottomRow();
    void showChooser(const std::string& type, const engine::Ptr<engine::Node>& tab);
    void fillSlot(int slot, const SchedulePlan::Ptr& plan);
    void emptySlot(int slot);
    void emptyAllSlots();
    void onClear();
    void onLastMonth();
    void onConfirm();
    void onClose();
};

}  // namespace game
