// Drawing in design points over an SDL renderer (letter-boxed, y upwards).
#pragma once

#include <vector>

#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class Renderer {
public:
    void attach(SDL_Renderer* r, int pixelW, int pixelH, Size design);
    SDL_Renderer* sdl() const { return m_r; }
    // Pixels per design point.
    float scale() const { return m_scale; }
    Vec2 toPixels(Vec2 design) const;
    Vec2 toDesign(Vec2 pixels) const;

    void clear(Color4B c);
    // Draws the src rectangle (texture pixels) of tex over a quad of size (design points)
    // placed by the world transform.
    void drawTexture(const Texture& tex, Rect src, Size size, const Affine& world, Color4B tint,
                     bool flipX = false, bool flipY = false, bool rotated = false);
    void fillRect(Size size, const Affine& world, Color4B c);
    // Clipping in world design space (intersected with the current clip).
    void pushClip(Rect world);
    void popClip();
    // Offscreen targets (render-to-texture): draw into tex with its own design size.
    void pushTarget(SDL_Texture* tex, int pixelW, int pixelH, Size design);
    void popTarget();
    // A frame's fingerprint in place of its pixels: from begin to end, drawing draws nothing
    // and folds what it would draw (each picture by its serial and version, where, how tinted
    // and flipped, and every clip) into one number. Two walks that would draw the same frame
    // give the same number.
    void beginFingerprint();
    uint64_t endFingerprint();
    uint64_t drawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }

private:
    SDL_Renderer* m_r = nullptr;
    int m_pw = 0, m_ph = 0;
    Size m_design;
    float m_scale = 1, m_offX = 0, m_offY = 0;
    std::vector<Rect> m_clips;  // pixel rects
    struct Target {
        SDL_Texture* tex;
        int pw, ph;
        Size design;
        float scale, offX, offY;
        std::vector<Rect> clips;
    };
    std::vector<Target> m_targets;
    uint64_t m_drawCalls = 0;
    bool m_printing = false;
    uint64_t m_print = 0;
    void fold(uint64_t v);
    void fold(float v);
    void fold(const Affine& a);
    void applyClip();
    void layout();
};

}  // namespace engine
