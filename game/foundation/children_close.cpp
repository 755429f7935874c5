/*
 * Walks the tree below a node, starting each child's animation before descending into it; the node
 * itself is not animated, and null does nothing.
 */
#include "foundation/children_close.h"

#include "engine/actions.h"

namespace game {

using namespace engine;

void ChildrenClose::closeChildren(const Ptr<Node>& node) {
    if (!node) return;
    auto children = node->getChildren();
    for (const auto& child : children) {
        child->runAction(Spawn::create({ScaleTo::create(kDuration, kScale), FadeOut::create(kDuration)}));
        closeChildren(child);
    }
}

}  // namespace game
