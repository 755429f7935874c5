// What the street's screenshot tests share, over the fixture of their screens: a fresh stage at
// each size (the money label and the girl's figure belong to the picture), the picture written
// to $JH_SHOT_DIR (else the temporary folder) to be looked at, and the check that a control
// lies on the screen.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "street/street_fixture.h"

namespace streettest {

inline constexpr std::pair<int, int> kScreens[] = {{1136, 640}, {853, 640}};

template <class Base>
class Screens : public Base {
protected:
    void TearDown() override {
        Base::TearDown();
        jhtest::useScreen(1136, 640);
    }
    void useScreen(int w, int h) {
        jhtest::useScreen(w, h);
        game::GirlLayer::purge();
        game::MainPersonInfo::purge();
        this->scene = engine::Scene::create();
        engine::Director::shared().replaceScene(this->scene);
        this->scene->addChild(game::GirlLayer::sharedGirlLayer(game::Girl::sharedGirl()), 1);
        this->setMoney(3000);
    }
    static void shoot(const std::string& name, int w, int h) {
        engine::Director::shared().step(0.05);
        const char* dir = std::getenv("JH_SHOT_DIR");
        std::string path = std::string(dir ? dir : std::filesystem::temp_directory_path().string()) + "/" + name + "_" +
                           std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(engine::Director::shared().screenshot(path)) << path;
        jhtest::expectReadableScreen(path);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    static void expectOnScreen(const engine::Ptr<engine::Node>& n, const std::string& what) {
        ASSERT_TRUE(n) << what;
        engine::Rect b = n->worldBoundingBox();
        EXPECT_GE(b.minX(), -0.5f) << what;
        EXPECT_LE(b.maxX(), game::WIDTH + 0.5f) << what;
        EXPECT_GE(b.minY(), -0.5f) << what;
        EXPECT_LE(b.maxY(), game::HEIGHT + 0.5f) << what;
    }
};

}  // namespace streettest
