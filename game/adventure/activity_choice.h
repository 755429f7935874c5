// The question of a ten-day activity (the girl's request for pin money, a trip's question):
// the game's choice overlay laid over the question's box on the running scene at DialogBoxZ,
// one button per answer in a column, the first on top. The overlay swallows every touch, so
// the question line under it stays until an answer is chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game {

// Buttons named by `names` (their roles) with the labels in the same order. The overlay has
// gone when onAnswer runs, with the answer's number counted from 1. Nothing without a running
// scene.
engine::Ptr<engine::Node> openActivityChoice(const std::vector<std::string>& names,
                                             const std::vector<std::string>& labels,
                                             std::function<void(int answer)> onAnswer);

}  // namespace game
