#include "engine/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fnmatch.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/stand_in.h"
#include "engine/plist.h"

namespace engine {

namespace {
std::set<Texture*>& liveTextures() {
    // Allocated once and never deleted, so textures destroyed late in program exit can still take
    // themselves off the list.
    static auto* live = new std::set<Texture*>;
    return *live;
}
}  // namespace

namespace {
uint64_t g_textureSerial = 0;
}  // namespace

Texture::Texture(SDL_Texture* t, int w, int h, std::string path, bool placeholder)
    : m_tex(t), m_w(w), m_h(h), m_path(std::move(path)), m_placeholder(placeholder), m_serial(++g_textureSerial) {
    liveTextures().insert(this);
}

// Takes over the surface: the destructor frees it unless takePixels has handed it on. The SDL
// texture is made later, by sdl().
Texture::Texture(SDL_Surface* pixels, std::string path, bool placeholder)
    : m_tex(nullptr), m_pixels(pixels), m_w(pixels ? pixels->w : 0), m_h(pixels ? pixels->h : 0),
      m_path(std::move(path)), m_placeholder(placeholder), m_serial(++g_textureSerial) {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (m_tex) SDL_DestroyTexture(m_tex);
    if (m_pixels) SDL_FreeSurface(m_pixels);
}

// Makes the SDL texture at first use from the kept pixels, so a texture can be built before there
// is a renderer. The result is null while neither a handle nor a renderer exists and after
// releaseAllHandles, so callers must allow for that.
SDL_Texture* Texture::sdl() const {
    if (!m_tex && m_pixels && !m_released)
        if (SDL_Renderer* r = Director::shared().renderer().sdl()) {
            m_tex = SDL_CreateTextureFromSurface(r, m_pixels);
            if (m_tex && m_smooth) SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeLinear);
        }
    return m_tex;
}

// The caller must now free the surface. Width and height stay as they were.
SDL_Surface* Texture::takePixels() {
    SDL_Surface* p = m_pixels;
    m_pixels = nullptr;
    return p;
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    if (m_tex) SDL_SetTextureScaleMode(m_tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Frees the SDL side of the live textures while the objects themselves stay with their holders;
// the released mark keeps sdl() from making new handles. It has to run before the renderer is
// destroyed, because SDL destroys a renderer's textures along with it and the pointers here would
// dangle.
void Texture::releaseAllHandles() {
    for (Texture* t : liveTextures()) {
        if (t->m_tex) SDL_DestroyTexture(t->m_tex);
        if (t->m_pixels) SDL_FreeSurface(t->m_pixels);
        t->m_tex = nullptr;
        t->m_pixels = nullptr;
        t->m_released = true;
    }
}

TextureCache& TextureCache::shared() {
    static TextureCache c;
    return c;
}

void TextureCache::loadSizes() {
    // Marked before reading, so a missing or broken file is tried once and not at every lookup.
    m_sizesLoaded = true;
    auto text = FileUtils::shared().readResource("placeholder_sizes.json");
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.value().is_array() && it.value().size() >= 2 && it.value()[0].is_number() && it.value()[1].is_number())
                m_sizes[it.key()] = {it.value()[0].get<float>(), it.value()[1].get<float>()};
        }
    } catch (const std::exception& e) {
        log(std::string("placeholder_sizes.json does not parse: ") + e.what());
    }
}

Size TextureCache::placeholderSize(const std::string& key) {
    if (!m_sizesLoaded) loadSizes();
    if (auto it = m_sizes.find(key); it != m_sizes.end()) return it->second;
    std::string base = std::filesystem::path(key).filename().string();
    if (auto it = m_sizes.find(base); it != m_sizes.end()) return it->second;
    // Patterns with '*' cover families of pictures; the longest matching pattern wins.
    const Size* best = nullptr;
    size_t bestLen = 0;
    for (const auto& [pattern, size] : m_sizes) {
        if (pattern.find('*') == std::string::npos || pattern.size() <= bestLen) continue;
        if (::fnmatch(pattern.c_str(), key.c_str(), 0) == 0) {
            best = &size;
            bestLen = pattern.size();
        }
    }
    if (best) return *best;
    return {100, 100};
}

