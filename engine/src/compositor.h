// The renderer's own drawing into a software screen: pictures copied, blended, tinted and
// flipped onto 32-bit RGBA pixels (bytes r, g, b, a), with the arithmetic of SDL's software
// renderer, so a frame comes out with the very pixels SDL would give it, only faster.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::compositor {

// Pixels in memory: pitch in pixels.
struct Pixels {
    uint32_t* px = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
    uint32_t* row(int y) const { return px + std::ptrdiff_t(y) * pitch; }
};

// An upright rectangle of pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    Box intersect(const Box& o) const;
    bool contains(const Box& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
};

// How a picture's pixels meet the screen's:
//  Copy     replaces them (an opaque picture at full opacity); a tint multiplies the channels.
//  Over     blends them by the picture's alpha, as SDL blends a picture drawn at its own size
//           (one rounding by 256ths; fully clear and fully opaque pixels exact), or by the
//           tint's opacity too, as SDL blends a tinted one (exact 255ths).
//  OverScaledInPlace  blends in exact 255ths whatever the tint: SDL's way with a picture it
//           stretches straight onto the screen.
//  OverPairwise  as Over, but untinted in SDL's way with a mirrored picture it had to cut
//           or stretch first (two channels at a time in one word).
enum class Mode { Copy, Over, OverScaledInPlace, OverPairwise };

struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
};

// Draws src (a picture of exactly dst's size) at dst, only where dst meets clip (clip lies
// inside the screen), mirrored as asked.
void drawPicture(const Pixels& screen, const Box& dst, const Box& clip, const Pixels& src, Mode mode, Tint tint,
                 bool flipX, bool flipY);

// Fills box (inside the screen) with a colour, blended by its alpha as SDL fills a rectangle.
void fill(const Pixels& screen, const Box& box, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// The part of src stretched to w x h by the nearest pixel, sampled as SDL samples a stretch
// (from the middle of each step); out gets the window (in the stretched picture) of its size.
void stretch(const Pixels& src, const Box& part, int w, int h, const Box& window, const Pixels& out);

// The same stretch smoothed: each pixel weighs the four source pixels round the middle of its
// step (by their opacity, so a clear neighbour darkens no edge), for a picture that is meant to
// be shown larger than it is drawn and must not turn blocky.
void stretchSmooth(const Pixels& src, const Box& part, int w, int h, const Box& window, const Pixels& out);

}  // namespace engine::compositor
