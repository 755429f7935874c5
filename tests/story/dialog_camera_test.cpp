// The dialogue camera: the photo file as it is named and sized, the watermark, closing on any
// touch, and the share road that only Android has.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/device.h"
#include "engine/director.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "home/home_services.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_camera_layer.h"
#include "story/dialogue_fixture.h"
#include "story/photo.h"
#include "story/photo_links.h"

namespace {

namespace fs = std::filesystem;
using engine::Director;
using engine::Ptr;
using game::Dialog;
using game::DialogBoxLayer;
using game::DialogCameraLayer;
using game::PhotoLinks;

// Drives the dialogue camera by taps on a live scene. SetUp puts a box with two lines on a fresh
// scene, openCamera taps the box's camera node, and the tests then examine the scene, the box and
// the picture on disk. PhotoLinks supplies two replaceable hooks: one gives the folder for photos,
// here a temporary one, and the other receives the path to share, here collected in a vector. The
// Android tests name the platform before they open the camera.
class DialogCameraTest : public dtest::DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        jhtest::resetStage();
        game::registerHomeServices();
        photos = jhtest::makeTempDir("jhphotos");
        PhotoLinks::pathOfSD = [this] { return photos; };
        PhotoLinks::rewardedShare = [this](const std::string& path) { shared.push_back(path); };
        scene = engine::Scene::create();
        Director::shared().replaceScene(scene);
        // With two lines, a touch that leaks through to the box shows up as a size of 1 instead of
        // 2, and a line is still left for the box to go on with.
        lines = game::makeDialogList({Dialog::createNPCDialog(49, 0, "咔嚓！"), Dialog::createNPCDialog(2, 0, "好了。")});
        box = DialogBoxLayer::create_A(lines, {game::WIDTH * 0.5f, 0});
        scene->addChild(box, game::DialogBoxZ);
        Director::shared().step(0.5);
    }
    // The PhotoLinks hooks are static and their lambdas capture this, so they are emptied before
    // the fixture object is destroyed; a later call would otherwise reach into a dead test. The
    // platform is shared in the same way and would carry over into the next test.
    void TearDown() override {
        engine::Device::setPlatform("");
        PhotoLinks::pathOfSD = nullptr;
        PhotoLinks::rewardedShare = nullptr;
        jhtest::resetStage();
        fs::remove_all(photos);
        DialogueTest::TearDown();
    }
    // Gives null when the layer is not on the scene or has another type, so callers assert the
    // result before they use it.
    Ptr<DialogCameraLayer> openCamera() {
        engine::tapNode(engine::findByName(box, "camera"));
        return std::dynamic_pointer_cast<DialogCameraLayer>(engine::findByName(scene, "DialogCameraLayer"));
    }

    std::string photos;
    std::vector<std::string> shared;
    Ptr<engine::Scene> scene;
    // Shared with the box, which takes lines off it as they are used; its size tells whether a
    // touch reached the dialogue.
    game::DialogList lines;
    Ptr<DialogBoxLayer> box;
};

TEST_F(DialogCameraTest, PhotoIsAScreenSizedJpegNamedByTheTime) {
    // The name carries the second of the shot, and the tap may cross into the next one. With
    // before at 1700000000 and after at 1700000001, either name is accepted.
    std::time_t before = std::time(nullptr);
    auto camera = openCamera();
    std::time_t after = std::time(nullptr);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->getZOrder(), DialogCameraLayer::CameraZ);
    EXPECT_FALSE(box->getCaramer()->isVisible());  // the photo leaves the box's buttons out
    EXPECT_FALSE(box->getToggleMenu()->isVisible());
    auto mark = engine::findByName(scene, "photoWatermark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getZOrder(), DialogCameraLayer::WatermarkZ);
    EXPECT_FLOAT_EQ(mark->worldBoundingBox().minX(), 12);
    EXPECT_FLOAT_EQ(mark->worldBoundingBox().maxY(), game::HEIGHT - 12);

    const std::string path = camera->getPicName();
    fs::path file(path);
    EXPECT_EQ(file.parent_path(), fs::path(photos));
    bool named = false;
    for (std::time_t t = before; t <= after; ++t) named |= file.filename() == game::Photo::fileName(t);
    EXPECT_TRUE(named) << file.filename();
    EXPECT_EQ(game::Photo::fileName(1700000000), "1700000000.jpg");
    // IMG_Load gives null for a file that is missing or cannot be decoded, hence the assert before
    // the size is read. The surface belongs to the caller and has to be freed here.
    SDL_Surface* photo = IMG_Load(path.c_str());
    ASSERT_TRUE(photo) << IMG_GetError();
    EXPECT_EQ(photo->w, int(game::WIDTH));
    EXPECT_EQ(photo->h, int(game::HEIGHT));
    SDL_FreeSurface(photo);
}

