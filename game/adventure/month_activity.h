// What the rest and the travel holiday share as activities of the month plan that take the
// month over: the question of an activity (the girl's request for pin money, a trip's
// question) and the activity's end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game {

// The game's choice overlay laid over the question's box on the running scene at DialogBoxZ,
// one button per answer in a column, the first on top; it swallows every touch, so the
// question line under it stays until an answer is chosen. Buttons named by `names` (their
// roles) with the labels in the same order. The overlay has gone when onAnswer runs, with the
// answer's number counted from 1. Nothing without a running scene.
engine::Ptr<engine::Node> openActivityChoice(const std::vector<std::string>& names,
                                             const std::vector<std::string>& labels,
                                             std::function<void(int answer)> onAnswer);

// The activity's layer removed from the scene, then the month resumed (EXECUTE_EVENT).
void endMonthActivity(engine::Node& activity);

}  // namespace game
