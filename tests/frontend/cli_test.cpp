// Runs the real program headless with automation scripts: the logos, the title, the guest
// login, the loading screen and the main menu, by coordinates and by names; the README's
// example; a driver on --script -; failed steps, --strict, and scripts that cannot be read or
// do not quit; and the Android quit prompt's OK, which ends the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "support/program_run.h"

extern char** environ;

namespace {

using jhtest::Doc;
using jhtest::Spot;
using jhtest::hasChildOfClass;
using jhtest::Point;
using jhtest::readTree;
using jhtest::tapLine;

struct GameRun {
    jhtest::ProgramRun run;
    int rc = -1;
    std::string file(const std::string& name) const { return run.file(name); }
};

GameRun runGame(const std::string& script, const std::string& extra = "") {
    GameRun g;
    g.run = jhtest::runProgram(script, jhtest::withArgs(extra));
    g.rc = g.run.status;
    return g;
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
    // First run: the title comes at 3.8 s, and a tree at 3.8 s shows it, as a player sees it then.
    GameRun first = runGame("1.0 tree @/logo.json\n3.8 tree @/title.json\n3.8 shot @/title.png\n4.0 quit\n");
    ASSERT_EQ(first.rc, 0);
    Doc logo = readTree(first.file("logo.json"));
    EXPECT_EQ(logo["name"].textOr(""), "ShowLogoScene");
    Doc title = readTree(first.file("title.json"));
    ASSERT_TRUE(hasChildOfClass(title, "TitlesPlayLayer"));
    EXPECT_TRUE(hasChildOfClass(title, "QuitLayer"));
    auto guest = jhtest::boxCentreOf(title, "guestLogin");
    ASSERT_TRUE(guest.has_value());

    // Second run: taps during the logos change nothing; the guest login goes to the loading
    // screen at once (no server answers), which then hands over to the main menu.
    std::string script = tapLine(0.5, *guest) + tapLine(2.0, *guest) + "3.7 tree @/stillLogo.json\n" +
                         tapLine(4.0, *guest) + "4.1 tree @/loading.json\n4.2 shot @/loading.png\n8.0 tree @/menu.json\n8.1 quit\n";
    GameRun second = runGame(script);
    ASSERT_EQ(second.rc, 0);
    EXPECT_EQ(readTree(second.file("stillLogo.json"))["name"].textOr(""), "ShowLogoScene");
    Doc loading = readTree(second.file("loading.json"));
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
    Doc prompt = readTree(first.file("prompt.json"));
    auto ok = jhtest::boxCentreOf(prompt, "quitOk");
    ASSERT_TRUE(ok.has_value());
    size_t dialogs = 0;
    for (const Spot& c : prompt["children"].elements())
        if (c["class"].textOr("") == "QuitLayer") dialogs = c["children"].size();
    EXPECT_EQ(dialogs, 1u);

    GameRun second = runGame("4.0 key back\n" + tapLine(4.2, *ok) + "6.0 tree @/after.json\n", "--platform android");
    EXPECT_EQ(second.rc, 0);
    EXPECT_TRUE(readTree(second.file("after.json")).isNull());  // ended before 6 s

    // On the desktop the back key does nothing.
    GameRun desktop = runGame("4.0 key back\n4.2 tree @/desktop.json\n4.3 quit\n");
    ASSERT_EQ(desktop.rc, 0);
    Doc tree = readTree(desktop.file("desktop.json"));
    ASSERT_TRUE(hasChildOfClass(tree, "QuitLayer"));
    for (const Spot& c : tree["children"].elements())
        if (c["class"].textOr("") == "QuitLayer") {
            EXPECT_EQ(c["children"].size(), 0u);
        }
}

// The README's example, taken from the README as it stands, run under --strict.
TEST_F(ProgramTest, TheReadmesExamplePlaysFromTheLogosToTheMainMenuByNamesOnly) {
    std::ifstream readme(std::string(JH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.good());
    std::string line, example, command;
    bool in = false, done = false;
    while (std::getline(readme, line)) {
        if (line.find("# From the logos to the main menu") != std::string::npos) in = true;
        if (in && line.find_first_not_of(' ') == std::string::npos) in = false, done = true;
        if (in) example += line.substr(line.find_first_not_of(' ')) + "\n";
        if (done && command.empty() && line.find("jinghua --headless") != std::string::npos) command = line;
    }
    ASSERT_NE(example.find("tap @guestLogin"), std::string::npos) << example;
    EXPECT_EQ(example.find(" tap 0"), std::string::npos);  // names only, no coordinates
    // Run as the README says, it keeps to a folder of its own: neither the player's saves nor
    // the repository's folder get anything of it.
    const std::string folder = "/tmp/jinghua-example/";
    EXPECT_NE(command.find("--data-dir " + folder.substr(0, folder.size() - 1)), std::string::npos) << command;
    ASSERT_NE(example.find("shot " + folder + "menu.png"), std::string::npos) << example;
    // Here that folder is the run's own.
    for (size_t at; (at = example.find(folder)) != std::string::npos;) example.replace(at, folder.size(), "@/");
    auto run = jhtest::runProgram(example, jhtest::withArgs("--strict", false));
    ASSERT_EQ(run.status, 0) << run.log();
    EXPECT_TRUE(std::filesystem::exists(run.file("menu.png"))) << run.log();
    EXPECT_EQ(run.log().find("ERROR"), std::string::npos) << run.log();
}

TEST_F(ProgramTest, AStepThatFailsEndsTheRunNamingItsLine) {
    struct Case {
        std::string script, message;
    };
    const Case cases[] = {
        {"0 until @guestLogin\n0 tap @guestLogn\n5 tree @/never.json\n",
         "script line 2: tap @guestLogn: no node named guestLogn"},
        {"# the title never holds a main menu\n0 until @MainMenuLayer 2\n", "script line 2: until @MainMenuLayer: no node named "
                                                                              "MainMenuLayer showed within 2 s"},
        {"1 tree /nonexistent-dir/t.json\n2 quit\n", "script line 1: the node tree cannot be written: /nonexistent-dir/t.json"},
        {"1 shot /nonexistent-dir/s.png\n2 quit\n", "script line 1: the screenshot cannot be written: /nonexistent-dir/s.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto run = jhtest::runProgram(c.script, jhtest::withArgs("--strict"));
        EXPECT_EQ(run.status, 1) << run.log();
        EXPECT_NE(run.log().find(c.message), std::string::npos) << run.log();
        EXPECT_FALSE(std::filesystem::exists(run.file("never.json")));
    }
}

TEST_F(ProgramTest, StrictTurnsAnErrorInATouchHandlerIntoAFailedRun) {
    // Without a signing salt the guest login cannot even be sent: an error, in the tap.
    const std::string script = "0 until @guestLogin\n0 tap @guestLogin\n1 tree @/after.json\n1 quit\n";
    jhtest::ProgramOptions opts;
    opts.settings = R"({"HttpMsgSalt": ""})";
    auto relaxed = jhtest::runProgram(script, opts);
    EXPECT_EQ(relaxed.status, 0) << relaxed.log();
    EXPECT_NE(relaxed.log().find("ERROR: "), std::string::npos);
    EXPECT_TRUE(hasChildOfClass(readTree(relaxed.file("after.json")), "LoadingLayer"));
    opts.extra = "--strict";
    auto strict = jhtest::runProgram(script, opts);
    EXPECT_EQ(strict.status, 1) << strict.log();
    EXPECT_NE(strict.log().find("ERROR: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(strict.file("after.json")));
}

TEST_F(ProgramTest, AScriptThatIsADirectoryOrCannotBeReadIsRefusedWithItsReason) {
    std::string dir = jhtest::makeTempDir("jhscriptdir");
    jhtest::ProgramOptions asDir;
    asDir.scriptArg = dir;
    auto run = jhtest::runProgram("", asDir);
    EXPECT_EQ(run.status, 2) << run.log();
    EXPECT_NE(run.log().find("the script cannot be read: " + dir + ": it is a directory"), std::string::npos) << run.log();
    jhtest::ProgramOptions missing;
    missing.scriptArg = dir + "/no-such-script.txt";
    run = jhtest::runProgram("", missing);
    EXPECT_EQ(run.status, 2) << run.log();
    EXPECT_NE(run.log().find("no-such-script.txt: No such file or directory"), std::string::npos) << run.log();
}

TEST_F(ProgramTest, AHeadlessRunWhoseScriptDoesNotQuitEndsTenSecondsAfterItsLastStep) {
    jhtest::ProgramOptions opts;
    opts.quitAfter20 = false;
    auto run = jhtest::runProgram("1 tree @/early.json\n3.9 tree @/title.json\n", opts);
    EXPECT_EQ(run.status, 0) << run.log();
    EXPECT_TRUE(hasChildOfClass(readTree(run.file("title.json")), "TitlesPlayLayer"));
    EXPECT_NE(run.log().find("script: no quit after the last step; the run ends 10 s after it"), std::string::npos)
        << run.log();
}

// A driver program talks to the game through --script -: it reads each tree the game writes
// and decides the next step from it, while the game's clock waits for each step.
TEST_F(ProgramTest, ADriverOnStandardInputTapsTheGuestLoginOnlyAfterReadingTheTitlesTree) {
    std::string dir = jhtest::makeTempDir("jhdriver");
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    std::string logPath = dir + "/log.txt", data = dir + "/data";
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string bin = JINGHUA_BIN;
    const char* argv[] = {bin.c_str(), "--headless", "--seed", "7", "--strict", "--data-dir", data.c_str(), "--script", "-",
                          nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, bin.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    auto send = [&](const std::string& text) { ASSERT_EQ(::write(in[1], text.data(), text.size()), ssize_t(text.size())); };
    auto waitFor = [&](const std::string& path) {
        for (int i = 0; i < 600 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return readTree(path);
    };

    send("0 until @guestLogin\n0 tree " + dir + "/title.json\n");
    Doc title = waitFor(dir + "/title.json");
    ASSERT_TRUE(hasChildOfClass(title, "TitlesPlayLayer"));
    auto guest = jhtest::findNamed(title, "guestLogin");
    ASSERT_TRUE(guest.has_value());
    EXPECT_TRUE((*guest)["touchable"].asBool());
    auto at = jhtest::boxCentreOf(title, "guestLogin");
    // The game waits while the driver thinks: nothing moves on until the next step comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    send(tapLine(0.5, *at) + "1.0 tree " + dir + "/loading.json\n");
    EXPECT_TRUE(hasChildOfClass(waitFor(dir + "/loading.json"), "LoadingLayer"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Half a second of game time later the loading screen is still up (it takes about two):
    // the clock did not run on while the driver waited.
    send("1.5 tree " + dir + "/still.json\n");
    EXPECT_TRUE(hasChildOfClass(waitFor(dir + "/still.json"), "LoadingLayer"));
    send("5 tree " + dir + "/menu.json\n");
    ::close(in[1]);  // the end of the input ends the run
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(hasChildOfClass(readTree(dir + "/menu.json"), "MainMenuLayer"));
}

}  // namespace
