// Screenshots and render-texture pictures are written with fast compression and still read
// back, pixel for pixel, in another PNG reader (SDL_image's).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "support/test_env.h"

namespace {

using namespace engine;

// Draws known content on a headless stage, writes it as PNG from the screen or a render texture,
// loads the file back with IMG_Load and compares colours. pixelOf reads one point where a few
// spots are enough; pixelsOf flattens a whole surface so that it can be compared with what
// SDL_RenderReadPixels took from the renderer. writeMixedPicture makes the source for the two
// whole-picture tests, which add its directory to the search path before a sprite names it. The
// helpers free their converted copies, and each test frees the surface it loaded.
Color4B pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // The pitch is a row's length in bytes and may be more than four times the width, so rows are
    // stepped by it. RGBA32 fixes the byte order as r, g, b, a on any machine.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Color4B c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

class Screenshot : public jhtest::StageTest {};

TEST_F(Screenshot, AShotReadsBackWithTheColoursOnScreen) {
    scene->addChild(LayerColor::create({10, 20, 30, 255}));
    auto red = LayerColor::create({230, 40, 40, 255}, 100, 100);
    red->setPosition(0, 0);  // bottom-left corner of the screen
    scene->addChild(red);
    auto half = LayerColor::create({255, 255, 255, 128}, 100, 100);
    // 1136 - 100 = 1036 and 640 - 100 = 540, so the square ends exactly at the corner.
    half->setPosition(1036, 540);  // top-right corner, half see-through over the ground
    scene->addChild(half);
    std::string path = jhtest::makeTempDir("shot") + "/shot.png";
    ASSERT_TRUE(Director::shared().screenshot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, 1136);
    EXPECT_EQ(img->h, 640);
    // Row 590 from the top is 50 up from the bottom, the middle of the red square.
    EXPECT_EQ(pixelOf(img, 50, 590), (Color4B{230, 40, 40, 255}));  // image rows run downwards
    EXPECT_EQ(pixelOf(img, 568, 320), (Color4B{10, 20, 30, 255}));
    Color4B blended = pixelOf(img, 1086, 50);
    // Alpha 128 gives 255 * 128/255 + 10 * 127/255, about 133, against 132 here; the margin of 2
    // takes up rounding.
    EXPECT_NEAR(blended.r, (255 + 10) / 2, 2);
    EXPECT_EQ(blended.a, 255);  // the screen is opaque
    SDL_FreeSurface(img);
    // A shot that cannot be written leaves nothing behind and says so.
    EXPECT_FALSE(Director::shared().screenshot("/nonexistent-dir/shot.png"));
}

TEST_F(Screenshot, ARenderTexturePictureKeepsItsTransparency) {
    auto rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    auto block = LayerColor::create({0, 200, 100, 255}, 32, 32);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visitNode(block);
    rt->end();
    std::string path = jhtest::makeTempDir("rt") + "/photo.png";
    ASSERT_TRUE(rt->saveToFile(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(pixelOf(img, 10, 10), (Color4B{0, 200, 100, 255}));
    // The block covers columns 0 to 31 at full height, so column 50 still holds the clear colour.
    EXPECT_EQ(pixelOf(img, 50, 10).a, 0);
    SDL_FreeSurface(img);
}

// Every pixel of a surface, as 32-bit RGBA.
std::vector<uint32_t> pixelsOf(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<uint32_t> px(size_t(rgba->w) * size_t(rgba->h));
    // Copied row by row, because a surface may pad its rows while the vector must have no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + size_t(y) * size_t(rgba->w), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return px;
}

// A picture of noise in every colour and alpha, runs of one colour, and rows repeated: what the
// compression sends as copies and what it cannot.
std::string writeMixedPicture(const std::string& dir, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 rng(11);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px[y * (s->pitch / 4) + x];
            if (y % 7 == 3 && y > 0) p = px[(y - 1) * (s->pitch / 4) + x];  // the row above again
            else if (x % 50 < 20) p = 0xff204080u + uint32_t(y / 9);        // runs of one colour
            else p = rng();
        }
    std::string path = dir + "/mixed.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(Screenshot, EveryPixelReadsBackAsDrawnWhateverTheScreensSize) {
    std::string dir = jhtest::makeTempDir("shots");
    writeMixedPicture(dir, 173, 91);
    FileUtils::shared().addSearchPath(dir);
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1136, 640}, Case{853, 640}, Case{101, 137}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        jhtest::reopenHeadless(c.w, c.h);
        auto stage = Scene::create();
        Director::shared().replaceScene(stage);
        stage->addChild(LayerColor::create({90, 30, 200, 255}));
        auto picture = Sprite::create("mixed.png");
        picture->setAnchorPoint({0, 0});
        // At 2.3 the picture's pixels do not line up with the screen's, so the shot is compared
        // with the renderer's own pixels and not with the source.
        picture->setScale(2.3f);
        stage->addChild(picture);
        auto text = Label::create("京华 第三年", "", 36);
        text->setPosition(300, 500);
        stage->addChild(text);
        std::string path = dir + "/shot_" + std::to_string(c.w) + ".png";
        ASSERT_TRUE(Director::shared().screenshot(path));
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(Director::shared().renderer().sdl(), &w, &h);
        std::vector<uint32_t> screen(size_t(w) * size_t(h));
        SDL_Rect all{0, 0, w, h};
        // No step runs between the shot and this read, so both show the same stage. A pitch of w *
        // 4 leaves no gaps, as in pixelsOf.
        ASSERT_EQ(SDL_RenderReadPixels(Director::shared().renderer().sdl(), &all, SDL_PIXELFORMAT_RGBA32, screen.data(), w * 4), 0);
        for (uint32_t& p : screen) p |= 0xff000000u;  // a shot is opaque: the screen's alpha is left out
        SDL_Surface* img = IMG_Load(path.c_str());
        ASSERT_NE(img, nullptr) << IMG_GetError();
        EXPECT_EQ(img->w, w);
        EXPECT_EQ(img->h, h);
        EXPECT_EQ(pixelsOf(img), screen);
        SDL_FreeSurface(img);
    }
    // Keeps the last case's 101 by 137 stage from staying open after the test.
    jhtest::reopenHeadless();
}

TEST_F(Screenshot, AnOffScreenPictureReadsBackWithEveryAlpha) {
    std::string dir = jhtest::makeTempDir("rtshots");
    writeMixedPicture(dir, 173, 91);
    FileUtils::shared().addSearchPath(dir);
    auto rt = RenderTexture::create(173, 91);
    ASSERT_NE(rt, nullptr);
    auto picture = Sprite::create("mixed.png");
    picture->setAnchorPoint({0, 0});
    rt->beginWithClear({0, 0, 0, 0});
    rt->visitNode(picture);
    std::vector<uint32_t> drawn(173u * 91u);
    // Must come before end(): a null rectangle reads the current target, which is the texture only
    // until then.
    ASSERT_EQ(SDL_RenderReadPixels(Director::shared().renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, drawn.data(), 173 * 4), 0);
    rt->end();
    std::string path = dir + "/photo.png";
    ASSERT_TRUE(rt->saveToFile(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    // Alpha is compared as well, with no bits forced on. The measure is what was drawn, not
    // mixed.png, since blending onto a clear ground can change the colours.
    EXPECT_EQ(pixelsOf(img), drawn);
    SDL_FreeSurface(img);
}

}  // namespace
