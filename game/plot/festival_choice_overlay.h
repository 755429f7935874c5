// The choice overlay the festivals lay over a question's dialogue box: a black layer at alpha
// 100 over the whole screen that takes and swallows every touch at DialogBoxChoosePriority, so
// the question under it cannot be advanced, holding the menu of answers at the same priority
// (registered after the layer, so its buttons are asked first). The Double Ninth contest and
// New Year's Eve both lay theirs through this one function.
#pragma once

#include "engine/menu.h"
#include "engine/node.h"

namespace game::festival {

// Adds the overlay with the menu to the running scene at drawing order z and returns it
// (nothing without a running scene). The caller positions the menu and removes the overlay.
engine::Ptr<engine::LayerColor> layChoiceOverlay(const engine::Ptr<engine::Menu>& menu, int z);

}  // namespace game::festival
