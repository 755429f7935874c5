// The texture cache lets pictures go: a scene change, or a screen that asks, drops every
// texture and atlas that no node holds any more, and a picture drawn again is loaded again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/stand_in.h"
#include "support/test_env.h"

namespace {

using namespace engine;

// An atlas on disk: a picture of the given size, and square frames of side `side` cut from it
// left to right, one per name.
void writeAtlasIn(const std::string& dir, const std::string& atlas, int width, int height, int side,
                  const std::vector<std::string>& frames) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, (dir + "/" + atlas + ".png").c_str());
    SDL_FreeSurface(s);
    std::ofstream plist(dir + "/" + atlas + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string at = "{" + std::to_string(int(i) * side) + ",0}", size = "{" + std::to_string(side) + "," + std::to_string(side) + "}";
        plist << "<key>" << frames[i] << "</key><dict><key>frame</key><string>{" << at << "," << size
              << "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>"
              << size << "</string></dict>\n";
    }
    plist << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>"
          << atlas << ".png</string></dict></dict></plist>\n";
}

// A 64 x 32 picture on disk, cut by an atlas into two 32 x 32 frames.
std::string writeAtlas() {
    std::string dir = jhtest::makeTempDir("atlas");
    writeAtlasIn(dir, "cache_test_atlas", 64, 32, 32, {"cache_left.png", "cache_right.png"});
    FileUtils::shared().addSearchPath(dir);
    return dir;
}

class TextureCacheTest : public jhtest::StageTest {};

TEST_F(TextureCacheTest, ASceneChangeDropsThePicturesOnlyTheOldSceneHeld) {
    writeAtlas();
    auto& cache = TextureCache::shared();
    auto& frames = SpriteFrameCache::shared();
    Director::shared().step(Director::kFrame);
    size_t empty = cache.residentBytes();

    // Kept by an owner of its own, as the busy overlay's pictures are.
    Ptr<Texture> kept = cache.addImage("images/cache_test/kept.png");
    // The old screen: two stand-in pictures (one of them also in the new screen) and an atlas frame.
    frames.addSpriteFramesWithFile("cache_test_atlas.plist");
    scene->addChild(Sprite::create("images/cache_test/old.png"));
    scene->addChild(Sprite::create("images/cache_test/both.png"));
    scene->addChild(Sprite::createWithSpriteFrameName("cache_left.png"));
    Director::shared().step(Director::kFrame);
    const size_t box = 100 * 100 * 4;  // a stand-in without a size entry
    EXPECT_EQ(cache.residentBytes(), empty + 3 * box + 64 * 32 * 4);

    auto next = Scene::create();
    next->addChild(Sprite::create("images/cache_test/both.png"));
    Director::shared().replaceScene(next);
    scene = nullptr;  // nothing but the director held it
    EXPECT_EQ(cache.residentBytes(), empty + 3 * box + 64 * 32 * 4);  // freed at the frame's end
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), empty + 2 * box);  // both.png and the kept one
    EXPECT_FALSE(frames.hasFrame("cache_left.png"));
    EXPECT_EQ(cache.addImage("images/cache_test/kept.png"), kept);

    // Drawn again, loaded again: the atlas comes back for its frame, not a stand-in.
    auto again = Sprite::createWithSpriteFrameName("cache_right.png");
    EXPECT_FALSE(again->getTexture()->isPlaceholder());
    EXPECT_EQ(again->getContentSize(), Size(32, 32));
    EXPECT_TRUE(frames.hasFrame("cache_left.png"));
}

TEST_F(TextureCacheTest, AScreenThatClosesMayAskForItsPicturesToGo) {
    writeAtlas();
    auto& cache = TextureCache::shared();
    auto& frames = SpriteFrameCache::shared();
    Director::shared().step(Director::kFrame);
    size_t before = cache.residentBytes();

    auto bag = Layer::create();
    frames.addSpriteFramesWithFile("cache_test_atlas.plist");
    bag->addChild(Sprite::createWithSpriteFrameName("cache_left.png"));
    bag->addChild(Sprite::create("images/cache_test/bag.png"));
    scene->addChild(bag);
    auto stays = Sprite::createWithSpriteFrameName("cache_right.png");
    Director::shared().step(Director::kFrame);
    size_t open = cache.residentBytes();
    EXPECT_GT(open, before);

    // A frame of the atlas still held by a node keeps the whole atlas.
    bag->removeFromParent();
    bag = nullptr;
    Director::shared().releaseUnusedTextures();
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), open - 100 * 100 * 4);
    EXPECT_TRUE(frames.hasFrame("cache_left.png"));

    stays = nullptr;
    Director::shared().releaseUnusedTextures();
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), before);
    EXPECT_FALSE(frames.hasFrame("cache_right.png"));
}