namespace {
// A picture without an alpha channel, a colour key or translucent palette entries.
bool formatIsOpaque(const SDL_Surface* s) {
    if (s->format->Amask != 0 || SDL_HasColorKey(const_cast<SDL_Surface*>(s))) return false;
    if (const SDL_Palette* p = s->format->palette)
        for (int i = 0; i < p->ncolors; ++i)
            if (p->colors[i].a != 255) return false;
    return true;
}

// A picture whose alpha is full in every pixel (many are saved with an alpha channel they do
// not use).
bool pixelsAreOpaque(SDL_Surface* s) {
    if (formatIsOpaque(s)) return true;
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) return false;
    const Uint32 mask = s->format->Amask;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        // Rows are stepped by pitch in bytes, since SDL may pad them beyond the width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}
}  // namespace

// Copies out of the surface, which stays the caller's to free. When neither conversion nor
// renderer gives a picture, the texture still carries the size, so layout goes on working.
Ptr<Texture> TextureCache::fromSurface(SDL_Surface* s, const std::string& key, bool placeholder) {
    const Renderer& renderer = Director::shared().renderer();
    Ptr<Texture> tex;
    if (renderer.composesPictures()) {
        // The renderer draws it from its pixels: kept as 32-bit RGBA, its colour key turned
        // into clear pixels as SDL does when it makes a texture.
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        if (pixels) SDL_SetColorKey(pixels, SDL_FALSE, 0);
        if (pixels) tex = std::make_shared<Texture>(pixels, key, placeholder);
    }
    if (!tex) {
        SDL_Texture* t = renderer.sdl() ? SDL_CreateTextureFromSurface(renderer.sdl(), s) : nullptr;
        tex = std::make_shared<Texture>(t, s->w, s->h, key, placeholder);
    }
    // Asked of the source surface: the converted copy has an alpha channel in any case and would
    // count as not opaque.
    tex->setOpaque(formatIsOpaque(s));
    return tex;
}

// Takes ownership of the surface on both paths: a fitting one goes into the texture without a
// copy, and another is freed once fromSurface has copied it.
Ptr<Texture> TextureCache::adoptSurface(SDL_Surface* s, const std::string& key, bool placeholder) {
    if (!s) return nullptr;
    if (Director::shared().renderer().composesPictures() && s->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(s)) {
        auto tex = std::make_shared<Texture>(s, key, placeholder);
        tex->setOpaque(formatIsOpaque(s));
        return tex;
    }
    auto tex = fromSurface(s, key, placeholder);
    SDL_FreeSurface(s);
    return tex;
}

Ptr<Texture> TextureCache::placeholder(const std::string& key) { return standIn(key, ""); }

namespace {
size_t pixelBytes(const SDL_Surface* s) { return size_t(s->w) * size_t(s->h) * 4; }
const std::string kStandInPrefix = "placeholder:";
}  // namespace

void TextureCache::dropKept(std::map<std::string, Kept>::iterator it) {
    m_keptBytes -= pixelBytes(it->second.pixels.get());
    m_keptWorth.erase(it->second.worth);
    m_kept.erase(it);
}

