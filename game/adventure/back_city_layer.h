// The way back to the capital, a place of the map: a question ("backCity") with three answers
// under the choice overlay: go home (the adventure ends), camp for the night (fatigue down by 3
// to 9, one day spent) or go on. The map stays in view under it.
#pragma once

#include "engine/node.h"
#include "story/back_action_delegate.h"

namespace game {

class BackCityLayer : public engine::Layer, public BackActionDelegate {
public:
    static engine::Ptr<BackCityLayer> create();
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

    bool init() override;
    const char* className() const override { return "BackCityLayer"; }
    void getBackAction() override;

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    bool m_isFirst = true, m_isSecond = false, m_isRest = false, m_isBack = false;
    bool m_isMorning = false;
    void createChooseLayer();
    void onChoose(int position);
    void goOn();
};

}  // namespace game
