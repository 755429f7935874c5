// Basic value types shared by the whole engine layer.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared ownership: the object lives as long as one Ptr to it does. A Weak doesn't keep it alive
// and must be locked before use.
template <class T> using Ptr = std::shared_ptr<T>;
template <class T> using Weak = std::weak_ptr<T>;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares the floats exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2& o) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    // All four edges count as inside, so two rectangles side by side both contain a point on their
    // common edge.
    bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& o) const {
        // True unless one rectangle lies wholly to one side of the other. Touching counts:
        // {0,0,10,10} and {10,0,5,5} intersect, since 10 < 10 is false.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect& o) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const = default;
};
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const = default;
};

namespace colors {
constexpr Color3B White{255, 255, 255};
constexpr Color3B Black{0, 0, 0};
constexpr Color3B Red{255, 0, 0};
constexpr Color3B Yellow{255, 255, 0};
}  // namespace colors

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity, which leaves every point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ o : first o, then this.
    Affine operator*(const Affine& o) const {
        // The order matters. With this a move by 10 and o a scale by 2, x = 3 goes to 16; the
        // other way round it goes to 26.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The upright rectangle that holds a w x h box after this transform.
    Rect boundsOf(Size s) const {
        float w = s.width, h = s.height;
        // A turn can carry any corner to an extreme, so all four are mapped. A quarter turn (a=0,
        // b=1, c=-1, d=0) of a 4 x 2 box gives the corners (0,0), (0,4), (-2,0) and (-2,4), hence
        // {-2, 0, 2, 4}.
        Vec2 p[4] = {apply({0, 0}), apply({w, 0}), apply({0, h}), apply({w, h})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = q.x < x0 ? q.x : x0;
            x1 = q.x > x1 ? q.x : x1;
            y0 = q.y < y0 ? q.y : y0;
            y1 = q.y > y1 ? q.y : y1;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A node scaled to nothing covers no point: everything maps far outside any rectangle.
        if (det == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
        // Inverts the 2x2 part first, then sends the translation back through it. For scale 2 and
        // tx = 10, ia is 0.5 and the new tx is -5, so 14 maps back to 2.
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