void TextureCache::keep(const std::string& key, Texture& tex) {
    SDL_Surface* px = tex.pixels();
    if (!px || tex.isReleased() || pixelBytes(px) > m_keptCap / 4) return;
    if (auto it = m_kept.find(key); it != m_kept.end()) dropKept(it);
    const size_t bytes = pixelBytes(px);
    // Smaller pictures are worth more: at age 0, 100 by 100 pixels (40000 bytes) score 0.000025
    // and 200 by 200 score 0.00000625, so the larger goes first. Dropping an entry for space
    // raises m_keptAge to its worth, which lifts later arrivals above entries that have lain
    // unused for long.
    auto worth = m_keptWorth.insert({m_keptAge + 1.0 / double(bytes), key}).first;
    m_kept.emplace(key, Kept{{tex.takePixels(), SDL_FreeSurface}, tex.path(), tex.standIn() ? std::make_shared<const StandInLook>(*tex.standIn()) : nullptr,
                             tex.isOpaque(), StandInSheet::shared().generation(), worth});
    m_keptBytes += bytes;
    // The picture just added can itself have the lowest worth and be dropped again.
    while (m_keptBytes > m_keptCap) {
        m_keptAge = m_keptWorth.begin()->first;
        dropKept(m_kept.find(m_keptWorth.begin()->second));
    }
}

Ptr<Texture> TextureCache::takeKept(const std::string& key) {
    auto it = m_kept.find(key);
    if (it == m_kept.end()) return nullptr;
    Kept& k = it->second;
    Ptr<Texture> tex;
    if (k.sheet == StandInSheet::shared().generation()) {
        tex = std::make_shared<Texture>(k.pixels.release(), k.path, true);
        tex->setOpaque(k.opaque);
        tex->setStandIn(k.look);
        tex->setSmooth(true);
        // dropKept will not do here: release has moved the pixels into the texture, so the size
        // must be read from there.
        m_keptBytes -= pixelBytes(tex->pixels());
        m_keptWorth.erase(k.worth);
        m_kept.erase(it);
        return tex;
    }
    dropKept(it);
    return nullptr;
}

void TextureCache::setKeptStandInCap(size_t bytes) {
    m_keptCap = bytes;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        // Fetched ahead, because dropKept erases the entry it is given and leaves that iterator
        // invalid.
        auto next = std::next(it);
        if (pixelBytes(it->second.pixels.get()) > m_keptCap / 4) dropKept(it);
        it = next;
    }
    while (m_keptBytes > m_keptCap) {
        m_keptAge = m_keptWorth.begin()->first;
        dropKept(m_kept.find(m_keptWorth.begin()->second));
    }
}

// Tries the live cache, then the kept pixels, and draws only when both fail. A caption makes a
// separate picture: a.png with the caption Play is cached as placeholder:a.png#Play.
Ptr<Texture> TextureCache::standIn(const std::string& key, const std::string& caption) {
    std::string cacheKey = kStandInPrefix + key + (caption.empty() ? "" : "#" + caption);
    if (auto it = m_cache.find(cacheKey); it != m_cache.end()) return it->second;
    if (Ptr<Texture> kept = takeKept(cacheKey)) return m_cache[cacheKey] = kept;
    Size sz = placeholderSize(key);
    // A listed size of 0 or 0.5 would truncate to an empty picture, so each side is at least 1.
    int w = std::max(1, int(sz.width)), h = std::max(1, int(sz.height));
    auto look = std::make_shared<StandInLook>();
    SDL_Surface* s = drawStandIn(key, {float(w), float(h)}, caption, *look);
    ++m_standInsDrawn;
    if (look->kind == StandInKind::Unlisted && m_unlistedLogged.insert(key).second)
        log("picture without a stand-in entry, drawn with its file name: " + key);
    Ptr<Texture> tex;
    if (s) {
        tex = adoptSurface(s, key, true);
        // Stand-ins are often drawn larger than their size (a scene at double size): smoothed,
        // their words stay readable.
        tex->setSmooth(true);
    } else {
        tex = std::make_shared<Texture>(nullptr, w, h, key, true);
    }
    tex->setOpaque(look->opaque);
    tex->setStandIn(std::move(look));
    m_cache[cacheKey] = tex;
    return tex;
}

Ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto it = m_cache.find(path); it != m_cache.end()) return it->second;
    std::string full = FileUtils::shared().fullPathForFilename(path);
    SDL_Surface* s = full.empty() ? nullptr : IMG_Load(full.c_str());
    if (!s) {
        if (m_missing.insert(path).second) log("picture missing, drawn as a placeholder: " + path);
        auto tex = placeholder(path);
        m_cache[path] = tex;
        return tex;
    }
    auto tex = fromSurface(s, path, false);
    // Replaces the answer fromSurface drew from the format alone with one that also looks at the
    // pixels.
    tex->setOpaque(pixelsAreOpaque(s));
    SDL_FreeSurface(s);
    m_cache[path] = tex;
    return tex;
}

