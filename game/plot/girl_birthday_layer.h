// The girl's birthday in years 8 to 13: an opening dialogue, a choice of four birthday meals
// of rising price (a dearer one costs more and rests her more), a dialogue about the meal and
// one closing line of its own. The controller is never added to the running scene: the daily
// runner holds it from create until the closing line has started, and the closing line's box
// hands back to the runner itself.
//     auto birthday = GirlBirthdayLayer::create();     // the opening is on screen
//     GirlBirthdayLayer::setDialyDelegate(runner);     // class-wide, held weakly
#pragma once

#include <array>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"

namespace game {

class GirlBirthdayLayer : public engine::Layer, public BackActionDelegate {
public:
    struct Meal {
        int money;    // the change of money
        int fatigue;  // the change of fatigue
    };
    // The four meals in button order (tags 0 to 3); their labels are OtherTxt's birthdayGift.
    static const std::array<Meal, 4>& meals();
    static constexpr float MealSpacing = 20;

    static engine::Ptr<GirlBirthdayLayer> create();
    static void setDialyDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_dialyDelegate = delegate; }
    // create, then setDialyDelegate(runner); the runner keeps the controller.
    static engine::Ptr<engine::Node> open(const engine::Ptr<BackActionDelegate>& runner);

    bool init() override;
    const char* className() const override { return "GirlBirthdayLayer"; }
    // The end of the opening, then of the dialogue about the meal.
    void getBackAction() override;

    bool isFirst() const { return m_isFirst; }
    int getSelectIndex() const { return m_selectIndex; }
    engine::Ptr<DialogBoxLayer> getDialogBoxLayer() const { return m_dialogBoxLayer.lock(); }
    engine::Ptr<ChoiceOverlay> getChooseLayer() const { return m_chooseLayer.lock(); }

private:
    bool m_isFirst = true;
    int m_selectIndex = 0;
    engine::Weak<DialogBoxLayer> m_dialogBoxLayer;
    engine::Weak<ChoiceOverlay> m_chooseLayer;
    static inline engine::Weak<BackActionDelegate> m_dialyDelegate;

    engine::Ptr<DialogBoxLayer> showBox(const DialogList& lines, const engine::Ptr<BackActionDelegate>& delegate);
    void askTheMeal();
    void chooseMeal(int tag);
};

}  // namespace game
