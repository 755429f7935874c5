// Dun Er's haircut, the first time the girl walks the street in month 6 of year 8: Dun Er asks
// which cut would suit her, the girl answers with one of three styles and Dun Er takes it up.
// Nothing of the game changes whatever the answer. The street opens it at drawing order 0 with
// itself as delegate (create, then setDelegate; the delegate is not cleared by create) and is
// handed back to once, after the answer's dialogue.
#pragma once

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"

namespace game {

class DunErHairCutLayer : public engine::Layer, public BackActionDelegate {
public:
    static engine::Ptr<DunErHairCutLayer> create();
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    // create, then setDelegate(opener).
    static engine::Ptr<engine::Node> open(const engine::Ptr<BackActionDelegate>& opener);

    bool init() override;
    const char* className() const override { return "DunErHairCutLayer"; }
    void getBackAction() override;

    bool isFirst() const { return m_isFirst; }
    engine::Ptr<DialogBoxLayer> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<ChoiceOverlay> getChooseLayer() const { return m_chooseLayer.lock(); }

    // Where the question and the answers show their portraits: the left edge.
    static constexpr engine::Vec2 AnswerPoint{0, 0};

private:
    bool m_isFirst = true;
    engine::Weak<DialogBoxLayer> m_dialogLayer;
    engine::Weak<ChoiceOverlay> m_chooseLayer;
    static inline engine::Weak<BackActionDelegate> m_delegate;

    engine::Ptr<DialogBoxLayer> showBox(const DialogList& lines, engine::Vec2 point);
    void askTheCut();
    void answer(int tag);
};

}  // namespace game
