// The renderer's drawing of a frame: the pixels it puts on the headless screen itself are
// SDL's to the last bit, what lies under an opaque cover of the whole screen is left out
// without changing a pixel, and a picture shown stretched is stretched once while its size
// holds.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "support/test_env.h"

using namespace engine;

namespace {

// Sets up a stage plus three generated pictures in a temporary directory, and gives the cases two
// tools: frame() to draw and read back the whole screen, and differing() to count the pixels in
// which two such frames disagree.
class RendererTest : public jhtest::StageTest {
public:
    using StageTest::scene;  // the cases below build on it

protected:
    void SetUp() override {
        StageTest::SetUp();
        dir = jhtest::makeTempDir("renderer");
        // The directory joins the search path so that the cases can name the pictures without it.
        FileUtils::shared().addSearchPath(dir);
        // Pictures of every kind of pixel the game's pictures have: opaque, clear, and every
        // shade between, in colours that tell neighbours apart.
        std::mt19937 rng(7);
        // The seed is fixed, so the noise is the same in each run. One draw supplies colour and
        // alpha together; a remainder of 0 by five makes the pixel clear, 1 makes it opaque, and
        // the rest keep the top byte as their alpha.
        writePicture("noise.png", 97, 61, [&](int, int) {
            uint32_t v = rng();
            uint8_t a = uint8_t(v >> 24);
            if (v % 5 == 0) a = 0;
            if (v % 5 == 1) a = 255;
            return Color4B{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), a};
        });
        // The blue value wraps at 256, so x 20 and y 15 give 300 - 256 = 44. A later test relies
        // on this pixel being 120, 120, 44.
        writePicture("opaque.png", 40, 30, [&](int x, int y) {
            return Color4B{uint8_t(x * 6), uint8_t(y * 8), uint8_t(x * y), 255};
        });
        // Alpha runs from 60 to 60 + 63 + 47 = 170, so no pixel here is fully clear or fully
        // opaque.
        writePicture("translucent.png", 64, 48, [&](int x, int y) {
            return Color4B{uint8_t(200 - x), uint8_t(y * 5), 90, uint8_t(60 + x + y)};
        });
    }
    // The tests flip these two switches on the Director's renderer, and an ASSERT can leave a test
    // before it flips them back. They are restored here while the stage is still up.
    void TearDown() override {
        auto& r = Director::shared().renderer();
        r.setComposing(true);
        r.setSkipHidden(true);
        StageTest::TearDown();
    }

    // Writes one PNG, asking at() for each pixel row by row from the top. An ASSERT in a helper
    // leaves only the helper, so a failed write is reported but does not by itself stop SetUp.
    void writePicture(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& at) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color4B c = at(x, y);
                // The pitch is in bytes and may include padding, so it is divided by 4 to step in
                // whole pixels.
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Every pixel of a frame drawn now.
    static std::vector<uint32_t> frame() {
        auto& d = Director::shared();
        d.drawFrame();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(d.renderer().sdl(), &w, &h);
        std::vector<uint32_t> px(size_t(w) * size_t(h));
        SDL_Rect all{0, 0, w, h};
        // A failed read gives an empty vector, which callers can tell from a real frame.
        if (SDL_RenderReadPixels(d.renderer().sdl(), &all, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) px.clear();
        return px;
    }

    // Frames of unequal size count as differing in the larger number of pixels, which is never 0.
    // Two empty frames count as equal, so a caller comparing two reads has to rule out emptiness
    // itself.
    static size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        if (a.size() != b.size()) return std::max(a.size(), b.size());
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

public:
    // Without a parent the picture goes into the scene. The position is that of its centre, as the
    // anchor is left alone.
    Ptr<Sprite> sprite(const std::string& picture, Vec2 at, Node* parent = nullptr, int z = 0) {
        auto s = Sprite::create(picture);
        s->setPosition(at);
        (parent ? parent : scene.get())->addChild(s, z);
        return s;
    }

    std::string dir;
};

// A busy background under each case, so every blend has something of every colour to meet.
void addBackground(const Ptr<Scene>& scene) {
    auto bg = Sprite::create("noise.png");
    // Anchored at its lower left corner and scaled from 97 x 61 to 1136 x 640, the noise fills the
    // screen exactly; z -10 puts it below what the cases add at 0 and above.
    bg->setAnchorPoint({0, 0});
    bg->setScaleX(1136.f / 97);
    bg->setScaleY(640.f / 61);
    scene->addChild(bg, -10);
}

}  // namespace

