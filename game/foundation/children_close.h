// The standard closing animation of a screen.
#pragma once

#include "engine/node.h"

namespace game {

class ChildrenClose : public engine::Layer {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kScale = 1.1f;
    // Starts on every descendant of the node, in child order and depth first, a 0.3 s scale to
    // 1.1 together with a fade-out. Removes nothing: callers remove their layer at once, or run
    // on it a 0.3 s scale to 1.1 followed by its removal so that the animation is seen.
    static void closeChildren(const engine::Ptr<engine::Node>& node);
};

}  // namespace game