void TextureCache::removeAll() {
    m_cache.clear();
    m_kept.clear();
    m_keptWorth.clear();
    m_keptBytes = 0;
}

// Returns the number of textures dropped, not of cache entries.
size_t TextureCache::removeUnusedTextures() {
    // A missing picture's stand-in is cached under the path and under its stand-in key:
    // it is unused when those entries are all that hold it.
    std::map<const Texture*, long> entries;
    for (const auto& [key, tex] : m_cache) ++entries[tex.get()];
    std::set<const Texture*> unused;
    for (const auto& [key, tex] : m_cache)
        if (tex.use_count() == entries[tex.get()]) unused.insert(tex.get());
    // Stand-ins are kept under their stand-in key (not the missing path's): that is where
    // standIn looks, and addImage finds the path missing again before it asks.
    for (const auto& [key, tex] : m_cache)
        if (unused.count(tex.get()) && tex->isPlaceholder() && tex->standIn() && key.rfind(kStandInPrefix, 0) == 0) keep(key, *tex);
    // Must come after keep, which takes the pixels out of textures that this lets go.
    std::erase_if(m_cache, [&](const auto& e) { return unused.count(e.second.get()) != 0; });
    return unused.size();
}

size_t TextureCache::residentBytes() const {
    std::set<const Texture*> counted;
    size_t bytes = 0;
    for (const auto& [key, tex] : m_cache)
        if (counted.insert(tex.get()).second) bytes += size_t(tex->width()) * size_t(tex->height()) * 4;
    return bytes;
}

// --- frames ---

Ptr<SpriteFrame> SpriteFrame::create(const Ptr<Texture>& t, Rect r) {
    auto f = std::make_shared<SpriteFrame>();
    f->texture = t;
    f->rect = r;
    f->originalSize = r.size;
    return f;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache c;
    return c;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSpriteFramesWithFile(plist, ""); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath) {
    // Marked as loaded before the reading, so an atlas that is missing or does not parse is not
    // tried again until it is taken out of m_loaded.
    if (!m_loaded.insert(plist).second) return;
    if (!texturePath.empty()) m_atlasTexture[plist] = texturePath;
    auto text = FileUtils::shared().readResource(plist);
    if (!text) {
        // Once: a screen that drops and loads a missing atlas again says nothing new.
        if (m_missingLogged.insert(plist).second) log("atlas missing, its frames are drawn as placeholders: " + plist);
        return;
    }
    nlohmann::json doc;
    std::string err;
    if (!parsePlist(*text, doc, &err)) {
        log("atlas " + plist + " does not parse: " + err);
        return;
    }
    std::string texPath = texturePath;
    if (texPath.empty()) {
        std::string name;
        if (doc.contains("metadata") && doc["metadata"].is_object()) {
            auto& md = doc["metadata"];
            if (md.contains("textureFileName") && md["textureFileName"].is_string()) name = md["textureFileName"];
            else if (md.contains("realTextureFileName") && md["realTextureFileName"].is_string()) name = md["realTextureFileName"];
        }
        std::filesystem::path p(plist);
        // Without a name in the metadata the picture is taken to share the plist's own:
        // ui/menu.plist looks for ui/menu.png.
        if (name.empty()) name = p.stem().string() + ".png";
        texPath = (p.parent_path() / name).string();
    }
    auto tex = TextureCache::shared().addImage(texPath);
    if (!doc.contains("frames") || !doc["frames"].is_object()) return;
    auto& names = m_atlasFrames[plist];
    for (auto it = doc["frames"].begin(); it != doc["frames"].end(); ++it) {
        names.push_back(it.key());
        // The atlas loaded last owns a shared name, and the two removal methods go by this record.
        m_frameAtlas[it.key()] = plist;
        const auto& fr = it.value();
        auto f = std::make_shared<SpriteFrame>();
        f->texture = tex;
        f->name = it.key();
        auto str = [&](const char* k) -> std::string {
            return fr.contains(k) && fr[k].is_string() ? fr[k].get<std::string>() : std::string();
        };
        auto num = [&](const char* k) -> float { return fr.contains(k) && fr[k].is_number() ? fr[k].get<float>() : 0.f; };
        std::string rectText = str("frame");
        if (rectText.empty()) rectText = str("textureRect");
        if (!rectText.empty()) {
            f->rect = parsePlistRect(rectText);
        } else {  // format 0
            f->rect = {num("x"), num("y"), num("width"), num("height")};
        }
        f->rotated = (fr.contains("rotated") && fr["rotated"].is_boolean() && fr["rotated"].get<bool>()) ||
                     (fr.contains("textureRotated") && fr["textureRotated"].is_boolean() && fr["textureRotated"].get<bool>());
        std::string off = str("offset");
        if (off.empty()) off = str("spriteOffset");
        if (!off.empty()) f->offset = parsePlistPoint(off);
        std::string src = str("sourceSize");
        if (src.empty()) src = str("spriteSourceSize");
        // Without a source size the frame counts as untrimmed, so the rectangle's own size serves.
        Vec2 ss = src.empty() ? Vec2{f->rect.size.width, f->rect.size.height} : parsePlistPoint(src);
        f->originalSize = {ss.x, ss.y};
        m_frames[it.key()] = f;
    }
}

