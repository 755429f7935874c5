// What the three pay-for places of the towns share: the gambling den and the pleasure house of
// XiangHe and the bath house of YunHai. Each plays its own dialogues (portraits centred, the
// place as delegate), offers a choice under the shared overlay, changes money, fatigue and the
// girl's values and, when it is used, spends the night there: one adventure day, then the
// place's own morning over its town's picture ("backCity4" once the day is 9), whose end hands
// back to the hub. A refusal or leaving spends no day.
//
// The call-back of each place is a small state machine on two flags: m_isLeave (the next
// dialogue end hands back) and m_isFirst (the greeting has yet to end; the choice is next).
#pragma once

#include <functional>
#include <vector>

#include "adventure/town_place.h"
#include "story/choice_overlay.h"

namespace game {

class TownPastimeLayer : public TownPlaceLayer {
public:
    // The night's sprite grows to this scale.
    static constexpr float NightEndScale = 2.1f;

    bool isFirst() const { return m_isFirst; }
    bool isLeave() const { return m_isLeave; }

    // Hands back once m_isLeave is set; else, after the greeting, shows the choice; else the
    // chosen lines have ended.
    void getBackAction() override;

protected:
    virtual void createChooseLayer() = 0;
    // The lines of the choice have ended (the night, in every place).
    virtual void afterChoice() = 0;
    // One button per entry, in a column 15 apart centred at (WIDTH / 2, 0.6 × HEIGHT), on an
    // overlay at drawing order z; a tap removes the overlay and hands on the button's position,
    // counted from 0.
    void openChoice(std::vector<ChoiceOverlay::Button> buttons, int z, std::function<void(int position)> onChoose);
    // The night at the place: the black sprite from startScale (0: its own size) to 2.1 in
    // 0.3 s, then the day is spent, m_isLeave is set and the morning plays, every line over
    // the town's picture.
    void spendTheNight(float startScale, const char* morningKey, const char* townPicture);

    bool m_isFirst = true;
    bool m_isLeave = false;
    engine::Weak<engine::Node> m_chooseLayer;
};

}  // namespace game
