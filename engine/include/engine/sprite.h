// Textures, sprite atlases, sprites and batch nodes.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct StandInLook;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(SDL_Texture* t, int w, int h, std::string path, bool placeholder);
    // A picture kept as its pixels (32-bit RGBA; the texture owns the surface), for a renderer
    // that draws pictures itself; an SDL texture of it is made only when one is asked for.
    Texture(SDL_Surface* pixels, std::string path, bool placeholder);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // The SDL texture (made from the pixels the first time it is asked for); nothing once
    // released.
    SDL_Texture* sdl() const;
    // The pixels, for a picture kept so; nothing otherwise.
    SDL_Surface* pixels() const { return m_pixels; }
    int width() const { return m_w; }
    int height() const { return m_h; }
    Size getContentSize() const { return {float(m_w), float(m_h)}; }
    const std::string& path() const { return m_path; }
    bool isPlaceholder() const { return m_placeholder; }
    // What a stand-in shows (its kind, caption and where the caption is); nothing for a real
    // picture.
    const StandInLook* standIn() const { return m_standIn.get(); }
    void setStandIn(std::shared_ptr<const StandInLook> look) { m_standIn = std::move(look); }
    // Every pixel opaque: drawn at full opacity it needs no blending, and covers what lies
    // under it. Pictures without alpha, or whose alpha is full everywhere, are; whoever draws a
    // picture of its own that is may say so.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }
    // Shown at another size, smoothed rather than by the nearest pixel: a picture drawn
    // smaller than it is shown (a stand-in's words on a scene shown at double size) stays
    // readable.
    bool isSmooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    // Drops every live texture's SDL handle and pixels (the renderer that owns them is going
    // away); textures still held by nodes then draw nothing and free nothing.
    static void releaseAllHandles();
    // True once its handle went with its renderer: whoever made it can make it again.
    bool isReleased() const { return m_released; }
    // Who it is and how often its pixels changed since it was made: a texture made later
    // never shares a serial with one gone before it, and one drawn into anew (a render
    // texture) counts up its version. The window's frame fingerprint goes by both, and the
    // renderer's stretched copies.
    uint64_t serial() const { return m_serial; }
    uint64_t version() const { return m_version; }
    void markChanged() { ++m_version; }
    // Gives up its pixels to whoever keeps them (the cache, for a texture it is dropping): the
    // texture draws nothing from them any more.
    SDL_Surface* takePixels();

private:
    mutable SDL_Texture* m_tex;
    SDL_Surface* m_pixels = nullptr;
    int m_w, m_h;
    std::string m_path;
    bool m_placeholder;
    bool m_opaque = false;
    bool m_smooth = false;
    bool m_released = false;
    uint64_t m_serial, m_version = 0;
    std::shared_ptr<const StandInLook> m_standIn;
};

class TextureCache {
public:
    static TextureCache& shared();
    // The texture for a picture path; never nothing: a missing picture gets a stand-in drawn as
    // the stand-in sheet (res/stand_ins.json) says, at the size res/placeholder_sizes.json gives.
    Ptr<Texture> addImage(const std::string& path);
    // The stand-in for key (a path or an atlas frame name).
    Ptr<Texture> placeholder(const std::string& key);
    // The stand-in for key with the caption of the control it serves in the stead of the
    // sheet's (one picture that serves several controls); the sheet's when caption is empty.
    Ptr<Texture> standIn(const std::string& key, const std::string& caption);
    // Wraps a surface (takes no ownership of it); opaque when its format has no alpha.
    Ptr<Texture> fromSurface(SDL_Surface* s, const std::string& key, bool placeholder = false);
    // The same for a surface given up by its maker: a 32-bit RGBA one becomes the texture's
    // pixels as it is, with no copy; any other is freed once copied.
    Ptr<Texture> adoptSurface(SDL_Surface* s, const std::string& key, bool placeholder = false);
    // The placeholder size for a key: the size file's entry, else 100 x 100.
    Size placeholderSize(const std::string& key);
    void removeAll();
    // Drops every texture that nothing but the cache holds (no sprite, frame, batch node or
    // owner of its own); a picture drawn again is loaded again. Returns how many went.
    size_t removeUnusedTextures();
    // Bytes of pixels the cached textures hold (four a pixel), not counting the kept stand-ins.
    size_t residentBytes() const;
    // The pixels of stand-ins a sweep lets go are kept up to a number of bytes, so a screen
    // that comes back (a dialogue's portraits, a place's buttons) finds them drawn; the
    // textures themselves go. When the cap is reached the largest go first, unless used since
    // (the small ones cost the most to draw again for their bytes). The cap may be changed (0
    // keeps none); a stand-in larger than a quarter of it is never kept. Only pictures kept as
    // their pixels (drawn by the renderer itself) are kept.
    size_t keptStandInBytes() const { return m_keptBytes; }
    size_t keptStandInCap() const { return m_keptCap; }
    void setKeptStandInCap(size_t bytes);
    static constexpr size_t kKeptStandInCap = 6u << 20;
    // Stand-ins drawn so far (not those handed back from the kept ones).
    uint64_t standInsDrawn() const { return m_standInsDrawn; }
    // Paths that were asked for but are not on disk.
    const std::set<std::string>& missing() const { return m_missing; }

private:
    std::map<std::string, Ptr<Texture>> m_cache;
    // The kept stand-ins by their cache key. Each has a worth, the cache's age when it was
    // kept plus one over its bytes; the least worth goes first, and the age becomes its worth.
    struct Kept {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels;
        std::string path;
        std::shared_ptr<const StandInLook> look;
        bool opaque = false;
        uint64_t sheet = 0;  // the sheet's generation it was drawn from
        std::set<std::pair<double, std::string>>::iterator worth;
    };
    std::map<std::string, Kept> m_kept;
    std::set<std::pair<double, std::string>> m_keptWorth;
    double m_keptAge = 0;
    size_t m_keptBytes = 0, m_keptCap = kKeptStandInCap;
    uint64_t m_standInsDrawn = 0;
    void keep(const std::string& key, Texture& tex);
    Ptr<Texture> takeKept(const std::string& key);
    void dropKept(std::map<std::string, Kept>::iterator it);
    std::set<std::string> m_missing;
    std::set<std::string> m_unlistedLogged;
    bool m_sizesLoaded = false;
    std::map<std::string, Size> m_sizes;
    void loadSizes();
};

