// What the attribute sheet asks of the father's and the brother's rooms, which the room
// switcher puts on the running scene under FatherRoomLayerTag (21) and BrotherRoomLayerTag
// (22). A room screen implements it; a stand-in for a room that is not built does not, and
// then there is nothing to hide.
#pragma once

#include "engine/director.h"

namespace game {

class FamilyRoomScreen {
public:
    virtual ~FamilyRoomScreen() = default;
    // Hides the family member's figure and the room's menu while the sheet is over the room.
    virtual void hideFigureAndMenu() = 0;
    // Shows the figure and the menu again, by the room's own rule for its figure.
    virtual void showAll() = 0;

    // The room on the running scene under the tag, or nothing.
    static engine::Ptr<FamilyRoomScreen> roomOnScene(int tag) {
        auto scene = engine::Director::shared().getRunningScene();
        return scene ? std::dynamic_pointer_cast<FamilyRoomScreen>(scene->getChildByTag(tag)) : nullptr;
    }
};

}  // namespace game
