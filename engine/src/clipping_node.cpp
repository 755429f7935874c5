#include "engine/clipping_node.h"

#include <algorithm>

#include "engine/renderer.h"

namespace engine {

Rect uprightWorldRect(const Affine& w, Size s) {
    Vec2 p[4] = {w.apply({0, 0}), w.apply({s.width, 0}), w.apply({0, s.height}), w.apply({s.width, s.height})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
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
