// The wardrobe's camera: the photo's name, folder and form, the nine backdrops under seeded
// draws, the wardrobe given back as it was on any touch, two photos in one second, and the
// share button that only Android has (its reward chain against the game server is in
// tests/online/wardrobe_share_test.cpp).
#include <SDL_image.h>

#include <ctime>
#include <set>

#include "engine/device.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "home/wardrobe_fixture.h"
#include "story/photo.h"

namespace {

using namespace game;
using engine::Ptr;
using wardrobetest::WardrobeTest;
namespace fs = std::filesystem;

class CameraLayerTest : public WardrobeTest {
protected:
    Ptr<CameraLayer> openCamera() {
        tap("camera");
        return camera();
    }
    static std::vector<std::string> photosIn(const std::string& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(CameraLayerTest, ThePhotoIsAScreenSizedJpegWithoutAlphaNamedByTheTimeInThePhotoFolder) {
    ASSERT_TRUE(openWardrobe());
    std::time_t before = std::time(nullptr);
    auto shot = openCamera();
    std::time_t after = std::time(nullptr);
    ASSERT_TRUE(shot);
    // Only the figure stands over the camera's pictures: the wardrobe, its grid and its
    // backdrop are hidden, the figure at its home-screen place.
    EXPECT_FALSE(wardrobe()->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_FALSE(stage->getChildByTag(BlurBgTag)->isVisible());
    EXPECT_EQ(figure()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(figure()->getZOrder(), 5);
    // Its pictures: the backdrop at twice its size in the middle, the filter over it, and the
    // watermark 12 in from the top-left corner.
    auto backdrop = engine::findByName(shot, "cameraBackdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->getScale(), 2);
    EXPECT_EQ(engine::screenBox(backdrop).size.width, 2 * backdrop->getContentSize().width);
    EXPECT_EQ(backdrop->getPosition(), (engine::Vec2{WIDTH / 2, HEIGHT / 2}));
    auto filter = engine::findByName(shot, "cameraFilter");
    ASSERT_TRUE(filter);
    EXPECT_EQ(picture(filter), CameraLayer::Filter);
    EXPECT_GT(filter->getZOrder(), backdrop->getZOrder());
    EXPECT_EQ(filter->getPosition(), backdrop->getPosition());
    auto mark = engine::findByName(shot, "photoWatermark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(picture(mark), Photo::Watermark);
    EXPECT_GT(mark->getZOrder(), filter->getZOrder());
    EXPECT_FLOAT_EQ(engine::screenBox(mark).minX(), 12);
    EXPECT_FLOAT_EQ(engine::screenBox(mark).maxY(), HEIGHT - 12);

    const fs::path file(shot->getPicName());
    EXPECT_EQ(file.parent_path(), fs::path(photos));
    bool named = false;
    for (std::time_t t = before; t <= after; ++t) named |= file.filename() == Photo::fileName(t);
    EXPECT_TRUE(named) << file.filename();
    EXPECT_EQ(Photo::fileName(1700000000), "1700000000.jpg");
    const std::string bytes = engine::FileUtils::shared().readFile(file.string()).value_or("");
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");  // a JPEG
    SDL_Surface* photo = IMG_Load(file.c_str());
    ASSERT_TRUE(photo) << IMG_GetError();
    EXPECT_EQ(photo->w, int(WIDTH));
    EXPECT_EQ(photo->h, int(HEIGHT));
    EXPECT_EQ(photo->format->Amask, 0u);
    EXPECT_EQ(photo->format->BytesPerPixel, 3);
    SDL_FreeSurface(photo);
    EXPECT_EQ(photosIn(photos).size(), 1u);
}

TEST_F(CameraLayerTest, EveryBackdropCanBeDrawnAndTheSameSeedDrawsTheSame) {
    ASSERT_TRUE(openWardrobe());
    // No folder: the draws go on without files being written.
    PhotoLinks::pathOfSD = [] { return std::string(); };
    std::set<std::string> drawn;
    std::vector<std::string> sequence;
    engine::Random::seed(2024);
    for (int i = 0; i < 120 && drawn.size() < CameraLayer::m_FileName.size(); ++i) {
        auto shot = openCamera();
        ASSERT_TRUE(shot);
        EXPECT_EQ(picture(engine::findByName(shot, "cameraBackdrop")), shot->getBackdrop());
        drawn.insert(shot->getBackdrop());
        sequence.push_back(shot->getBackdrop());
        engine::tapAt({20, 20});
        ASSERT_FALSE(camera());
    }
    EXPECT_EQ(drawn, std::set<std::string>(CameraLayer::m_FileName.begin(), CameraLayer::m_FileName.end()));
    engine::Random::seed(2024);
    for (size_t i = 0; i < 5 && i < sequence.size(); ++i) {
        auto shot = openCamera();
        EXPECT_EQ(shot->getBackdrop(), sequence[i]) << i;
        EXPECT_EQ(shot->getPicName(), "");
        engine::tapAt({20, 20});
    }
}

TEST_F(CameraLayerTest, OnTheDesktopAnyTouchClosesItAndTheWardrobeIsGivenBackAsItWas) {
    auto room = openOnSecondPageOfClothes();
    ASSERT_TRUE(room);
    tap("age14");
    ASSERT_EQ(grid()->getCurrentPage(), 1);
    auto parts = partsOf(figure());

    auto shot = openCamera();
    ASSERT_TRUE(shot);
    EXPECT_FALSE(engine::findByName(shot, "share"));
    EXPECT_FALSE(engine::findByName(shot, "shareNotice"));
    // A touch on the spot of the wardrobe's own close button closes only the camera.
    engine::tapNode(control("close"));
    EXPECT_FALSE(camera());
    EXPECT_TRUE(shared.empty());
    EXPECT_TRUE(room->isVisible());
    EXPECT_FALSE(room->isClosing());
    EXPECT_EQ(room->getParent(), stage.get());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(stage->getChildByTag(BlurBgTag)->isVisible());
    EXPECT_EQ(figure()->getPosition(), (engine::Vec2{-280, 0}));
    EXPECT_EQ(figure()->getZOrder(), 5);
    EXPECT_EQ(partsOf(figure()), parts);
    EXPECT_EQ(girl()->getAge(), 14);
    EXPECT_EQ(room->m_pSprite->getPosition(), control("clothingTab")->getPosition());
    EXPECT_EQ(grid()->getGoodsType(), "clothing");
    EXPECT_EQ(grid()->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(grid()->getTableView()->getContentOffset().x, -480);
    // The photo stays on the device.
    EXPECT_TRUE(fs::exists(shot->getPicName()));

    // The wardrobe works on: its camera again, its cells.
    ASSERT_TRUE(openCamera());
    engine::tapAt({WIDTH / 2, HEIGHT / 2});
    tapCell(0);
    EXPECT_TRUE(card());
}

TEST_F(CameraLayerTest, TwoPhotosWithinOneSecondShareOneNameAndTheLaterReplacesTheEarlier) {
    ASSERT_TRUE(openWardrobe());
    std::string first, second;
    // Both within one second; a try that straddles a second's turn is made again.
    for (int attempt = 0; attempt < 3 && (first.empty() || first != second); ++attempt) {
        fs::remove_all(photos);
        fs::create_directories(photos);
        first = openCamera()->getPicName();
        engine::tapAt({20, 20});
        tap("age16");  // the second photo shows her otherwise
        second = openCamera()->getPicName();
        engine::tapAt({20, 20});
        tap("age12");
    }
    ASSERT_EQ(first, second);
    EXPECT_EQ(photosIn(photos).size(), 1u);
}

TEST_F(CameraLayerTest, OnAndroidTheShareButtonSharesThePhotoAndLeavesTheCameraOpen) {
    engine::Device::setPlatform("android");
    ASSERT_TRUE(openWardrobe());
    auto shot = openCamera();
    ASSERT_TRUE(shot);
    auto share = engine::findByName(shot, "share");
    auto notice = engine::findByName(shot, "shareNotice");
    ASSERT_TRUE(share && notice);
    // Lower-left corners at their points, above the camera's other pictures.
    EXPECT_FLOAT_EQ(engine::screenBox(share).minX(), WIDTH - 100);
    EXPECT_FLOAT_EQ(engine::screenBox(share).minY(), HEIGHT - 100);
    EXPECT_FLOAT_EQ(engine::screenBox(notice).minX(), WIDTH - 185);
    EXPECT_FLOAT_EQ(engine::screenBox(notice).minY(), HEIGHT - 190);
    EXPECT_GT(notice->getZOrder(), engine::findByName(shot, "photoWatermark")->getZOrder());
    engine::tapNode(share);
    engine::tapNode(share);
    EXPECT_EQ(shared, (std::vector<std::string>{shot->getPicName(), shot->getPicName()}));
    EXPECT_TRUE(camera());
    engine::tapAt({20, 20});
    EXPECT_FALSE(camera());
    EXPECT_TRUE(wardrobe()->isVisible());
    EXPECT_EQ(shared.size(), 2u);
}

TEST_F(CameraLayerTest, WithNoPhotoSavedTheShareButtonOnlyLogs) {
    engine::Device::setPlatform("android");
    PhotoLinks::pathOfSD = [] { return std::string(); };
    ASSERT_TRUE(openWardrobe());
    auto shot = openCamera();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getPicName(), "");
    engine::logrec::clear();
    engine::tapNode(engine::findByName(shot, "share"));
    EXPECT_TRUE(logged("there is no photo to share"));
    EXPECT_TRUE(shared.empty());
    EXPECT_TRUE(camera());
    engine::tapAt({20, 20});
    EXPECT_FALSE(camera());
    EXPECT_TRUE(fs::is_empty(photos));
}

}  // namespace
