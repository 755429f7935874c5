// A change of hair or clothes shows where the girl stands, with her pictures drawn as stand-ins:
// on the home screen (as the bag puts a garment on her), in the wardrobe's try-on and in the
// photo its camera saves. Each part is compared on the screen, in its own box, before and after.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/testing.h"
#include "home/wardrobe_fixture.h"

namespace {

using namespace game;
using engine::Ptr;
using engine::Rect;
using wardrobetest::WardrobeTest;

// The share of the pixels inside a box of design points (y up) that two pictures of the screen
// (screenshots or photos) show in plainly other colours: more than a photo's compression moves.
double changedIn(const std::string& before, const std::string& after, const Rect& box) {
    auto load = [](const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_TRUE(loaded) << file;
        if (!loaded) return static_cast<SDL_Surface*>(nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return s;
    };
    SDL_Surface *a = load(before), *b = load(after);
    double share = 0;
    if (a && b && a->w == b->w && a->h == b->h) {
        const float scale = float(a->h) / HEIGHT;
        int x0 = std::max(0, int(box.minX() * scale)), x1 = std::min(a->w, int(box.maxX() * scale));
        int y0 = std::max(0, int((HEIGHT - box.maxY()) * scale)), y1 = std::min(a->h, int((HEIGHT - box.minY()) * scale));
        int n = 0, changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t at = size_t(y) * size_t(a->pitch) + size_t(x) * 4;
                const uint8_t *p = static_cast<const uint8_t*>(a->pixels) + at, *q = static_cast<const uint8_t*>(b->pixels) + at;
                int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
                ++n;
                if (d > 60) ++changed;
            }
        EXPECT_GT(n, 100) << "the box lies on the picture";
        share = n ? double(changed) / n : 0;
    } else {
        ADD_FAILURE() << "two pictures of one size: " << before << ", " << after;
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return share;
}

std::string screenshot(const std::string& name) {
    engine::Director::shared().step(0.1);
    std::string path = hometest::shotPath("dress_" + name + ".png");
    EXPECT_TRUE(engine::Director::shared().screenshot(path));
    return path;
}

// Enough of the part's box that a player sees it changed at a glance.
constexpr double kSeen = 0.1;

class DressOnScreenTest : public WardrobeTest {};

TEST_F(DressOnScreenTest, OnTheHomeScreenTheHairAndClothesPutOnShow) {
    ASSERT_TRUE(homeScreen());
    auto figure = GirlLayer::getSharedGirlLayer();
    ASSERT_TRUE(figure);
    Girl* girl = Girl::sharedGirl();
    const Rect hair = engine::screenBox(figure->getHairSp()), clothes = engine::screenBox(figure->getClothesSp());
    const std::string before = screenshot("home_before");
    // The bag's way of putting a style and a garment on her: a picture number and an id.
    girl->setHair(32, 31);
    girl->setClothes(9, 6);
    const std::string after = screenshot("home_after");
    EXPECT_NE(figure->getHairSp()->getSource().find("/toufa/32.png"), std::string::npos);
    EXPECT_NE(figure->getClothesSp()->getSource().find("/yifu/9.png"), std::string::npos);
    EXPECT_GT(changedIn(before, after, hair), kSeen) << "the hair";
    EXPECT_GT(changedIn(before, after, clothes), kSeen) << "the clothes";
}

TEST_F(DressOnScreenTest, InTheWardrobeAndItsPhotoTheTriedOnHairAndClothesShow) {
    record(DressingRoomCollection::HairID, std::vector<int>{31});
    record(DressingRoomCollection::ClothesID, std::vector<int>{6});
    ASSERT_TRUE(openWardrobe());
    // A photo of the figure as it stands, kept under a name of its own (photos taken within a
    // second share one), and where the parts stood in it.
    Rect photoHair, photoClothes;
    auto photo = [&](const std::string& name) {
        tap("camera");
        auto shot = camera();
        EXPECT_TRUE(shot);
        if (!shot) return std::string();
        wait(0.1);
        photoHair = engine::screenBox(figure()->getHairSp());
        photoClothes = engine::screenBox(figure()->getClothesSp());
        std::string kept = hometest::shotPath("dress_" + name + ".jpg");
        std::filesystem::copy_file(shot->getPicName(), kept, std::filesystem::copy_options::overwrite_existing);
        engine::tapAt({20, 20});  // any touch closes the camera
        wait(0.4);
        return kept;
    };
    const Rect hair = engine::screenBox(figure()->getHairSp()), clothes = engine::screenBox(figure()->getClothesSp());
    const std::string before = screenshot("wardrobe_before"), photoBefore = photo("photo_before");
    for (const char* tab : {"hairTab", "clothingTab"}) {
        tap(tab);
        tapCell(0);
        ASSERT_TRUE(card()) << tab;
        tap("tryOn");
    }
    EXPECT_EQ(girl()->getHairID(), 31);
    EXPECT_EQ(girl()->getClothesID(), 6);
    const std::string after = screenshot("wardrobe_after"), photoAfter = photo("photo_after");
    EXPECT_GT(changedIn(before, after, hair), kSeen) << "the hair in the wardrobe";
    EXPECT_GT(changedIn(before, after, clothes), kSeen) << "the clothes in the wardrobe";
    EXPECT_GT(changedIn(photoBefore, photoAfter, photoHair), kSeen) << "the hair in the photo";
    EXPECT_GT(changedIn(photoBefore, photoAfter, photoClothes), kSeen) << "the clothes in the photo";
}

}  // namespace
