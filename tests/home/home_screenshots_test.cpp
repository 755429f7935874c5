// Headless screenshots of the screens built for the home: the home screen with its menu, the
// sub-menu and the room menu open, the father's room and the guides, at 1136 x 640 and
// 853 x 640; every control the player touches lies on the screen and the column clears the
// status display.
#include <filesystem>

#include "home/first_time_guides.h"
#include "home/home_fixture.h"

namespace {

using namespace game;
using engine::Ptr;

class HomeScreenshotsTest : public hometest::HomeTest {
protected:
    void TearDown() override {
        HomeTest::TearDown();
        jhtest::useScreen(1136, 640);
    }
};

TEST_F(HomeScreenshotsTest, TheHomeScreenItsMenusARoomAndTheGuides) {
    for (auto [w, h] : hometest::kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        jhtest::useScreen(w, h);
        engine::Device::setPlatform("android");  // the fullest sub-menu
        homeScreen();
        wait(0.1);
        hometest::shoot("home_menu", w, h);
        for (const char* name : {"bag", "schedule", "street", "save", "other", "rooms"}) hometest::expectOnScreen(name);
        // The column stays clear of the status display.
        float statusRight = status()->getPortraitButton()->worldBoundingBox().maxX();
        for (const auto& part : status()->getChildren())
            if (std::string(part->className()) != "Menu")
                statusRight = std::max(statusRight, part->worldBoundingBox().maxX());
        EXPECT_LT(statusRight, control("bag")->worldBoundingBox().minX());

        tap("other");
        tap("rooms");
        wait(0.4);
        hometest::shoot("home_menus_open", w, h);
        for (const char* name : {"handbook", "endings", "settings", "diamondShop", "fatherRoom", "brotherRoom"})
            hometest::expectOnScreen(name);

        tap("fatherRoom");
        wait(0.1);
        hometest::shoot("father_room_from_the_menu", w, h);

        scene->addChild(PropsGuid::create(), 5);
        wait(0.1);
        hometest::shoot("props_guide", w, h);

        engine::tapAt({WIDTH / 2, HEIGHT / 2});  // the guide goes
        scene->addChild(StreetGuideLayer::create(), 5);
        wait(0.1);
        hometest::shoot("street_guide", w, h);
    }
}

}  // namespace
