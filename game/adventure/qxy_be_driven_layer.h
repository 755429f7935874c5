// The scene in which the townsfolk of HeiShui drive Qiu Xingyu out as a sorcerer and the girl
// chooses whether to stand by him: a branching plot scene (plot/branch_plot_scene.h) on the
// entry "First_QXY_BeDriven_Event" of risk.data with its two choices, handing back to the
// ShiGuangWu shop that opened it. Helping him keeps his shop in the town and opens his later
// story; refusing empties it (HeiShui's old house takes its place). The scene spends no day;
// it posts PAUSE_EVENT as it begins (the month run is already paused during an adventure).
//
// The opener sets First_QXY_BeDriven_Event to 1 first, then:
//     auto scene = QXYBeDrivenLayer::open(shop);   // create() clears the opener; open sets it
//     runningScene->addChild(scene, 4);
#pragma once

#include "plot/branch_plot_scene.h"

namespace game {

class QXYBeDrivenLayer : public BranchPlotScene {
public:
    static constexpr const char* ClassName = "QXYBeDrivenLayer";
    static constexpr const char* Key = "First_QXY_BeDriven_Event";
    // The choices, counted from 1.
    static constexpr int Help = 1, Refuse = 2;

    // Its row of the pattern: the entry and what each choice does.
    static const BranchPlotRow& row();

    static engine::Ptr<QXYBeDrivenLayer> create();
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    static engine::Ptr<QXYBeDrivenLayer> open(const engine::Ptr<BackActionDelegate>& opener);

    bool init() override;

protected:
    engine::Ptr<BackActionDelegate> opener() const override { return m_delegate.lock(); }

private:
    static engine::Weak<BackActionDelegate> m_delegate;
};

}  // namespace game
