/*
 * Paints a substitute picture for an image key, guided by a JSON sheet that says what sort of
 * thing the picture is. drawStandIn looks the key up in the shared StandInSheet, takes a palette
 * for its kind, paints on a new SDL surface through Canvas and fills a StandInLook telling the
 * caller what was drawn. The sheet reads itself on first use, and a key it does not know gets a
 * tinted box with its file name. Captions go through fitCaption, which measures with the same
 * fonts that drawCaption later draws with. Colours that vary from picture to picture come from a
 * hash or number of the file name, so one key looks the same on every run.
 */
#include "engine/stand_in.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"

namespace engine {

namespace {

// Read in both directions: the sheet's "kind" strings are turned into enum values by it, and
// palette keys are built from the same strings. Renaming an entry here therefore also changes
// which palettes and pictures of the sheet are recognised. The array size is written out, so a new
// kind needs the count raised too.
constexpr std::array<std::pair<StandInKind, const char*>, 14> kKindNames{{
    {StandInKind::Button, "button"},
    {StandInKind::Caption, "caption"},
    {StandInKind::Icon, "icon"},
    {StandInKind::Background, "background"},
    {StandInKind::Frame, "frame"},
    {StandInKind::Bar, "bar"},
    {StandInKind::Plain, "plain"},
    {StandInKind::Portrait, "portrait"},
    {StandInKind::Head, "head"},
    {StandInKind::Figure, "figure"},
    {StandInKind::Goods, "goods"},
    {StandInKind::Text, "text"},
    {StandInKind::Overlay, "overlay"},
    {StandInKind::Unlisted, "unlisted"},
}};

}  // namespace

const char* standInKindName(StandInKind k) {
    for (const auto& [kind, name] : kKindNames)
        if (kind == k) return name;
    // Reached only for an enum value that has no row in the table.
    return "unlisted";
}

// The match is exact, case included. An empty or unknown name gives nullopt, which makes load()
// skip that picture.
std::optional<StandInKind> standInKindFromName(const std::string& name) {
    for (const auto& [kind, n] : kKindNames)
        if (name == n) return kind;
    return std::nullopt;
}

// --- the sheet ---

StandInSheet& StandInSheet::shared() {
    // Built on the first call and kept to the end of the program, so references handed out by the
    // getters do not outlive their owner during normal running.
    static StandInSheet s;
    return s;
}

namespace {

// Accepts only an array of exactly three integers from 0 to 255, checked before the narrowing to
// bytes. A number written as 12.0 is a float to the parser and is refused. nullopt lets the caller
// keep the colour it already has.
std::optional<Color3B> colourOf(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) return std::nullopt;
    for (const auto& c : j)
        if (!c.is_number_integer() || c.get<int>() < 0 || c.get<int>() > 255) return std::nullopt;
    return Color3B{uint8_t(j[0].get<int>()), uint8_t(j[1].get<int>()), uint8_t(j[2].get<int>())};
}

// A field that is absent and one that is not a string both come back as an empty string, so
// callers test for emptiness alone.
std::string textOf(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void StandInSheet::load() {
    // Set before anything can fail: with a missing or broken file the getters then work on an
    // empty sheet instead of reading the file again at each lookup. Calling load() again by hand
    // starts from nothing, and the clears below end the life of every entry pointer that find()
    // gave out before.
    m_loaded = true;
    m_entries.clear();
    m_patterns.clear();
    m_palettes.clear();
    m_font.clear();
    auto text = FileUtils::shared().readResource("stand_ins.json");
    if (!text) {
        log("stand_ins.json is missing: every missing picture is drawn with its file name");
        return;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        log(std::string("stand_ins.json does not parse: ") + e.what());
        return;
    }
    // A document whose root is not an object leaves the sheet empty, without a log line.
    if (!doc.is_object()) return;
    m_font = textOf(doc, "font");
    if (auto p = doc.find("palettes"); p != doc.end() && p->is_object()) {
        for (auto it = p->begin(); it != p->end(); ++it) {
            // Made anew for each palette, so a colour left out or malformed keeps the struct's own
            // default and not the one of the palette before.
            StandInPalette pal;
            const auto& v = it.value();
            if (!v.is_object()) continue;
            // A missing field is replaced by a null value, which colourOf refuses, so the default
            // stays in place.
            if (auto c = colourOf(v.value("plate", nlohmann::json()))) pal.plate = *c;
            if (auto c = colourOf(v.value("edge", nlohmann::json()))) pal.edge = *c;
            if (auto c = colourOf(v.value("text", nlohmann::json()))) pal.text = *c;
            // Keys are either a kind ("button") or a kind and family joined by a slash
            // ("button/red"), the two forms palette() asks for.
            m_palettes[it.key()] = pal;
        }
    }
    auto pictures = doc.find("pictures");
    // Font and palettes read so far stay in force. The sort at the end is not needed on this path,
    // as no pattern has been added yet.
    if (pictures == doc.end() || !pictures->is_object()) return;
    for (auto it = pictures->begin(); it != pictures->end(); ++it) {
        const auto& v = it.value();
        if (!v.is_object()) continue;
        auto kind = standInKindFromName(textOf(v, "kind"));
        // The picture is dropped, so its key is then looked up as if it were not listed and may
        // still match another entry or pattern.
        if (!kind) {
            log("stand_ins.json: picture " + it.key() + " has no kind the stand-ins know");
            continue;
        }
        StandInEntry e;
        e.kind = *kind;
        e.caption = textOf(v, "caption");
        e.family = textOf(v, "family");
        e.text = textOf(v, "text");
        e.footer = textOf(v, "footer");
        e.corner = textOf(v, "corner");
        e.edges = textOf(v, "edges");
        e.part = textOf(v, "part");
        e.glyph = textOf(v, "glyph");
        e.cells = v.value("cells", false);
        e.pressed = v.value("pressed", false);
        // Out-of-range values are pulled in, 300 to 255 and -5 to 0, so the later casts to a byte
        // do not wrap. Anything but an integer leaves the default.
        if (auto a = v.find("alpha"); a != v.end() && a->is_number_integer()) e.alpha = std::clamp(a->get<int>(), 0, 255);
        if (auto b = v.find("box"); b != v.end() && b->is_array() && b->size() == 4 && (*b)[0].is_number())
            e.textBox = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
        // Only a star makes a key a pattern; a key with just a question mark is found by exact
        // name alone. Patterns are stored in m_entries as well, which find() relies on when it
        // indexes the map by pattern.
        if (it.key().find('*') != std::string::npos) m_patterns.push_back(it.key());
        m_entries[it.key()] = std::move(e);
    }
    std::stable_sort(m_patterns.begin(), m_patterns.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// Tries the full key, then the bare file name, then the patterns, and stops at the first hit; null
// means the sheet has nothing. So "a/b.png" finds an entry "b.png" before any pattern is looked
// at. The pointer goes into the map and holds until load() runs again.
const StandInEntry* StandInSheet::find(const std::string& key) {
    if (!m_loaded) load();
    if (auto it = m_entries.find(key); it != m_entries.end()) return &it->second;
    std::string base = std::filesystem::path(key).filename().string();
    if (auto it = m_entries.find(base); it != m_entries.end()) return &it->second;
    // A bare picture name (as some tables give them, the folder left to the code) matches a
    // pattern by the pattern's file-name part.
    const bool bare = key.find('/') == std::string::npos;
    for (const auto& pattern : m_patterns) {
        if (::fnmatch(pattern.c_str(), key.c_str(), 0) == 0) return &m_entries[pattern];
        if (bare) {
            std::string patternBase = std::filesystem::path(pattern).filename().string();
            bool literal = patternBase.find_first_not_of("*?") != std::string::npos;
            // The comparison with the whole pattern skips those without a folder, which the test
            // above has already tried.
            if (patternBase != pattern && literal && ::fnmatch(patternBase.c_str(), key.c_str(), 0) == 0) return &m_entries[pattern];
        }
    }
    return nullptr;
}

// Goes from the particular to the general: kind with family, then kind alone, then a default-made
// palette. A family the sheet does not list thus falls back without notice. The result is a copy
// and does not depend on the sheet afterwards.
StandInPalette StandInSheet::palette(StandInKind kind, const std::string& family) {
    if (!m_loaded) load();
    std::string k = standInKindName(kind);
    if (!family.empty())
        if (auto it = m_palettes.find(k + "/" + family); it != m_palettes.end()) return it->second;
    if (auto it = m_palettes.find(k); it != m_palettes.end()) return it->second;
    return {};
}

// Empty when the sheet is missing or names no font; captionFont passes the name on as it is.
const std::string& StandInSheet::fontName() {
    if (!m_loaded) load();
    return m_font;
}

// The reference is to the live map, whose contents change if load() is called again.
const std::map<std::string, StandInEntry>& StandInSheet::entries() {
    if (!m_loaded) load();
    return m_entries;
}

const std::map<std::string, StandInPalette>& StandInSheet::palettes() {
    if (!m_loaded) load();
    return m_palettes;
}

// --- colours ---

namespace {

// The sRGB curve undone, so that brightness can be added up. Dark values take the straight part:
// 10 / 255 is 0.0392 and is divided by 12.92, while 11 / 255 is 0.0431 and goes through the power.
double channel(uint8_t c) {
    double s = c / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so the result runs from 0 for black to 1 for white.
double luminance(Color3B c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// A factor above 1 lightens and each channel stops at 255: 240 at 1.12 would be 269 and becomes
// 255. Without the clamp the cast to a byte would wrap it to a dark 13.
Color3B scaled(Color3B c, float f) {
    auto s = [f](uint8_t v) { return uint8_t(std::clamp(std::lround(v * f), 0L, 255L)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// t must lie in 0..1, since nothing clamps the result. The difference is taken in int, so going
// down works as well as up: 100 towards 50 at 0.5 gives 75.
Color3B mixed(Color3B a, Color3B b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

uint32_t hashOf(const std::string& s) {
    // FNV-1a in 32 bits, where overflow is meant to wrap. Characters are read as unsigned so that
    // bytes of UTF-8 text above 127 hash alike whether char is signed or not. The colours of many
    // pictures hang on this value, so another hash would recolour them all.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A colour by hue (0..360), saturation and lightness (0..1).
Color3B hsl(float h, float s, float l) {
    // The hue must not be negative, because fmod keeps the sign, but it may pass 360: 518 is taken
    // as 158. Worked through for hue 120, saturation 1, lightness 0.5: c is 1, hp is 2, x is 0, so
    // only green is set, and m is 0, giving pure green.
    float c = (1 - std::fabs(2 * l - 1)) * s;
    float hp = std::fmod(h, 360.f) / 60.f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    // Lifts all three channels by the same amount so that the middle between the largest and the
    // smallest is the lightness asked for.
    float m = l - c / 2;
    auto to = [m](float v) { return uint8_t(std::clamp(std::lround((v + m) * 255), 0L, 255L)); };
    return {to(r), to(g), to(b)};
}

// The number in a picture's file name ("…/yifu/12.png", "LiHui_7.png"), for its colour.
std::string idOf(const std::string& key) {
    // Only the file name without its extension is read, so equal numbers in different folders give
    // the same id. Each other character after the first digit becomes one underscore: "LiHui_7"
    // gives "7", "3_1" gives "3_1", and "12_up" gives "12___". A name without digits falls back to
    // the whole key, folder included.
    std::string stem = std::filesystem::path(key).stem().string();
    std::string digits;
    for (char c : stem)
        if (c >= '0' && c <= '9') digits += c;
        else if (!digits.empty()) digits += '_';
    return digits.empty() ? key : digits;
}

}  // namespace

// The contrast ratio of the web accessibility guidelines, the same whichever colour comes first.
// It runs from 1 for equal colours to 21 for white on black (1.05 / 0.05), and the 0.05 keeps the
// divisor away from zero.
double contrastRatio(Color3B a, Color3B b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// --- drawing ---

namespace {

// Alpha is straight, not multiplied into the colour. The order of the members is the order of the
// bytes in a pixel.
struct Rgba {
    uint8_t r, g, b, a;
};
Rgba rgba(Color3B c, uint8_t a = 255) { return {c.r, c.g, c.b, a}; }

// lround of a value that is not negative, without the call: its whole part, one more from a
// half up (taking the whole part off a float is exact).
inline long roundUp(float v) {
    long whole = long(v);
    return v - float(whole) >= 0.5f ? whole + 1 : whole;
}

// An RGBA surface drawn on with straight alpha, shapes edged by 4 samples a pixel.
class Canvas {
public:
    // Borrows the surface: the canvas does not free it, and it must not be used after the surface
    // is gone. Pixels are taken to be four bytes in the order r, g, b, a, which is what
    // drawStandIn creates.
    Canvas(SDL_Surface* s) : m_s(s), w(s->w), h(s->h) {}
    SDL_Surface* m_s;
    int w, h;

    // No bounds check here; callers clip first. Rows are stepped by the pitch, which is in bytes
    // and may be more than four times the width.
    uint8_t* at(int x, int y) const { return static_cast<uint8_t*>(m_s->pixels) + size_t(y) * size_t(m_s->pitch) + size_t(x) * 4; }
    static uint32_t packed(Rgba c) {
        uint32_t v;
        // Copying bytes instead of shifting keeps r, g, b, a in memory order on machines of either
        // byte order, so whole runs can be written as 32-bit words.
        const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
        std::memcpy(&v, bytes, 4);
        return v;
    }
    void blend(int x, int y, Rgba c, float cover = 1) {
        // Shapes may hang over the edge of the picture; what falls outside is dropped here.
        if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
        blendAt(at(x, y), c, cover);
    }
    static void blendAt(uint8_t* p, Rgba c, float cover) {
        // An opaque, fully covered pixel needs none of the old one, so it is simply overwritten.
        if (c.a == 255 && cover >= 1) {
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            return;
        }
        // Source over destination with straight alpha. Red at half cover on opaque blue gives sa
        // 0.5 and oa 1, so red and blue both become 128. On a clear pixel oa is 0.5 and the
        // division brings red back to 255 with alpha 128, so soft edges on an empty ground do not
        // darken.
        float sa = c.a / 255.f * std::min(cover, 1.f), da = p[3] / 255.f;
        float oa = sa + da * (1 - sa);
        // Nothing over nothing: leaves the pixel alone and avoids a division by zero.
        if (oa <= 0) return;
        auto mix = [&](uint8_t s, uint8_t d) { return uint8_t(roundUp((s * sa + d * da * (1 - sa)) / oa)); };
        p[0] = mix(c.r, p[0]);
        p[1] = mix(c.g, p[1]);
        p[2] = mix(c.b, p[2]);
        p[3] = uint8_t(roundUp(oa * 255));
    }
    // Pixels x0 .. x1 - 1 of row y at one cover.
    void run(int x0, int x1, int y, Rgba c, float cover) {
        // Not clipped: the caller must give a row on the surface and x0 below x1, both within the
        // width. spans() sees to that by clamping its spans first.
        uint8_t* p = at(x0, y);
        if (c.a == 255 && cover >= 1) {
            std::fill_n(reinterpret_cast<uint32_t*>(p), size_t(x1 - x0), packed(c));
            return;
        }
        for (int x = x0; x < x1; ++x, p += 4) blendAt(p, c, cover);
    }
    void fill(Rect r, Rgba c) {
        // For an opaque colour overwriting gives the same result as blending, only faster.
        if (c.a == 255) return set(r, c);
        // Edges are hard: a pixel the rectangle only touches is painted in full. From 1.2 to 3.5
        // that is pixels 1, 2 and 3.
        int x0 = std::max(0, int(std::floor(r.minX()))), x1 = std::min(w, int(std::ceil(r.maxX())));
        int y0 = std::max(0, int(std::floor(r.minY()))), y1 = std::min(h, int(std::ceil(r.maxY())));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) blend(x, y, c);
    }
    // A shape given by the spans it covers on a horizontal line at y (pairs of x, left to
    // right), edged by four lines a pixel and the exact part of each pixel a span covers.
    //
    // A pixel inside a span on every line it is crossed by is covered by a quarter a line, an
    // exact sum whatever its order: such runs are put down whole. Only a span's end pixels
    // take part of a pixel, and theirs are summed line by line, span by span, as they come.
    template <class SpansAt>
    void spans(float top, float bottom, const SpansAt& spansAt, Rgba c) {
        int y0 = std::max(0, int(std::floor(top))), y1 = std::min(h, int(std::ceil(bottom)));
        struct Span {
            float a, b;
            // First and last pixel the span touches.
            int ia, ib;
        };
        std::vector<std::pair<float, float>> sp;
        std::vector<Span> row;
        std::vector<int> ends;                    // the end pixels, left to right
        std::vector<std::pair<int, int>> inside;  // where a run of whole pixels starts (+1) and stops (-1)
        for (int y = y0; y < y1; ++y) {
            row.clear();
            for (int sub = 0; sub < 4; ++sub) {
                sp.clear();
                // The four lines lie at 0.125, 0.375, 0.625 and 0.875 of the pixel's height,
                // evenly around its middle. The callback appends its spans to sp, which is emptied
                // before each call.
                spansAt(float(y) + (float(sub) + 0.5f) / 4.f, sp);
                for (auto [a, b] : sp) {
                    a = std::clamp(a, 0.f, float(w)), b = std::clamp(b, 0.f, float(w));
                    if (b <= a) continue;
                    // A span that ends exactly on a pixel border does not touch the next pixel:
                    // with b at 5.0 the last pixel is 4, with 5.2 it is 5. Empty spans have been
                    // dropped above, so a is below the width and ia is a real column.
                    row.push_back({a, b, int(a), std::min(w - 1, int(std::ceil(b)) - 1)});
                }
            }
            if (row.empty()) continue;
            ends.clear();
            inside.clear();
            for (const Span& s : row) {
                ends.push_back(s.ia);
                ends.push_back(s.ib);
                // Whole pixels lie strictly between the end ones. For a span from 2.5 to 6.25 the
                // ends are 2 and 6, the run starts at 3 and stops at 6, and the ends get 0.5 / 4
                // and 0.25 / 4 of cover.
                if (s.ib > s.ia + 1) {
                    inside.push_back({s.ia + 1, 1});
                    inside.push_back({s.ib, -1});
                }
            }
            std::sort(ends.begin(), ends.end());
            // Several spans often share an end pixel. It must be blended once with the summed
            // cover, since blending it again for each span would give another result.
            ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
            std::sort(inside.begin(), inside.end());
            // Every span of the row is asked, not just those ending at x, because another line may
            // cover this pixel whole and then adds a full quarter. Overlapping spans can add up to
            // more than 1, which blendAt caps.
            auto endCover = [&](int x) {
                float cover = 0;
                for (const Span& s : row) {
                    if (x < s.ia || x > s.ib) continue;
                    if (s.ia == s.ib) cover += (s.b - s.a) / 4.f;
                    else if (x == s.ia) cover += (float(s.ia + 1) - s.a) / 4.f;
                    else if (x == s.ib) cover += (s.b - float(s.ib)) / 4.f;
                    else cover += 0.25f;
                }
                return cover;
            };
            const int hi = ends.back();
            size_t e = 0, p = 0;
            int lines = 0;
            for (int x = ends.front(); x <= hi;) {
                while (e < inside.size() && inside[e].first <= x) lines += inside[e++].second;
                if (p < ends.size() && ends[p] == x) {
                    float cover = endCover(x);
                    // Four parts that should make 1 can fall a hair short in floats; rounding them
                    // up lets the pixel take the plain overwrite and leaves no faint seam.
                    blend(x, y, c, cover > 0.999f ? 1.f : cover);
                    ++p, ++x;
                    continue;
                }
                // Jumps to the next place where anything changes. Changes up to x are already used
                // up and the next end pixel lies beyond x, so next is greater than x and the loop
                // moves on.
                int next = hi + 1;
                if (e < inside.size()) next = std::min(next, inside[e].first);
                if (p < ends.size()) next = std::min(next, ends[p]);
                // With lines at 0 this is a gap between two spans, as in a hollow polygon, and
                // stays unpainted.
                if (lines > 0) run(x, next, y, c, lines >= 4 ? 1.f : 0.25f * float(lines));
                x = next;
            }
        }
    }
    // Appends at most one span. Static and apart from roundRect so that drawPlate can paint just
    // the lower half of a rounded shape along the same outline.
    static void roundRectSpan(Rect r, float radius, float y, std::vector<std::pair<float, float>>& out) {
        if (y < r.minY() || y > r.maxY()) return;
        float dx = 0, d = 0;
        if (y < r.minY() + radius) d = r.minY() + radius - y;
        else if (y > r.maxY() - radius) d = y - (r.maxY() - radius);
        // d is how far the line lies into a corner's band, and dx how far the arc has drawn in
        // there. With radius 10 and d 6 the root is 8, so the side moves in by 2. The inner max
        // keeps rounding from handing sqrt a negative number.
        if (d > 0) dx = radius - std::sqrt(std::max(0.f, radius * radius - d * d));
        out.push_back({r.minX() + dx, r.maxX() - dx});
    }
    void roundRect(Rect r, float radius, Rgba c) {
        // Held to half the shorter side, so a radius of 20 on a height of 24 becomes 12 and the
        // ends turn into half circles. A negative radius, which a small head picture can ask for,
        // counts as square corners.
        radius = std::max(0.f, std::min({radius, r.size.width / 2, r.size.height / 2}));
        spans(r.minY(), r.maxY(), [&](float y, auto& out) { roundRectSpan(r, radius, y, out); }, c);
    }
    void ellipse(float cx, float cy, float rx, float ry, Rgba c) {
        // Also guards the division by ry below.
        if (rx <= 0 || ry <= 0) return;
        spans(cy - ry, cy + ry,
              [&](float y, auto& out) {
                  float t = (y - cy) / ry;
                  if (t * t >= 1) return;
                  float dx = rx * std::sqrt(1 - t * t);
                  out.push_back({cx - dx, cx + dx});
              },
              c);
    }
    void polygon(const std::vector<Vec2>& pts, Rgba c) {
        if (pts.size() < 3) return;
        float y0 = pts[0].y, y1 = y0;
        for (auto p : pts) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        std::vector<float> xs;
        spans(y0, y1,
              [&](float y, auto& out) {
                  xs.clear();
                  // Walks the edges including the closing one, as j starts at the last point. An
                  // edge counts when its ends lie on different sides of the line, so a corner
                  // shared by two edges is not counted twice on a side, and level edges are
                  // skipped, which keeps the division away from zero.
                  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                      if ((pts[i].y > y) != (pts[j].y > y))
                          xs.push_back((pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x);
                  std::sort(xs.begin(), xs.end());
                  // Sorted crossings are taken in pairs, inside between the first and second,
                  // third and fourth. Parts that an outline encloses twice therefore stay empty.
                  for (size_t k = 0; k + 1 < xs.size(); k += 2) out.push_back({xs[k], xs[k + 1]});
              },
              c);
    }
    // Writes a colour as it is (the surface starts clear, so a translucent fill needs no blend).
    void set(Rect r, Rgba c) {
        int x0 = std::max(0, int(std::floor(r.minX()))), x1 = std::min(w, int(std::ceil(r.maxX())));
        int y0 = std::max(0, int(std::floor(r.minY()))), y1 = std::min(h, int(std::ceil(r.maxY())));
        // A rectangle wholly outside would give a negative width, which as a size_t would be an
        // enormous run.
        if (x1 <= x0 || y1 <= y0) return;
        // Alpha is written too and not blended, so this replaces whatever was there. Use it for
        // the first layer and fill() for layers on top.
        const uint32_t v = packed(c);
        for (int y = y0; y < y1; ++y) std::fill_n(reinterpret_cast<uint32_t*>(at(x0, y)), size_t(x1 - x0), v);
    }
    // A thick segment with round ends.
    void line(Vec2 a, Vec2 b, float width, Rgba c) {
        float r = width / 2;
        float vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
        auto inside = [&](float x, float y) {
            // t is the nearest place on the segment to the sample, held between its ends, which is
            // what makes the ends round. When both points are the same the length is 0 and the
            // shape is a disc.
            float t = l2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / l2, 0.f, 1.f) : 0.f;
            float dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
            return dx * dx + dy * dy <= r * r;
        };
        int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - r))), x1 = std::min(w, int(std::ceil(std::max(a.x, b.x) + r)));
        int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - r))), y1 = std::min(h, int(std::ceil(std::max(a.y, b.y) + r)));
        static constexpr float kSub[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int n = 0;
                for (const auto& sub : kSub) n += inside(float(x) + sub[0], float(y) + sub[1]) ? 1 : 0;
                // Cover is the share of the four samples hit, so edges come in steps of a quarter.
                if (n) blend(x, y, c, float(n) / 4.f);
            }
    }
    // A vertical fade from top to bottom colour, every pixel opaque.
    void gradient(Rect r, Color3B top, Color3B bottom) {
        int y0 = std::max(0, int(r.minY())), y1 = std::min(h, int(std::ceil(r.maxY())));
        int x0 = std::max(0, int(std::floor(r.minX()))), x1 = std::min(w, int(std::ceil(r.maxX())));
        for (int y = y0; y < y1; ++y) {
            // Divided by one less than the number of rows so that the last row reaches the bottom
            // colour exactly: over 5 rows t is 0, 0.25, 0.5, 0.75, 1. A single row takes the top
            // colour and avoids a division by zero.
            float t = y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0.f;
            set({float(x0), float(y), float(x1 - x0), 1}, rgba(mixed(top, bottom, t)));
        }
    }
};

// Null when SDL_ttf has not been started or no font is to be had. The callers then draw the
// picture without its words. None of them closes the font, as it belongs to the cache.
_TTF_Font* captionFont(int px) {
    if (!TTF_WasInit()) return nullptr;
    return FontCache::shared().font(StandInSheet::shared().fontName(), px);
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: 0xE4 shifted by 4 is 14, so three bytes follow each
        // other as one character. A stray byte that cannot lead is taken alone, and substr stops
        // at the end of a text cut short, so the loop always gets to the end.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Without a font the size is zero by zero. An empty line has no width but keeps the font's height.
Size measure(_TTF_Font* f, const std::string& line) {
    int w = 0, h = 0;
    if (f && !line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
    if (f && line.empty()) h = TTF_FontHeight(f);
    return {float(w), float(h)};
}

// Lines broken between characters so that each is at most width wide; '\n' breaks too.
std::vector<std::string> wrap(_TTF_Font* f, const std::string& text, float width) {
    std::vector<std::string> lines;
    std::string line;
    // Closing marks stay with the character before them.
    auto closing = [](const std::string& ch) {
        static const char* marks[] = {"，", "。", "、", "；", "：", "？", "！", "」", "』", "）", "”", ",", ".", "!", "?"};
        for (const char* m : marks)
            if (ch == m) return true;
        return false;
    };
    for (const auto& ch : characters(text)) {
        if (ch == "\n") {
            lines.push_back(line);
            line.clear();
            continue;
        }
        std::string next = line + ch;
        // A character wider than the whole width still gets a line of its own, as an empty line is
        // never broken. A closing mark may run past the width rather than start the next line.
        if (!line.empty() && measure(f, next).width > width && !closing(ch)) {
            lines.push_back(line);
            line = ch;
        } else {
            line = next;
        }
    }
    // A line break at the very end adds no empty line: "a" followed by one gives just "a".
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// A caption on a few balanced lines: the characters shared out so the lines are of one length.
std::vector<std::string> balanced(const std::string& text, int count) {
    auto chars = characters(text);
    std::vector<std::string> lines;
    // Rounded up, so the last line may be shorter: 7 characters on 3 lines are set as 3, 3 and 1.
    // There may also be fewer lines than asked, as 4 characters on 3 lines come out as 2 and 2.
    // count must be above zero.
    size_t per = (chars.size() + size_t(count) - 1) / size_t(count);
    for (size_t i = 0; i < chars.size(); i += per) {
        std::string l;
        for (size_t j = i; j < std::min(chars.size(), i + per); ++j) l += chars[j];
        lines.push_back(l);
    }
    return lines;
}

// Needs a font and at least one line, since the line count less one is taken in unsigned numbers.
// The last line counts with its height and not the skip: three lines with skip 20 and height 18
// make 58.
Size blockSize(_TTF_Font* f, const std::vector<std::string>& lines) {
    Size s;
    for (const auto& l : lines) s.width = std::max(s.width, measure(f, l).width);
    s.height = float(TTF_FontLineSkip(f)) * float(lines.size() - 1) + float(TTF_FontHeight(f));
    return s;
}

// Sets one line of text centred at (cx, top) in colour, with an outline when asked.
void drawLine(Canvas& cv, _TTF_Font* f, const std::string& line, float left, float top, Color3B colour,
              const Color3B* outline = nullptr) {
    if (!f || line.empty()) return;
    // Rendered in white because only the alpha is read; the real colour comes in when the glyphs
    // are stamped. That lets one rendering serve for the outline and the text.
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!t) return;
    // Only the glyphs' coverage is used: read from the picture as the font gives it.
    if (t->format->BytesPerPixel != 4 || t->format->Amask == 0) {
        SDL_FreeSurface(t);
        return;
    }
    const uint32_t mask = t->format->Amask;
    const int shift = t->format->Ashift;
    // The glyph's alpha becomes the alpha of the colour, blended over what is there. Text that
    // runs past the picture is cut off by blend().
    auto stamp = [&](int ox, int oy, Color3B col) {
        for (int y = 0; y < t->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t->pixels) + size_t(y) * size_t(t->pitch));
            for (int x = 0; x < t->w; ++x)
                if (uint8_t a = uint8_t((row[x] & mask) >> shift)) cv.blend(int(left) + x + ox, int(top) + y + oy, rgba(col, a));
        }
    };
    // The outline is the same text shifted by one pixel in all eight directions, and it must go
    // down before the text, which would otherwise be painted over.
    if (outline)
        for (auto [ox, oy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
            stamp(ox, oy, *outline);
    stamp(0, 0, colour);
    SDL_FreeSurface(t);
}

// Sets a fitted caption centred in area; returns where it went.
Rect drawCaption(Canvas& cv, const CaptionFit& fit, Rect area, Color3B colour, const Color3B* outline = nullptr) {
    // Must be the size the fit was measured at, or the lines no longer match fit.size. With no
    // font or no lines nothing is drawn and the box returned is empty.
    _TTF_Font* f = captionFont(fit.fontPx);
    if (!f || fit.lines.empty()) return {};
    float top = area.minY() + (area.size.height - fit.size.height) / 2;
    float skip = float(TTF_FontLineSkip(f));
    // Starts at the far right and moves to the leftmost line start, so the box returned begins
    // where the widest line does.
    float left = area.maxX();
    for (size_t i = 0; i < fit.lines.size(); ++i) {
        float lw = measure(f, fit.lines[i]).width;
        float x = area.minX() + (area.size.width - lw) / 2;
        left = std::min(left, x);
        drawLine(cv, f, fit.lines[i], x, top + skip * float(i), colour, outline);
    }
    return {std::floor(left), std::floor(top), std::ceil(fit.size.width), std::ceil(fit.size.height)};
}

// --- kinds ---

float edgeWidth(Size s) { return std::clamp(std::round(std::min(s.width, s.height) / 28.f), 1.f, 3.f); }

void drawPlate(Canvas& cv, Rect r, float radius, const StandInPalette& pal, float shade, float edgeW) {
    // Painted as three layers: the whole shape in the edge colour, the plate set in by edgeW so
    // that the edge shows as a rim, then the lower half. A shade below 1 darkens plate and rim
    // alike, which is how pressed pictures are shown.
    Color3B plate = scaled(pal.plate, shade), edge = scaled(pal.edge, shade);
    cv.roundRect(r, radius, rgba(edge));
    Rect in{r.minX() + edgeW, r.minY() + edgeW, r.size.width - 2 * edgeW, r.size.height - 2 * edgeW};
    // The lighter tone that drawStandIn reports as the ground under words on buttons, icons and
    // goods; the factor there has to follow this one.
    cv.roundRect(in, std::max(0.f, radius - edgeW), rgba(scaled(plate, 1.12f)));
    // The lower half a shade deeper, so a plate reads as raised.
    float rr = std::max(0.f, radius - edgeW), mid = in.minY() + in.size.height * 0.5f;
    cv.spans(mid, in.maxY(), [&](float y, auto& out) { Canvas::roundRectSpan(in, rr, y, out); }, rgba(plate));
}

// Dark outline for light text and light outline for dark text, split at a luminance of 0.4.
Color3B outlineFor(Color3B text) { return luminance(text) > 0.4 ? Color3B{30, 24, 20} : Color3B{250, 246, 236}; }

// The number a figure part's picture is named by ("…/yifu/9.png": 9), 0 for none.
int numberOf(const std::string& key) {
    // Takes the last run of digits: "3_7" gives 7. Digits followed by other characters, as in
    // "12_up", leave nothing after the last underscore and give 0. Six digits at most, which keeps
    // stoi within the range of int.
    std::string id = idOf(key);
    size_t cut = id.find_last_of('_');
    std::string last = cut == std::string::npos ? id : id.substr(cut + 1);
    if (last.empty() || last.size() > 6 || last.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(last);
}

// One of twelve hues a twelfth of the circle apart, five steps on for each next number: items
// next to each other, and most items near each other, are far apart in colour.
float itemHue(int n) { return float((n * 5) % 12) * 30.f + 8.f; }

// Only the entry's part is used here, not its palette, alpha or pressed state. Places are given as
// shares of the picture's width and height so a part scales with its picture, and layers go down
// from back to front. Hue and expression come from the hash of the id, hair and clothes mostly
// from the number itself.
void drawFigurePart(Canvas& cv, const StandInEntry& e, const std::string& key, Size s) {
    uint32_t h = hashOf(idOf(key));
    const int n = numberOf(key);
    float hue = float(h % 360);
    float W = s.width, H = s.height;
    const Color3B skin{238, 206, 178}, skinShade{214, 176, 148};
    const std::string& part = e.part;
    if (part == "body") {
        float cx = W / 2;
        cv.roundRect({cx - W * 0.1f, 0, W * 0.2f, H * 0.12f}, 3, rgba(skinShade));  // neck
        cv.polygon({{cx - W * 0.36f, H * 0.08f}, {cx + W * 0.36f, H * 0.08f}, {cx + W * 0.28f, H * 0.5f}, {cx - W * 0.28f, H * 0.5f}},
                   rgba(skin));
        cv.roundRect({cx - W * 0.46f, H * 0.09f, W * 0.13f, H * 0.42f}, W * 0.06f, rgba(skin));  // arms
        cv.roundRect({cx + W * 0.33f, H * 0.09f, W * 0.13f, H * 0.42f}, W * 0.06f, rgba(skin));
        cv.roundRect({cx - W * 0.25f, H * 0.46f, W * 0.21f, H * 0.5f}, W * 0.08f, rgba(skin));  // legs
        cv.roundRect({cx + W * 0.04f, H * 0.46f, W * 0.21f, H * 0.5f}, W * 0.08f, rgba(skin));
        cv.ellipse(cx - W * 0.16f, H * 0.97f, W * 0.14f, H * 0.03f, rgba({90, 60, 50}));  // shoes
        cv.ellipse(cx + W * 0.16f, H * 0.97f, W * 0.14f, H * 0.03f, rgba({90, 60, 50}));
    } else if (part == "head") {
        float cx = W / 2;
        cv.roundRect({cx - W * 0.11f, H * 0.7f, W * 0.22f, H * 0.3f}, 4, rgba(skinShade));  // neck
        cv.ellipse(cx - W * 0.4f, H * 0.44f, W * 0.07f, H * 0.08f, rgba(skinShade));       // ears
        cv.ellipse(cx + W * 0.4f, H * 0.44f, W * 0.07f, H * 0.08f, rgba(skinShade));
        cv.ellipse(cx, H * 0.43f, W * 0.4f, H * 0.39f, rgba(skin));
    } else if (part == "face") {
        // Eyes, brows and a mouth whose shape goes with the expression's number.
        Rgba ink{60, 40, 36, 255};
        // Taken from the hash and not from the number, so neighbouring numbers do not run through
        // the four moods in order.
        int mood = int(h % 4);
        for (float side : {-1.f, 1.f}) {
            float ex = W / 2 + side * W * 0.2f;
            cv.ellipse(ex, H * 0.42f, W * 0.055f, H * (mood == 3 ? 0.03f : 0.07f), ink);
            // For mood 2 the brows slope down to the nose: the left one goes from 0.21 to 0.29 of
            // the height and the right one, with side at 1, the other way round.
            cv.line({ex - W * 0.08f, H * (0.25f + (mood == 2 ? side * 0.04f : 0))}, {ex + W * 0.08f, H * (0.25f - (mood == 2 ? side * 0.04f : 0))},
                    2, ink);
            cv.ellipse(ex, H * 0.6f, W * 0.06f, H * 0.04f, {240, 150, 150, 120});  // cheeks
        }
        Rgba lips{200, 90, 90, 255};
        float my = H * 0.72f, mw = W * 0.1f;
        if (mood == 0) {  // a smile
            cv.line({W / 2 - mw, my - 3}, {W / 2, my + 3}, 2.5f, lips);
            cv.line({W / 2, my + 3}, {W / 2 + mw, my - 3}, 2.5f, lips);
        } else if (mood == 1) {  // open
            cv.ellipse(W / 2, my, mw * 0.5f, H * 0.06f, lips);
        } else if (mood == 2) {  // cross
            cv.line({W / 2 - mw, my + 3}, {W / 2, my - 2}, 2.5f, lips);
            cv.line({W / 2, my - 2}, {W / 2 + mw, my + 3}, 2.5f, lips);
        } else {
            cv.line({W / 2 - mw * 0.7f, my}, {W / 2 + mw * 0.7f, my}, 2.5f, lips);
        }
    } else if (part == "hair") {
        // Hair in the shades hair has (black, browns, auburn); the style's number gives its shape
        // (where its buns sit, how the fringe falls) and the colour of the flowers pinned in it,
        // so one style reads apart from another at a glance.
        Color3B hair = hsl(float(h % 40), 0.3f + float((h >> 6) % 30) / 100.f, 0.08f + float((h >> 9) % 28) / 100.f);
        Color3B bloom = hsl(itemHue(n), 0.72f, 0.6f);
        // The two together make twelve shapes: number 7 gives buns 3 and fringe 1. The flower hue
        // repeats after twelve as well, so numbers 1 and 13 differ only in the hair's shade, which
        // comes from the hash.
        const int buns = n % 4, fringeKind = (n / 4) % 3;
        // The crown.
        cv.spans(0, H * 0.72f,
                 [&](float y, auto& out) {
                     // The top of an ellipse centred at 1.02 of the height and 0.82 high, so the
                     // hair begins at 0.2. The span range stops at 0.72, where the fringe takes
                     // over.
                     float t = (y - H * 1.02f) / (H * 0.82f);
                     if (t * t >= 1) return;
                     float dx = W * 0.47f * std::sqrt(1 - t * t);
                     out.push_back({W / 2 - dx, W / 2 + dx});
                 },
                 rgba(hair));
        // The fringe: locks, a straight edge, or parted in the middle.
        if (fringeKind == 0) {
            std::vector<Vec2> fringe{{W * 0.04f, H * 0.7f}};
            // Seven points that swing between 0.8 and the full height, which makes three pointed
            // locks.
            for (int i = 0; i <= 6; ++i) fringe.push_back({W * (0.06f + 0.88f * float(i) / 6.f), H * (i % 2 ? 1.0f : 0.8f)});
            fringe.push_back({W * 0.96f, H * 0.7f});
            cv.polygon(fringe, rgba(hair));
        } else if (fringeKind == 1) {
            cv.fill({W * 0.06f, H * 0.55f, W * 0.88f, H * 0.4f}, rgba(hair));
        } else {
            cv.polygon({{W * 0.04f, H * 0.6f}, {W * 0.5f, H * 0.5f}, {W * 0.22f, H}, {W * 0.04f, H}}, rgba(hair));
            cv.polygon({{W * 0.96f, H * 0.6f}, {W * 0.5f, H * 0.5f}, {W * 0.78f, H}, {W * 0.96f, H}}, rgba(hair));
        }
        // The buns: none, one on top, two at the sides, or one piled high.
        const Color3B bun = scaled(hair, 0.85f);
        std::vector<Vec2> flowers;
        if (buns == 1) {
            cv.ellipse(W / 2, H * 0.22f, W * 0.16f, H * 0.22f, rgba(bun));
            flowers = {{W * 0.64f, H * 0.18f}};
        } else if (buns == 2) {
            cv.ellipse(W * 0.17f, H * 0.3f, W * 0.14f, H * 0.28f, rgba(bun));
            cv.ellipse(W * 0.83f, H * 0.3f, W * 0.14f, H * 0.28f, rgba(bun));
            flowers = {{W * 0.17f, H * 0.3f}, {W * 0.83f, H * 0.3f}};
        } else if (buns == 3) {
            cv.ellipse(W / 2, H * 0.2f, W * 0.12f, H * 0.2f, rgba(bun));
            cv.ellipse(W / 2, H * 0.1f, W * 0.2f, H * 0.1f, rgba(bun));
            flowers = {{W * 0.36f, H * 0.16f}, {W * 0.64f, H * 0.16f}};
        } else {
            flowers = {{W * 0.76f, H * 0.42f}};
        }
        // Flowers of the style's colour where the hair is pinned, and a pin across the crown.
        const float r = std::max(3.f, std::min(W, H) * 0.12f);
        for (Vec2 f : flowers) {
            for (int i = 0; i < 5; ++i) {
                float a = float(M_PI) * 2 * float(i) / 5;
                cv.ellipse(f.x + std::cos(a) * r * 0.6f, f.y + std::sin(a) * r * 0.6f, r * 0.5f, r * 0.5f, rgba(bloom));
            }
            cv.ellipse(f.x, f.y, r * 0.3f, r * 0.3f, rgba({250, 226, 120}));
        }
        cv.line({W * 0.3f, H * 0.36f}, {W * 0.7f, H * 0.36f}, 3, rgba(hsl(itemHue(n) + 180, 0.5f, 0.6f)));
    } else if (part == "clothes") {
        // The garment's number gives its colour, its shade and its pattern, so the next garment
        // put on looks another.
        Color3B cloth = hsl(itemHue(n), 0.45f, 0.32f + 0.08f * float((n / 12) % 3));
        // Hues go on by 150 degrees from the last: number 1 gives 158, number 2 gives 308, number
        // 3 gives 98. As 5 and 12 share no factor, twelve numbers pass before a hue returns; the
        // next twelve are then one step lighter, and the whole look repeats after 36.
        Color3B trim = hsl(itemHue(n) + 150, 0.45f, 0.72f);
        const int pattern = n % 3;  // plain, dotted, striped
        float cx = W / 2;
        // Sleeves, bodice and a skirt that widens to the hem.
        cv.polygon({{cx - W * 0.3f, 0}, {cx - W * 0.5f, H * 0.5f}, {cx - W * 0.34f, H * 0.55f}, {cx - W * 0.22f, H * 0.2f}}, rgba(scaled(cloth, 0.88f)));
        cv.polygon({{cx + W * 0.3f, 0}, {cx + W * 0.5f, H * 0.5f}, {cx + W * 0.34f, H * 0.55f}, {cx + W * 0.22f, H * 0.2f}}, rgba(scaled(cloth, 0.88f)));
        cv.polygon({{cx - W * 0.3f, 0}, {cx + W * 0.3f, 0}, {cx + W * 0.24f, H * 0.36f}, {cx + W * 0.46f, H}, {cx - W * 0.46f, H},
                    {cx - W * 0.24f, H * 0.36f}},
                   rgba(cloth));
        // Dots or bands of the trim's colour over the skirt.
        if (pattern == 1) {
            for (int row = 0; row < 5; ++row)
                for (int col = -3; col <= 3; ++col) {
                    // The spread grows with the skirt, from 0.24 of the width at the waist (0.36
                    // of the height) to 0.44 at the hem. Every second row is shifted a little so
                    // the dots are staggered.
                    float y = H * (0.45f + 0.1f * float(row)), spread = 0.24f + 0.2f * (y / H - 0.36f) / 0.64f;
                    float x = cx + W * spread * float(col) / 3.f + (row % 2 ? W * 0.03f : 0);
                    cv.ellipse(x, y, std::max(1.5f, W * 0.018f), std::max(1.5f, W * 0.018f), rgba(scaled(trim, 0.95f)));
                }
        } else if (pattern == 2) {
            for (int band = 0; band < 3; ++band) {
                float y = H * (0.52f + 0.14f * float(band));
                float half = W * (0.26f + 0.2f * (y / H - 0.36f) / 0.64f);
                cv.fill({cx - half, y, 2 * half, std::max(2.f, H * 0.025f)}, rgba(scaled(trim, 0.9f)));
            }
        }
        cv.polygon({{cx - W * 0.12f, 0}, {cx + W * 0.12f, 0}, {cx, H * 0.16f}}, rgba(trim));  // the collar
        cv.fill({cx - W * 0.25f, H * 0.33f, W * 0.5f, std::max(3.f, H * 0.05f)}, rgba(trim));  // the sash
        cv.fill({cx - W * 0.45f, H * 0.95f, W * 0.9f, std::max(2.f, H * 0.03f)}, rgba(trim));  // the hem
    } else if (part == "necklace") {
        Color3B metal = hsl(hue, 0.6f, 0.6f);
        std::vector<Vec2> chain;
        for (int i = 0; i <= 12; ++i) {
            float t = float(i) / 12.f, a = float(M_PI) * t;
            // Half an ellipse hanging down: from 0.1 of the width at the left, through 0.63 of the
            // height in the middle, to 0.9 at the right. Twelve short strokes with round ends join
            // without gaps.
            chain.push_back({W / 2 - std::cos(a) * W * 0.4f, H * 0.08f + std::sin(a) * H * 0.55f});
        }
        for (size_t i = 1; i < chain.size(); ++i) cv.line(chain[i - 1], chain[i], 2.5f, rgba(metal));
        cv.ellipse(W / 2, H * 0.72f, std::min(W, H) * 0.12f, std::min(W, H) * 0.15f, rgba(scaled(metal, 0.8f)));
    } else if (part == "earrings") {
        Color3B metal = hsl(hue, 0.6f, 0.6f);
        // One picture holds the pair, one earring near each side.
        for (float x : {W * 0.07f, W * 0.93f}) {
            cv.line({x, 0}, {x, H * 0.4f}, 2, rgba(metal));
            cv.ellipse(x, H * 0.65f, std::max(2.5f, W * 0.04f), H * 0.3f, rgba(scaled(metal, 0.85f)));
        }
    } else if (part == "flowerpot") {
        // A glazed pot with a plant; the season's number gives the flowers their colour.
        Color3B glaze = hsl(200, 0.35f, 0.35f), leaf = hsl(110, 0.4f, 0.32f), bloom = hsl(hue, 0.6f, 0.62f);
        cv.polygon({{W * 0.18f, H * 0.62f}, {W * 0.82f, H * 0.62f}, {W * 0.7f, H}, {W * 0.3f, H}}, rgba(glaze));
        cv.fill({W * 0.14f, H * 0.6f, W * 0.72f, H * 0.06f}, rgba(scaled(glaze, 1.3f)));
        for (float a : {-0.35f, 0.f, 0.35f}) cv.line({W * 0.5f, H * 0.6f}, {W * (0.5f + a), H * 0.18f}, 3, rgba(leaf));
        for (float a : {-0.35f, 0.f, 0.35f}) cv.ellipse(W * (0.5f + a), H * 0.16f, W * 0.1f, W * 0.1f, rgba(bloom));
        cv.ellipse(W * 0.33f, H * 0.42f, W * 0.13f, H * 0.05f, rgba(leaf));
        cv.ellipse(W * 0.67f, H * 0.38f, W * 0.13f, H * 0.05f, rgba(leaf));
    } else if (part == "runner" || part.rfind("fighter_", 0) == 0) {
        // A small whole figure (running on the loading screen, or cut in three for a fight:
        // head and shoulders, the middle with the weapon arm, the skirt and legs).
        Color3B cloth = hsl(330, 0.42f, 0.42f), hair{40, 30, 30};
        float cx = W / 2;
        auto whole = [&](float top, float height) {
            // All sizes come from a tenth of the height, so the figure keeps its proportions
            // however wide the picture is.
            float u = height / 10.f;
            cv.ellipse(cx, top + u * 1.1f, u * 0.85f, u * 0.95f, rgba(skin));
            cv.ellipse(cx, top + u * 0.6f, u * 0.9f, u * 0.6f, rgba(hair));
            cv.polygon({{cx - u * 0.9f, top + u * 2.1f}, {cx + u * 0.9f, top + u * 2.1f}, {cx + u * 1.8f, top + u * 7.2f},
                        {cx - u * 1.8f, top + u * 7.2f}},
                       rgba(cloth));
            cv.line({cx - u * 0.9f, top + u * 2.4f}, {cx - u * 1.9f, top + u * 4.8f}, u * 0.5f, rgba(skin));
            cv.line({cx + u * 0.9f, top + u * 2.4f}, {cx + u * 2.0f, top + u * 4.2f}, u * 0.5f, rgba(skin));
            cv.line({cx - u * 0.6f, top + u * 7.0f}, {cx - u * 0.9f, top + u * 9.7f}, u * 0.55f, rgba(skinShade));
            cv.line({cx + u * 0.6f, top + u * 7.0f}, {cx + u * 1.0f, top + u * 9.7f}, u * 0.55f, rgba(skinShade));
        };
        // The whole figure is on the centre piece, and the upper one carries only the weapon. Any
        // other name starting with "fighter_" gets just the shadow, so pieces laid over each other
        // do not show the body twice.
        if (part == "runner" || part == "fighter_centre") {
            whole(0, H);
        } else if (part == "fighter_up") {  // the weapon, held before her
            cv.line({cx + W * 0.2f, H * 0.45f}, {cx + W * 0.45f, H * 0.08f}, std::max(3.f, W * 0.025f), rgba({210, 210, 220}));
            cv.line({cx + W * 0.12f, H * 0.42f}, {cx + W * 0.3f, H * 0.5f}, std::max(4.f, W * 0.035f), rgba({120, 80, 40}));
        } else {  // her shadow on the ground
            cv.ellipse(cx, H * 0.96f, W * 0.3f, H * 0.035f, {0, 0, 0, 110});
        }
    } else {
        // A part that is empty or not known here still gives something visible, a block in the
        // id's colour.
        cv.roundRect({0, 0, W, H}, 6, rgba(hsl(hue, 0.4f, 0.4f)));
    }
}

// A person's silhouette in a colour from who it is (the speaker's name, else the picture's
// number): a head, and below it robes. A speaker's head and portrait are numbered apart, so
// the name keeps one speaker in one colour on both.
void drawPerson(Canvas& cv, const std::string& who, Rect box, bool bust) {
    // who is the caption when there is one, else the id. A changed caption therefore changes the
    // person's colours.
    uint32_t h = hashOf(who);
    float hue = float(h % 360);
    Color3B robe = hsl(hue, 0.35f, 0.3f + float((h >> 8) % 12) / 100.f);
    Color3B hair = hsl(hue + 30, 0.3f, 0.13f);
    const Color3B skin{232, 200, 172};
    float W = box.size.width, H = box.size.height, x0 = box.minX(), y0 = box.minY(), cx = x0 + W / 2;
    // A bust has a larger head set lower in the box, leaving the shoulders to fill the rest; a
    // whole figure has its head near the top.
    float headR = bust ? W * 0.2f : W * 0.15f;
    float headY = y0 + (bust ? H * 0.38f : H * 0.13f);
    float shoulderY = headY + headR * 1.25f;
    float bottom = y0 + H;
    if (!bust) {
        // Sleeves hanging from the shoulders, hands folded in front.
        Color3B sleeve = scaled(robe, 0.82f);
        // Both sides come from one set of points, mirrored by side. The sleeves go down before the
        // robe, which covers their inner edges.
        for (float side : {-1.f, 1.f})
            cv.polygon({{cx + side * W * 0.16f, shoulderY}, {cx + side * W * 0.34f, shoulderY + H * 0.03f},
                        {cx + side * W * 0.44f, y0 + H * 0.55f}, {cx + side * W * 0.2f, y0 + H * 0.58f}},
                       rgba(sleeve));
    }
    cv.polygon({{cx - W * (bust ? 0.22f : 0.2f), shoulderY}, {cx + W * (bust ? 0.22f : 0.2f), shoulderY},
                {cx + W * (bust ? 0.46f : 0.36f), bottom}, {cx - W * (bust ? 0.46f : 0.36f), bottom}},
               rgba(robe));
    if (!bust) {
        cv.fill({cx - W * 0.2f, y0 + H * 0.44f, W * 0.4f, std::max(3.f, H * 0.025f)}, rgba(hsl(hue + 160, 0.35f, 0.62f)));  // the sash
        for (float side : {-1.f, 1.f}) cv.ellipse(cx + side * W * 0.29f, y0 + H * 0.575f, W * 0.06f, W * 0.05f, rgba(skin));
    }
    cv.ellipse(cx, shoulderY + headR * 0.15f, W * (bust ? 0.3f : 0.24f), headR * 0.5f, rgba(robe));  // shoulders
    cv.polygon({{cx - headR * 0.45f, shoulderY - headR * 0.2f}, {cx + headR * 0.45f, shoulderY - headR * 0.2f}, {cx, shoulderY + headR * 0.8f}},
               rgba(scaled(skin, 0.92f)));  // the collar's opening
    // Face after collar, then hair over the face and the knot over the hair; another order would
    // hide the features.
    cv.ellipse(cx, headY, headR * 0.92f, headR, rgba(skin));
    cv.ellipse(cx, headY - headR * 0.45f, headR * 0.98f, headR * 0.6f, rgba(hair));
    cv.ellipse(cx, headY - headR * 1.05f, headR * 0.35f, headR * 0.3f, rgba(hair));
}

// A sign drawn in the middle of an icon, in the icon's text colour.
void drawGlyph(Canvas& cv, const std::string& glyph, Size s, Color3B colour) {
    // Sizes follow the shorter side, so a sign is not stretched on a wide icon, and strokes are at
    // least 2 px. The colour is opaque, so overlapping pieces show no darker seams. A name not
    // known here draws nothing.
    Rgba c = rgba(colour);
    float W = s.width, H = s.height, m = std::min(W, H), cx = W / 2, cy = H / 2, t = std::max(2.f, m * 0.09f);
    if (glyph == "camera") {
        cv.roundRect({cx - m * 0.3f, cy - m * 0.16f, m * 0.6f, m * 0.38f}, m * 0.06f, c);
        cv.roundRect({cx - m * 0.1f, cy - m * 0.25f, m * 0.2f, m * 0.1f}, 2, c);
        // The lens is a ring cut by a much darker disc with a smaller one in the sign's colour
        // inside it.
        cv.ellipse(cx, cy + m * 0.03f, m * 0.12f, m * 0.12f, rgba(scaled(colour, 0.25f)));
        cv.ellipse(cx, cy + m * 0.03f, m * 0.07f, m * 0.07f, c);
    } else if (glyph == "forbid") {
        float r = m * 0.3f;
        // A ring of 24 strokes whose round ends overlap at the joints.
        for (int i = 0; i < 24; ++i) {
            float a0 = float(M_PI) * 2 * float(i) / 24, a1 = float(M_PI) * 2 * float(i + 1) / 24;
            cv.line({cx + r * std::cos(a0), cy + r * std::sin(a0)}, {cx + r * std::cos(a1), cy + r * std::sin(a1)}, t, c);
        }
        cv.line({cx - r * 0.7f, cy - r * 0.7f}, {cx + r * 0.7f, cy + r * 0.7f}, t, c);
    } else if (glyph == "tick") {
        cv.line({cx - m * 0.22f, cy}, {cx - m * 0.05f, cy + m * 0.18f}, t * 1.3f, c);
        cv.line({cx - m * 0.05f, cy + m * 0.18f}, {cx + m * 0.25f, cy - m * 0.2f}, t * 1.3f, c);
    } else if (glyph == "cross") {
        cv.line({cx - m * 0.2f, cy - m * 0.2f}, {cx + m * 0.2f, cy + m * 0.2f}, t * 1.3f, c);
        cv.line({cx - m * 0.2f, cy + m * 0.2f}, {cx + m * 0.2f, cy - m * 0.2f}, t * 1.3f, c);
    } else if (glyph == "up" || glyph == "down" || glyph == "left" || glyph == "right") {
        float a = m * 0.26f;
        // The tip lies at the full distance a from the centre and the base at 0.6 of it on the
        // other side, which keeps the arrow looking centred.
        std::vector<Vec2> tri = glyph == "up"     ? std::vector<Vec2>{{cx, cy - a}, {cx + a, cy + a * 0.6f}, {cx - a, cy + a * 0.6f}}
                                : glyph == "down" ? std::vector<Vec2>{{cx, cy + a}, {cx + a, cy - a * 0.6f}, {cx - a, cy - a * 0.6f}}
                                : glyph == "left" ? std::vector<Vec2>{{cx - a, cy}, {cx + a * 0.6f, cy - a}, {cx + a * 0.6f, cy + a}}
                                                  : std::vector<Vec2>{{cx + a, cy}, {cx - a * 0.6f, cy - a}, {cx - a * 0.6f, cy + a}};
        cv.polygon(tri, c);
    } else if (glyph == "heart") {
        float r = m * 0.15f;
        cv.ellipse(cx - r * 0.9f, cy - r * 0.3f, r, r, c);
        cv.ellipse(cx + r * 0.9f, cy - r * 0.3f, r, r, c);
        cv.polygon({{cx - r * 1.85f, cy}, {cx + r * 1.85f, cy}, {cx, cy + r * 2.1f}}, c);
    } else if (glyph == "dot") {
        cv.ellipse(cx, cy, m * 0.22f, m * 0.22f, c);
    }
}

// A racing dog side on, in a coat colour from its look's number.
void drawDog(Canvas& cv, const std::string& key, Rect box) {
    // Only the first character of the id counts, so the frames "3_1" and "3_2" share one coat. By
    // the same rule "1" and "12" do too.
    uint32_t h = hashOf(idOf(key).substr(0, 1));
    Color3B coat = hsl(float(20 + h % 30), 0.35f, 0.25f + float((h >> 8) % 30) / 100.f);
    float W = box.size.width, H = box.size.height, x0 = box.minX(), y0 = box.minY();
    cv.ellipse(x0 + W * 0.48f, y0 + H * 0.58f, W * 0.3f, H * 0.16f, rgba(coat));  // body
    cv.ellipse(x0 + W * 0.8f, y0 + H * 0.46f, W * 0.11f, H * 0.12f, rgba(coat));  // head
    cv.polygon({{x0 + W * 0.86f, y0 + H * 0.44f}, {x0 + W * 0.98f, y0 + H * 0.5f}, {x0 + W * 0.86f, y0 + H * 0.54f}}, rgba(coat));
    cv.polygon({{x0 + W * 0.74f, y0 + H * 0.38f}, {x0 + W * 0.78f, y0 + H * 0.26f}, {x0 + W * 0.82f, y0 + H * 0.38f}},
               rgba(scaled(coat, 0.8f)));  // an ear
    for (float x : {0.26f, 0.36f, 0.6f, 0.7f})
        cv.line({x0 + W * x, y0 + H * 0.66f}, {x0 + W * (x - 0.03f), y0 + H * 0.95f}, std::max(2.f, W * 0.03f), rgba(coat));
    cv.line({x0 + W * 0.2f, y0 + H * 0.55f}, {x0 + W * 0.05f, y0 + H * 0.4f}, std::max(2.f, W * 0.025f), rgba(coat));  // the tail
}

// Fits into the very area that drawStandIn then draws in, so the kind and size must be the same in
// both places.
CaptionFit fitIn(const std::string& caption, StandInKind kind, Size s) {
    return fitCaption(caption, standInCaptionArea(kind, s).size, standInCaptionMaxPx(kind, s));
}

// The old look, for pictures the sheet does not know: a tinted, outlined box with the file name.
void drawUnlisted(Canvas& cv, const std::string& key) {
    uint32_t hsh = hashOf(key);
    // Each channel takes seven bits of the hash on top of 120, giving 120 to 247: light enough for
    // the dark file name drawn over it.
    uint8_t r = uint8_t(120 + (hsh & 0x7f)), g = uint8_t(120 + ((hsh >> 8) & 0x7f)), b = uint8_t(120 + ((hsh >> 16) & 0x7f));
    int w = cv.w, h = cv.h;
    cv.set({0, 0, float(w), float(h)}, {r, g, b, 200});
    // Grows by a pixel for each 40 of the shorter side: a box of 200 by 80 gets 3.
    int t = std::max(1, std::min(w, h) / 40 + 1);
    Rgba edge{uint8_t(r / 3), uint8_t(g / 3), uint8_t(b / 3), 255};
    for (Rect rr : {Rect{0, 0, float(w), float(t)}, Rect{0, float(h - t), float(w), float(t)}, Rect{0, 0, float(t), float(h)},
                    Rect{float(w - t), 0, float(t), float(h)}})
        cv.fill(rr, edge);
    std::string base = std::filesystem::path(key).filename().string();
    // A third of the height or a sixth of the width, whichever is less, between 6 and 14 px: 120
    // by 30 gives 10.
    int fontPx = std::clamp(std::min(h / 3, w / 6), 6, 14);
    if (_TTF_Font* f = TTF_WasInit() ? FontCache::shared().font("", fontPx) : nullptr) {
        auto lines = wrap(f, base, float(std::max(8, w - 2 * t)));
        float skip = float(TTF_FontLineSkip(f));
        // Held below the top edge when there are too many lines, so the beginning of the name
        // stays visible and the end is what gets cut off.
        float top = std::max(float(t), (h - skip * float(lines.size())) / 2);
        for (size_t i = 0; i < lines.size(); ++i)
            drawLine(cv, f, lines[i], std::max(float(t), (w - measure(f, lines[i]).width) / 2), top + skip * float(i), {20, 20, 20});
    }
}

void drawText(Canvas& cv, const StandInEntry& e, const StandInPalette& pal, Size s, const std::string& title, StandInLook& look) {
    // Two layouts: with alpha below 255 a dark veil covers the screen and a card lies on it,
    // otherwise the card is the whole picture and the entry's own box is not used.
    bool veil = e.alpha < 255;
    if (veil) cv.set({0, 0, s.width, s.height}, {10, 10, 14, uint8_t(e.alpha)});
    Rect card = e.textBox.size.width > 0 ? e.textBox : Rect{s.width * 0.12f, s.height * 0.14f, s.width * 0.76f, s.height * 0.72f};
    if (!veil) card = {0, 0, s.width, s.height};
    float ew = veil ? 3.f : 0.f;
    if (veil) drawPlate(cv, card, 12, pal, 1.f, ew);
    else cv.gradient(card, scaled(pal.plate, 1.08f), scaled(pal.plate, 0.9f));
    float pad = std::clamp(card.size.width * 0.06f, 12.f, 36.f);
    Rect inner{card.minX() + pad, card.minY() + pad * 0.8f, card.size.width - 2 * pad, card.size.height - 1.6f * pad};
    float top = inner.minY();
    Rect drawn{};
    bool titleCut = false;
    if (!title.empty()) {
        CaptionFit t = fitCaption(title, {inner.size.width, 40}, 28, 14);
        // Kept apart, because the body's loop below sets look.cut afresh.
        titleCut = !t.fits;
        drawn = drawCaption(cv, t, {inner.minX(), top, inner.size.width, t.size.height}, pal.edge);
        top += t.size.height + 14;
    }
    float footerH = 0;
    _TTF_Font* foot = captionFont(18);
    // Room for the footer is set aside before the body is fitted, so the body does not run into
    // it. Without a font the room is zero.
    if (!e.footer.empty() && foot) footerH = float(TTF_FontHeight(foot)) + 8;
    // The body at the largest size, 22 px down to 13, that fits what is left of the card.
    Rect body{inner.minX(), top, inner.size.width, inner.maxY() - top - footerH};
    for (int px = 22; px >= 13; --px) {
        _TTF_Font* f = captionFont(px);
        if (!f) break;
        auto lines = wrap(f, e.text, body.size.width);
        float skip = float(TTF_FontLineSkip(f)) * 1.25f;
        // Too tall at this size, so the next smaller one is tried. At 13 px there is none left:
        // the text is drawn all the same and look.cut says it did not fit.
        if (skip * float(lines.size()) > body.size.height && px > 13) continue;
        look.cut = skip * float(lines.size()) > body.size.height;
        for (size_t i = 0; i < lines.size(); ++i) drawLine(cv, f, lines[i], body.minX(), body.minY() + skip * float(i), pal.text);
        break;
    }
    if (foot && !e.footer.empty()) {
        Size fs = measure(foot, e.footer);
        drawLine(cv, foot, e.footer, inner.maxX() - fs.width, inner.maxY() - fs.height, mixed(pal.text, pal.edge, 0.5f));
    }
    look.caption = title;
    look.captionBox = drawn;
    look.cut = look.cut || titleCut;
    look.opaque = !veil;
    look.coverBox = card;
}

}  // namespace

// Used both for fitting and for placing a caption, so changing an area moves and resizes the words
// together. Kinds without a case of their own get the whole picture.
Rect standInCaptionArea(StandInKind kind, Size s) {
    float W = s.width, H = s.height;
    switch (kind) {
    case StandInKind::Button: {
        // A button of 120 by 40 has margins of 8 and 4.8, leaving 104 by 30.4 for the words.
        float px = std::max(5.f, std::min(H * 0.2f, 16.f)), py = std::max(3.f, H * 0.12f);
        return {px, py, W - 2 * px, H - 2 * py};
    }
    case StandInKind::Caption: return {2, 1, W - 4, H - 2};
    case StandInKind::Icon: {
        // True for a width between 0.55 and 1.45 of the height. drawStandIn makes the same test to
        // choose between a disc and a plate, and the two must agree or the words are laid out for
        // the wrong shape.
        if (std::fabs(W / H - 1) < 0.45f) {  // a round badge: the square inside its circle
            float side = std::min(W, H) * 0.72f;
            return {(W - side) / 2, (H - side) / 2, side, side};
        }
        float p = std::max(4.f, std::min(W, H) * 0.14f);
        return {p, p, W - 2 * p, H - 2 * p};
    }
    case StandInKind::Goods: {
        float p = std::max(3.f, std::min(W, H) * 0.08f);
        return {p, p, W - 2 * p, H - 2 * p};
    }
    case StandInKind::Head: return {W * 0.04f, H * 0.74f, W * 0.92f, H * 0.24f};
    case StandInKind::Portrait: {
        // The name across the chest; on a picture too low for that (a beast side on), above
        // its back.
        if (H < W) return {W * 0.1f, 2, W * 0.8f, std::max(16.f, H * 0.3f)};
        return {W * 0.12f, H * 0.42f, W * 0.76f, std::min(H * 0.1f, 40.f)};
    }
    case StandInKind::Plain: {  // a tag at the left end, at most a quarter of the plate
        float p = std::max(4.f, H * 0.12f);
        // A plate 200 wide gives its tag 50, one 400 wide gives it 80.
        return {p + 4, p, std::min(W * 0.25f, 80.f), H - 2 * p};
    }
    case StandInKind::Background: {
        float m = std::clamp(H / 40.f, 6.f, 14.f);
        // Narrow pictures offer their width less the margins, others at most 260: 500 wide gives
        // 200, 800 wide gives 260.
        return {m, m, W < 400 ? W - 2 * m : std::min(W * 0.4f, 260.f), std::clamp(H / 18.f, 16.f, 30.f)};
    }
    default: return {0, 0, W, H};
    }
}

// The upper bound fitCaption starts from, not the size in the end. It grows with the picture
// between fixed limits and is never below 11; a button 40 high allows 20.
int standInCaptionMaxPx(StandInKind kind, Size s) {
    float m = std::min(s.width, s.height);
    switch (kind) {
    case StandInKind::Button: return int(std::clamp(s.height * 0.5f, 11.f, 28.f));
    case StandInKind::Caption: return int(std::clamp(s.height * 0.6f, 11.f, 72.f));
    case StandInKind::Icon: return int(std::clamp(m * 0.36f, 11.f, 26.f));
    case StandInKind::Goods: return int(std::clamp(m * 0.3f, 11.f, 22.f));
    case StandInKind::Head: return int(std::clamp(s.height * 0.17f, 11.f, 20.f));
    case StandInKind::Portrait: return int(std::clamp(std::min(s.width * 0.09f, s.height * 0.22f), 11.f, 26.f));
    case StandInKind::Background: return int(std::clamp(s.height / 28.f, 11.f, 22.f));
    case StandInKind::Plain: return int(std::clamp(s.height * 0.4f, 11.f, 20.f));
    default: return 20;
    }
}

// Returns the lines, their size and the font size together; drawCaption needs all three from the
// same fit. When fits is false the lines are larger than the box, or empty if there is no font.
CaptionFit fitCaption(const std::string& text, Size box, int maxPx, int minPx) {
    CaptionFit fit;
    if (text.empty()) {
        fit.fits = true;
        return fit;
    }
    // The largest size on one line, two or three; more lines only where they set clearly larger.
    size_t count = characters(text).size();
    // Never more lines than characters, which also keeps balanced() from being asked for empty
    // ones.
    for (int lines = 1; lines <= 3 && size_t(lines) <= count; ++lines) {
        auto set = lines == 1 ? std::vector<std::string>{text} : balanced(text, lines);
        // Sizes grow with the font: the largest that fits, by halving.
        auto fitsAt = [&](int px, Size& sz) {
            _TTF_Font* f = captionFont(px);
            if (!f) return false;
            sz = blockSize(f, set);
            return sz.width <= box.width && sz.height <= box.height;
        };
        if (!captionFont(minPx)) return fit;
        Size sz;
        // Too wide even at the smallest size; another line may still make it fit.
        if (!fitsAt(minPx, sz)) continue;
        int lo = minPx, hi = maxPx;
        Size best = sz;
        while (lo < hi) {
            // lo is always a size that fits. The middle is rounded up because with lo 20 and hi 21
            // rounding down would try 20 again and never finish.
            int mid = (lo + hi + 1) / 2;
            if (fitsAt(mid, sz)) lo = mid, best = sz;
            else hi = mid - 1;
        }
        // More lines must gain over 15 percent: after 16 px on one line, two lines are taken from
        // 19 px on, as 18.4 has to be passed.
        if (!fit.fits || float(lo) > float(fit.fontPx) * 1.15f) fit = {lo, set, best, true};
        if (fit.fits && fit.fontPx == maxPx) break;
    }
    // Nothing fitted: the text goes on one line at the smallest size and is marked as not fitting.
    if (!fit.fits)
        if (_TTF_Font* f = captionFont(minPx)) fit = {minPx, {text}, blockSize(f, {text}), false};
    return fit;
}

// The caller owns the surface and frees it. Null comes back only when SDL cannot make one, and
// look is then left as it was. Painting goes in two steps, first the picture by its kind, then the
// colour lying under words that others put on it.
SDL_Surface* drawStandIn(const std::string& key, Size size, const std::string& captionOverride, StandInLook& look) {
    // Fractions are cut off and a size of zero becomes one pixel, as later steps divide by width
    // and height.
    int w = std::max(1, int(size.width)), h = std::max(1, int(size.height));
    // A fresh surface is clear already.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Canvas cv(s);
    Size sz{float(w), float(h)};
    const StandInEntry* entry = StandInSheet::shared().find(key);
    // Cleared so that nothing from an earlier picture remains; the kinds below set only what
    // applies to them.
    look = {};
    if (!entry) {
        drawUnlisted(cv, key);
        look.caption = std::filesystem::path(key).filename().string();
        look.captionBox = {0, 0, sz.width, sz.height};
        return s;
    }
    const StandInEntry& e = *entry;
    look.kind = e.kind;
    StandInPalette pal = StandInSheet::shared().palette(e.kind, e.family);
    std::string caption = captionOverride.empty() ? e.caption : captionOverride;
    float shade = e.pressed ? 0.68f : 1.f;
    Rect all{0, 0, sz.width, sz.height};
    // For kinds whose words go straight into their standard area. Background, Plain and Portrait
    // do it by hand because they must know the fitted size to draw a tag under the words first.
    auto captioned = [&](Color3B colour, const Color3B* outline = nullptr) {
        if (caption.empty()) return;
        CaptionFit fit = fitIn(caption, e.kind, sz);
        Rect area = standInCaptionArea(e.kind, sz);
        look.caption = caption;
        look.cut = !fit.fits;
        look.captionBox = drawCaption(cv, fit, area, colour, outline);
    };
    switch (e.kind) {
    case StandInKind::Button:
        drawPlate(cv, all, std::min(sz.height * 0.3f, 14.f), pal, shade, edgeWidth(sz));
        captioned(scaled(pal.text, e.pressed ? 0.86f : 1.f));
        break;
    case StandInKind::Caption: {
        Color3B text = scaled(pal.text, e.pressed ? 0.78f : 1.f);
        Color3B outline = outlineFor(text);
        if (!e.cells) {
            captioned(text, &outline);
            break;
        }
        // One character a cell: the code shows the strip a cell at a time.
        auto chars = characters(caption);
        if (chars.empty()) break;
        // The width is shared out evenly, to match cells of equal width: 4 characters on 120 px
        // get 30 each, and each is fitted by itself into 28.
        Size cell{sz.width / float(chars.size()), sz.height};
        for (size_t i = 0; i < chars.size(); ++i) {
            CaptionFit fit = fitCaption(chars[i], {cell.width - 2, cell.height - 2}, int(cell.height * 0.9f));
            drawCaption(cv, fit, {cell.width * float(i) + 1, 1, cell.width - 2, cell.height - 2}, text, &outline);
        }
        break;
    }
    case StandInKind::Icon:
        if (std::fabs(sz.width / sz.height - 1) < 0.45f) {
            float r = std::min(sz.width, sz.height) / 2;
            cv.ellipse(sz.width / 2, sz.height / 2, r, r, rgba(scaled(pal.edge, shade)));
            // The rim of a disc is one pixel thicker than that of a plate of the same size.
            float ew = edgeWidth(sz) + 1;
            cv.ellipse(sz.width / 2, sz.height / 2, r - ew, r - ew, rgba(scaled(pal.plate, shade)));
        } else {
            drawPlate(cv, all, std::min(sz.height * 0.4f, 14.f), pal, shade, edgeWidth(sz));
        }
        // A caption given by the caller takes the place of the sign; the entry's own caption is
        // used only when it has no sign.
        if (!e.glyph.empty() && captionOverride.empty()) drawGlyph(cv, e.glyph, sz, scaled(pal.text, e.pressed ? 0.86f : 1.f));
        else captioned(scaled(pal.text, e.pressed ? 0.86f : 1.f));
        break;
    case StandInKind::Background: {
        cv.gradient(all, scaled(pal.plate, 1.1f), scaled(pal.plate, 0.82f));
        look.opaque = true;
        if (caption.empty()) break;
        CaptionFit fit = fitIn(caption, e.kind, sz);
        Rect area = standInCaptionArea(e.kind, sz);
        look.cut = !fit.fits;
        Size block = fit.size;
        float m = area.minX();
        // Any other corner value, an empty one included, means the top left.
        bool right = e.corner == "tr" || e.corner == "br", bottom = e.corner == "bl" || e.corner == "br";
        float pad = std::max(4.f, float(fit.fontPx) * 0.4f);
        // Grown from the fitted text and set in by the margin. With width 800, margin 14, text 100
        // and pad 8 the tag is 116 wide and starts at 670, so it ends 14 before the right side.
        Rect tag{right ? sz.width - m - block.width - 2 * pad : m, bottom ? sz.height - m - block.height - pad : m,
                 block.width + 2 * pad, block.height + pad};
        cv.roundRect(tag, pad, rgba(scaled(pal.plate, 0.6f)));
        look.caption = caption;
        look.captionBox = drawCaption(cv, fit, tag, pal.text);
        break;
    }
    case StandInKind::Frame:
    case StandInKind::Bar: {
        Color3B plate = scaled(pal.plate, shade);
        // A bar is always painted opaque; the entry's alpha shows only on a frame, where it is
        // written as it is.
        if (e.kind == StandInKind::Bar) cv.gradient(all, scaled(plate, 1.15f), scaled(plate, 0.85f));
        else cv.set(all, rgba(plate, uint8_t(e.alpha)));
        // A set of letters, one for each side to be drawn, and empty means all four. The word
        // "none" holds none of the four letters, so it draws no edge without a test of its own.
        std::string edges = e.edges.empty() ? "lrtb" : e.edges;
        // Pieces laid side by side share their height, pieces stacked their width: the edges
        // along a side take their thickness from that side alone, so they meet even.
        auto thickness = [&](float side) { return e.kind == StandInKind::Bar ? 1.f : std::clamp(std::round(side / 48.f), 2.f, 3.f); };
        // Top and bottom go by the height, left and right by the width: a frame 120 high gets 3,
        // one 96 high gets 2.
        float tb = thickness(sz.height), lr = thickness(sz.width);
        Rgba edge = rgba(scaled(pal.edge, shade));
        if (edges.find('t') != std::string::npos) cv.fill({0, 0, sz.width, tb}, edge);
        if (edges.find('b') != std::string::npos) cv.fill({0, sz.height - tb, sz.width, tb}, edge);
        if (edges.find('l') != std::string::npos) cv.fill({0, 0, lr, sz.height}, edge);
        if (edges.find('r') != std::string::npos) cv.fill({sz.width - lr, 0, lr, sz.height}, edge);
        look.opaque = e.alpha == 255 && edges != "none";
        if (edges == "none") look.opaque = e.alpha == 255;
        break;
    }
    case StandInKind::Plain: {
        // A translucent plate is flat: no rim, no fade and no caption.
        if (e.alpha < 255) {
            cv.set(all, rgba(scaled(pal.plate, shade), uint8_t(e.alpha)));
            break;
        }
        float ew = std::max(2.f, edgeWidth(sz));
        // The whole area goes in the edge colour first, and the fade set in by ew leaves a rim of
        // it.
        cv.fill(all, rgba(scaled(pal.edge, shade)));
        cv.gradient({ew, ew, sz.width - 2 * ew, sz.height - 2 * ew}, scaled(pal.plate, shade * 1.06f), scaled(pal.plate, shade * 0.94f));
        if (std::min(sz.width, sz.height) > 40) {  // an inner line, as a panel's frame has
            float in = ew + 3;
            Rgba line = rgba(mixed(scaled(pal.plate, shade), scaled(pal.edge, shade), 0.45f));
            cv.fill({in, in, sz.width - 2 * in, 1}, line);
            cv.fill({in, sz.height - in - 1, sz.width - 2 * in, 1}, line);
            cv.fill({in, in, 1, sz.height - 2 * in}, line);
            cv.fill({sz.width - in - 1, in, 1, sz.height - 2 * in}, line);
        }
        look.opaque = true;
        if (caption.empty()) break;
        // A plate that says what the number the code writes on it counts: a tag at its left end.
        CaptionFit fit = fitIn(caption, e.kind, sz);
        Rect area = standInCaptionArea(e.kind, sz);
        look.cut = !fit.fits;
        float pad = std::max(3.f, float(fit.fontPx) * 0.35f);
        Rect tag{area.minX(), (sz.height - fit.size.height - pad) / 2, fit.size.width + 2 * pad, fit.size.height + pad};
        cv.roundRect(tag, pad, rgba(scaled(pal.edge, shade)));
        look.caption = caption;
        look.captionBox = drawCaption(cv, fit, tag, scaled(pal.plate, 0.6f));
        break;
    }
    case StandInKind::Portrait: {
        if (e.part == "dog") drawDog(cv, key, all);
        else drawPerson(cv, caption.empty() ? idOf(key) : caption, all, false);
        if (caption.empty()) break;
        CaptionFit fit = fitIn(caption, e.kind, sz);
        Rect area = standInCaptionArea(e.kind, sz);
        look.cut = !fit.fits;
        float pad = float(fit.fontPx) * 0.5f;
        // Centred on the picture by the width of the text, with only its height on the picture
        // taken from the area.
        Rect tag{(sz.width - fit.size.width) / 2 - pad, area.minY(), fit.size.width + 2 * pad, fit.size.height + pad};
        drawPlate(cv, tag, pad, pal, 1.f, 1.5f);
        look.caption = caption;
        look.captionBox = drawCaption(cv, fit, tag, pal.text);
        break;
    }
    case StandInKind::Head: {
        float r = std::min(sz.width, sz.height) / 2;
        cv.roundRect(all, r * 0.3f, rgba(pal.edge));
        cv.roundRect({2, 2, sz.width - 4, sz.height - 4}, r * 0.3f - 2, rgba(pal.plate));
        // The bust reaches to the bottom; the band for the name is laid over it afterwards and, at
        // alpha 230, lets it show through a little.
        drawPerson(cv, caption.empty() ? idOf(key) : caption, {sz.width * 0.1f, sz.height * 0.06f, sz.width * 0.8f, sz.height * 0.94f - 2},
                   true);
        if (caption.empty()) break;
        Rect area = standInCaptionArea(e.kind, sz);
        cv.fill({2, area.minY(), sz.width - 4, sz.height - area.minY() - 2}, rgba(scaled(pal.plate, 0.8f), 230));
        captioned(pal.text);
        break;
    }
    case StandInKind::Figure: drawFigurePart(cv, e, key, sz); break;
    case StandInKind::Goods: {
        uint32_t hh = hashOf(idOf(key));
        drawPlate(cv, all, std::min(sz.width, sz.height) * 0.14f, pal, shade, edgeWidth(sz));
        // A corner mark in a colour from the good's id, so neighbouring tiles tell apart.
        float m = std::min(sz.width, sz.height) * 0.12f;
        cv.ellipse(sz.width - m * 1.3f, m * 1.3f, m * 0.6f, m * 0.6f, rgba(hsl(float(hh % 360), 0.55f, 0.6f)));
        captioned(pal.text);
        break;
    }
    case StandInKind::Text: drawText(cv, e, pal, sz, caption, look); break;
    case StandInKind::Overlay:
        cv.set(all, rgba(pal.plate, uint8_t(e.alpha)));
        look.opaque = e.alpha == 255;
        break;
    // For an entry that is listed with this very kind; keys with no entry have returned above.
    case StandInKind::Unlisted: drawUnlisted(cv, key); break;
    }
    // The ground under words laid on this picture.
    switch (e.kind) {
    // These have no even ground, so plate and its alpha stay as they were reset.
    case StandInKind::Caption:
    case StandInKind::Figure: break;
    case StandInKind::Portrait: look.portrait = true; break;
    case StandInKind::Plain:
        // The factors here and in the cases below repeat those used for painting above: 1.06 is
        // the top of an opaque plate's fade, while a translucent one is flat. Change them
        // together, or colours chosen to read on this ground will be judged against the wrong one.
        look.plate = scaled(pal.plate, shade * (e.alpha < 255 ? 1.f : 1.06f));
        look.plateAlpha = uint8_t(e.alpha);
        break;
    case StandInKind::Frame:
    case StandInKind::Overlay:
        look.plate = scaled(pal.plate, shade);
        look.plateAlpha = uint8_t(e.alpha);
        break;
    case StandInKind::Text:
        look.plate = scaled(pal.plate, shade);
        // Under a veil the alpha given is that of the veil, not of the card, which is opaque.
        look.plateAlpha = look.opaque ? 255 : uint8_t(e.alpha);
        break;
    case StandInKind::Button:
    case StandInKind::Icon:
    case StandInKind::Goods:
        look.plate = scaled(pal.plate, shade * 1.12f);  // the lighter upper half
        look.plateAlpha = 255;
        break;
    case StandInKind::Background:
        look.plate = scaled(pal.plate, 1.1f);
        look.plateAlpha = 255;
        break;
    case StandInKind::Bar:
        look.plate = scaled(pal.plate, shade * 1.15f);
        look.plateAlpha = 255;
        break;
    default:
        look.plate = scaled(pal.plate, shade);
        look.plateAlpha = 255;
        break;
    }
    return s;
}

}  // namespace engine
