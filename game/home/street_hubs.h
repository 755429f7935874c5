// The street and garden hubs as the home screen sees them. The hubs are built above home, so
// the attribute sheet and the kitchen reach them only through this header: the running scene's
// child tagged GoStreetLayerTag (11) or GardenLayerTag (12), seen as a StreetHub, and the flag
// that says a garden is open.
//
//   the attribute sheet, opening:   StreetHubs::hubOnScene(tag)->hideChildren()
//                       closing:    ...->showChildren() of the garden if it is open, else of the street
//   the kitchen, when it removes the hubs:  StreetHubs::isGarden = false
#pragma once

#include "engine/director.h"
#include "foundation/config.h"

namespace game {

// What both hubs offer: hiding every child but the background (its place list untouchable)
// and showing them all again (the list touchable).
class StreetHub {
public:
    virtual ~StreetHub() = default;
    virtual void hideChildren() = 0;
    virtual void showChildren() = 0;
};

struct StreetHubs {
    // True from the building of a garden hub until it closes (GardenLayer::isGarden is this
    // flag); the kitchen clears it when it removes the garden.
    static inline bool isGarden = false;

    // The hub on the running scene under the tag, or nothing.
    static engine::Ptr<StreetHub> hubOnScene(int tag) {
        auto scene = engine::Director::shared().getRunningScene();
        return scene ? std::dynamic_pointer_cast<StreetHub>(scene->getChildByTag(tag)) : nullptr;
    }
};

}  // namespace game