// Draws each arrangement twice, once with the renderer's own composing and once with SDL alone,
// and allows no differing pixel.
TEST_F(RendererTest, ThePixelsItDrawsItselfAreTheOnesSdlWouldDraw) {
    struct Case {
        const char* what;
        std::function<void(RendererTest&)> build;
    };
    const std::vector<Case> cases = {
        {"pictures at their own size, on whole and half pixels",
         [](RendererTest& t) {
             t.sprite("noise.png", {300, 300});
             t.sprite("translucent.png", {100.5f, 200.5f});
             t.sprite("opaque.png", {700, 100});
         }},
        {"tinted and faded",
         [](RendererTest& t) {
             t.sprite("noise.png", {300, 300})->setColor({200, 90, 30});
             t.sprite("translucent.png", {500, 300})->setOpacity(120);
             auto o = t.sprite("opaque.png", {700, 300});
             o->setColor({10, 250, 128});
             t.sprite("opaque.png", {800, 300})->setOpacity(77);
         }},
        {"mirrored, whole pictures and parts of them",
         [](RendererTest& t) {
             t.sprite("noise.png", {300, 300})->setFlipX(true);
             t.sprite("translucent.png", {500, 300})->setFlipY(true);
             auto part = Sprite::create("noise.png", Rect{10, 5, 40, 30});
             part->setPosition(700, 300);
             part->setFlipX(true);
             t.scene->addChild(part);
             auto tinted = Sprite::create("translucent.png", Rect{3, 4, 20, 20});
             tinted->setPosition(800, 200);
             tinted->setFlipY(true);
             tinted->setColor({100, 200, 50});
             t.scene->addChild(tinted);
             t.sprite("opaque.png", {900, 300})->setFlipX(true);
         }},
        {"stretched inside the screen, partly off it, and mirrored",
         [](RendererTest& t) {
             t.sprite("noise.png", {400, 300})->setScale(2.37f);
             t.sprite("translucent.png", {1100, 600})->setScale(3.1f);
             auto m = t.sprite("translucent.png", {700, 150});
             m->setScale(1.5f);
             m->setFlipX(true);
             auto tinted = t.sprite("noise.png", {200, 500});
             tinted->setScaleX(0.61f);
             tinted->setScaleY(1.9f);
             tinted->setOpacity(150);
             t.sprite("opaque.png", {900, 400})->setScale(2.5f);
         }},
        {"clipped, and partly off the screen",
         [](RendererTest& t) {
             // The clip starts half a pixel off the grid and beyond the left edge of the screen,
             // so its own rectangle is cut and rounded as well as the pictures in it.
             auto clip = ClippingNode::create({300, 200});
             clip->setPosition(-50.5f, 150);
             t.scene->addChild(clip);
             t.sprite("noise.png", {20, 30}, clip.get());
             t.sprite("translucent.png", {280, 190}, clip.get())->setFlipX(true);
             // Stretched and partly off the screen: SDL stretches it whole before it clips.
             t.sprite("noise.png", {30, 30}, clip.get())->setScale(2.5f);
             t.sprite("opaque.png", {1120, 630})->setScale(1.5f);
         }},
        {"coloured layers, opaque and see-through, on fractional edges",
         [](RendererTest& t) {
             auto a = LayerColor::create({200, 30, 60, 128}, 300.3f, 200.7f);
             a->setPosition(100.5f, 80.25f);
             t.scene->addChild(a);
             auto b = LayerColor::create({20, 230, 60, 255}, 100, 100);
             b->setPosition(600.75f, 300.5f);
             t.scene->addChild(b);
             // With an alpha of 1 in 255 a channel moves by one step at most, so the result
             // depends wholly on how the blend rounds.
             auto c = LayerColor::create({0, 0, 0, 1});
             t.scene->addChild(c);
         }},
        {"text, and a turned picture SDL still draws",
         [](RendererTest& t) {
             auto l = Label::create("京华 1730", "", 30);
             l->setPosition(500, 500);
             l->setColor({255, 200, 0});
             t.scene->addChild(l);
             t.sprite("translucent.png", {300, 300})->setRotation(30);
             t.sprite("noise.png", {320, 310});
         }},
    };
    auto& r = Director::shared().renderer();
    // If composing were off from the start, or not available, both frames would come from SDL and
    // the comparison would prove nothing.
    ASSERT_TRUE(r.composesPictures());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        addBackground(scene);
        c.build(*this);
        // The scene is left untouched between the two frames; the switch is the only thing that
        // changes.
        r.setComposing(true);
        const auto own = frame();
        r.setComposing(false);
        const auto sdl = frame();
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(differing(own, sdl), 0u);
    }
}

