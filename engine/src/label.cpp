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

// Splits UTF-8 text into code points (kept as byte strings); bad bytes become U+FFFD.
std::vector<std::string> codepoints(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = n > 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
        if (!ok) {
            out.push_back("\xEF\xBF\xBD");
            ++i;
        } else {
            out.push_back(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Punctuation that may not open a line, and marks that may not end one.
bool opensNoLine(const std::string& cp) {
    static const char* marks[] = {"，", "。", "、", "！", "？", "；", "：", "”", "’", "）", "》", "」", "』",
                                  "…", "～", "—", "·", ",", ".", "!", "?", ";", ":", ")"};
    for (const char* m : marks)
        if (cp == m) return true;
    return false;
}

bool endsNoLine(const std::string& cp) {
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
    if (!fontName.empty()) {
        std::string p = FileUtils::shared().fullPathForFilename("fonts/" + fontName);
        if (p.empty()) p = FileUtils::shared().fullPathForFilename(fontName);
        if (!p.empty()) return p;
    }
    for (const char* f : kSystemFonts)
        if (FileUtils::shared().exists(f)) return f;
    return "";
}

_TTF_Font* FontCache::font(const std::string& fontName, int pixelSize) {
    if (!TTF_WasInit()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    std::string path = resolve(fontName);
    if (path.empty()) return nullptr;
    std::string key = path + "#" + std::to_string(pixelSize);
    for (auto& [k, f] : m_fonts)
        if (k == key) return f;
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
    return f;
}

void FontCache::clear() {
    for (auto& [k, f] : m_fonts)
        if (TTF_WasInit()) TTF_CloseFont(f);
    m_fonts.clear();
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
    rebuild();
}
void Label::setFontSize(float s) {
    m_fontSize = s;
    rebuild();
}
void Label::setFontName(const std::string& f) {
    m_font = f;
    rebuild();
}
void Label::setDimensions(Size d) {
    m_dimensions = d;
    rebuild();
}
void Label::setHorizontalAlignment(TextHAlignment a) {
    m_h = a;
    rebuild();
}
void Label::setVerticalAlignment(TextVAlignment a) {
    m_v = a;
    rebuild();
}
int Label::getLineCount() { return int(m_lineTexts.size()); }

void Label::rebuild() {
    m_texture = nullptr;
    m_withoutFonts = !TTF_WasInit();
    float scale = std::max(1.f, Director::shared().renderer().scale());
    int px = std::max(1, int(std::lround(m_fontSize * scale)));
    TTF_Font* f = FontCache::shared().font(m_font, px);
    if (!f) {
        // No font system (pure logic tests): keep a size estimate so layout still works.
        auto cps = codepoints(m_text);
        setContentSize(m_dimensions.width > 0 ? m_dimensions : Size{m_fontSize * float(cps.size()), m_fontSize});
        m_lineTexts = {m_text};
        return;
    }
    int wrapPx = m_dimensions.width > 0 ? int(m_dimensions.width * scale) : 0;
    std::vector<std::string>& lines = m_lineTexts;
    lines.clear();
    std::vector<std::string> cur;  // the line being filled, a character each
    int curW = 0;
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    auto joined = [](auto from, auto to) {
        std::string out;
        for (auto it = from; it != to; ++it) out += *it;
        return out;
    };
    // Ends the line after its first `keep` characters; the rest open the next one.
    auto breakAfter = [&](size_t keep) {
        lines.push_back(joined(cur.begin(), cur.begin() + long(keep)));
        cur.erase(cur.begin(), cur.begin() + long(keep));
        curW = cur.empty() ? 0 : width(joined(cur.begin(), cur.end()));
    };
    for (const auto& cp : codepoints(m_text)) {
        if (cp == "\n") {
            breakAfter(cur.size());
            continue;
        }
        if (cp == "\r") continue;
        int w = width(cp);
        if (wrapPx > 0 && curW + w > wrapPx && !cur.empty()) {
            // Break at the last space of a Latin run when there is one.
            auto sp = std::find(cur.rbegin(), cur.rend(), std::string(" "));
            if (cp != " " && sp != cur.rend() && sp.base() - 1 != cur.begin()) {
                size_t at = size_t(sp.base() - 1 - cur.begin());
                cur.erase(cur.begin() + long(at));  // the space itself goes with the break
                breakAfter(at);
            } else {
                // Chinese typesetting keeps closing punctuation off a line's start and opening
                // marks off its end: such a break takes the character before it down too.
                size_t keep = cur.size();
                if (opensNoLine(cp) && keep > 1) --keep;
                while (keep > 1 && endsNoLine(cur[keep - 1])) --keep;
                breakAfter(keep);
                if (cp == " " && cur.empty()) continue;
            }
        }
        cur.push_back(cp);
        curW += w;
    }
    breakAfter(cur.size());

    int skip = TTF_FontLineSkip(f);
    int maxW = 0;
    std::vector<SDL_Surface*> rendered;
    for (auto& l : lines) {
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
        rendered.push_back(s);
        if (s) maxW = std::max(maxW, s->w);
    }
    int textH = skip * int(lines.size());
    int boxW = wrapPx > 0 ? wrapPx : maxW;
    int boxH = m_dimensions.height > 0 ? int(m_dimensions.height * scale) : textH;
    boxW = std::max(boxW, 1);
    boxH = std::max(boxH, 1);
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_RGBA32);
    if (all) {
        SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
        int y0 = 0;
        if (m_v == TextVAlignment::Center) y0 = (boxH - textH) / 2;
        else if (m_v == TextVAlignment::Bottom) y0 = boxH - textH;
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            int x = 0;
            if (m_h == TextHAlignment::Center) x = (boxW - s->w) / 2;
            else if (m_h == TextHAlignment::Right) x = boxW - s->w;
            SDL_Rect dst{x, y0 + int(i) * skip, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, all, &dst);
        }
        m_texture = TextureCache::shared().fromSurface(all, "label:" + m_text);
        SDL_FreeSurface(all);
    }
    for (auto* s : rendered)
        if (s) SDL_FreeSurface(s);
    m_texScale = 1.f / scale;
    setContentSize({float(boxW) * m_texScale, float(boxH) * m_texScale});
}

void Label::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    // A label can outlive the renderer its picture was made for, or come before any: the
    // household's shared labels go from screen to screen while the window may be opened
    // again (at another size, say). Its text is then drawn again for the renderer of now.
    if (m_texture ? m_texture->isReleased() : m_withoutFonts && TTF_WasInit()) rebuild();
    if (!m_texture) return;
    r.drawTexture(*m_texture, {0, 0, float(m_texture->width()), float(m_texture->height())}, m_size, world,
                  {color.r, color.g, color.b, opacity});
}

}  // namespace engine
