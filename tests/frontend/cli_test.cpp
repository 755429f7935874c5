// Runs the real program headless with automation scripts: the logos, the title, the guest
// login, the loading screen and the main menu; and the Android quit prompt's OK, which ends
// the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/test_env.h"

namespace {

using nlohmann::json;

struct GameRun {
    std::string dir;
    int rc = -1;
    std::string file(const std::string& name) const { return dir + "/" + name; }
};

GameRun runGame([[maybe_unused]] const std::string& script, [[maybe_unused]] const std::string& extra = "") {
    GameRun r;
#ifdef JINGHUA_BIN
    r.dir = jhtest::makeTempDir("jhcli");
    // "@/" in the script names the run's directory.
    std::string text = script;
    for (size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/", at + r.dir.size()))
        text.replace(at, 1, r.dir);
    std::ofstream(r.file("script.txt")) << text;
    std::string cmd = std::string("'") + JINGHUA_BIN + "' --headless --seed 7 --quit-after 20 --data-dir '" +
                      r.file("data") + "' --script '" + r.file("script.txt") + "' " + extra + " > '" +
                      r.file("log.txt") + "' 2>&1";
    int status = std::system(cmd.c_str());
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return r;
}

json readTree(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    return json::parse(in, nullptr, false);
}

bool hasChildOfClass(const json& scene, const std::string& cls) {
    if (!scene.is_object()) return false;
    for (const auto& c : scene["children"])
        if (c["class"] == cls) return true;
    return false;
}

struct Point {
    double x, y;
};
// The world centre of the node with that name: layers, menus and scenes are placed by their
// lower-left corner, sprites and menu items by their centre (no scaling on the way).
std::optional<Point> centreOf(const json& n, const std::string& name, Point origin = {0, 0}) {
    if (!n.is_object()) return std::nullopt;
    std::string cls = n["class"];
    bool centred = cls.rfind("Sprite", 0) == 0 || cls.rfind("MenuItem", 0) == 0;
    Point at{origin.x + n["x"].get<double>(), origin.y + n["y"].get<double>()};
    if (n.value("name", "") == name) return at;
    Point inner = centred ? Point{at.x - n["w"].get<double>() / 2, at.y - n["h"].get<double>() / 2} : at;
    for (const auto& c : n["children"])
        if (auto p = centreOf(c, name, inner)) return p;
    return std::nullopt;
}

std::string tapLine(double t, Point p) {
    return std::to_string(t) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef JINGHUA_BIN
        GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    }
};

TEST_F(ProgramTest, LogosTitleGuestLoginLoadingMainMenu) {
    // First run: the title at 3.8 s, found by its tree.
    GameRun first = runGame("1.0 tree @/logo.json\n3.9 tree @/title.json\n3.9 shot @/title.png\n4.0 quit\n");
    ASSERT_EQ(first.rc, 0);
    json logo = readTree(first.file("logo.json"));
    EXPECT_EQ(logo.value("name", ""), "ShowLogoScene");
    json title = readTree(first.file("title.json"));
    ASSERT_TRUE(hasChildOfClass(title, "TitlesPlayLayer"));
    EXPECT_TRUE(hasChildOfClass(title, "QuitLayer"));
    auto guest = centreOf(title, "guestLogin");
    ASSERT_TRUE(guest.has_value());

    // Second run: taps during the logos change nothing; the guest login goes to the loading
    // screen at once (no server answers), which then hands over to the main menu.
    std::string script = tapLine(0.5, *guest) + tapLine(2.0, *guest) + "3.7 tree @/stillLogo.json\n" +
                         tapLine(4.0, *guest) + "4.1 tree @/loading.json\n4.2 shot @/loading.png\n8.0 tree @/menu.json\n8.1 quit\n";
    GameRun second = runGame(script);
    ASSERT_EQ(second.rc, 0);
    EXPECT_EQ(readTree(second.file("stillLogo.json")).value("name", ""), "ShowLogoScene");
    json loading = readTree(second.file("loading.json"));
    EXPECT_TRUE(hasChildOfClass(loading, "LoadingLayer"));
    EXPECT_FALSE(hasChildOfClass(loading, "TitlesPlayLayer"));
    EXPECT_TRUE(hasChildOfClass(readTree(second.file("menu.json")), "MainMenuLayer"));
    // The picture taken after the scripted tap is a real PNG of the whole design.
    std::ifstream shot(second.file("loading.png"), std::ios::binary);
    ASSERT_TRUE(shot.good());
    char head[24] = {};
    shot.read(head, sizeof head);
    ASSERT_EQ(std::string(head + 1, 3), "PNG");
    auto be32 = [&](int at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 1136u);  // the default window
    EXPECT_EQ(be32(20), 640u);
}

TEST_F(ProgramTest, AndroidBackKeyAndOkEndTheProgram) {
    GameRun first = runGame("4.0 key back\n4.1 key back\n4.2 tree @/prompt.json\n4.3 quit\n", "--platform android");
    ASSERT_EQ(first.rc, 0);
    json prompt = readTree(first.file("prompt.json"));
    auto ok = centreOf(prompt, "quitOk");
    ASSERT_TRUE(ok.has_value());
    size_t dialogs = 0;
    for (const auto& c : prompt["children"])
        if (c["class"] == "QuitLayer") dialogs = c["children"].size();
    EXPECT_EQ(dialogs, 1u);

    GameRun second = runGame("4.0 key back\n" + tapLine(4.2, *ok) + "6.0 tree @/after.json\n", "--platform android");
    EXPECT_EQ(second.rc, 0);
    EXPECT_TRUE(readTree(second.file("after.json")).is_null());  // ended before 6 s

    // On the desktop the back key does nothing.
    GameRun desktop = runGame("4.0 key back\n4.2 tree @/desktop.json\n4.3 quit\n");
    ASSERT_EQ(desktop.rc, 0);
    json tree = readTree(desktop.file("desktop.json"));
    ASSERT_TRUE(hasChildOfClass(tree, "QuitLayer"));
    for (const auto& c : tree["children"])
        if (c["class"] == "QuitLayer") {
            EXPECT_TRUE(c["children"].empty());
        }
}

}  // namespace