TEST_F(RendererTest, AStretchedPictureUnderAClipShowsWhatItShowsUnclipped) {
    // SDL samples a clipped stretch afresh from the clip's edge, so a picture would shift as a
    // list scrolls it under its clip; the stretched copy keeps every pixel where it is.
    auto clip = ClippingNode::create({200, 150});
    clip->setPosition(300, 200);
    scene->addChild(clip);
    auto pic = sprite("noise.png", {100, 75}, clip.get());
    pic->setScale(2.7f);
    const auto clipped = frame();
    pic->removeFromParent();
    sprite("noise.png", {400, 275})->setScale(2.7f);
    const auto whole = frame();
    auto& r = Director::shared().renderer();
    // Design coordinates grow upwards and pixel rows downwards, so the upper left corner takes the
    // larger y, 350.
    Vec2 topLeft = r.toPixels({300, 350}), bottomRight = r.toPixels({500, 200});
    int w = 0;
    SDL_GetRendererOutputSize(r.sdl(), &w, nullptr);
    size_t differ = 0, compared = 0;
    for (int y = int(topLeft.y); y < int(bottomRight.y); ++y)
        for (int x = int(topLeft.x); x < int(bottomRight.x); ++x, ++compared)
            differ += clipped[size_t(y) * size_t(w) + size_t(x)] != whole[size_t(y) * size_t(w) + size_t(x)];
    // Makes sure the loop covered the whole clip; an empty area would also have given no
    // differences.
    EXPECT_EQ(compared, 200u * 150u);
    EXPECT_EQ(differ, 0u);
}

