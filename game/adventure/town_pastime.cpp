/*
 * Drives a paid town stop by dialogue ends: the first end opens the choice, the end of the chosen
 * lines goes to afterChoice, and an end with m_isLeave set hands back to the hub. Spending the
 * night sets that flag from a callback, so the end of the morning closes the place. The callbacks
 * hold the place weakly and do nothing once it is gone.
 */
#include "adventure/town_pastime.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/camp_night.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

void TownPastimeLayer::getBackAction() {
    if (m_handedBack) return;
    // Tested before m_isFirst, so a place that sets it during the greeting leaves without showing
    // the choice.
    if (m_isLeave) {
        handBack();
        return;
    }
    if (m_isFirst) {
        m_isFirst = false;
        createChooseLayer();
        return;
    }
    afterChoice();
}

void TownPastimeLayer::openChoice(std::vector<ChoiceOverlay::Button> buttons, int z,
                                  std::function<void(int position)> onChoose) {
    ChoiceOverlay::Options ask;
    ask.buttons = std::move(buttons);
    ask.firstTag = 0;
    ask.layout.centre = Vec2{WIDTH / 2, HEIGHT * 0.6f};
    Weak<TownPastimeLayer> weak = selfAs<TownPastimeLayer>();
    m_chooseLayer = ChoiceOverlay::open(ask, [weak, onChoose = std::move(onChoose)](int position) {
        if (auto me = weak.lock(); me && !me->m_handedBack) onChoose(position);
    }, z);
}

void TownPastimeLayer::spendTheNight(float startScale, const char* morningKey, const char* townPicture) {
    CampNight::Night night;
    night.startScale = startScale;
    night.endScale = NightEndScale;
    night.morningKey = morningKey;
    night.morningPortrait = centredPortrait();
    night.morningBackground = townPicture;
    Weak<TownPastimeLayer> weak = selfAs<TownPastimeLayer>();
    night.onDaySpent = [weak] {
        if (auto me = weak.lock()) me->m_isLeave = true;
    };
    CampNight::night(night, selfAs<TownPastimeLayer>());
}

}  // namespace game
