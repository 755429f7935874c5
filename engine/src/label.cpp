#include "engine/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace engine {

namespace {
const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// A picture's side in pixels is at most this: the rest of a longer text lies far off any screen
// (and a picture of its full size could take more memory than the device has).
constexpr int kMaxPicturePixels = 8192;

// The code point of UTF-8 text at i, as its bytes, and i moved past it; bad bytes read as
// U+FFFD one at a time.
std::string_view nextCodepoint(const std::string& s, size_t& i) {
    static const std::string_view kReplacement = "\xEF\xBF\xBD";
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
    if (!ok) {
        ++i;
        return kReplacement;
    }
    std::string_view cp(s.data() + i, n);
    i += n;
    return cp;
}

size_t countCodepoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) nextCodepoint(s, i);
    return n;
}

// Punctuation that may not open a line, and marks that may not end one.
bool opensNoLine(std::string_view cp) {
    static const char* marks[] = {"，", "。", "、", "！", "？", "；", "：", "”", "’", "）", "》", "」", "』",
                                  "…", "～", "—", "·", ",", ".", "!", "?", ";", ":", ")"};
    for (const char* m : marks)
        if (cp == m) return true;
    return false;
}

bool endsNoLine(std::string_view cp) {
    static const char* marks[] = {"“", "‘", "（", "《", "「", "『", "("};
    for (const char* m : marks)
        if (cp == m) return true;
    return false;
}
}  // namespace

FontCache& FontCache::shared() {
    static FontCache f;
    return f;
}

std::string FontCache::resolve(const std::string& fontName) {
    if (auto known = m_paths.find(fontName); known != m_paths.end()) return known->second;
    std::string found;
    if (!fontName.empty()) {
        found = FileUtils::shared().fullPathForFilename("fonts/" + fontName);
        if (found.empty()) found = FileUtils::shared().fullPathForFilename(fontName);
    }
    for (const char* f : kSystemFonts)
        if (found.empty() && FileUtils::shared().exists(f)) found = f;
    m_paths[fontName] = found;
    return found;
}

_TTF_Font* FontCache::font(const std::string& fontName, int pixelSize) {
    if (!TTF_WasInit()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    std::string nameKey = fontName + "#" + std::to_string(pixelSize);
    if (auto known = m_byName.find(nameKey); known != m_byName.end()) return known->second;
    std::string path = resolve(fontName);
    if (path.empty()) return nullptr;
    std::string key = path + "#" + std::to_string(pixelSize);
    for (auto& [k, f] : m_fonts)
        if (k == key) return m_byName[nameKey] = f;
    std::shared_ptr<const std::string> bytes;
    for (auto& [p, b] : m_files)
        if (p == path) bytes = b;
    if (!bytes) {
        if (auto read = FileUtils::shared().readFile(path)) {
            bytes = std::make_shared<const std::string>(std::move(*read));
            m_files.emplace_back(path, bytes);
        }
    }
    // The bytes stay in m_files for as long as any font made from them is open.
    TTF_Font* f = bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize)
                        : TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        log("font cannot be opened: " + path + ": " + TTF_GetError());
        return nullptr;
    }
    m_fonts.emplace_back(key, f);
    return m_byName[nameKey] = f;
}

int FontCache::characterWidth(_TTF_Font* font, std::string_view character) {
    auto& widths = m_widths[font];
    std::string key(character);
    if (auto known = widths.find(key); known != widths.end()) return known->second;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, key.c_str(), &w, &h);
    widths.emplace(std::move(key), w);
    return w;
}

void FontCache::clear() {
    for (auto& [k, f] : m_fonts)
        if (TTF_WasInit()) TTF_CloseFont(f);
    m_fonts.clear();
    m_byName.clear();
    m_paths.clear();
    m_widths.clear();
    m_files.clear();
}

bool Label::init(const std::string& text, const std::string& font, float size, Size dimensions, TextHAlignment h,
                 TextVAlignment v) {
    setAnchorPoint({0.5f, 0.5f});
    m_text = text;
    m_font = font;
    m_fontSize = size;
    m_dimensions = dimensions;
    m_h = h;
    m_v = v;
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_shown = std::string::npos;
    rebuild();
}
void Label::setFontSize(float s) {
    if (s == m_fontSize) return;
    m_fontSize = s;
    rebuild();
}
void Label::setFontName(const std::string& f) {
    if (f == m_font) return;
    m_font = f;
    rebuild();
}
void Label::setDimensions(Size d) {
    if (d == m_dimensions) return;
    m_dimensions = d;
    rebuild();
}
void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a == m_h) return;
    m_h = a;
    rebuild();
}
void Label::setVerticalAlignment(TextVAlignment a) {
    if (a == m_v) return;
    m_v = a;
    rebuild();
}
int Label::getLineCount() { return int(m_lineTexts.size()); }
void Label::setShownLength(size_t bytes) { m_shown = bytes; }