struct SpriteFrame {
    Ptr<Texture> texture;
    Rect rect;         // in the texture, pixels
    bool rotated = false;
    Vec2 offset;       // centre offset of the trimmed rect in the original
    Size originalSize; // untrimmed size
    std::string name;
    static Ptr<SpriteFrame> create(const Ptr<Texture>& t, Rect r);
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Loads an atlas (.plist and its picture). When the atlas is missing, its frames resolve
    // later to placeholders by name.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    // The frame by name; a placeholder frame when no loaded atlas has it.
    Ptr<SpriteFrame> spriteFrameByName(const std::string& name);
    bool hasFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    void addSpriteFrame(const Ptr<SpriteFrame>& f, const std::string& name) { m_frames[name] = f; }
    void removeAll() {
        m_frames.clear();
        m_loaded.clear();
        m_atlasFrames.clear();
    }
    // Drops every atlas none of whose frames a node holds any more (it is read again when a
    // screen loads it or asks for one of its frames), and every unused stand-in frame.
    size_t removeUnusedSpriteFrames();
    // Drops one atlas's frames whether or not nodes still show them (a node keeps the frame it
    // holds); the atlas is read again when a screen loads it or asks for one of its frames.
    // Returns how many frames went.
    size_t removeSpriteFramesFromFile(const std::string& plist);
    // The frame names a loaded atlas lists, in its order; none for an atlas that is missing,
    // empty or not loaded.
    std::vector<std::string> framesOfAtlas(const std::string& plist) const;

private:
    std::map<std::string, Ptr<SpriteFrame>> m_frames;
    std::set<std::string> m_loaded;
    // Each loaded atlas with its frame names, and for every frame name ever read from an
    // atlas the atlas it came from, so a frame asked for after its atlas was dropped brings
    // the atlas back rather than a stand-in.
    std::map<std::string, std::vector<std::string>> m_atlasFrames;
    std::map<std::string, std::string> m_frameAtlas;
    std::map<std::string, std::string> m_atlasTexture;  // the picture a screen named for an atlas
    std::set<std::string> m_missingLogged;
};

class Sprite : public Node {
public:
    static Ptr<Sprite> create() { return makeNode<Sprite>(); }
    static Ptr<Sprite> create(const std::string& path) { return makeNode<Sprite>(path); }
    static Ptr<Sprite> create(const std::string& path, Rect rect) { return makeNode<Sprite>(path, rect); }
    static Ptr<Sprite> createWithSpriteFrameName(const std::string& name);
    static Ptr<Sprite> createWithSpriteFrame(const Ptr<SpriteFrame>& f);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& t);

    bool init() override;
    bool init(const std::string& path);
    bool init(const std::string& path, Rect rect);
    bool initWithSpriteFrame(const Ptr<SpriteFrame>& f);
    const char* className() const override { return "Sprite"; }

    void setTexture(const std::string& path);
    void setTexture(const Ptr<Texture>& t);
    Ptr<Texture> getTexture() const { return m_frame ? m_frame->texture : nullptr; }
    void setTextureRect(Rect r);
    Rect getTextureRect() const { return m_frame ? m_frame->rect : Rect{}; }
    void setDisplayFrame(const Ptr<SpriteFrame>& f);
    void setSpriteFrame(const std::string& frameName);
    Ptr<SpriteFrame> getDisplayFrame() const { return m_frame; }
    void setFlipX(bool f) { m_flipX = f; }
    void setFlipY(bool f) { m_flipY = f; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // Path or frame name the sprite shows (tests and tree dumps read it).
    const std::string& getSource() const { return m_source; }
    // Where the sprite shows a stand-in, the stand-in with this caption: the caption of the
    // control it serves, when one picture serves several. A real picture stays as it is.
    void setStandInCaption(const std::string& caption);

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

protected:
    Ptr<SpriteFrame> m_frame;
    bool m_flipX = false, m_flipY = false;
    std::string m_source;
};

// A plain node that groups sprites of one texture (drawing is the same).
class SpriteBatchNode : public Node {
public:
    static Ptr<SpriteBatchNode> create(const std::string& path) { return makeNode<SpriteBatchNode>(path); }
    using Node::init;
    bool init(const std::string& path);
    const char* className() const override { return "SpriteBatchNode"; }
    Ptr<Texture> getTexture() const { return m_texture; }

private:
    Ptr<Texture> m_texture;
};

}  // namespace engine
