// CampNight: the step that ends an adventure day, shared by the map, the way home, every
// encounter, the town hubs and their pastimes.
//   1. Camp: the dialogue "backCity2", one camp picture "images/event/ZhaYing_%d.png" (drawn
//      once from 0..2) as the inset of every line without a background of its own.
//   2. Night: the black sprite "images/event/Hei.png" at the screen's centre, on the running
//      scene at DialogBoxZ + 1, grows over 0.3 s and goes; one adventure day is spent
//      (RiskMapLayer::setChangeDaysLabel(1)) at the end of the growth or as the night starts.
//   3. Morning: "backCity4" when the day is now 9, else the caller's morning key; it opens when
//      the day is spent, under the sprite when that is as the night starts. The pastimes play
//      it over their town's picture.
// While the black sprite stands it takes every touch, so that nothing under it (the map's
// place buttons after a robbery, a box already up) can start a second scene over the morning.
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"
#include "story/back_action_delegate.h"

namespace game {

class CampNight {
public:
    static constexpr const char* CampKey = "backCity2";
    static constexpr const char* LastMorningKey = "backCity4";
    static constexpr float NightSeconds = 0.3f;
    // The name of the black sprite on the running scene.
    static constexpr const char* NightName = "campNight";

    // The variants of steps 2 and 3.
    struct Night {
        float startScale = 2;   // 0: the sprite starts at its own size (the bath house)
        float endScale = 2.1f;  // 2.2 in the three encounters
        bool dayAsNightStarts = false;  // the way home and the town hubs
        std::string morningKey = "newDay";
        engine::Vec2 morningPortrait{0, 0};
        // Every line of the morning over this picture (none: as stored).
        std::string morningBackground;
        // Run right after the day is spent, before the morning opens.
        std::function<void()> onDaySpent;
        // Run when the sprite has grown and gone.
        std::function<void()> onNightOver;
    };

    // The camp picture drawn for one camp: "images/event/ZhaYing_%d.png" with 0, 1 or 2.
    static std::string drawCampPicture();
    // Step 1, with the delegate of its dialogue and where its portraits stand.
    static void camp(const engine::Ptr<BackActionDelegate>& delegate, engine::Vec2 portrait);
    // Steps 2 and 3; the morning dialogue calls the delegate when it ends.
    static void night(const Night& variant, const engine::Ptr<BackActionDelegate>& morningDelegate);
    // The morning key after the day was spent.
    static std::string morningKey(const std::string& callersKey);
};

}  // namespace game
