// The street hub (闹市街), where the player walks the capital between months: a list of places
// (ten, and the western bakery once it has opened), and four buttons: a stroll, the month's
// evaluation by the neighbours, going home, and going on to the garden district. When it
// first enters the scene it plays at most one street event (the first rule of its table that
// holds). It is the delegate of everything it opens and shows itself again when they hand back.
//
// The home menu opens it:
//     auto hub = GoStreetLayer::create();
//     GoStreetLayer::setDelegate(menu);        // class-wide, the last call wins, held weakly
//     scene->addChild(hub, 2, GoStreetLayerTag);
// and its getBackAction runs when the player goes home, 0.3 s after the tap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "home/street_hubs.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"
#include "street/hub_parts.h"
#include "street/place_list.h"
#include "street/street_dialog.h"

namespace game {

// Every dialogue the street hub plays (the two hubs' evaluation included), beside the lines of
// its entry rows (street/street_rules.h).
inline constexpr DialogueKey kGoStreetDialogue[] = {
    {StreetDialogFile, "streetStroll", DialogForm::LineList},
    {StreetDialogFile, "evaluated", DialogForm::LineList},
    {StreetDialogFile, "evaluateReputation", DialogForm::LineList},
    {StreetDialogFile, "evaluateWeight", DialogForm::LineList},
    {StreetDialogFile, "evaluatePhysicalPower", DialogForm::LineList},
    {StreetDialogFile, "evaluateCharm", DialogForm::LineList},
    {StreetDialogFile, "evaluateEvil", DialogForm::LineList},
    {StreetDialogFile, "neiwufuclose", DialogForm::LineList},
};

class GoStreetLayer : public engine::Layer, public BackActionDelegate, public StreetHub {
public:
    static constexpr const char* Atlas = "images/GoStreet/GoStreetPic.plist";
    static constexpr int StreetMusicId = 2;
    static constexpr int BackgroundTag = HubParts::BackgroundTag;
    static constexpr int GuideZ = -1;
    static constexpr int PlotSceneZ = 0;
    static constexpr int GardenZ = 2;
    // The place list and its scroll track.
    static constexpr float ListWidth = 158;
    static constexpr float ListHeight = 330;
    static constexpr float TrackWidth = 10;
    // The block's highest place on the track (the track's height less 28), and the distance it
    // travels for one reference overflow.
    static constexpr float BlockTop = 302;
    static constexpr float BlockTravel = 330 - 25;
    static constexpr const char* BakeryLabel = "西点屋";
    static constexpr const char* HouseholdLabel = "内务府";

    static engine::Ptr<GoStreetLayer> create() { return engine::makeNode<GoStreetLayer>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    static engine::Ptr<BackActionDelegate> getDelegate() { return m_delegate.lock(); }

    bool init() override;
    const char* className() const override { return "GoStreetLayer"; }
    // The first entry into the scene plays the street's event.
    void onEnter() override;

    // The end of the hub's dialogues and plot scenes, and the hand-back of every place it
    // opens and of the garden.
    void getBackAction() override;
    // Everything but the background hidden, the list untouchable; and back.
    void hideChildren() override;
    void showChildren() override;

    // The entry event: the first rule of the street's table that holds acts.
    void goStreetEvent();

    // The five lines of the month's evaluation; the garden asks them of the class.
    static DialogPtr getEvaluateReputation();
    static DialogPtr getEvaluateWeight();
    static DialogPtr getEvaluatePhysicalPower();
    static DialogPtr getEvaluateCharm();
    static DialogPtr getEvaluateEvil();
    // The evaluation button of either hub, after the hub has hidden its children: the five
    // lines once a month (Every_Month_Evaluate), "evaluated" after that; the box tells the
    // delegate when it ends.
    static void playEvaluation(const engine::Ptr<BackActionDelegate>& delegate);

    // The street picture of the month.
    static std::string seasonBgString();

    // The reference of the scroll block, shared by every street hub of the run: isFirst is 1
    // until a list that overflows its frame has reported a scroll, then 2; offsetY is that
    // list's first offset and ratio BlockTravel / offsetY.
    static int isFirst;
    static float offsetY;
    static float ratio;

    const std::vector<std::string>& getStreetArray() const { return m_streetArray; }
    engine::Ptr<engine::TableView> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Sprite> getSlidingBlock() const { return m_slidingBlock; }
    engine::Ptr<engine::Node> getDrawSlip() const { return m_drawSlip; }
    const PlaceList& getPlaceList() const { return *m_placeList; }

private:
    std::vector<std::string> m_streetArray;
    std::unique_ptr<PlaceList> m_placeList;
    engine::Ptr<engine::TableView> m_tableView;
    engine::Size m_cellSize;
    engine::Size m_drawSlipSize{TrackWidth, ListHeight};
    engine::Ptr<engine::Node> m_drawSlip;
    engine::Ptr<engine::Sprite> m_slidingBlock;
    engine::Ptr<engine::Menu> m_menu;
    bool m_entered = false;

    static inline engine::Weak<BackActionDelegate> m_delegate;

    void loadBg();
    void createMenu();
    void createDrawSlide();
    void createSlideMenu();
    void scrolled(engine::ScrollView* view);

    void stroll();
    void evaluate();
    void goHome();
    void goGarden();
    // Opens the place of a row; the list is already untouchable.
    void loadPlace(size_t row);
    void playDialogue(const DialogList& lines, engine::Vec2 point);
};

}  // namespace game
