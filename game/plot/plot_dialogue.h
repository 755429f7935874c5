// The dialogue the one-off plot scenes play: their data files and every key, with the form of
// entry each is played with (the data check walks the table), and the way they show it.
#pragma once

#include "engine/types.h"
#include "story/back_action_delegate.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"

namespace game {

// A dialogue box over lines on the running scene at DialogBoxZ, its end told to the delegate
// (set right after the box is made, so no other box can take it); portraits stand at point, by
// default anchored at their bottom centre in the middle of the screen.
engine::Ptr<DialogBoxLayer> showPlotBox(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate);
engine::Ptr<DialogBoxLayer> showPlotBox(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate,
                                        engine::Vec2 point);

struct PlotDialogFiles {
    static constexpr const char* Daily = "json/data/daily.data";
    static constexpr const char* Risk = "json/data/risk.data";
    static constexpr const char* MonthEvent = "json/data/monthEvent.data";
    static constexpr const char* Street = "json/streetDialog.data";
    static constexpr const char* ImperialHouse = "json/data/imperialHouse.data";
};

inline constexpr DialogueKey kPlotSceneDialogue[] = {
    // The branching scenes (plot/branch_plot_members.cpp).
    {PlotDialogFiles::Daily, "First_Bully_YLC", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_CJL_Appointment1", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_CJL_Drunk", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Cooperation_Zhou", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_DrowCucumber_Dashen", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Find_Der_Cloth_onStreet", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_FirstTimeMeeting_Emperor", DialogForm::Branching},
    {PlotDialogFiles::Daily, "girlBullied", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Li_GoFinding_Der", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_LongNv_LongYu", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_MSJ_Lady_Together", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_PickMoneyOnstreet", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Steward_Food_2", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Steward_PickUp_Ball", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_ThirdTimeMeeting_Emperor", DialogForm::Branching},
    {PlotDialogFiles::Daily, "playOutside", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_Fortune_Telling", DialogForm::Branching},
    {PlotDialogFiles::Daily, "First_LongNv_LongYu_Wish", DialogForm::Branching},
    {PlotDialogFiles::Risk, "First_Stop_Conger", DialogForm::Branching},
    {PlotDialogFiles::Risk, "First_Find_Zhou_inCave", DialogForm::Branching},
    {PlotDialogFiles::Risk, "First_Gold_Silver_Axe", DialogForm::Branching},
    {PlotDialogFiles::MonthEvent, "First_Meet_LSN", DialogForm::Branching},
    {PlotDialogFiles::Street, "First_Meet_NoFace_Onstreet", DialogForm::Branching},
    {PlotDialogFiles::ImperialHouse, "First_Zhou_FallDown_Dau", DialogForm::Branching},
    {PlotDialogFiles::ImperialHouse, "First_ServeSelection_LSN", DialogForm::Branching},
    {PlotDialogFiles::ImperialHouse, "First_Give_LuGG_Money", DialogForm::Branching},
    // The fortune-teller's reading.
    {PlotDialogFiles::Daily, "First_Fortune_Telling_Success", DialogForm::LineList},
    {PlotDialogFiles::Daily, "First_Fortune_Telling_Fail", DialogForm::LineList},
    // The travelling merchant.
    {PlotDialogFiles::Daily, "meetBusinessman0", DialogForm::LineList},
    {PlotDialogFiles::Daily, "meetBusinessman1", DialogForm::LineList},
    // The girl's birthday; the fourth holds one closing line per meal.
    {PlotDialogFiles::Daily, "girlBirthday1", DialogForm::LineList},
    {PlotDialogFiles::Daily, "girlBirthday2", DialogForm::LineList},
    {PlotDialogFiles::Daily, "girlBirthday3", DialogForm::LineList},
    {PlotDialogFiles::Daily, "girlBirthday4", DialogForm::LineList},
    // Dun Er's haircut; the question is one line that follows the girl's name.
    {PlotDialogFiles::Street, "firstDunErHaircut", DialogForm::LineList},
    {PlotDialogFiles::Street, "chooseDunErHair", DialogForm::SingleLine},
    {PlotDialogFiles::Street, "haircutPublicity", DialogForm::LineList},
    {PlotDialogFiles::Street, "haircutAvantGarde", DialogForm::LineList},
    {PlotDialogFiles::Street, "haircutConservative", DialogForm::LineList},
    // The noblewoman's men on the road, and the four ways it ends.
    {PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk", DialogForm::LineList},
    {PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk1", DialogForm::LineList},
    {PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk2", DialogForm::LineList},
    {PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk3", DialogForm::LineList},
    {PlotDialogFiles::Risk, "First_Meet_noblewomen_Risk4", DialogForm::LineList},
};

}  // namespace game