void Label::rebuild() {
    m_texture = nullptr;
    m_places.clear();
    m_partLine = -1;
    m_withoutFonts = !TTF_WasInit();
    float scale = std::max(1.f, Director::shared().renderer().scale());
    int px = std::max(1, int(std::lround(m_fontSize * scale)));
    auto& fonts = FontCache::shared();
    TTF_Font* f = fonts.font(m_font, px);
    if (!f) {
        // No font system (pure logic tests): keep a size estimate so layout still works.
        setContentSize(m_dimensions.width > 0 ? m_dimensions
                                              : Size{m_fontSize * float(countCodepoints(m_text)), m_fontSize});
        m_lineTexts = {m_text};
        return;
    }
    ++m_renders;
    int wrapPx = m_dimensions.width > 0 ? int(m_dimensions.width * scale) : 0;
    std::vector<std::string>& lines = m_lineTexts;
    lines.clear();
    // The line being filled: each character with its width and its end in the text. A line's
    // width is the sum of its characters', each measured once per font.
    struct Char {
        std::string_view cp;
        int w;
        size_t end;
    };
    std::vector<Char> cur;
    int curW = 0;
    std::vector<int> lineWidths;
    std::vector<size_t> drawnBytes;  // of each line, what fits in the picture's width
    // Ends the line after its first `keep` characters; the rest open the next one.
    auto breakAfter = [&](size_t keep) {
        std::string text;
        LinePlace place;
        int w = 0;
        size_t drawn = 0;
        for (size_t k = 0; k < keep; ++k) {
            text += cur[k].cp;
            place.ends.push_back(cur[k].end);
            w += cur[k].w;
            if (w <= kMaxPicturePixels) drawn = text.size();
        }
        lines.push_back(std::move(text));
        m_places.push_back(std::move(place));
        lineWidths.push_back(w);
        drawnBytes.push_back(drawn);
        cur.erase(cur.begin(), cur.begin() + long(keep));
        curW = 0;
        for (const auto& c : cur) curW += c.w;
    };
    for (size_t i = 0; i < m_text.size();) {
        std::string_view cp = nextCodepoint(m_text, i);
        if (cp == "\n") {
            breakAfter(cur.size());
            continue;
        }
        if (cp == "\r") continue;
        int w = fonts.characterWidth(f, cp);
        if (wrapPx > 0 && curW + w > wrapPx && !cur.empty()) {
            // Break at the last space of a Latin run when there is one.
            auto sp = std::find_if(cur.rbegin(), cur.rend(), [](const Char& c) { return c.cp == " "; });
            if (cp != " " && sp != cur.rend() && sp.base() - 1 != cur.begin()) {
                size_t at = size_t(sp.base() - 1 - cur.begin());
                cur.erase(cur.begin() + long(at));  // the space itself goes with the break
                breakAfter(at);
            } else {
                // Chinese typesetting keeps closing punctuation off a line's start and opening
                // marks off its end: such a break takes the character before it down too.
                size_t keep = cur.size();
                if (opensNoLine(cp) && keep > 1) --keep;
                while (keep > 1 && endsNoLine(cur[keep - 1].cp)) --keep;
                breakAfter(keep);
                if (cp == " " && cur.empty()) continue;
            }
        }
        cur.push_back({cp, w, i});
        curW += w;
    }
    breakAfter(cur.size());

    int skip = TTF_FontLineSkip(f);
    int maxW = 0;
    std::vector<SDL_Surface*> rendered;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        SDL_Surface* s = nullptr;
        // Lines past the picture's height are never drawn, so never set.
        if (drawnBytes[i] > 0 && int(i) * skip < kMaxPicturePixels) {
            if (drawnBytes[i] == l.size()) {
                s = TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
            } else {
                std::string fits = l.substr(0, drawnBytes[i]);
                s = TTF_RenderUTF8_Blended(f, fits.c_str(), SDL_Color{255, 255, 255, 255});
            }
        }
        rendered.push_back(s);
        // A line set whole is as wide as its picture; a longer one as its characters.
        int w = s && drawnBytes[i] == l.size() ? s->w : lineWidths[i];
        lineWidths[i] = w;
        maxW = std::max(maxW, w);
    }
    int textH = skip * int(lines.size());
    int boxW = wrapPx > 0 ? wrapPx : maxW;
    int boxH = m_dimensions.height > 0 ? int(m_dimensions.height * scale) : textH;
    boxW = std::max(boxW, 1);
    boxH = std::max(boxH, 1);
    // A fresh surface is clear already: the lines are copied onto it as they are.
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, std::min(boxW, kMaxPicturePixels),
                                                      std::min(boxH, kMaxPicturePixels), 32, SDL_PIXELFORMAT_RGBA32);
    int y0 = 0;
    if (m_v == TextVAlignment::Center) y0 = (boxH - textH) / 2;
    else if (m_v == TextVAlignment::Bottom) y0 = boxH - textH;
    for (size_t i = 0; i < lines.size(); ++i) {
        LinePlace& place = m_places[i];
        int w = rendered[i] ? rendered[i]->w : 0;
        int x = 0;
        if (m_h == TextHAlignment::Center) x = (boxW - lineWidths[i]) / 2;
        else if (m_h == TextHAlignment::Right) x = boxW - lineWidths[i];
        place.x = x;
        place.y = y0 + int(i) * skip;
        place.h = rendered[i] ? rendered[i]->h : skip;
        if (all && rendered[i]) {
            SDL_Rect dst{x, place.y, w, place.h};
            SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(rendered[i], nullptr, all, &dst);
        }
    }
    if (all) {
        m_texture = TextureCache::shared().adoptSurface(all, "label:" + m_text.substr(0, 256));
    }
    for (auto* s : rendered)
        if (s) SDL_FreeSurface(s);
    m_texScale = 1.f / scale;
    setContentSize({float(boxW) * m_texScale, float(boxH) * m_texScale});
}

