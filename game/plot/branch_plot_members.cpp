#include "plot/branch_plot_members.h"

#include "plot/girl_lost.h"
#include "plot/plot_dialogue.h"
#include "story/event.h"

namespace game {

namespace {

using E = PlotEffect;

}  // namespace

const std::vector<BranchPlotRow>& BranchPlotScene::members() {
    static const std::vector<BranchPlotRow> rows = {
        // The daily runner's scenes: two choices each.
        {"BullyYLCLayer", PlotDialogFiles::Daily, "First_Bully_YLC", {{}, {}}, plotButton()},
        {"CJLAppointmentLayer", PlotDialogFiles::Daily, "First_CJL_Appointment1",
         {{E::flag(First_CJL_Appointment1_Is_Followed, 1)}, {E::flag(First_CJL_Appointment1_Is_Followed, 0)}},
         plotButton()},
        {"CJLDrunkLayer", PlotDialogFiles::Daily, "First_CJL_Drunk",
         {{E::flag(First_CJL_Is_Change_Clothes, 1)}, {E::flag(First_CJL_Is_Change_Clothes, 0)}}, plotButton()},
        // Choice 2 leaves the scene's own flag at the 1 its opener set.
        {"CooperationZhouLayer", PlotDialogFiles::Daily, "First_Cooperation_Zhou",
         {{E::flag(First_Cooperration_Zhou, 2)}, {E::flag(First_Cooperration_Zhou, 1)}}, plotButton()},
        {"DrowCucumberDashenLayer", PlotDialogFiles::Daily, "First_DrowCucumber_Dashen",
         {{E::key("malicious", 20)}, {E::key("evil", 5), E::grocery(175)}}, plotButton()},
        // No purse is looked at: the dress may leave the money below zero.
        {"FindDerClothOnStreetLayer", PlotDialogFiles::Daily, "First_Find_Der_Cloth_onStreet",
         {{E::money(-1800), E::garment(167)}, {}}, plotButton()},
        {"FirstTimeMeetingEmperorLayer", PlotDialogFiles::Daily, "First_FirstTimeMeeting_Emperor",
         {{E::flag(First_Room_Selection, 1), E::garment(75)}, {}}, plotButton()},
        {"GirlBulliedLayer", PlotDialogFiles::Daily, "girlBullied", {{E::flag(First_Bullied_Is_Help, 1)}, {}}, commonButton()},
        {"LiGoFindingDerLayer", PlotDialogFiles::Daily, "First_Li_GoFinding_Der",
         {{E::flag(First_Li_GoFinding_Der, 2)}, {E::flag(First_Li_GoFinding_Der, 1)}}, plotButton()},
        // Eating the fish takes every bit of fatigue and closes the dragon girl's wish.
        {"LongNvLayer", PlotDialogFiles::Daily, "First_LongNv_LongYu",
         {{E::flag(First_LongNv_LongYu_Is_Eaten, 1), E::fatigue(-999)}, {E::flag(First_LongNv_LongYu_Is_Eaten, 0)}},
         commonButton()},
        {"MSJLadyTogetherLayer", PlotDialogFiles::Daily, "First_MSJ_Lady_Together",
         {{E::flag(First_MSJ_Lady_Together_Is_Stop, 1), E::flag(First_Arguewith_noblewomen_OnStreet, 1)},
          {E::flag(First_MSJ_Lady_Together_Is_Stop, 2)}},
         plotButton()},
        {"PickMoneyOnStreetLayer", PlotDialogFiles::Daily, "First_PickMoneyOnstreet",
         {{E::key("malicious", -25), E::grocery(199)}, {E::key("evil", 5)}}, plotButton()},
        {"StewardFoodLayer", PlotDialogFiles::Daily, "First_Steward_Food_2",
         {{E::flag(First_Steward_Food_2_Is_Eaten, 1)}, {E::flag(First_Steward_Food_2_Is_Eaten, 0)}}, plotButton()},
        {"StewardPickUpBallLayer", PlotDialogFiles::Daily, "First_Steward_PickUp_Ball",
         {{E::flag(First_Steward_Is_PickUp_Ball, 1)}, {E::flag(First_Steward_Is_PickUp_Ball, 0)}}, plotButton()},
        {"ThirdTimeMeetingEmperorLayer", PlotDialogFiles::Daily, "First_ThirdTimeMeeting_Emperor",
         {{E::flag(First_ThirdTimeMeeting_Emperor, 2)}, {E::flag(First_ThirdTimeMeeting_Emperor, 1)}}, plotButton()},
        {"XiangChuQuLayer", PlotDialogFiles::Daily, "playOutside",
         {{E::flag(First_Xiang_Chu_Qu_Is_Out, 1)}, {E::flag(First_Xiang_Chu_Qu_Is_Out, 2)}}, commonButton()},
        // The reading of the first choice is the fortune-teller's own (fortunetelling_layer.h).
        {"FortunetellingLayer", PlotDialogFiles::Daily, "First_Fortune_Telling", {{}, {}}, plotButton()},
        // Seven wishes; every draw is its own, both ends included.
        {"LongNvWishLayer",
         PlotDialogFiles::Daily,
         "First_LongNv_LongYu_Wish",
         {{E::key("physicalpower", 30), E::fatigue(-200), E::healing()},
          {E::drawn("charm", 20, 9), E::drawn("temperament", 20, 9)},
          {E::drawn("muscle", 20, 9), E::drawn("actualCombat", 20, 9)},
          {E::drawn("wit", 20, 9), E::drawn("originality", 20, 9)},
          {E::drawn("bust", 3, 2), E::drawn("weight", -4, 4)},
          {E::key("groceries", 169), E::key("groceries", 169)},
          {E::drawn("treason", 15, 14), E::drawn("evil", 15, 14)}},
         wishButton(),
         true},

        // The street's and the adventure's scenes.
        {"CongerStopLayer", PlotDialogFiles::Risk, "First_Stop_Conger",
         {{E::flag(First_Stop_Conger, 2)}, {E::flag(First_Stop_Conger, 2)}, {E::flag(First_Stop_Conger, 1)}},
         plotButton()},
        {"FindZhanInCaveLayer", PlotDialogFiles::Risk, "First_Find_Zhou_inCave", {{}, {}}, plotButton()},
        // The lies cost the old axe, if the bag still holds it; the truth keeps it.
        {"GoldSilverAxeLayer",
         PlotDialogFiles::Risk,
         "First_Gold_Silver_Axe",
         {{E::key("morality", -45), E::drawn("evil", 20, 9), E::removeProp(171), E::key("weapon", 15)},
          {E::key("morality", -45), E::drawn("evil", 20, 9), E::removeProp(171), E::key("weapon", 14)},
          {E::key("morality", 40), E::drawn("evil", -1, 9), E::key("groceries", 169), E::key("groceries", 169)}},
         plotButton()},
        // Choice 1 loses the girl (MeetLSNLayer::chooseAnswer).
        {"MeetLSNLayer", PlotDialogFiles::MonthEvent, "First_Meet_LSN", {{}, {}}, plotButton()},
        {"MeetWuMianOnStreetLayer", PlotDialogFiles::Street, "First_Meet_NoFace_Onstreet", {{}, {}, {}}, plotButton()},

        // The imperial household's scenes: only story flags change; a second choice leaves the
        // scene's own flag at the 1 its opener set.
        {"HongZhouPuDaoNvZhuLayer", PlotDialogFiles::ImperialHouse, "First_Zhou_FallDown_Dau",
         {{E::flag(First_Zhou_FallowDown_Dau, 2)}, {E::flag(First_Zhou_FallowDown_Dau, 3)}}, plotButton()},
        {"LSNHelpServerLayer", PlotDialogFiles::ImperialHouse, "First_ServeSelection_LSN",
         {{E::flag(First_ServeSelection_LSN, 2)}, {}}, plotButton()},
        {"LuGongGongSendMoneyLayer", PlotDialogFiles::ImperialHouse, "First_Give_LuGG_Money",
         {{E::flag(First_LuGongGong_Send_Money, 2)}, {}}, plotButton()},
    };
    return rows;
}

void MeetLSNLayer::chooseAnswer(int k) {
    // Going with her: the ending takes the play over and the scene stops here.
    if (k == 1 && GirlLost::loseTheGirl(true)) return;
    BranchPlotScene::chooseAnswer(k);
}

}  // namespace game