Ptr<SpriteFrame> SpriteFrameCache::spriteFrameByName(const std::string& name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) return it->second;
    // A frame of an atlas that was dropped while unused: read the atlas again.
    if (auto at = m_frameAtlas.find(name); at != m_frameAtlas.end() && !m_loaded.count(at->second)) {
        std::string plist = at->second;
        auto picture = m_atlasTexture.find(plist);
        addSpriteFramesWithFile(plist, picture != m_atlasTexture.end() ? picture->second : std::string());
        if (auto it = m_frames.find(name); it != m_frames.end()) return it->second;
    }
    auto tex = TextureCache::shared().placeholder(name);
    auto f = SpriteFrame::create(tex, {0, 0, float(tex->width()), float(tex->height())});
    f->name = name;
    if (m_missingLogged.insert(name).second) log("sprite frame missing, drawn as a placeholder: " + name);
    m_frames[name] = f;
    return f;
}

// Atlases go whole: one frame held outside the cache keeps the others loaded too. The names must
// stay in m_frameAtlas, because that is how spriteFrameByName finds the atlas to read again.
size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    size_t dropped = 0;
    for (auto atlas = m_atlasFrames.begin(); atlas != m_atlasFrames.end();) {
        // A frame name another atlas loaded later now belongs to that one.
        auto owns = [&](const std::string& name) { return m_frameAtlas[name] == atlas->first; };
        bool used = false;
        for (const auto& name : atlas->second) {
            auto it = m_frames.find(name);
            if (it != m_frames.end() && owns(name) && it->second.use_count() > 1) used = true;
        }
        if (used) {
            ++atlas;
            continue;
        }
        for (const auto& name : atlas->second)
            if (owns(name)) dropped += m_frames.erase(name);
        m_loaded.erase(atlas->first);
        atlas = m_atlasFrames.erase(atlas);
    }
    // Stand-in frames (no atlas holds them) go one by one.
    dropped += std::erase_if(m_frames, [this](const auto& entry) {
        return entry.second.use_count() == 1 && !m_frameAtlas.count(entry.first);
    });
    return dropped;
}

