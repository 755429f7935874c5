// The monthly diet scene that opens every month run: the household's word on this month's
// food, and the food's cost taken from the money. It draws nothing of its own; its dialogue's
// end starts the run (the execute notification).
#pragma once

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// One line per diet, line diet index + 1 played.
inline constexpr DialogueKey kMonthDietDialogue[] = {
    {"json/data/daily.data", "monthDiet", DialogForm::LineList},
};

class MonthDietLayer : public engine::Layer, public BackActionDelegate {
public:
    // Hides the girl figure, puts the diet's line on the running scene and charges the food.
    // The caller adds the scene to the running scene.
    static engine::Ptr<MonthDietLayer> create();
    bool init() override;
    const char* className() const override { return "MonthDietLayer"; }

    // The diet line's end: the run starts, the girl figure shows, the scene goes.
    void getBackAction() override;
};

}  // namespace game
