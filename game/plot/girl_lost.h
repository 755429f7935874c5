// The girl lost on an adventure: what the two scenes that can lose her do in her stead of a
// hand-back (MeetLSNLayer's first choice, the capture of MeetNoblewomenInRisk).
#pragma once

namespace game {

struct GirlLost {
    // First_Girl_Lost := 1; with endAdventureDay the adventure's day counter goes to its last
    // day; then the ending check, which with the girl lost begins an ending (an illness count
    // over 120 or a debt below -3000 take precedence there); and the ending's music, looping.
    // True when an ending has begun: the scene then stops where it is and never hands back.
    static bool loseTheGirl(bool endAdventureDay);
};

}  // namespace game
