// Drawing in design points over an SDL renderer (letter-boxed, y upwards).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture;

// A frame's drawing (between beginFrame and endFrame) is gathered and run at its end from the
// last draw that covers the whole target with opaque pixels: nothing hidden under an opaque
// full-screen screen is drawn. Onto a software screen (the headless picture) the renderer
// puts the pixels itself, with SDL's arithmetic, and draws a picture shown stretched from a
// copy stretched once to its size on the screen.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // screen: the pixels r draws into when r is a software renderer of a surface of ours
    // (the renderer then draws pictures into them itself); nothing otherwise.
    void attach(SDL_Renderer* r, int pixelW, int pixelH, Size design, SDL_Surface* screen = nullptr);
    SDL_Renderer* sdl() const { return m_r; }
    // Pixels per design point.
    float scale() const { return m_scale; }
    Vec2 toPixels(Vec2 design) const;
    Vec2 toDesign(Vec2 pixels) const;

    // True when pictures are drawn by the renderer into a software screen: a picture then
    // keeps its pixels in memory (Texture::pixels) rather than in an SDL texture.
    bool composesPictures() const;

    void beginFrame();
    void endFrame();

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
    // Draws that reached the target since the last reset (a clear is not counted).
    uint64_t drawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }
    // Draws of the last frame left out, hidden under a later cover.
    uint64_t hiddenDraws() const { return m_hidden; }
    // Stretched copies made so far, and the bytes of those kept.
    uint64_t stretchedCopiesMade() const;
    size_t stretchedCopyBytes() const;
    // Switches for tests that compare: every draw of a frame run (no cover looked for), and
    // every picture handed to SDL (none drawn by the renderer itself).
    void setSkipHidden(bool on) { m_skipHidden = on; }
    void setComposing(bool on) { m_composing = on; }

private:
    struct Draw;
    struct Kept;
    SDL_Renderer* m_r = nullptr;
    SDL_Surface* m_screen = nullptr;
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
    uint64_t m_drawCalls = 0, m_hidden = 0, m_frameNo = 0;
    bool m_gathering = false, m_skipHidden = true, m_composing = true;
    bool m_printing = false;
    uint64_t m_print = 0;
    bool m_sdlQueued = false, m_sdlClipKnown = false, m_sdlClipped = false;
    std::vector<Draw> m_frame;
    std::unique_ptr<Kept> m_kept;
    void layout();
    void fold(uint64_t v);
    void fold(float v);
    void fold(const Draw& d);
    void submit(Draw&& d);
    void runGathered();
    void run(const Draw& d);
    bool covers(const Draw& d) const;
    bool drawsHere() const;
    void runOwn(const Draw& d);
    void runSdl(const Draw& d);
    void setSdlClip(const Draw& d);
    void currentClip(Draw& d) const;
};

}  // namespace engine
