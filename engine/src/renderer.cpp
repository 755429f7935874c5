#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "compositor.h"
#include "engine/sprite.h"

namespace engine {

namespace cmp = compositor;

// One draw of a frame, as it will reach the target.
struct Renderer::Draw {
    enum class Kind : uint8_t { Clear, Picture, Fill, Shape };
    Kind kind = Kind::Clear;
    // Picture and Shape: the texture, held until the draw has run.
    std::shared_ptr<const Texture> tex;
    const Texture* texture = nullptr;
    SDL_Rect src{};     // Picture: texture pixels, inside the texture
    SDL_FRect dst{};    // Picture: target pixels, as SDL gets them
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // an upright Fill's corners, target pixels
    Color4B colour;     // a Picture's tint, a Fill's or a Clear's colour
    bool flipX = false, flipY = false;
    bool copies = false;  // an opaque picture at full opacity: its pixels replace the target's
    SDL_Vertex v[4]{};    // Shape and Fill: the corners as SDL gets them
    bool clipped = false;
    SDL_Rect clip{};
};

// What the renderer keeps between draws: the stretched copies of pictures drawn at a size of
// their own, each while it is drawn, and the clip SDL was given last.
struct Renderer::Kept {
    struct Copy {
        uint64_t serial, version;
        SDL_Rect src;
        int w, h;
        SDL_Surface* pixels;
        uint64_t lastFrame;
    };
    std::vector<Copy> kept;
    uint64_t made = 0;
    SDL_Rect sdlClip{};
    ~Kept() {
        for (auto& c : kept) SDL_FreeSurface(c.pixels);
    }
    // Copies unused in the last two frames go.
    void sweep(uint64_t frame) {
        std::erase_if(kept, [frame](const Copy& c) {
            if (c.lastFrame + 1 >= frame) return false;
            SDL_FreeSurface(c.pixels);
            return true;
        });
    }
};

namespace {

cmp::Pixels pixelsOf(SDL_Surface* s) { return {static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h}; }

// SDL's software renderer places a picture at its rectangle's coordinates cut to whole pixels.
cmp::Box truncated(const SDL_FRect& r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }

// A filled rectangle covers the pixels from the one its left edge falls in up to the one its
// right edge falls in, and so down.
cmp::Box spanned(float x0, float y0, float x1, float y1) {
    int left = int(std::floor(x0)), top = int(std::floor(y0));
    return {left, top, int(std::floor(x1)) - left, int(std::floor(y1)) - top};
}

bool upright(const Affine& w) { return std::fabs(w.b) < 1e-6f && std::fabs(w.c) < 1e-6f; }

// A stretch past this many screens is sampled where it shows, not copied whole.
constexpr long kMaxCopyScreens = 4;

}  // namespace

Renderer::Renderer() : m_kept(std::make_unique<Kept>()) {}
Renderer::~Renderer() = default;

void Renderer::attach(SDL_Renderer* r, int pixelW, int pixelH, Size design, SDL_Surface* screen) {
    m_r = r;
    m_screen = screen && screen->format->format == SDL_PIXELFORMAT_RGBA32 ? screen : nullptr;
    m_pw = pixelW;
    m_ph = pixelH;
    m_design = design;
    m_clips.clear();
    m_sdlClipKnown = false;
    m_kept = std::make_unique<Kept>();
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

bool Renderer::composesPictures() const { return m_r && m_screen; }

bool Renderer::drawsHere() const { return m_screen && m_composing && m_targets.empty(); }

uint64_t Renderer::stretchedCopiesMade() const { return m_kept->made; }

size_t Renderer::stretchedCopyBytes() const {
    size_t bytes = 0;
    for (const auto& c : m_kept->kept) bytes += size_t(c.w) * size_t(c.h) * 4;
    return bytes;
}

// --- a frame's fingerprint ---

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

void Renderer::fold(const Draw& d) {
    fold(uint64_t(d.kind));
    if (d.texture) {
        fold(d.texture->serial());
        fold(d.texture->version());
    }
    for (int v : {d.src.x, d.src.y, d.src.w, d.src.h}) fold(uint64_t(uint32_t(v)));
    for (float v : {d.dst.x, d.dst.y, d.dst.w, d.dst.h, d.x0, d.y0, d.x1, d.y1}) fold(v);
    for (const auto& v : d.v) {
        fold(v.position.x);
        fold(v.position.y);
        fold(v.tex_coord.x);
        fold(v.tex_coord.y);
    }
    fold(uint64_t(d.colour.r) << 24 | uint64_t(d.colour.g) << 16 | uint64_t(d.colour.b) << 8 | d.colour.a);
    fold(uint64_t(d.flipX) | uint64_t(d.flipY) << 1 | uint64_t(d.copies) << 2 | uint64_t(d.clipped) << 3);
    if (d.clipped)
        for (int v : {d.clip.x, d.clip.y, d.clip.w, d.clip.h}) fold(uint64_t(uint32_t(v)));
}

// --- a frame ---

void Renderer::beginFrame() {
    if (m_gathering) runGathered();
    m_gathering = true;
    m_hidden = 0;
    ++m_frameNo;
}

void Renderer::endFrame() {
    if (!m_gathering) return;
    runGathered();
    m_gathering = false;
    m_kept->sweep(m_frameNo);
}

void Renderer::submit(Draw&& d) {
    if (m_printing) {
        fold(d);
        return;
    }
    // A picture nobody shares may be gone before the frame ends, and a draw into an
    // off-screen target goes there at once: what was gathered goes first, then that.
    if (m_gathering && m_targets.empty() && (d.tex || !d.texture)) {
        m_frame.push_back(std::move(d));
        return;
    }
    runGathered();
    run(d);
}

bool Renderer::covers(const Draw& d) const {
    const SDL_FRect whole{0, 0, float(m_pw), float(m_ph)};
    auto holds = [&](const SDL_FRect& r) {
        return r.x <= whole.x && r.y <= whole.y && r.x + r.w >= whole.w && r.y + r.h >= whole.h;
    };
    if (d.kind == Draw::Kind::Clear) return true;
    if (d.clipped && !(d.clip.x <= 0 && d.clip.y <= 0 && d.clip.x + d.clip.w >= m_pw && d.clip.y + d.clip.h >= m_ph))
        return false;
    // Only an upright draw of opaque pixels over the whole target hides what is under it: a
    // turned one leaves corners, a translucent one lets it through.
    if (d.kind == Draw::Kind::Picture) return d.copies && holds(d.dst) && truncated(d.dst).contains({0, 0, m_pw, m_ph});
    if (d.kind == Draw::Kind::Fill)
        return d.colour.a == 255 && d.x0 <= 0 && d.y0 <= 0 && d.x1 >= whole.w && d.y1 >= whole.h &&
               spanned(d.x0, d.y0, d.x1, d.y1).contains({0, 0, m_pw, m_ph});
    return false;
}

void Renderer::runGathered() {
    if (m_frame.empty()) return;
    size_t from = 0;
    if (m_skipHidden)
        for (size_t i = m_frame.size(); i-- > 0;)
            if (covers(m_frame[i])) {
                from = i;
                break;
            }
    m_hidden += from;
    for (size_t i = from; i < m_frame.size(); ++i) run(m_frame[i]);
    m_frame.clear();
}

void Renderer::run(const Draw& d) {
    if (!m_r) return;
    if (d.kind != Draw::Kind::Clear) ++m_drawCalls;
    bool own = drawsHere() && d.kind != Draw::Kind::Shape && (d.kind != Draw::Kind::Picture || d.texture->pixels());
    if (own) runOwn(d);
    else runSdl(d);
}

void Renderer::setSdlClip(const Draw& d) {
    if (m_sdlClipKnown && m_sdlClipped == d.clipped && (!d.clipped || SDL_RectEquals(&m_kept->sdlClip, &d.clip))) return;
    SDL_RenderSetClipRect(m_r, d.clipped ? &d.clip : nullptr);
    m_kept->sdlClip = d.clip;
    m_sdlClipped = d.clipped;
    m_sdlClipKnown = true;
}

void Renderer::runSdl(const Draw& d) {
    m_sdlQueued = true;
    switch (d.kind) {
        case Draw::Kind::Clear:
            SDL_SetRenderDrawColor(m_r, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
            SDL_RenderClear(m_r);
            return;
        case Draw::Kind::Picture: {
            SDL_Texture* t = d.texture->sdl();
            if (!t) return;
            setSdlClip(d);
            // An opaque picture at full opacity is copied: blending it would give the same pixels slower.
            SDL_SetTextureBlendMode(t, d.copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, d.colour.r, d.colour.g, d.colour.b);
            SDL_SetTextureAlphaMod(t, d.colour.a);
            int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(m_r, t, &d.src, &d.dst, 0, nullptr, SDL_RendererFlip(flip));
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            return;
        }
        case Draw::Kind::Fill:
        case Draw::Kind::Shape: {
            SDL_Texture* t = d.texture ? d.texture->sdl() : nullptr;
            if (d.texture && !t) return;
            setSdlClip(d);
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            else SDL_SetRenderDrawBlendMode(m_r, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(m_r, t, d.v, 4, idx, 6);
            return;
        }
    }
}

void Renderer::runOwn(const Draw& d) {
    // What SDL still has queued lands first.
    if (m_sdlQueued) {
        SDL_RenderFlush(m_r);
        m_sdlQueued = false;
    }
    const cmp::Pixels screen = pixelsOf(m_screen);
    const cmp::Box whole{0, 0, m_screen->w, m_screen->h};
    const cmp::Box clip = d.clipped ? cmp::Box{d.clip.x, d.clip.y, d.clip.w, d.clip.h}.intersect(whole) : whole;
    switch (d.kind) {
        case Draw::Kind::Clear:
            SDL_FillRect(m_screen, nullptr, SDL_MapRGBA(m_screen->format, d.colour.r, d.colour.g, d.colour.b, d.colour.a));
            return;
        case Draw::Kind::Fill:
            cmp::fill(screen, spanned(d.x0, d.y0, d.x1, d.y1).intersect(clip), d.colour.r, d.colour.g, d.colour.b,
                      d.colour.a);
            return;
        case Draw::Kind::Shape: return;
        case Draw::Kind::Picture: break;
    }
    const cmp::Box dst = truncated(d.dst);
    if (dst.empty() || dst.intersect(clip).empty()) return;
    SDL_Surface* texPixels = d.texture->pixels();
    const cmp::Pixels whole_picture = pixelsOf(texPixels);
    const bool stretched = dst.w != d.src.w || dst.h != d.src.h;
    const bool part = d.src.x != 0 || d.src.y != 0 || d.src.w != texPixels->w || d.src.h != texPixels->h;
    const bool inside = whole.contains(dst);
    const bool mirrored = d.flipX || d.flipY;
    // The blend SDL would use: it stretches an unmirrored picture straight onto the screen
    // when it lies inside it, and goes through a picture of its own for a mirrored one it has
    // to cut or stretch.
    cmp::Mode mode = d.copies                          ? cmp::Mode::Copy
                     : stretched && inside && !mirrored ? cmp::Mode::OverScaledInPlace
                     : mirrored && (stretched || part)  ? cmp::Mode::OverPairwise
                                                        : cmp::Mode::Over;
    const cmp::Tint tint{d.colour.r, d.colour.g, d.colour.b, d.colour.a};
    if (!stretched) {
        cmp::Pixels pic{whole_picture.row(d.src.y) + d.src.x, whole_picture.pitch, d.src.w, d.src.h};
        cmp::drawPicture(screen, dst, clip, pic, mode, tint, d.flipX, d.flipY);
        return;
    }
    const cmp::Box from{d.src.x, d.src.y, d.src.w, d.src.h};
    if (long(dst.w) * long(dst.h) > kMaxCopyScreens * long(whole.w) * long(whole.h)) {
        // Far larger than the screen: only the part that shows is stretched, this once.
        cmp::Box shown = dst.intersect(clip);
        cmp::Box window{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
        if (d.flipX) window.x = dst.w - window.x - window.w;
        if (d.flipY) window.y = dst.h - window.y - window.h;
        SDL_Surface* part_ = SDL_CreateRGBSurfaceWithFormat(0, shown.w, shown.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!part_) return;
        (d.texture->isSmooth() ? cmp::stretchSmooth : cmp::stretch)(whole_picture, from, dst.w, dst.h, window, pixelsOf(part_));
        cmp::Box at{shown.x, shown.y, shown.w, shown.h};
        cmp::drawPicture(screen, at, clip, pixelsOf(part_), mode, tint, d.flipX, d.flipY);
        SDL_FreeSurface(part_);
        return;
    }
    // Stretched once to its size on the screen; the copy is drawn while the size holds.
    SDL_Surface* copy = nullptr;
    const uint64_t serial = d.texture->serial(), version = d.texture->version();
    for (auto& c : m_kept->kept)
        if (c.serial == serial && c.version == version && c.w == dst.w && c.h == dst.h && SDL_RectEquals(&c.src, &d.src)) {
            c.lastFrame = m_frameNo;
            copy = c.pixels;
            break;
        }
    if (!copy) {
        copy = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!copy) return;
        (d.texture->isSmooth() ? cmp::stretchSmooth : cmp::stretch)(whole_picture, from, dst.w, dst.h, {0, 0, dst.w, dst.h},
                                                                     pixelsOf(copy));
        m_kept->kept.push_back({serial, version, d.src, dst.w, dst.h, copy, m_frameNo});
        ++m_kept->made;
    }
    cmp::drawPicture(screen, dst, clip, pixelsOf(copy), mode, tint, d.flipX, d.flipY);
}

// --- what is drawn ---

void Renderer::currentClip(Draw& d) const {
    if (m_clips.empty()) {
        // Nothing lands on the bands beside a design that does not fill the target.
        int x0 = std::max(0, int(std::floor(m_offX))), y0 = std::max(0, int(std::floor(m_offY)));
        int x1 = std::min(m_pw, int(std::ceil(m_offX + m_design.width * m_scale)));
        int y1 = std::min(m_ph, int(std::ceil(m_offY + m_design.height * m_scale)));
        d.clipped = x0 > 0 || y0 > 0 || x1 < m_pw || y1 < m_ph;
        d.clip = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    const Rect& c = m_clips.back();
    d.clipped = true;
    d.clip = {int(c.minX()), int(c.minY()), std::max(1, int(c.size.width + 0.5f)), std::max(1, int(c.size.height + 0.5f))};
    if (c.size.width <= 0 || c.size.height <= 0) d.clip = {-10, -10, 1, 1};
}

void Renderer::clear(Color4B c) {
    if (!m_r) return;
    Draw d;
    d.kind = Draw::Kind::Clear;
    d.colour = c;
    submit(std::move(d));
}

void Renderer::drawTexture(const Texture& tex, Rect src, Size size, const Affine& world, Color4B tint, bool flipX,
                           bool flipY, bool rotated) {
    if (!m_r || tex.isReleased() || tint.a == 0 || size.width <= 0 || size.height <= 0) return;
    float tw = float(tex.width()), th = float(tex.height());
    if (tw <= 0 || th <= 0) return;
    Draw d;
    d.tex = tex.weak_from_this().lock();
    d.texture = &tex;
    d.colour = tint;
    currentClip(d);
    if (!rotated && upright(world)) {
        // Axis-aligned: one copy, no triangle seam down the diagonal.
        Vec2 p0 = toPixels(world.apply({0, 0})), p2 = toPixels(world.apply({size.width, size.height}));
        d.kind = Draw::Kind::Picture;
        d.dst = {std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
        SDL_Rect srcPx{int(std::lround(src.origin.x)), int(std::lround(src.origin.y)),
                       std::max(1, int(std::lround(src.size.width))), std::max(1, int(std::lround(src.size.height)))};
        // SDL keeps the part of the rectangle that lies in the picture.
        const SDL_Rect all{0, 0, tex.width(), tex.height()};
        if (!SDL_IntersectRect(&srcPx, &all, &d.src)) return;
        d.flipX = flipX != (world.a < 0);
        d.flipY = flipY != (world.d < 0);
        d.copies = tex.isOpaque() && tint.a == 255;
        submit(std::move(d));
        return;
    }
    d.kind = Draw::Kind::Shape;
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
        if (flipX) {
            std::swap(tl, tr);
            std::swap(bl, br);
        }
        if (flipY) {
            std::swap(tl, bl);
            std::swap(tr, br);
        }
        uv[0] = bl;
        uv[1] = br;
        uv[2] = tr;
        uv[3] = tl;
    }
    SDL_Color col{tint.r, tint.g, tint.b, tint.a};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels(world.apply(local[i]));
        d.v[i].position = {p.x, p.y};
        d.v[i].color = col;
        d.v[i].tex_coord = uv[i];
    }
    submit(std::move(d));
}

void Renderer::fillRect(Size size, const Affine& world, Color4B c) {
    if (!m_r || c.a == 0) return;
    Draw d;
    d.colour = c;
    currentClip(d);
    Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels(world.apply(local[i]));
        d.v[i].position = {p.x, p.y};
        d.v[i].color = {c.r, c.g, c.b, c.a};
        d.v[i].tex_coord = {0, 0};
    }
    d.kind = upright(world) ? Draw::Kind::Fill : Draw::Kind::Shape;
    if (d.kind == Draw::Kind::Fill) {
        d.x0 = d.x1 = d.v[0].position.x;
        d.y0 = d.y1 = d.v[0].position.y;
        for (const auto& v : d.v) {
            d.x0 = std::min(d.x0, v.position.x);
            d.x1 = std::max(d.x1, v.position.x);
            d.y0 = std::min(d.y0, v.position.y);
            d.y1 = std::max(d.y1, v.position.y);
        }
    }
    submit(std::move(d));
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
}

void Renderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void Renderer::pushTarget(SDL_Texture* tex, int pixelW, int pixelH, Size design) {
    // What the frame gathered goes to the screen before the target changes.
    runGathered();
    m_targets.push_back({SDL_GetRenderTarget(m_r), m_pw, m_ph, m_design, m_scale, m_offX, m_offY, m_clips});
    SDL_SetRenderTarget(m_r, tex);
    m_sdlClipKnown = false;
    m_pw = pixelW;
    m_ph = pixelH;
    m_design = design;
    m_clips.clear();
    layout();
}

void Renderer::popTarget() {
    if (m_targets.empty()) return;
    Target t = m_targets.back();
    m_targets.pop_back();
    SDL_SetRenderTarget(m_r, t.tex);
    m_sdlClipKnown = false;
    m_pw = t.pw;
    m_ph = t.ph;
    m_design = t.design;
    m_scale = t.scale;
    m_offX = t.offX;
    m_offY = t.offY;
    m_clips = t.clips;
}

}  // namespace engine