TEST_F(TextureCacheTest, AFrameNameTwoAtlasesShareBelongsToTheOneLoadedLast) {
    std::string dir = writeAtlas();
    // A second atlas of its own 16 x 16 picture that also names cache_left.png.
    writeAtlasIn(dir, "cache_test_other", 16, 16, 16, {"cache_left.png"});
    auto& frames = SpriteFrameCache::shared();
    Director::shared().step(Director::kFrame);
    size_t before = TextureCache::shared().residentBytes();
    frames.addSpriteFramesWithFile("cache_test_atlas.plist");
    frames.addSpriteFramesWithFile("cache_test_other.plist");
    auto held = Sprite::createWithSpriteFrameName("cache_left.png");
    EXPECT_EQ(held->getContentSize(), Size(16, 16));
    // The first atlas holds nothing a node uses any more: it goes, the second one's frame stays.
    Director::shared().releaseUnusedTextures();
    Director::shared().step(Director::kFrame);
    EXPECT_FALSE(frames.hasFrame("cache_right.png"));
    EXPECT_TRUE(frames.hasFrame("cache_left.png"));
    EXPECT_EQ(TextureCache::shared().residentBytes(), before + 16 * 16 * 4);
}

TEST_F(TextureCacheTest, OneAtlasIsDroppedWhileItsFramesAreShownAndComesBackWhenAskedFor) {
    std::string dir = writeAtlas();
    writeAtlasIn(dir, "cache_test_kept", 16, 16, 16, {"cache_kept.png"});
    auto& frames = SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile("cache_test_atlas.plist");
    frames.addSpriteFramesWithFile("cache_test_kept.plist");
    EXPECT_EQ(frames.framesOfAtlas("cache_test_atlas.plist"), (std::vector<std::string>{"cache_left.png", "cache_right.png"}));
    auto shown = Sprite::createWithSpriteFrameName("cache_left.png");
    scene->addChild(shown);
    // Dropped although a sprite shows one of its frames; the sprite keeps its frame, the other
    // atlas stays.
    EXPECT_EQ(frames.removeSpriteFramesFromFile("cache_test_atlas.plist"), 2u);
    EXPECT_FALSE(frames.hasFrame("cache_left.png"));
    EXPECT_FALSE(frames.hasFrame("cache_right.png"));
    EXPECT_TRUE(frames.framesOfAtlas("cache_test_atlas.plist").empty());
    EXPECT_TRUE(frames.hasFrame("cache_kept.png"));
    EXPECT_EQ(shown->getContentSize(), Size(32, 32));
    // A frame asked for reads the atlas again; so does loading it.
    auto again = frames.spriteFrameByName("cache_right.png");
    EXPECT_FALSE(again->texture->isPlaceholder());
    EXPECT_EQ(frames.framesOfAtlas("cache_test_atlas.plist").size(), 2u);
    EXPECT_EQ(frames.removeSpriteFramesFromFile("cache_test_atlas.plist"), 2u);
    frames.addSpriteFramesWithFile("cache_test_atlas.plist");
    EXPECT_TRUE(frames.hasFrame("cache_left.png"));
    // A missing atlas lists no frame, drops nothing and is reported once however often it is
    // loaded again.
    logrec::clear();
    for (int i = 0; i < 3; ++i) {
        frames.addSpriteFramesWithFile("cache_test_missing.plist");
        EXPECT_TRUE(frames.framesOfAtlas("cache_test_missing.plist").empty());
        EXPECT_EQ(frames.removeSpriteFramesFromFile("cache_test_missing.plist"), 0u);
    }
    int reports = 0;
    for (const auto& line : logrec::lines()) reports += line.find("cache_test_missing.plist") != std::string::npos;
    EXPECT_EQ(reports, 1);
    frames.removeSpriteFramesFromFile("cache_test_kept.plist");
}

