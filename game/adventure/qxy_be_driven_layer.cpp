/*
 * Builds a branching plot scene from the data row that matches its class name, and keeps its
 * opener in a weak static shared by all instances.
 */
#include "adventure/qxy_be_driven_layer.h"

#include "adventure/adventure_dialogue.h"
#include "engine/notifications.h"
#include "foundation/config.h"
#include "story/event.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> QXYBeDrivenLayer::m_delegate;

const BranchPlotRow& QXYBeDrivenLayer::row() {
    // Its row of plotScenes.json `adventure`; a missing one plays nothing and hands back.
    static const BranchPlotRow none{ClassName, RiskDataFile, Key, {}, commonButton()};
    for (const auto& r : shippedRows("adventure"))
        if (r.className == ClassName) return r;
    return none;
}

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::create() { return makeNode<QXYBeDrivenLayer>(); }

Ptr<QXYBeDrivenLayer> QXYBeDrivenLayer::open(const Ptr<BackActionDelegate>& opener) {
    // Creation runs init(), which clears the opener, so setting it first would lose it.
    auto scene = create();
    setDelegate(opener);
    return scene;
}

bool QXYBeDrivenLayer::init() {
    // A failed build returns early: the month is not paused and the previous opener stays.
    if (!build(row())) return false;
    m_delegate.reset();
    NotificationCenter::shared().post(PAUSE_EVENT);
    return true;
}

}  // namespace game
