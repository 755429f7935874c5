/*
 * Confines whatever Node::visit draws to an upright rectangle taken from the node's content size
 * in world space; the clip pushed before it is popped straight after.
 */
#include "engine/clipping_node.h"

#include <algorithm>

#include "engine/renderer.h"

namespace engine {

Rect uprightWorldRect(const Affine& w, Size s) {
    return w.boundsOf(s);
}

bool ClippingNode::init(Size size) {
    setContentSize(size);
    return true;
}

void ClippingNode::visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible()) return;
    r.pushClip(uprightWorldRect(parentWorld * nodeToParentTransform(), getContentSize()));
    Node::visit(r, parentWorld, parentOpacity, parentColor);
    r.popClip();
}

}  // namespace engine
