/*
 * Keeps an off-screen picture that nodes are drawn into, and that is itself drawn as a node or
 * saved to a file. begin pushes the texture as the renderer's target and end pops it, with
 * m_drawing making a repeated call of either harmless. Clearing and saving open and close that
 * pair themselves when called outside it. Targets form a stack in the renderer, so nested pairs
 * must end in reverse order.
 */
#include "engine/render_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "png_writer.h"

namespace engine {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}
}  // namespace

bool RenderTexture::init(int width, int height) {
    setAnchorPoint({0.5f, 0.5f});
    SDL_Renderer* r = Director::shared().renderer().sdl();
    if (!r || width <= 0 || height <= 0) return false;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        log(std::string("an off-screen picture cannot be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    m_w = width;
    m_h = height;
    m_texture = std::make_shared<Texture>(t, width, height, "rendertexture", false);
    setContentSize({float(width), float(height)});
    // A new target texture has undefined contents. This comes after the texture and size are set,
    // because begin needs both.
    clear({0, 0, 0, 0});
    return true;
}

RenderTexture::~RenderTexture() {
    // Destroyed between begin and end, the picture would otherwise stay the renderer's target.
    if (m_drawing) Director::shared().renderer().popTarget();
}

void RenderTexture::begin() {
    if (m_drawing || !m_texture) return;
    m_drawing = true;
    // The design size equals the pixel size, so the scale is 1 and there are no side bands.
    Director::shared().renderer().pushTarget(m_texture->sdl(), m_w, m_h, {float(m_w), float(m_h)});
}

void RenderTexture::beginWithClear(Color4B c) {
    begin();
    if (m_drawing) Director::shared().renderer().clear(c);
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    Director::shared().renderer().popTarget();
    m_texture->markChanged();
}

void RenderTexture::clear(Color4B c) {
    bool outside = !m_drawing;
    if (outside) begin();
    if (m_drawing) Director::shared().renderer().clear(c);
    if (outside) end();
}

void RenderTexture::visitNode(const Ptr<Node>& n) {
    if (!m_drawing || !n) return;
    Node* parent = n->getParent();
    // The parent's transform keeps the node at its place in the world; the parent's opacity and
    // colour are not applied.
    Affine at = parent ? parent->nodeToWorldTransform() : Affine{};
    n->visit(Director::shared().renderer(), at, 255, colors::White);
}

bool RenderTexture::saveToFile(const std::string& path) {
    std::string ext = lowerExtension(path);
    bool jpeg = ext == ".jpg" || ext == ".jpeg";
    if (!jpeg && ext != ".png") {
        log("a picture is saved as .png, .jpg or .jpeg, not: " + path);
        return false;
    }
    if (!m_texture) return false;
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, m_w, m_h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!rgba) return false;
    // The pixels can only be read while the picture is the target.
    bool outside = !m_drawing;
    if (outside) begin();
    int read = SDL_RenderReadPixels(Director::shared().renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba->pixels,
                                    rgba->pitch);
    if (outside) end();
    if (read != 0) {
        log(std::string("an off-screen picture cannot be read: ") + SDL_GetError());
        return false;
    }
    // Written beside the goal and renamed when complete, so a failed write leaves an earlier
    // picture at path untouched.
    std::string tmp = path + ".part";
    int rc;
    if (jpeg) {
        // JPEG has no alpha channel, so the pixels go to three bytes each first; 90 is the quality
        // out of 100.
        SurfacePtr rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
        rc = rgb ? IMG_SaveJPG(rgb.get(), tmp.c_str(), 90) : -1;
    } else {
        rc = writePng(tmp, rgba.get(), PngAlpha::Keep, nullptr) ? 0 : -1;
    }
    std::error_code ec;
    if (rc == 0) std::filesystem::rename(tmp, path, ec);
    if (rc != 0 || ec) {
        std::filesystem::remove(tmp, ec);
        log("a picture cannot be written: " + path);
        return false;
    }
    return true;
}

void RenderTexture::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    // Drawing the picture into itself would read and write the same pixels.
    if (!m_texture || m_drawing) return;
    r.drawTexture(*m_texture, {0, 0, float(m_w), float(m_h)}, getContentSize(), world,
                  {color.r, color.g, color.b, opacity});
}

}  // namespace engine
