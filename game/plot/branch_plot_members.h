// The members of the branching plot scene (plot/branch_plot_scene.h), each a class of its own
// name with its own class-wide opener; what each plays and what its choices do is its row of
// BranchPlotScene::members() (branch_plot_members.cpp).
#pragma once

#include "plot/branch_plot_scene.h"
#include "story/dialogue_keys.h"

namespace game {

// --- opened by the daily runner on their days ---

// Yu Liancheng's pastry shop bullied by ruffians.
class BullyYLCLayer : public BranchPlotMember<BullyYLCLayer> {
public:
    static constexpr const char* ClassName = "BullyYLCLayer";
};
// The brother's mysterious appointment on the seventh evening of the seventh month: follow him or not.
class CJLAppointmentLayer : public BranchPlotMember<CJLAppointmentLayer> {
public:
    static constexpr const char* ClassName = "CJLAppointmentLayer";
};
// The brother comes home drunk: change his soaked clothes or let him sleep.
class CJLDrunkLayer : public BranchPlotMember<CJLDrunkLayer> {
public:
    static constexpr const char* ClassName = "CJLDrunkLayer";
};
// Hong Zhou, back from the north-west, asks for her help.
class CooperationZhouLayer : public BranchPlotMember<CooperationZhouLayer> {
public:
    static constexpr const char* ClassName = "CooperationZhouLayer";
};
// A shaman's dance in the lane, and her blessed cucumber.
class DrowCucumberDashenLayer : public BranchPlotMember<DrowCucumberDashenLayer> {
public:
    static constexpr const char* ClassName = "DrowCucumberDashenLayer";
};
// Dun Er's sold dress for sale on the street.
class FindDerClothOnStreetLayer : public BranchPlotMember<FindDerClothOnStreetLayer> {
public:
    static constexpr const char* ClassName = "FindDerClothOnStreetLayer";
};
// The first audience with the emperor.
class FirstTimeMeetingEmperorLayer : public BranchPlotMember<FirstTimeMeetingEmperorLayer> {
public:
    static constexpr const char* ClassName = "FirstTimeMeetingEmperorLayer";
};
// The girl comes home bullied: does her father stand up for her?
class GirlBulliedLayer : public BranchPlotMember<GirlBulliedLayer> {
public:
    static constexpr const char* ClassName = "GirlBulliedLayer";
};
// The young emperor asks where Dun Er has gone.
class LiGoFindingDerLayer : public BranchPlotMember<LiGoFindingDerLayer> {
public:
    static constexpr const char* ClassName = "LiGoFindingDerLayer";
};
// The golden fish caught with the two friends: eat it or let it go.
class LongNvLayer : public BranchPlotMember<LongNvLayer> {
public:
    static constexpr const char* ClassName = "LongNvLayer";
};
// Meng Sanjian and his lady sneered at by noblewomen on the street.
class MSJLadyTogetherLayer : public BranchPlotMember<MSJLadyTogetherLayer> {
public:
    static constexpr const char* ClassName = "MSJLadyTogetherLayer";
};
// A purse found on the street.
class PickMoneyOnStreetLayer : public BranchPlotMember<PickMoneyOnStreetLayer> {
public:
    static constexpr const char* ClassName = "PickMoneyOnStreetLayer";
};
// A dish the girl cooks for the steward.
class StewardFoodLayer : public BranchPlotMember<StewardFoodLayer> {
public:
    static constexpr const char* ClassName = "StewardFoodLayer";
};
// The embroidered ball thrown at the lantern festival.
class StewardPickUpBallLayer : public BranchPlotMember<StewardPickUpBallLayer> {
public:
    static constexpr const char* ClassName = "StewardPickUpBallLayer";
};
// The third meeting with the emperor, and the palace aunt with a blade in her sleeve.
class ThirdTimeMeetingEmperorLayer : public BranchPlotMember<ThirdTimeMeetingEmperorLayer> {
public:
    static constexpr const char* ClassName = "ThirdTimeMeetingEmperorLayer";
};
// The girl begs to go out and play.
class XiangChuQuLayer : public BranchPlotMember<XiangChuQuLayer> {
public:
    static constexpr const char* ClassName = "XiangChuQuLayer";
};
// The dragon girl returns the fish's debt with one of seven wishes, on a grid of buttons.
class LongNvWishLayer : public BranchPlotMember<LongNvWishLayer> {
public:
    static constexpr const char* ClassName = "LongNvWishLayer";
};

// --- opened by the street and the adventure ---

// Li Conger about to punish a cheat in XiangHe's gambling den.
class CongerStopLayer : public BranchPlotMember<CongerStopLayer> {
public:
    static constexpr const char* ClassName = "CongerStopLayer";
};
// Hong Zhan found hurt in a cave.
class FindZhanInCaveLayer : public BranchPlotMember<FindZhanInCaveLayer> {
public:
    static constexpr const char* ClassName = "FindZhanInCaveLayer";
};
// The river spirit's gold and silver axes.
class GoldSilverAxeLayer : public BranchPlotMember<GoldSilverAxeLayer> {
public:
    static constexpr const char* ClassName = "GoldSilverAxeLayer";
};
// The faceless man on the street.
class MeetWuMianOnStreetLayer : public BranchPlotMember<MeetWuMianOnStreetLayer> {
public:
    static constexpr const char* ClassName = "MeetWuMianOnStreetLayer";
};
// Lü Siniang in the old house of HeiShui: going with her loses the girl for good.
class MeetLSNLayer : public BranchPlotMember<MeetLSNLayer> {
public:
    static constexpr const char* ClassName = "MeetLSNLayer";

protected:
    void chooseAnswer(int k) override;
};

// --- opened by the imperial household ---

// Hong Zhou, drunk, pulls the girl down in the household's gallery.
class HongZhouPuDaoNvZhuLayer : public BranchPlotMember<HongZhouPuDaoNvZhuLayer> {
public:
    static constexpr const char* ClassName = "HongZhouPuDaoNvZhuLayer";
};
// Lady Lü (Lü Siniang in her palace guise) offers to help the girl at the draft.
class LSNHelpServerLayer : public BranchPlotMember<LSNHelpServerLayer> {
public:
    static constexpr const char* ClassName = "LSNHelpServerLayer";
};
// Lady Lü's purse for Lu Gonggong, who can put the girl's name forward at the palace.
class LuGongGongSendMoneyLayer : public BranchPlotMember<LuGongGongSendMoneyLayer> {
public:
    static constexpr const char* ClassName = "LuGongGongSendMoneyLayer";
};

}  // namespace game
