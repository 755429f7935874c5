// The towns' questions: a choice overlay over the question's kept box, its buttons stacked in
// one column (15 apart) centred at a share of the screen's height: the upper middle (0.6) for
// the shop's questions, the middle (0.5) for the story scene's. A tap removes the overlay and hands on the button's position
// (from 0); the question's box is the caller's to remove (removeQuestion).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game {

// The overlay on the running scene at DialogBoxZ, or nothing without a running scene.
engine::Ptr<engine::Node> openTownChoice(const std::vector<std::string>& names, const std::vector<std::string>& labels,
                                         std::function<void(int position)> onChoose, float heightShare = 0.6f);

}  // namespace game
