/*
 * Attaches the overlay to the scene only after its listener and menu are in place; without a
 * running scene it returns before touching the caller's menu.
 */
#include "plot/festival_choice_overlay.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "foundation/config.h"

namespace game::festival {

using namespace engine;

Ptr<LayerColor> layChoiceOverlay(const Ptr<Menu>& menu, int z) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("festival: no running scene for a choice");
        return nullptr;
    }
    auto overlay = LayerColor::create({0, 0, 0, 100});
    overlay->setName("chooseLayer");
    overlay->setPosition(0, 0);
    TouchListener swallow;
    swallow.priority = DialogBoxChoosePriority;
    swallow.swallowTouches = true;
    // Returning true claims the touch, which swallowTouches then withholds from listeners asked
    // later.
    swallow.onTouchBegan = [](const Touch&) { return true; };
    overlay->addTouchListener(swallow);
    menu->setTouchPriority(DialogBoxChoosePriority);
    overlay->addChild(menu);
    scene->addChild(overlay, z);
    return overlay;
}

}  // namespace game::festival
