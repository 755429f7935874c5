#include "adventure/qxy_be_driven_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/town_choice.h"
#include "engine/notifications.h"
#include "foundation/config.h"
#include "story/event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> QXYBeDrivenLayer::m_delegate;

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::create() { return makeNode<QXYBeDrivenLayer>(); }

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::open(const Ptr<BackActionDelegate>& opener) {
    auto scene = create();
    setDelegate(opener);
    return scene;
}

bool QXYBeDrivenLayer::init() {
    if (!Layer::init()) return false;
    setName("QXYBeDrivenLayer");
    m_branchDialog = BranchDialog::create(RiskDataFile, Key);
    loadFirstDialog();
    m_isSecond = false;
    m_delegate.reset();
    NotificationCenter::shared().post(PAUSE_EVENT);
    return true;
}

void QXYBeDrivenLayer::loadFirstDialog() {
    m_isFirst = true;
    playDialog(m_branchDialog->getDialogArray1(), centredPortrait(), selfAs<QXYBeDrivenLayer>());
}

void QXYBeDrivenLayer::loadSecondDialog() {
    askQuestion(m_branchDialog->getDialogArray2(), centredPortrait(), selfAs<QXYBeDrivenLayer>());
}

void QXYBeDrivenLayer::createChooseLayer() {
    const auto& labels = m_branchDialog->getChooseArray();
    Weak<QXYBeDrivenLayer> weak = selfAs<QXYBeDrivenLayer>();
    openTownChoice({"help", "refuse"}, labels,
                   [weak](int position) {
                       if (auto me = weak.lock()) me->chooseAnswer(position + 1);
                   },
                   0.5f);
}

void QXYBeDrivenLayer::chooseAnswer(int k) {
    removeQuestion();
    m_isSecond = true;
    if (k == Help) {
        PlaceScreen::setFlag(First_QXY_BeDriven_Is_Help, 1);
        PlaceScreen::setFlag(First_QXY_BeDriven_Event, 1);
    } else {
        PlaceScreen::setFlag(First_QXY_BeDriven_Is_Help, 0);
        PlaceScreen::setFlag(First_QXY_BeDriven_Event, 2);
    }
    playDialog(m_branchDialog->getBranchDialog(k), centredPortrait(), selfAs<QXYBeDrivenLayer>());
}

void QXYBeDrivenLayer::getBackAction() {
    if (m_handedBack) return;
    if (m_isFirst) {
        loadSecondDialog();
        createChooseLayer();
        m_isFirst = false;
        return;
    }
    if (!m_isSecond) return;
    m_handedBack = true;
    auto keep = self();
    if (auto opener = m_delegate.lock()) opener->getBackAction();
    removeFromParent();
}

}  // namespace game