// A whole play is one scene: a screen that leaves it (a place, a hub, the month run) lets go
// of the pictures only it showed, at the end of that frame; what another screen still shows
// stays, and a node leaving a screen that stays sweeps nothing.
TEST_F(TextureCacheTest, AScreenLeavingTheSceneLetsGoOfThePicturesOnlyItShowed) {
    auto& cache = TextureCache::shared();
    Director::shared().step(Director::kFrame);
    const size_t empty = cache.residentBytes(), box = 100 * 100 * 4;
    auto home = Layer::create();
    home->addChild(Sprite::create("images/sweep_test/room.png"));
    scene->addChild(home);
    auto place = Layer::create();
    place->addChild(Sprite::create("images/sweep_test/place.png"));
    place->addChild(Sprite::create("images/sweep_test/room.png"));
    auto button = Sprite::create("images/sweep_test/button.png");
    place->addChild(button);
    scene->addChild(place);
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), empty + 3 * box);

    button->removeFromParent();  // a node leaving a screen that stays
    button = nullptr;
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), empty + 3 * box);

    place->removeFromParent();  // the screen leaving
    place = nullptr;
    EXPECT_EQ(cache.residentBytes(), empty + 3 * box);  // at the frame's end
    Director::shared().step(Director::kFrame);
    EXPECT_EQ(cache.residentBytes(), empty + box);  // the room the home still shows
}

// Stand-ins are drawn, not read: a sweep lets their textures go but keeps the pixels of those
// it can within a cap of bytes, the larger ones going first, and a screen that comes back is
// handed its pictures without drawing them again.
TEST_F(TextureCacheTest, AStandInASweepLetsGoIsKeptWithinItsCapAndHandedBackUndrawn) {
    auto& cache = TextureCache::shared();
    const size_t box = 100 * 100 * 4;  // a stand-in without a size entry
    cache.removeUnusedTextures();
    cache.setKeptStandInCap(0);
    EXPECT_EQ(cache.keptStandInBytes(), 0u);
    cache.setKeptStandInCap(5 * box);
    const size_t resident = cache.residentBytes();

    auto path = [](int i) { return "images/kept_test/k" + std::to_string(i) + ".png"; };
    std::vector<Weak<Texture>> gone;
    {
        std::vector<Ptr<Sprite>> shown;
        for (int i = 0; i < 6; ++i) shown.push_back(Sprite::create(path(i)));
        auto captioned = Sprite::create(path(5));
        captioned->setStandInCaption("另一个");
        shown.push_back(captioned);
        for (const auto& s : shown) gone.push_back(s->getTexture());
        EXPECT_EQ(cache.residentBytes(), resident + 7 * box);
    }
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.residentBytes(), resident);
    for (const auto& t : gone) EXPECT_TRUE(t.expired());
    EXPECT_EQ(cache.keptStandInBytes(), 5 * box);  // two of the seven went

    struct Case {
        int picture;
        bool drawn;
    };
    for (const auto& c : {Case{5, false}, Case{4, false}, Case{0, true}}) {
        const uint64_t drawn = cache.standInsDrawn();
        auto again = Sprite::create(path(c.picture));
        EXPECT_EQ(cache.standInsDrawn() - drawn, c.drawn ? 1u : 0u) << path(c.picture);
        const StandInLook* look = again->getTexture()->standIn();
        ASSERT_TRUE(look);
        EXPECT_EQ(look->kind, StandInKind::Unlisted);
        EXPECT_EQ(look->caption, "k" + std::to_string(c.picture) + ".png");
        EXPECT_EQ(again->getTexture()->getContentSize(), Size(100, 100));
    }
    cache.removeUnusedTextures();

    // Drawn from another sheet, a kept one is drawn again.
    StandInSheet::shared().reload();
    uint64_t drawn = cache.standInsDrawn();
    Sprite::create(path(5));
    EXPECT_EQ(cache.standInsDrawn() - drawn, 1u);
    cache.removeUnusedTextures();

    // A larger stand-in goes before smaller ones kept earlier (the cap holds four boxes and
    // it, 112 x 112, but not all five).
    cache.setKeptStandInCap(0);
    cache.setKeptStandInCap(5 * box + 1000);
    for (int i = 0; i < 4; ++i) Sprite::create(path(i));
    cache.removeUnusedTextures();
    Sprite::create("images/Dialog/headBg.png");  // 112 x 112
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.keptStandInBytes(), 4 * box);
    drawn = cache.standInsDrawn();
    for (int i = 0; i < 4; ++i) Sprite::create(path(i));
    EXPECT_EQ(cache.standInsDrawn(), drawn);
    cache.removeUnusedTextures();

    // A smaller cap lets go of what it no longer holds, and of any stand-in larger than a
    // quarter of it; so does letting go of every picture.
    cache.setKeptStandInCap(3 * box);
    EXPECT_EQ(cache.keptStandInBytes(), 0u);
    cache.setKeptStandInCap(5 * box);
    Sprite::create(path(1));
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.keptStandInBytes(), box);
    cache.removeAll();
    EXPECT_EQ(cache.keptStandInBytes(), 0u);
    drawn = cache.standInsDrawn();
    Sprite::create(path(1));
    EXPECT_EQ(cache.standInsDrawn() - drawn, 1u);
    cache.setKeptStandInCap(TextureCache::kKeptStandInCap);
}

