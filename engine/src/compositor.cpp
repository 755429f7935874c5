#include "compositor.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::compositor {

namespace {

// Pixels two at a time with each channel widened to 16 bits (every product of two channels
// fits), read and written four at a time. Sixteen-byte vectors are what every 64-bit target
// passes in its registers (SSE2 on x86-64, NEON on ARM), so no build needs a wider processor.
typedef uint16_t Wide __attribute__((vector_size(16)));
typedef uint8_t Bytes __attribute__((vector_size(16)));
typedef int16_t Mask __attribute__((vector_size(16)));

constexpr int kBlock = 4;  // pixels read at once

#define JH_INLINE inline __attribute__((always_inline))
#define JH_INLINE_LAMBDA __attribute__((always_inline))

JH_INLINE Bytes loadBytes(const uint32_t* p) {
    Bytes b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

// The channels of pixels 0, 1 and of 2, 3 widened.
JH_INLINE Wide lowHalf(Bytes b) {
    const Bytes z{};
    return Wide(__builtin_shufflevector(b, z, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
JH_INLINE Wide highHalf(Bytes b) {
    const Bytes z{};
    return Wide(__builtin_shufflevector(b, z, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
JH_INLINE Bytes narrowed(Wide lo, Wide hi) {
    Bytes l = Bytes(lo), h = Bytes(hi);
    return __builtin_shufflevector(l, h, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// Each pixel's alpha in all four of its channels.
JH_INLINE Wide alphas(Wide v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }

// x / 255 rounded down, exact for every product of two channels.
JH_INLINE Wide div255(Wide x) { return (x + 1 + (x >> 8)) >> 8; }

JH_INLINE Wide select(Mask m, Wide yes, Wide no) {
    Wide mm = Wide(m);
    return (yes & mm) | (no & ~mm);
}

JH_INLINE Wide spread(Tint t) { return Wide{t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a}; }

const Wide kAlphaLanes = {0, 0, 0, 255, 0, 0, 0, 255};
const Wide k255 = {255, 255, 255, 255, 255, 255, 255, 255};

// A row of n pixels through op(src, dst), four at a time; the last few through a short copy.
template <class Op>
JH_INLINE void eachBlock(uint32_t* d, const uint32_t* s, int n, Op op) {
    auto block = [&op](uint32_t* dp, const uint32_t* sp) JH_INLINE_LAMBDA {
        Bytes sb = loadBytes(sp), db = loadBytes(dp);
        Bytes out = narrowed(op(lowHalf(sb), lowHalf(db)), op(highHalf(sb), highHalf(db)));
        std::memcpy(dp, &out, sizeof out);
    };
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) block(d + i, s + i);
    if (i < n) {
        uint32_t st[kBlock] = {}, dt[kBlock] = {};
        std::memcpy(st, s + i, size_t(n - i) * 4);
        std::memcpy(dt, d + i, size_t(n - i) * 4);
        block(dt, st);
        std::memcpy(d + i, dt, size_t(n - i) * 4);
    }
}

// Blending by the picture's alpha in 256ths: SDL's per-pixel blend of a picture at its own
// size, which keeps what is under a clear pixel and copies an opaque one.

void overRow(uint32_t* d, const uint32_t* s, int n) {
    eachBlock(d, s, n, [](Wide sv, Wide dv) JH_INLINE_LAMBDA {
        Wide a = alphas(sv);
        Wide blended = ((sv * (a | kAlphaLanes)) >> 8) + ((dv * (k255 - a)) >> 8);
        return select(a == 255, sv, select(a == 0, dv, blended));
    });
}

// Blending in exact 255ths after the tint (r, g, b, a multiply the picture's channels).
void tintedOverRow(uint32_t* d, const uint32_t* s, int n, Tint t) {
    const Wide tint = spread(t);
    eachBlock(d, s, n, [tint](Wide sv, Wide dv) JH_INLINE_LAMBDA {
        Wide c = div255(sv * tint);
        Wide a = alphas(c);
        c = div255(c * (a | kAlphaLanes));
        return c + div255(dv * (k255 - a));
    });
}

// The picture's channels times the tint's.
void tintedCopyRow(uint32_t* d, const uint32_t* s, int n, Tint t) {
    const Wide tint = spread(t);
    eachBlock(d, s, n, [tint](Wide sv, Wide) JH_INLINE_LAMBDA { return div255(sv * tint); });
}

// SDL's blend through its own intermediate picture (a mirrored picture it had to cut or
// stretch first): two channels at a time in one word, in 256ths.
void overPairwiseRow(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) {
        uint32_t sv = s[i], alpha = sv >> 24;
        if (alpha == 0) continue;
        if (alpha == 255) {
            d[i] = sv;
            continue;
        }
        uint32_t dv = d[i], dalpha = dv >> 24;
        uint32_t s1 = sv & 0xff00ff, d1 = dv & 0xff00ff;
        d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
        uint32_t sg = sv & 0xff00, dg = dv & 0xff00;
        dg = (dg + ((sg - dg) * alpha >> 8)) & 0xff00;
        dalpha = alpha + (dalpha * (alpha ^ 0xff) >> 8);
        d[i] = d1 | dg | (dalpha << 24);
    }
}

// SDL blends a filled rectangle as a picture of that colour: the colour by its alpha in
// 256ths, the alpha by 255/256ths, plus what is under it by the rest.
void fillRow(uint32_t* d, int n, Tint colour) {
    const Wide c = spread({colour.r, colour.g, colour.b, 255});
    const Wide alpha = Wide{} + uint16_t(colour.a);
    const Wide first = (c * alpha) >> 8, keep = k255 - alpha;
    eachBlock(d, d, n, [first, keep](Wide, Wide dv) JH_INLINE_LAMBDA { return first + ((dv * keep) >> 8); });
}

}  // namespace

Box Box::intersect(const Box& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void drawPicture(const Pixels& screen, const Box& dst, const Box& clip, const Pixels& src, Mode mode, Tint tint,
                 bool flipX, bool flipY) {
    const Box shown = dst.intersect(clip);
    if (shown.empty()) return;
    const bool tinted = !tint.none();
    thread_local std::vector<uint32_t> mirrored;
    const int lx0 = shown.x - dst.x, n = shown.w;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        int ly = y - dst.y;
        const uint32_t* srow = src.row(flipY ? dst.h - 1 - ly : ly);
        const uint32_t* s = srow + lx0;
        if (flipX) {
            mirrored.resize(size_t(n));
            const uint32_t* from = srow + (dst.w - 1 - lx0);
            for (int i = 0; i < n; ++i) mirrored[size_t(i)] = from[-i];
            s = mirrored.data();
        }
        uint32_t* d = screen.row(y) + shown.x;
        switch (mode) {
            case Mode::Copy:
                if (tinted) tintedCopyRow(d, s, n, tint);
                else std::memcpy(d, s, size_t(n) * 4);
                break;
            case Mode::Over:
                if (tinted) tintedOverRow(d, s, n, tint);
                else overRow(d, s, n);
                break;
            case Mode::OverScaledInPlace: tintedOverRow(d, s, n, tint); break;
            case Mode::OverPairwise:
                if (tinted) tintedOverRow(d, s, n, tint);
                else overPairwiseRow(d, s, n);
                break;
        }
    }
}

void fill(const Pixels& screen, const Box& box, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (box.empty() || a == 0) return;
    if (a == 255) {
        const uint32_t px = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | 0xff000000u;
        for (int y = box.y; y < box.y + box.h; ++y) std::fill_n(screen.row(y) + box.x, box.w, px);
        return;
    }
    for (int y = box.y; y < box.y + box.h; ++y) fillRow(screen.row(y) + box.x, box.w, {r, g, b, a});
}

void stretch(const Pixels& src, const Box& part, int w, int h, const Box& window, const Pixels& out) {
    if (part.empty() || w <= 0 || h <= 0 || window.empty()) return;
    // Steps in 16.16 fixed point from half a step in, as SDL's nearest stretch goes.
    const uint32_t incX = (uint32_t(part.w) << 16) / uint32_t(w), incY = (uint32_t(part.h) << 16) / uint32_t(h);
    thread_local std::vector<int> columns;
    columns.resize(size_t(window.w));
    for (int x = 0; x < window.w; ++x)
        columns[size_t(x)] = part.x + int((incX / 2 + incX * uint32_t(window.x + x)) >> 16);
    int lastRow = -1;
    for (int y = 0; y < window.h; ++y) {
        int sy = part.y + int((incY / 2 + incY * uint32_t(window.y + y)) >> 16);
        uint32_t* o = out.row(y);
        if (sy == lastRow) {
            std::memcpy(o, out.row(y - 1), size_t(window.w) * 4);
            continue;
        }
        lastRow = sy;
        const uint32_t* s = src.row(sy);
        for (int x = 0; x < window.w; ++x) o[x] = s[columns[size_t(x)]];
    }
}

void stretchSmooth(const Pixels& src, const Box& part, int w, int h, const Box& window, const Pixels& out) {
    if (part.empty() || w <= 0 || h <= 0 || window.empty()) return;
    // A source position in 24.8 fixed point for the middle of an output pixel, held inside the
    // part: its whole pixel and the weight (of 256) of the next one.
    struct Tap {
        int i0, i1;
        uint32_t f;
    };
    auto taps = [](int from, int size, int to, int first, int count) {
        std::vector<Tap> t(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            int64_t pos = ((int64_t(first + i) * 2 + 1) * size * 256) / (int64_t(to) * 2) - 128;
            pos = std::clamp<int64_t>(pos, 0, int64_t(size - 1) * 256);
            int whole = int(pos >> 8);
            t[size_t(i)] = {from + whole, from + std::min(whole + 1, size - 1), uint32_t(pos & 255)};
        }
        return t;
    };
    const std::vector<Tap> xs = taps(part.x, part.w, w, window.x, window.w), ys = taps(part.y, part.h, h, window.y, window.h);
    // Channels weighed by opacity and summed in 16ths of 256 x 256.
    auto blend = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t fx, uint32_t fy) {
        const uint32_t wa = (256 - fx) * (256 - fy), wb = fx * (256 - fy), wc = (256 - fx) * fy, wd = fx * fy;
        const uint32_t aa = a >> 24, ab = b >> 24, ac = c >> 24, ad = d >> 24;
        const uint64_t alpha = uint64_t(aa) * wa + uint64_t(ab) * wb + uint64_t(ac) * wc + uint64_t(ad) * wd;
        if (alpha == 0) return uint32_t(0);
        uint32_t px = uint32_t((alpha + 32768) >> 16) << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint64_t sum = uint64_t((a >> shift) & 255) * aa * wa + uint64_t((b >> shift) & 255) * ab * wb +
                                 uint64_t((c >> shift) & 255) * ac * wc + uint64_t((d >> shift) & 255) * ad * wd;
            px |= uint32_t(std::min<uint64_t>(255, (sum + alpha / 2) / alpha)) << shift;
        }
        return px;
    };
    for (int y = 0; y < window.h; ++y) {
        const Tap& ty = ys[size_t(y)];
        const uint32_t *r0 = src.row(ty.i0), *r1 = src.row(ty.i1);
        uint32_t* o = out.row(y);
        for (int x = 0; x < window.w; ++x) {
            const Tap& tx = xs[size_t(x)];
            o[x] = blend(r0[tx.i0], r0[tx.i1], r1[tx.i0], r1[tx.i1], tx.f, ty.f);
        }
    }
}

}  // namespace engine::compositor