TEST_F(DialogCameraTest, OffAndroidThereIsNoShareAndAnyTouchClosesIt) {
    auto camera = openCamera();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(engine::findByName(camera, "share"));
    EXPECT_FALSE(engine::findByName(camera, "shareNotice"));
    engine::tapAt({game::WIDTH - 100, game::HEIGHT - 100});
    EXPECT_FALSE(engine::findByName(scene, "DialogCameraLayer"));
    EXPECT_FALSE(engine::findByName(scene, "photoWatermark"));
    EXPECT_TRUE(box->getCaramer()->isVisible());
    EXPECT_TRUE(box->getToggleMenu()->isVisible());
    EXPECT_EQ(lines->size(), 2u);  // the closing touch does not reach the dialogue
    EXPECT_TRUE(shared.empty());

    // The box goes on as before, and its camera works again.
    engine::tapNode(engine::findByName(box, "tapStrip"));
    EXPECT_EQ(lines->size(), 1u);
    // The box is looked up again by its tag, since the layer showing the next line need not be the
    // object held in box.
    auto next = std::dynamic_pointer_cast<DialogBoxLayer>(engine::findByTag(scene, DialogBoxLayer::DialogLayer_Tag));
    ASSERT_TRUE(next);
    engine::tapNode(engine::findByName(next, "camera"));
    EXPECT_TRUE(engine::findByName(scene, "DialogCameraLayer"));
}

TEST_F(DialogCameraTest, OnAndroidTheShareButtonSharesThePhotoAndStaysOpen) {
    engine::Device::setPlatform("android");
    auto camera = openCamera();
    ASSERT_TRUE(camera);
    auto share = engine::findByName(camera, "share");
    ASSERT_TRUE(share);
    EXPECT_TRUE(engine::findByName(camera, "shareNotice"));
    // Two taps must give two calls with the same path: the button stays usable and the photo keeps
    // its name.
    engine::tapNode(share);
    engine::tapNode(share);
    EXPECT_EQ(shared, (std::vector<std::string>{camera->getPicName(), camera->getPicName()}));
    EXPECT_TRUE(engine::findByName(scene, "DialogCameraLayer"));

    // JH_SHOT_DIR picks where the screenshot goes, with the system's temporary folder as the
    // fallback. TearDown removes only the photos folder.
    const char* dir = std::getenv("JH_SHOT_DIR");
    std::string shot = std::string(dir ? dir : fs::temp_directory_path().string()) + "/dialog_camera.png";
    ASSERT_TRUE(Director::shared().screenshot(shot));
    jhtest::expectReadableScreen(shot);

    engine::tapAt({20, 20});
    EXPECT_FALSE(engine::findByName(scene, "DialogCameraLayer"));
    EXPECT_EQ(shared.size(), 2u);
}

TEST_F(DialogCameraTest, WithoutAPhotoTheCameraStillOpensAndCloses) {
    engine::Device::setPlatform("android");
    // Emptied after SetUp filled it, so the camera has no folder to write to. The share hook stays
    // in place, which makes the empty shared list below meaningful: the tap itself must not pass
    // on an empty path.
    PhotoLinks::pathOfSD = nullptr;
    auto camera = openCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->getPicName(), "");
    engine::tapNode(engine::findByName(camera, "share"));
    EXPECT_TRUE(shared.empty());
    engine::tapAt({20, 20});
    EXPECT_FALSE(engine::findByName(scene, "DialogCameraLayer"));
    EXPECT_TRUE(fs::is_empty(photos));
}

}  // namespace