// Pictures that need no blending say so: those without alpha, or whose alpha is full
// everywhere; a translucent pixel, a stand-in or a text does not.
TEST_F(TextureCacheTest, APictureKnowsWhetherItIsOpaque) {
    std::string dir = jhtest::makeTempDir("opaque");
    FileUtils::shared().addSearchPath(dir);
    struct Case {
        const char* name;
        Uint32 format;
        uint8_t alphaOfOnePixel;
        bool opaque;
    };
    const Case cases[] = {
        {"opaque_rgb.png", SDL_PIXELFORMAT_RGB24, 255, true},        // no alpha channel at all
        {"opaque_full_alpha.png", SDL_PIXELFORMAT_RGBA32, 255, true}, // an alpha channel it does not use
        {"opaque_one_pixel.png", SDL_PIXELFORMAT_RGBA32, 254, false}, // one pixel a shade translucent
        {"opaque_hole.png", SDL_PIXELFORMAT_RGBA32, 0, false},       // one pixel clear
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 160, 90, 255));
        SDL_Rect one{39, 29, 1, 1};
        SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 30, 160, 90, c.alphaOfOnePixel));
        SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, c.format, 0);
        IMG_SavePNG(saved, (dir + "/" + c.name).c_str());
        SDL_FreeSurface(saved);
        SDL_FreeSurface(s);
        EXPECT_EQ(TextureCache::shared().addImage(c.name)->isOpaque(), c.opaque);
    }
    EXPECT_FALSE(TextureCache::shared().addImage("images/opaque_test/missing.png")->isOpaque());
}

// At full opacity an opaque picture is copied, not blended: a picture that says it is opaque
// shows its colour even where its own alpha says clear; faded, it blends as any other.
TEST_F(TextureCacheTest, AnOpaquePictureAtFullOpacityIsCopiedNotBlended) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 0));  // blue, alpha clear
    auto tex = TextureCache::shared().fromSurface(s, "opaque_test:blue");
    SDL_FreeSurface(s);
    EXPECT_FALSE(tex->isOpaque());
    auto under = LayerColor::create({255, 0, 0, 255}, 100, 100);
    scene->addChild(under);
    auto sp = Sprite::createWithTexture(tex);
    sp->setPosition(50, 50);
    scene->addChild(sp);
    struct Case {
        bool opaque;
        uint8_t opacity;
        Color4B seen;
    };
    const Case cases[] = {
        {false, 255, {255, 0, 0, 255}},  // blended: its clear pixels leave the red
        {true, 255, {0, 0, 255, 0}},     // copied: its own pixels, alpha and all
        {true, 200, {255, 0, 0, 255}},   // faded: blended again
    };
    for (const auto& c : cases) {
        tex->setOpaque(c.opaque);
        sp->setOpacity(c.opacity);
        Director::shared().drawFrame();
        EXPECT_EQ(jhtest::pixelAt({50, 50}), c.seen) << "opaque " << c.opaque << ", opacity " << int(c.opacity);
    }
}

}  // namespace
