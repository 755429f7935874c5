// New Year's Eve (day 30 of month 12, years 8 to 13): a greeting, then the father's question
// which red envelope to give the girl, the small one or the large one; the larger costs more
// money and takes more fatigue away. The envelope is given whatever the money: the money
// setter stops at its floor and the fatigue setter at 0.
//
// The layer stands on the running scene at drawing order 3 and holds the festival ground; its
// dialogue boxes and the choice overlay are children of the running scene. It pauses the
// month when it is made and gives it back through EXECUTE_EVENT when it ends.
#pragma once

#include <array>

#include "engine/node.h"
#include "plot/festival_scene.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue New Year's Eve plays.
inline constexpr DialogueKey kNewYearLayerDialogue[] = {
    {festival::DailyFile, "newYear0", DialogForm::LineList},
    {festival::DailyFile, "newYear1", DialogForm::LineList},
    {festival::DailyFile, "newYear2", DialogForm::LineList},
};

class NewYearLayer : public engine::Layer, public BackActionDelegate {
public:
    // The two envelopes by button tag: the change of money and of fatigue, and the line of
    // "newYear2" (counted from 1) that the reply leaves out.
    struct Envelope {
        int money;
        int fatigue;
        size_t lineLeftOut;
        const char* control;
    };
    static constexpr std::array<Envelope, 2> Envelopes = {{
        {-300, -30, 2, "smallEnvelope"},
        {-600, -60, 1, "largeEnvelope"},
    }};

    // Starts the scene at once: the festival ground, a greeting, the pause and the music.
    static engine::Ptr<NewYearLayer> create();
    bool init() override;
    const char* className() const override { return "NewYearLayer"; }

    // The dialogue boxes call back here: after the greeting comes the question; after the
    // reply the scene ends.
    void getBackAction() override;

    // The envelope of button tag 0 (small) or 1 (large).
    void onChoose(int tag);

    bool m_isFirst = true;

    engine::Ptr<engine::Node> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<engine::Node> getChooseLayer() const { return m_chooseLayer.lock(); }

private:
    engine::Weak<engine::Node> m_dialogLayer;
    engine::Weak<engine::Node> m_chooseLayer;
    bool m_isReplying = false;

    void play(const DialogList& lines);
    void showQuestion();
};

}  // namespace game
