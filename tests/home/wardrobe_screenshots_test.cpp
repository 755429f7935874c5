// Headless screenshots of the wardrobe at 1136 x 640 and 853 x 640: two pages of hairstyles
// beside the figure, a garment's card over them, the camera with its share button, and the
// saved photo. Every control lies on the screen, the panel's rows do not run into one
// another, and the figure stands clear of the grid.
#include <filesystem>

#include "engine/device.h"
#include "engine/testing.h"
#include "home/wardrobe_fixture.h"

namespace {

using namespace game;
using engine::Rect;
using wardrobetest::WardrobeTest;

// Adds one thing to the wardrobe fixture: the screen size is put back after the test, since the
// test below changes it on each pass.
class WardrobeScreenshotsTest : public WardrobeTest {
protected:
    void TearDown() override {
        WardrobeTest::TearDown();
        // Runs even when an ASSERT has left the test body halfway through a pass, so a later test
        // in the same process does not inherit that pass's screen size.
        jhtest::useScreen(1136, 640);
    }
};

// Each pass walks one screen size through wardrobe, card, camera and photo in that order, because
// each step taps controls that the step before it brought up.
TEST_F(WardrobeScreenshotsTest, TheWardrobeACardTheCameraAndThePhoto) {
    // The seven ids here and the 21 from 29 to 49 make 28. The basic item that record() puts first
    // brings the list to 29, more than the 24 cells checked below, so the hairstyles need a second
    // page.
    std::vector<int> hair;
    for (int id : {1, 2, 3, 10, 11, 19, 20}) hair.push_back(id);
    for (int id = 29; id < 50; ++id) hair.push_back(id);
    record(DressingRoomCollection::HairID, hair);
    // Five entries with the basic item, enough for cell 3, tapped further down, to hold a garment.
    record(DressingRoomCollection::ClothesID, std::vector<int>{1, 5, 47, 67});
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        // Set before the wardrobe opens, so that the layers made during this pass, the camera and
        // its share button among them, are built with this platform in place.
        engine::Device::setPlatform("android");
        // openWardrobe() builds a main menu only when this is null. Left set, the second pass
        // would go on with the scene laid out for the first size.
        mainMenu = nullptr;
        auto room = openWardrobe();
        ASSERT_TRUE(room);
        tapCell(1);
        tap("tryOn");
        wait(0.2);
        hometest::shoot("wardrobe", w, h);

        const char* controls[] = {"propTab", "hairTab", "clothingTab", "earringsTab", "necklaceTab",
                                  "age12",   "age14",   "age16",       "camera",      "close"};
        for (const char* name : controls) hometest::expectOnScreen(control(name), name);
        for (int s = 0; s < 24; ++s) hometest::expectOnScreen(engine::findByName(grid(), "goodsCell" + std::to_string(s)), "cell");
        for (const auto& dot : grid()->getDotArray()) hometest::expectOnScreen(dot, "dot");
        hometest::expectOnScreen(engine::findByName(room, "wardrobePanel"), "panel");
        // The rows, the dots, the ages and the bottom row keep apart.
        Rect rows = engine::screenBox(engine::findByName(grid(), "pageSnapArea"));
        // The first dot stands for the row of dots in the overlap checks; the loop above has
        // checked each dot against the screen's edges.
        Rect dot = engine::screenBox(grid()->getDotArray().front());
        EXPECT_FALSE(hometest::overlap(rows, dot));
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("propTab")), rows));
        for (const char* age : {"age12", "age14", "age16"}) {
            EXPECT_FALSE(hometest::overlap(engine::screenBox(control(age)), dot)) << age;
            EXPECT_FALSE(hometest::overlap(engine::screenBox(control(age)), engine::screenBox(control("camera")))) << age;
            EXPECT_FALSE(hometest::overlap(engine::screenBox(control(age)), engine::screenBox(control("close")))) << age;
        }
        // Neighbouring ages are compared in pairs.
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("age12")), engine::screenBox(control("age14"))));
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("age14")), engine::screenBox(control("age16"))));
        EXPECT_FALSE(hometest::overlap(engine::screenBox(control("camera")), engine::screenBox(control("close"))));
        // The figure's body stands left of the grid.
        EXPECT_LT(engine::screenBox(figure()->getBodySp()).maxX(), rows.minX());

        tap("clothingTab");
        tapCell(3);
        // card() searches the stage's children and gives null if the tap opened nothing, so the
        // test stops here before looking inside it.
        ASSERT_TRUE(card());
        wait(0.1);
        hometest::shoot("wardrobe_card", w, h);
        for (const char* name : {"tryOn", "closeGoods", "goodsHeader", "goodsFooter"})
            hometest::expectOnScreen(engine::findByName(card(), name), name);
        for (const auto& strip : engine::findAllByName(card(), "infoStrip")) hometest::expectOnScreen(strip, "strip");
        tap("tryOn");

        tap("age16");
        tap("camera");
        auto shot = camera();
        ASSERT_TRUE(shot);
        wait(0.1);
        hometest::shoot("wardrobe_camera", w, h);
        for (const char* name : {"share", "shareNotice", "photoWatermark"}) hometest::expectOnScreen(engine::findByName(shot, name), name);
        // An empty name means no photo was saved, and copy_file below would throw on it.
        ASSERT_NE(shot->getPicName(), "");
        // The fixture deletes its photo folder in TearDown, so the photo is copied beside the
        // screenshots, for instance as wardrobe_photo_853x640.jpg. Without overwrite_existing, a
        // copy left by an earlier run would make this throw.
        std::filesystem::copy_file(shot->getPicName(), hometest::shotPath("wardrobe_photo_" + std::to_string(w) + "x" + std::to_string(h) + ".jpg"),
                                   std::filesystem::copy_options::overwrite_existing);
        engine::tapAt({20, 20});
        tap("close");
        wait(0.4);
        // Undoes this pass's platform; the next pass sets it again before opening its own
        // wardrobe.
        engine::Device::setPlatform("");
    }
}

}  // namespace