int Label::revealedWidth(size_t line, size_t count) {
    if (int(line) == m_partLine && int(count) == m_partCount) return m_partWidth;
    m_partLine = int(line);
    m_partCount = int(count);
    m_partWidth = 0;
    const std::string& text = m_lineTexts[line];
    size_t bytes = 0;
    for (size_t k = 0; k < count && bytes < text.size(); ++k) nextCodepoint(text, bytes);
    float scale = std::max(1.f, Director::shared().renderer().scale());
    if (TTF_Font* f = FontCache::shared().font(m_font, std::max(1, int(std::lround(m_fontSize * scale))))) {
        int h = 0;
        TTF_SizeUTF8(f, text.substr(0, bytes).c_str(), &m_partWidth, &h);
    }
    return m_partWidth;
}

void Label::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    // A label can outlive the renderer its picture was made for, or come before any: the
    // household's shared labels go from screen to screen while the window may be opened
    // again (at another size, say). Its text is then drawn again for the renderer of now.
    if (m_texture ? m_texture->isReleased() : m_withoutFonts && TTF_WasInit()) rebuild();
    if (!m_texture) return;
    const Color4B tint{color.r, color.g, color.b, opacity};
    const float tw = float(m_texture->width()), th = float(m_texture->height());
    // A part of the picture (pixels, y downwards), where it lies in the box; the picture
    // covers the box from its top-left corner.
    auto drawPart = [&](float px, float py, float pw, float ph) {
        pw = std::min(pw, tw - px);
        ph = std::min(ph, th - py);
        if (pw <= 0 || ph <= 0) return;
        float lx = px * m_texScale, ly = m_size.height - (py + ph) * m_texScale;
        Affine at = world;
        at.tx = world.a * lx + world.c * ly + world.tx;
        at.ty = world.b * lx + world.d * ly + world.ty;
        r.drawTexture(*m_texture, {px, py, pw, ph}, {pw * m_texScale, ph * m_texScale}, at, tint);
    };
    if (m_shown >= m_text.size()) {
        drawPart(0, 0, tw, th);
        return;
    }
    // Typing: the lines before the one being typed whole, that one up to its last shown character.
    for (size_t i = 0; i < m_places.size(); ++i) {
        const LinePlace& place = m_places[i];
        size_t count = size_t(std::upper_bound(place.ends.begin(), place.ends.end(), m_shown) - place.ends.begin());
        if (count == place.ends.size()) continue;
        drawPart(0, 0, tw, float(place.y));
        if (count > 0) drawPart(float(place.x), float(place.y), float(revealedWidth(i, count)), float(place.h));
        return;
    }
    drawPart(0, 0, tw, th);
}

}  // namespace engine
