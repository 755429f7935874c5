// The two plot scenes that the street's entry event opens: Dun Er's haircut (year 8, month 6)
// and the meeting with the faceless man (year 11, month 11), built with the other plot scenes
// and given to the street by registerStreetServices() (street/street_services.h). A link left
// empty makes the street skip its entry rule as if it did not hold (one log line each time),
// so a later rule may take the entry. The street adds the scene to the running scene at
// drawing order 0.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

struct StreetPlotScenes {
    // Makes the scene with the hub as its delegate (create, then setDelegate).
    using Scene = std::function<engine::Ptr<engine::Node>(const engine::Ptr<BackActionDelegate>& hub)>;
    static Scene createDunErHairCutLayer;
    static Scene createMeetWuMianOnStreetLayer;

    // The link of the scene of that class name ("DunErHairCutLayer", "MeetWuMianOnStreetLayer"),
    // as the entry rows name them; nothing for another name.
    static Scene* named(const std::string& className);
};

}  // namespace game
