// Screenshots and render-texture pictures are written with fast compression and still read
// back, pixel for pixel, in another PNG reader (SDL_image's).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/director.h"
#include "engine/render_texture.h"
#include "support/test_env.h"

namespace {

using namespace engine;

Color4B pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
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
    half->setPosition(1036, 540);  // top-right corner, half see-through over the ground
    scene->addChild(half);
    std::string path = jhtest::makeTempDir("shot") + "/shot.png";
    ASSERT_TRUE(Director::shared().screenshot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, 1136);
    EXPECT_EQ(img->h, 640);
    EXPECT_EQ(pixelOf(img, 50, 590), (Color4B{230, 40, 40, 255}));  // image rows run downwards
    EXPECT_EQ(pixelOf(img, 568, 320), (Color4B{10, 20, 30, 255}));
    Color4B blended = pixelOf(img, 1086, 50);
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
    EXPECT_EQ(pixelOf(img, 50, 10).a, 0);
    SDL_FreeSurface(img);
}

}  // namespace
