#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sprite.h"

namespace engine {

void Renderer::attach(SDL_Renderer* r, int pixelW, int pixelH, Size design) {
    m_r = r;
    m_pw = pixelW;
    m_ph = pixelH;
    m_design = design;
    m_clips.clear();
    layout();
}

void Renderer::layout() {
    if (m_design.width <= 0 || m_design.height <= 0) return;
    float sx = m_pw / m_design.width, sy = m_ph / m_design.height;
    m_scale = std::min(sx, sy);
    m_offX = (m_pw - m_design.width * m_scale) / 2;
    m_offY = (m_ph - m_design.height * m_scale) / 2;
}

Vec2 Renderer::toPixels(Vec2 d) const { return {m_offX + d.x * m_scale, m_offY + (m_design.height - d.y) * m_scale}; }

Vec2 Renderer::toDesign(Vec2 p) const {
    return {(p.x - m_offX) / m_scale, m_design.height - (p.y - m_offY) / m_scale};
}

void Renderer::beginFingerprint() {
    m_printing = true;
    m_print = 0xcbf29ce484222325ull;
}

uint64_t Renderer::endFingerprint() {
    m_printing = false;
    // The frame's place on the target, for a target that changed size between two frames.
    fold(uint64_t(m_pw) << 32 | uint32_t(m_ph));
    return m_print;
}

void Renderer::fold(uint64_t v) {
    m_print ^= v + 0x9e3779b97f4a7c15ull + (m_print << 6) + (m_print >> 2);
    m_print *= 0x100000001b3ull;
}

void Renderer::fold(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    fold(uint64_t(bits));
}

void Renderer::fold(const Affine& w) {
    for (float v : {w.a, w.b, w.c, w.d, w.tx, w.ty}) fold(v);
}

void Renderer::clear(Color4B c) {
    if (!m_r || m_printing) return;
    SDL_RenderSetClipRect(m_r, nullptr);
    SDL_SetRenderDrawColor(m_r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_r);
    applyClip();
}

void Renderer::drawTexture(const Texture& tex, Rect src, Size size, const Affine& world, Color4B tint, bool flipX,
                           bool flipY, bool rotated) {
    if (!m_r || !tex.sdl() || tint.a == 0 || size.width <= 0 || size.height <= 0) return;
    float tw = float(tex.width()), th = float(tex.height());
    if (tw <= 0 || th <= 0) return;
    if (m_printing) {
        fold(uint64_t(1));
        fold(tex.serial());
        fold(tex.version());
        for (float v : {src.origin.x, src.origin.y, src.size.width, src.size.height, size.width, size.height}) fold(v);
        fold(world);
        fold(uint64_t(tint.r) << 24 | uint64_t(tint.g) << 16 | uint64_t(tint.b) << 8 | tint.a);
        fold(uint64_t(flipX) | uint64_t(flipY) << 1 | uint64_t(rotated) << 2);
        return;
    }
    // An opaque picture at full opacity is copied: blending it would give the same pixels slower.
    SDL_SetTextureBlendMode(tex.sdl(), tex.isOpaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!rotated && std::fabs(world.b) < 1e-6f && std::fabs(world.c) < 1e-6f) {
        // Axis-aligned: one copy, no triangle seam down the diagonal.
        Vec2 p0 = toPixels(world.apply({0, 0})), p2 = toPixels(world.apply({size.width, size.height}));
        SDL_FRect dst{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
        SDL_Rect srcPx{int(std::lround(src.origin.x)), int(std::lround(src.origin.y)),
                       std::max(1, int(std::lround(src.size.width))), std::max(1, int(std::lround(src.size.height)))};
        bool fx = flipX != (world.a < 0), fy = flipY != (world.d < 0);
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(tex.sdl(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex.sdl(), tint.a);
        SDL_RenderCopyExF(m_r, tex.sdl(), &srcPx, &dst, 0, nullptr, SDL_RendererFlip(flip));
        SDL_SetTextureColorMod(tex.sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.sdl(), 255);
        ++m_drawCalls;
        return;
    }
    // Corners in local space: bottom-left, bottom-right, top-right, top-left.
    Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // Texture coordinates of the same corners (texture y runs downwards).
    float u0 = src.origin.x / tw, v0 = src.origin.y / th;
    SDL_FPoint uv[4];
    if (!rotated) {
        float u1 = (src.origin.x + src.size.width) / tw, v1 = (src.origin.y + src.size.height) / th;
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(v0, v1);
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    } else {
        // The atlas holds the picture turned a quarter clockwise: its height runs along x.
        float u1 = (src.origin.x + src.size.height) / tw, v1 = (src.origin.y + src.size.width) / th;
        SDL_FPoint tl{u1, v0}, tr{u1, v1}, br{u0, v1}, bl{u0, v0};
        if (flipX) { std::swap(tl, tr); std::swap(bl, br); }
        if (flipY) { std::swap(tl, bl); std::swap(tr, br); }
        uv[0] = bl;
        uv[1] = br;
        uv[2] = tr;
        uv[3] = tl;
    }
    SDL_Vertex v[4];
    SDL_Color col{tint.r, tint.g, tint.b, tint.a};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels(world.apply(local[i]));
        v[i].position = {p.x, p.y};
        v[i].color = col;
        v[i].tex_coord = uv[i];
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_r, tex.sdl(), v, 4, idx, 6);
    ++m_drawCalls;
}

void Renderer::fillRect(Size size, const Affine& world, Color4B c) {
    if (!m_r || c.a == 0) return;
    if (m_printing) {
        fold(uint64_t(2));
        fold(size.width);
        fold(size.height);
        fold(world);
        fold(uint64_t(c.r) << 24 | uint64_t(c.g) << 16 | uint64_t(c.b) << 8 | c.a);
        return;
    }
    Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels(world.apply(local[i]));
        v[i].position = {p.x, p.y};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(m_r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_r, nullptr, v, 4, idx, 6);
    ++m_drawCalls;
}

void Renderer::pushClip(Rect world) {
    Vec2 a = toPixels({world.minX(), world.maxY()}), b = toPixels({world.maxX(), world.minY()});
    Rect px{a.x, a.y, b.x - a.x, b.y - a.y};
    if (!m_clips.empty()) {
        const Rect& o = m_clips.back();
        float x0 = std::max(px.minX(), o.minX()), y0 = std::max(px.minY(), o.minY());
        float x1 = std::min(px.maxX(), o.maxX()), y1 = std::min(px.maxY(), o.maxY());
        px = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    m_clips.push_back(px);
    if (m_printing) {
        fold(uint64_t(3));
        for (float v : {px.origin.x, px.origin.y, px.size.width, px.size.height}) fold(v);
    }
    applyClip();
}

void Renderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    if (m_printing) fold(uint64_t(4));
    applyClip();
}

void Renderer::applyClip() {
    if (!m_r || m_printing) return;
    if (m_clips.empty()) {
        // Nothing lands on the bands beside a design that does not fill the target.
        int x0 = int(std::floor(m_offX)), y0 = int(std::floor(m_offY));
        int x1 = int(std::ceil(m_offX + m_design.width * m_scale)), y1 = int(std::ceil(m_offY + m_design.height * m_scale));
        SDL_Rect frame{std::max(0, x0), std::max(0, y0), std::min(m_pw, x1) - std::max(0, x0), std::min(m_ph, y1) - std::max(0, y0)};
        SDL_RenderSetClipRect(m_r, &frame);
        return;
    }
    const Rect& c = m_clips.back();
    SDL_Rect r{int(c.minX()), int(c.minY()), std::max(1, int(c.size.width + 0.5f)), std::max(1, int(c.size.height + 0.5f))};
    if (c.size.width <= 0 || c.size.height <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_r, &r);
}

void Renderer::pushTarget(SDL_Texture* tex, int pixelW, int pixelH, Size design) {
    m_targets.push_back({SDL_GetRenderTarget(m_r), m_pw, m_ph, m_design, m_scale, m_offX, m_offY, m_clips});
    SDL_SetRenderTarget(m_r, tex);
    m_pw = pixelW;
    m_ph = pixelH;
    m_design = design;
    m_clips.clear();
    layout();
    applyClip();
}

void Renderer::popTarget() {
    if (m_targets.empty()) return;
    Target t = m_targets.back();
    m_targets.pop_back();
    SDL_SetRenderTarget(m_r, t.tex);
    m_pw = t.pw;
    m_ph = t.ph;
    m_design = t.design;
    m_scale = t.scale;
    m_offX = t.offX;
    m_offY = t.offY;
    m_clips = t.clips;
    applyClip();
}

}  // namespace engine
