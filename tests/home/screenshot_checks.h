// What the home screenshots tests share: a screenshot under a size-suffixed name, and the
// checks that a control lies on the screen and that two controls keep apart.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/director.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "home/home_fixture.h"

namespace shotcheck {

// The shot's path: NAME_WxH.EXT in the screenshots' folder.
inline std::string shotName(const std::string& name, int w, int h, const char* ext = ".png") {
    return hometest::shotPath(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ext);
}
inline void shoot(const std::string& name, int w, int h) {
    std::string path = shotName(name, w, h);
    ASSERT_TRUE(engine::Director::shared().screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
inline void onScreen(const engine::Ptr<engine::Node>& n, const std::string& what) {
    ASSERT_TRUE(n) << what;
    engine::Rect r = engine::screenBox(n);
    EXPECT_GE(r.minX(), 0) << what;
    EXPECT_LE(r.maxX(), game::WIDTH) << what;
    EXPECT_GE(r.minY(), 0) << what;
    EXPECT_LE(r.maxY(), game::HEIGHT) << what;
}
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace shotcheck
