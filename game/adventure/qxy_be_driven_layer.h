// The scene in which the townsfolk of HeiShui drive Qiu Xingyu out as a sorcerer and the girl
// chooses whether to stand by him, a branching plot scene on the entry
// "First_QXY_BeDriven_Event" of risk.data: the intro, the question under its two choices, the
// chosen branch, the hand-back to the ShiGuangWu shop that opened it. Helping him keeps his
// shop in the town and opens his later story; refusing empties it (HeiShui's old house takes
// its place). The scene spends no day; like every plot scene it posts PAUSE_EVENT when it
// begins (the month run is already paused during an adventure).
//
// The opener sets First_QXY_BeDriven_Event to 1 first, then:
//     auto scene = QXYBeDrivenLayer::open(shop);   // create() clears the opener; open sets it
//     runningScene->addChild(scene, 4);
#pragma once

#include "story/back_action_delegate.h"
#include "story/branch_dialog.h"
#include "engine/node.h"

namespace game {

class QXYBeDrivenLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr const char* Key = "First_QXY_BeDriven_Event";
    // The choices, counted from 1.
    static constexpr int Help = 1, Refuse = 2;

    static engine::Ptr<QXYBeDrivenLayer> create();
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    static engine::Ptr<QXYBeDrivenLayer> open(const engine::Ptr<BackActionDelegate>& opener);

    bool init() override;
    const char* className() const override { return "QXYBeDrivenLayer"; }
    void getBackAction() override;

    BranchDialog::Ptr getBranchDialog() const { return m_branchDialog; }
    bool isFirst() const { return m_isFirst; }
    bool isSecond() const { return m_isSecond; }

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    BranchDialog::Ptr m_branchDialog;
    bool m_isFirst = false;
    bool m_isSecond = false;
    bool m_handedBack = false;

    void loadFirstDialog();
    void loadSecondDialog();
    void createChooseLayer();
    void chooseAnswer(int k);
};

}  // namespace game
