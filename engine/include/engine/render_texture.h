// An off-screen picture that node trees are drawn into, and that can be saved as a file.
#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

// width x height pixels, one pixel per design point. Shown in the tree like a sprite of its
// picture (anchor 0.5, 0.5). Drawing goes between begin and end:
//     rt->beginWithClear({0, 0, 0, 255});
//     rt->visitNode(scene);
//     rt->end();
//     rt->saveToFile(path);
class RenderTexture : public Node {
public:
    // Nothing when the picture cannot be made (no renderer, or one without off-screen targets).
    static Ptr<RenderTexture> create(int width, int height) { return makeNode<RenderTexture>(width, height); }
    using Node::init;
    bool init(int width, int height);
    const char* className() const override { return "RenderTexture"; }
    ~RenderTexture() override;

    int pixelWidth() const { return m_w; }
    int pixelHeight() const { return m_h; }
    Ptr<Texture> getTexture() const { return m_texture; }

    // Makes the picture the drawing target, until end.
    void begin();
    void beginWithClear(Color4B c);
    void end();
    // Fills the whole picture (inside or outside begin/end).
    void clear(Color4B c);
    // Draws a tree where it stands on the stage (under its parents' transforms; from the
    // picture's lower-left corner when it has no parent). Only between begin and end.
    void visitNode(const Ptr<Node>& n);
    // Writes the picture as PNG (".png") or JPEG without alpha (".jpg", ".jpeg"), through a
    // temporary file renamed into place. False, with nothing at the path, when it fails.
    bool saveToFile(const std::string& path);

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    int m_w = 0, m_h = 0;
    Ptr<Texture> m_texture;
    bool m_drawing = false;
};

}  // namespace engine
