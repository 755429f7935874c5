// The activity chooser of the month plan screen: the open activities of one type (works,
// lessons or the other pursuits) as a grid of buttons, three to a row and five rows to a page,
// in a view that a swipe moves between two pages. A tapped button hands its activity to the
// plan screen, which puts it into the first empty ten-day slot. The plan screen's view switch
// cycles what every button shows: the name, the pay per day, or the grade against its cap.
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "model/schedule_plan.h"

namespace game {

// A page holds COLUMNS x ROWS buttons.
inline constexpr int COLUMNS = 3;
inline constexpr int ROWS = 5;

// What the chooser hands a tapped activity to (the plan screen).
class SchedulePlanDelegate {
public:
    virtual ~SchedulePlanDelegate() = default;
    virtual void addSchedule(const SchedulePlan::Ptr& plan) = 0;
};

class SchedulePlanLayer : public engine::Layer {
public:
    enum Show { ShowName = 0, ShowPay = 1, ShowGrade = 2 };
    static constexpr float PageWidth = 635;
    static constexpr float ViewHeight = 350;
    static constexpr float DotStep = 40;
    static constexpr float SnapSeconds = 0.1f;
    // The view and the watcher that snaps it see a touch before the buttons' menu.
    static constexpr int ScrollPriority = -202;
    static constexpr int ButtonPriority = -200;

    // The view every button shows; a new chooser starts with the names.
    static int changeShow;
    // The plan screen; the last call wins. Held weakly: the chooser lives inside it.
    static void setDelegate(const engine::Ptr<SchedulePlanDelegate>& delegate) { m_Delegate = delegate; }

    // type: "work", "study" or "other".
    static engine::Ptr<SchedulePlanLayer> create(const std::string& type);
    using engine::Layer::init;
    bool init(const std::string& type);
    const char* className() const override { return "SchedulePlanLayer"; }

    // Cycles the view: names, pay, grade (the other pursuits have only their names).
    void changeSchedulePlanShow();

    const std::string& getPlanType() const { return m_planType; }
    const std::vector<SchedulePlan::Ptr>& getPlanTypeArray() const { return m_planTypeArray; }
    const std::vector<engine::Ptr<engine::MenuItem>>& getMenuItemArray() const { return m_menuItemArray; }
    const std::vector<engine::Ptr<engine::Sprite>>& getDotArray() const { return m_dotArray; }
    engine::Ptr<engine::Sprite> getDotSp() const { return m_dotSp; }
    engine::Ptr<engine::ScrollView> getScrollView() const { return m_schedulePlanScrollView; }
    int pageCount() const;

    // Names of a button's three views (children of the button).
    static constexpr const char* NameView = "nameView";
    static constexpr const char* PayView = "payView";
    static constexpr const char* GradeView = "gradeView";

    // The pay view's text: "%+d" above 0, "%d" otherwise.
    static std::string salaryText(int salary);

private:
    std::string m_planType;
    std::vector<SchedulePlan::Ptr> m_planTypeArray;
    std::vector<engine::Ptr<engine::MenuItem>> m_menuItemArray;
    std::vector<engine::Ptr<engine::Sprite>> m_dotArray;
    engine::Ptr<engine::Sprite> m_dotSp;
    engine::Ptr<engine::ScrollView> m_schedulePlanScrollView;
    engine::Ptr<engine::Node> m_planLayer;
    // The touch the buttons are answering: where it began and whether it has dragged the view.
    engine::Vec2 m_touchStart;
    bool m_touchDragged = false;

    static engine::Weak<SchedulePlanDelegate> m_Delegate;

    void buildDots();
    void buildScrollView();
    void buildButtons();
    engine::Ptr<engine::MenuItem> makeButton(const SchedulePlan::Ptr& plan, int k);
    void watchTouches();
    void snapToPage();
    void onButton(int k);
    void showView(int view);
};

}  // namespace game