// Each case puts something at z 5 over a background, a picture and a label, and draws the frame
// with and without skipping. The two frames must match in either case, while leftOut says whether
// the renderer may count any draw as hidden.
TEST_F(RendererTest, WhatAnOpaqueCoverOfTheWholeScreenHidesIsLeftOutAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(RendererTest&)> build;
        bool leftOut;  // whether anything under the top is left out
    };
    // A full-screen picture of the opaque test picture.
    auto cover = [](RendererTest& t, Node* parent = nullptr) {
        // The scale takes 40 x 30 to exactly 1136 x 640 from the lower left corner, so the picture
        // reaches each edge and no further.
        auto c = Sprite::create("opaque.png");
        c->setAnchorPoint({0, 0});
        c->setScaleX(1136.f / 40);
        c->setScaleY(640.f / 30);
        (parent ? parent : t.scene.get())->addChild(c, 5);
        return c;
    };
    const std::vector<Case> cases = {
        {"an opaque picture stretched over the whole screen", [&](RendererTest& t) { cover(t); }, true},
        {"an opaque coloured layer over the whole screen",
         [](RendererTest& t) { t.scene->addChild(LayerColor::create({30, 60, 90, 255}), 5); }, true},
        {"a see-through layer over the whole screen",
         [](RendererTest& t) { t.scene->addChild(LayerColor::create({30, 60, 90, 254}), 5); }, false},
        {"an opaque picture drawn a shade see-through", [&](RendererTest& t) { cover(t)->setOpacity(254); }, false},
        {"an opaque picture under a parent that fades its children",
         [&](RendererTest& t) {
             // The cover's own opacity stays 255; it is the cascade from the parent that makes it
             // see-through, so looking at the sprite alone would not be enough.
             auto parent = Node::create();
             parent->setCascadeOpacityEnabled(true);
             parent->setOpacity(200);
             t.scene->addChild(parent, 5);
             cover(t, parent.get());
         },
         false},
        {"an opaque picture tinted (still opaque)", [&](RendererTest& t) { cover(t)->setColor({255, 0, 0}); }, true},
        {"an opaque picture one pixel short of the right edge",
         [&](RendererTest& t) { cover(t)->setScaleX(1135.f / 40); }, false},
        {"an opaque picture inside a clip smaller than the screen",
         [&](RendererTest& t) {
             // The picture spans the screen, but the clip lets only 1000 of the 1136 columns
             // through, and what lies under the rest has to be drawn.
             auto clip = ClippingNode::create({1000, 640});
             t.scene->addChild(clip, 5);
             cover(t, clip.get());
         },
         false},
        {"an opaque picture inside a clip as large as the screen",
         [&](RendererTest& t) {
             auto clip = ClippingNode::create({1136, 640});
             t.scene->addChild(clip, 5);
             cover(t, clip.get());
         },
         true},
        {"an opaque picture turned a little (its corners show what is under it)",
         [&](RendererTest& t) {
             auto c = cover(t);
             // The anchor moves to the middle and the position to the middle of the screen, so the
             // turn is about the centre and uncovers only the corners.
             c->setAnchorPoint({0.5f, 0.5f});
             c->setPosition(568, 320);
             c->setRotation(3);
         },
         false},
        {"an opaque picture mirrored both ways (still upright)",
         [&](RendererTest& t) {
             auto c = cover(t);
             // A negative scale mirrors about the anchor. Around the centre the picture still
             // covers the same rectangle; around the corner it would land off the screen.
             c->setAnchorPoint({0.5f, 0.5f});
             c->setPosition(568, 320);
             c->setScaleX(-c->getScaleX());
             c->setScaleY(-c->getScaleY());
         },
         true},
        {"an off-screen picture over the whole screen",
         [](RendererTest& t) {
             // Cleared to an opaque colour and as large as the screen, this still does not count
             // as a cover: nothing beneath it is expected to be left out.
             auto rt = RenderTexture::create(1136, 640);
             ASSERT_NE(rt, nullptr);
             rt->setPosition(568, 320);
             rt->clear({10, 200, 10, 255});
             t.scene->addChild(rt, 5);
         },
         false},
    };
    auto& r = Director::shared().renderer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        addBackground(scene);
        sprite("translucent.png", {300, 300});
        auto label = Label::create("京华", "", 40);
        label->setPosition(600, 300);
        scene->addChild(label);
        c.build(*this);
        // What shows over the cover is drawn whether or not anything was left out under it.
        sprite("noise.png", {900, 200}, nullptr, 10);
        r.setSkipHidden(true);
        const auto skipping = frame();
        // The count belongs to the frame drawn last, so it is read before the next frame replaces
        // it.
        const uint64_t hidden = r.hiddenDraws();
        r.setSkipHidden(false);
        const auto all = frame();
        EXPECT_EQ(r.hiddenDraws(), 0u);
        // Only whether something was left out is compared here, not how much; exact counts are
        // checked in the next test.
        EXPECT_EQ(hidden > 0, c.leftOut);
        EXPECT_EQ(differing(skipping, all), 0u);
    }
}