// Drops the atlas's frames even while sprites show them; those sprites keep theirs through their
// own pointers.
size_t SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    size_t dropped = 0;
    if (auto atlas = m_atlasFrames.find(plist); atlas != m_atlasFrames.end()) {
        for (const auto& name : atlas->second)
            if (m_frameAtlas[name] == plist) dropped += m_frames.erase(name);
        m_atlasFrames.erase(atlas);
    }
    m_loaded.erase(plist);
    return dropped;
}

std::vector<std::string> SpriteFrameCache::framesOfAtlas(const std::string& plist) const {
    auto atlas = m_atlasFrames.find(plist);
    return atlas == m_atlasFrames.end() ? std::vector<std::string>{} : atlas->second;
}

// --- Sprite ---

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& path) {
    init();
    setTexture(path);
    return true;
}

bool Sprite::init(const std::string& path, Rect rect) {
    init();
    setTexture(path);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(const Ptr<SpriteFrame>& f) {
    init();
    setDisplayFrame(f);
    return f != nullptr;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->initWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
    s->m_source = name;
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(const Ptr<SpriteFrame>& f) {
    if (!f) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->initWithSpriteFrame(f);
    s->m_source = f->name;
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& t) {
    if (!t) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->init();
    s->setTexture(t);
    return s;
}

void Sprite::setTexture(const std::string& path) {
    m_source = path;
    setTexture(TextureCache::shared().addImage(path));
}

void Sprite::setTexture(const Ptr<Texture>& t) {
    if (!t) return;
    m_frame = SpriteFrame::create(t, {0, 0, float(t->width()), float(t->height())});
    m_frame->name = t->path();
    if (m_source.empty()) m_source = t->path();
    setContentSize(m_frame->originalSize);
}

void Sprite::setTextureRect(Rect r) {
    if (!m_frame) return;
    // A new frame is made because the present one may be shared with the frame cache and other
    // sprites, which must not change.
    auto f = SpriteFrame::create(m_frame->texture, r);
    f->name = m_frame->name;
    m_frame = f;
    setContentSize(r.size);
}

void Sprite::setDisplayFrame(const Ptr<SpriteFrame>& f) {
    if (!f) return;
    m_frame = f;
    if (!f->name.empty()) m_source = f->name;
    setContentSize(f->originalSize);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName(frameName));
    // Set last, since setDisplayFrame may just have written the frame's own name here.
    m_source = frameName;
}

void Sprite::setStandInCaption(const std::string& caption) {
    if (!m_frame || !m_frame->texture || !m_frame->texture->isPlaceholder()) return;
    auto tex = TextureCache::shared().standIn(m_frame->texture->path(), caption);
    // The copy keeps the caption to this sprite; the shared frame goes on without it.
    auto f = std::make_shared<SpriteFrame>(*m_frame);
    f->texture = tex;
    m_frame = f;
}

void Sprite::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!m_frame || !m_frame->texture) return;
    const auto& f = *m_frame;
    Size quad = f.rect.size;
    // A trimmed frame sits inside its original size, shifted by its offset.
    float ox = (f.originalSize.width - quad.width) / 2 + f.offset.x;
    float oy = (f.originalSize.height - quad.height) / 2 + f.offset.y;
    // A flip mirrors the margins too: 60 wide within 100 with an offset of 5 starts at 25, and at
    // 100 - 60 - 25 = 15 when flipped.
    if (m_flipX) ox = f.originalSize.width - quad.width - ox;
    if (m_flipY) oy = f.originalSize.height - quad.height - oy;
    Affine shifted = world;
    // Applies the shift inside the sprite's own space, so rotation and scale in world act on it as
    // well.
    shifted.tx = world.a * ox + world.c * oy + world.tx;
    shifted.ty = world.b * ox + world.d * oy + world.ty;
    r.drawTexture(*f.texture, f.rect, quad, shifted, {color.r, color.g, color.b, opacity}, m_flipX, m_flipY, f.rotated);
}

bool SpriteBatchNode::init(const std::string& path) {
    m_texture = TextureCache::shared().addImage(path);
    return true;
}

}  // namespace engine
