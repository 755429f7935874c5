#include "adventure/qxy_be_driven_layer.h"

#include "adventure/adventure_dialogue.h"
#include "engine/notifications.h"
#include "foundation/config.h"
#include "story/event.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> QXYBeDrivenLayer::m_delegate;

const BranchPlotRow& QXYBeDrivenLayer::row() {
    using E = PlotEffect;
    static const BranchPlotRow r{ClassName, RiskDataFile, Key,
                                 {{E::flag(First_QXY_BeDriven_Is_Help, 1), E::flag(First_QXY_BeDriven_Event, 1)},
                                  {E::flag(First_QXY_BeDriven_Is_Help, 0), E::flag(First_QXY_BeDriven_Event, 2)}},
                                 commonButton()};
    return r;
}

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::create() { return makeNode<QXYBeDrivenLayer>(); }

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::open(const Ptr<BackActionDelegate>& opener) {
    auto scene = create();
    setDelegate(opener);
    return scene;
}

bool QXYBeDrivenLayer::init() {
    if (!build(row())) return false;
    m_delegate.reset();
    NotificationCenter::shared().post(PAUSE_EVENT);
    return true;
}

}  // namespace game