// Follows one cover through being shown, hidden, shown again and removed, checking after each
// drawn frame both the number of hidden draws and the colours on the screen.
TEST_F(RendererTest, ACoverHiddenOrRemovedShowsWhatIsUnderItAgain) {
    auto under = LayerColor::create({250, 10, 10, 255});
    scene->addChild(under);
    auto marker = sprite("opaque.png", {200, 200});
    auto cover = LayerColor::create({10, 10, 250, 255});
    scene->addChild(cover, 5);
    auto& r = Director::shared().renderer();
    frame();
    EXPECT_EQ(r.hiddenDraws(), 3u);  // the clear, the red layer and the picture
    EXPECT_EQ(jhtest::pixelAt({500, 500}), (Color4B{10, 10, 250, 255}));

    cover->setVisible(false);
    frame();
    EXPECT_EQ(r.hiddenDraws(), 1u);  // the clear, under the red layer
    EXPECT_EQ(jhtest::pixelAt({500, 500}), (Color4B{250, 10, 10, 255}));
    // The marker is 40 x 30 and centred on this point, so the point falls on its pixel 20, 15: 20
    // x 6, 15 x 8, and 300 wrapped to 44.
    EXPECT_EQ(jhtest::pixelAt({200, 200}), (Color4B{120, 120, 44, 255}));

    cover->setVisible(true);
    frame();
    EXPECT_EQ(jhtest::pixelAt({200, 200}), (Color4B{10, 10, 250, 255}));
    cover->removeFromParent();
    under->removeFromParent();
    frame();
    // With both layers gone, the small picture covers too little to hide the clear, so nothing is
    // left out and black shows around it.
    EXPECT_EQ(r.hiddenDraws(), 0u);
    EXPECT_EQ(jhtest::pixelAt({500, 500}), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(jhtest::pixelAt({200, 200}), (Color4B{120, 120, 44, 255}));
}

TEST_F(RendererTest, APictureShownStretchedIsStretchedOnceWhileItsSizeAndPictureHold) {
    auto& r = Director::shared().renderer();
    // The counter keeps growing, so the checks are made against its value at the start.
    const uint64_t before = r.stretchedCopiesMade();
    auto pic = sprite("noise.png", {400, 300});
    pic->setScale(1.9f);
    frame();
    EXPECT_EQ(r.stretchedCopiesMade(), before + 1);
    const auto first = frame();
    frame();
    EXPECT_EQ(r.stretchedCopiesMade(), before + 1) << "the same size draws the same copy";
    // The size is cut to whole pixels: 97 x 1.9 gives 184 and 61 x 1.9 gives 115, which at 4 bytes
    // a pixel makes 84640 bytes.
    EXPECT_EQ(r.stretchedCopyBytes(), size_t(pic->getBoundingBox().size.width) * size_t(pic->getBoundingBox().size.height) * 4);

    pic->setScale(2.2f);
    frame();
    EXPECT_EQ(r.stretchedCopiesMade(), before + 2) << "a new size is stretched anew";
    pic->setTexture("translucent.png");
    frame();
    EXPECT_EQ(r.stretchedCopiesMade(), before + 3) << "a new picture is stretched anew";
    // The old copy may outlive the first frame that does not use it, so its memory is checked only
    // after a second one.
    pic->setScale(1);
    frame();
    EXPECT_EQ(r.stretchedCopiesMade(), before + 3) << "at its own size it needs no copy";
    frame();
    EXPECT_EQ(r.stretchedCopyBytes(), 0u) << "copies nothing draws any more are let go";

    // Back to the first picture and size: drawn as before.
    pic->setTexture("noise.png");
    pic->setScale(1.9f);
    EXPECT_EQ(differing(frame(), first), 0u);

    // Stretched far past the screen: only what shows is stretched, and no copy is kept.
    const uint64_t made = r.stretchedCopiesMade();
    // At 30 times its size the picture would be 2910 x 1830, far more than the 1136 x 640 that can
    // show.
    pic->setScale(30);
    const auto huge = frame();
    EXPECT_EQ(r.stretchedCopiesMade(), made);
    r.setComposing(false);
    EXPECT_EQ(differing(frame(), huge), 0u);
}
