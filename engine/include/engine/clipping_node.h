// A node whose children are drawn only inside its own rectangle.
#pragma once

#include "engine/node.h"

namespace engine {

// The stencil is the node's rectangle (0, 0) to its content size, placed by its transform
// (a turned node clips to the upright box around it). The node itself draws nothing.
class ClippingNode : public Node {
public:
    static Ptr<ClippingNode> create(Size size) { return makeNode<ClippingNode>(size); }
    using Node::init;
    bool init(Size size);
    const char* className() const override { return "ClippingNode"; }

    void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;
    bool clipsChildren() const override { return true; }
};

// The upright box, in world space, around a rectangle (0, 0, size) placed by a transform.
Rect uprightWorldRect(const Affine& world, Size size);

}  // namespace engine
