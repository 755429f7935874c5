// The real program in a real window, under a virtual X server with a window manager, played
// with the pointer and keys as a player plays it: the guest login clicked where the window
// shows it, the window resized and a control clicked again, fullscreen by F11 and Alt+Enter, the
// window manager's close in play bringing up the quit prompt, its cancel clicked, and a close
// twice ending the game; a fullscreen start and a close at the title ending it at once. The
// picture is read from the X server's own frame buffer, so what is checked is what shows.
//
// Needs Xvfb, xdotool and evilwm (.ci/run installs them); without them the test is skipped,
// except under CI, where their absence fails it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/common.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/registry_fixture.h"
#include "support/program_run.h"
#include "support/test_env.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using jhtest::Doc;
using Clock = std::chrono::steady_clock;

#ifdef JINGHUA_BIN
constexpr const char* kBin = JINGHUA_BIN;
#else
constexpr const char* kBin = "";
#endif
constexpr int kScreenW = 1600, kScreenH = 900;
// Deadlines for what a slow, busy machine may take: a program under the sanitizers starting a
// window, a scene change, a window manager answering.
constexpr auto kStartDeadline = std::chrono::seconds(60);
constexpr auto kStepDeadline = std::chrono::seconds(30);

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Waits until the check holds or the deadline passes; true when it held.
bool within(std::chrono::seconds limit, const std::function<bool()>& check) {
    const auto until = Clock::now() + limit;
    for (;;) {
        if (check()) return true;
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A child process with extra environment variables; standard input from a pipe when asked,
// output to a file.
struct Child {
    pid_t pid = -1;
    int in = -1;
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logPath,
               bool withInput) {
        // The given variables stand in for the inherited ones of the same name.
        std::vector<std::string> envs;
        for (char** e = environ; *e; ++e) {
            std::string var = *e;
            std::string name = var.substr(0, var.find('=') + 1);
            bool replaced = false;
            for (const auto& mine : env) replaced = replaced || mine.rfind(name, 0) == 0;
            if (!replaced) envs.push_back(var);
        }
        for (const auto& e : env) envs.push_back(e);
        std::vector<char*> a, en;
        for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        for (const auto& s : envs) en.push_back(const_cast<char*>(s.c_str()));
        en.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int pipeFds[2] = {-1, -1};
        if (withInput) {
            if (::pipe(pipeFds) != 0) return false;
            posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
            posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), en.data());
        posix_spawn_file_actions_destroy(&actions);
        if (withInput) {
            ::close(pipeFds[0]);
            in = pipeFds[1];
        }
        if (rc != 0) pid = -1;
        return rc == 0;
    }
    void send(const std::string& line) {
        std::string text = line + "\n";
        if (in >= 0 && ::write(in, text.data(), text.size()) != ssize_t(text.size())) closeInput();
    }
    void closeInput() {
        if (in >= 0) ::close(in);
        in = -1;
    }
    // The exit status once it has ended by itself; nothing while it runs.
    std::optional<int> ended() {
        if (pid <= 0) return status;
        int st = 0;
        pid_t done = ::waitpid(pid, &st, WNOHANG);
        if (done != pid) return std::nullopt;
        pid = -1;
        status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return status;
    }
    void stop() {
        closeInput();
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int st = 0;
            if (!within(std::chrono::seconds(5), [&] { return ::waitpid(pid, &st, WNOHANG) == pid; })) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &st, 0);
            }
            pid = -1;
        }
    }
    std::optional<int> status;
};

// The X server's screen as it shows now: its frame buffer file (XWD: a big-endian header, then
// 32-bit pixels in the server's byte order).
struct Screen {
    int w = 0, h = 0, bytesPerLine = 0;
    bool lsbFirst = true;
    std::vector<uint8_t> pixels;
    struct Rgb {
        int r, g, b;
    };
    Rgb at(int x, int y) const {
        const uint8_t* p = &pixels[size_t(y) * size_t(bytesPerLine) + size_t(x) * 4];
        return lsbFirst ? Rgb{p[2], p[1], p[0]} : Rgb{p[1], p[2], p[3]};
    }
    bool black(int x, int y) const {
        Rgb c = at(x, y);
        return c.r < 8 && c.g < 8 && c.b < 8;
    }
    static std::optional<Screen> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 100) return std::nullopt;
        auto be = [&](size_t at) {
            return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | uint32_t(d[at + 3]);
        };
        Screen s;
        uint32_t headerSize = be(0), bitsPerPixel = be(44), colours = be(76);
        s.w = int(be(16));
        s.h = int(be(20));
        s.lsbFirst = be(28) == 0;
        s.bytesPerLine = int(be(48));
        if (bitsPerPixel != 32) return std::nullopt;
        size_t off = size_t(headerSize) + size_t(colours) * 12;
        if (d.size() < off + size_t(s.bytesPerLine) * size_t(s.h)) return std::nullopt;
        s.pixels.assign(d.begin() + long(off), d.begin() + long(off + size_t(s.bytesPerLine) * size_t(s.h)));
        return s;
    }
};

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Geometry&) const = default;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!*kBin) GTEST_SKIP() << "the program's path is not known to this test binary";
        for (const char* tool : {"Xvfb", "xdotool", "evilwm"}) {
            if (onPath(tool)) continue;
            if (std::getenv("CI")) FAIL() << tool << " is missing: .ci/run installs it";
            GTEST_SKIP() << tool << " is not installed (Debian: xvfb, xdotool, evilwm)";
        }
        m_dir = jhtest::makeTempDir("jhwindow");
        fs::create_directories(m_dir + "/fb");
        // The server picks a free display and tells its number on a pipe.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, (m_dir + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const std::string fd = std::to_string(fds[1]), screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24",
                          fb = m_dir + "/fb";
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir", fb.c_str(),
                              "-nolisten", "tcp", nullptr};
        ASSERT_EQ(posix_spawnp(&m_xvfb.pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        const auto until = Clock::now() + kStartDeadline;
        while (number.find('\n') == std::string::npos && Clock::now() < until) {
            if (::poll(&p, 1, 200) <= 0) continue;
            char buf[16];
            ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, size_t(n));
        }
        ::close(fds[0]);
        ASSERT_NE(number.find('\n'), std::string::npos) << "the X server did not start";
        m_display = ":" + number.substr(0, number.find('\n'));
        ASSERT_TRUE(m_wm.start({"evilwm", "-bw", "0", "-fn", "fixed"}, {"DISPLAY=" + m_display}, m_dir + "/wm.log", false));
        // The window manager is up once it owns the root window's redirection; a short wait for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_FALSE(m_wm.ended()) << "the window manager did not start";
    }
    void TearDown() override {
        m_game.stop();
        m_wm.stop();
        m_xvfb.stop();
    }

    // A tool run against the test's display; its standard output.
    std::string x(const std::string& args) const {
        std::string cmd = "DISPLAY=" + m_display + " " + args + " 2>/dev/null";
        FILE* f = ::popen(cmd.c_str(), "r");
        if (!f) return "";
        std::string out;
        char buf[256];
        while (size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
        ::pclose(f);
        return out;
    }
    void startGame(const std::vector<std::string>& extra) {
        std::vector<std::string> argv = {kBin, "--seed", "7", "--data-dir", m_dir + "/data", "--script", "-",
                                         "--quit-after", "600"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        // LeakSanitizer stops with a fatal error of its own on the software GL driver's threads
        // at exit; the game's own leaks are looked for by every headless run.
        ASSERT_TRUE(m_game.start(argv, {"DISPLAY=" + m_display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                                 m_dir + "/game.log", true));
        // The window is looked up once the game answers a step: its renderer may have made the
        // window anew on the way.
        ASSERT_FALSE(treeNow(kStartDeadline).isNull()) << log();
        ASSERT_TRUE(within(kStartDeadline, [&] {
            m_window = x("xdotool search --onlyvisible --pid " + std::to_string(m_game.pid));
            m_window = m_window.substr(0, m_window.find('\n'));
            return !m_window.empty() || m_game.ended();
        }));
        ASSERT_FALSE(m_window.empty()) << log();
    }
    std::string log() const {
        std::ifstream in(m_dir + "/game.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    Geometry geometry() const {
        Geometry g;
        std::istringstream in(x("xdotool getwindowgeometry --shell " + m_window));
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string k = line.substr(0, eq);
            int v = std::atoi(line.c_str() + eq + 1);
            if (k == "X") g.x = v;
            if (k == "Y") g.y = v;
            if (k == "WIDTH") g.w = v;
            if (k == "HEIGHT") g.h = v;
        }
        return g;
    }
    // The node tree the game writes at once, when a node of that name shows (waiting for it).
    Doc treeWhen(const std::string& name) {
        const std::string path = m_dir + "/tree" + std::to_string(++m_trees) + ".json";
        m_game.send("0 until @" + name + " 60");
        m_game.send("0 tree " + path);
        Doc t;
        within(kStepDeadline * 2, [&] {
            if (fs::exists(path)) t = jhtest::readTree(path);
            return !t.isNull() || m_game.ended();
        });
        return t;
    }
    Doc treeNow(std::chrono::seconds deadline = kStepDeadline) {
        const std::string path = m_dir + "/tree" + std::to_string(++m_trees) + ".json";
        m_game.send("0 tree " + path);
        Doc t;
        within(deadline, [&] {
            if (fs::exists(path)) t = jhtest::readTree(path);
            return !t.isNull() || m_game.ended();
        });
        return t;
    }
    // Where a design point shows on the X screen: the design fitted into the window, centred.
    std::pair<int, int> onScreen(const Doc& tree, double dx, double dy) const {
        const Geometry g = geometry();
        const double dw = tree["box"][2].asNumber(), dh = tree["box"][3].asNumber();
        const double scale = std::min(g.w / dw, g.h / dh);
        const double left = (g.w - dw * scale) / 2, top = (g.h - dh * scale) / 2;
        return {int(g.x + left + dx * scale), int(g.y + top + (dh - dy) * scale)};
    }
    void clickNode(const Doc& tree, const std::string& name) {
        auto c = jhtest::boxCentreOf(tree, name);
        ASSERT_TRUE(c) << name;
        auto [sx, sy] = onScreen(tree, c->x, c->y);
        x("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) + " click 1");
    }
    // The window shows the design scaled to fit and centred: on its middle row and column the
    // picture begins and ends where the fit puts it, and the bands beside it are black.
    bool showsFitted(const Doc& tree, std::string* why) const {
        const Geometry g = geometry();
        auto s = Screen::read(m_dir + "/fb/Xvfb_screen0");
        if (!s || g.w <= 0) return *why = "no frame buffer", false;
        const double dw = tree["box"][2].asNumber(), dh = tree["box"][3].asNumber();
        const double scale = std::min(g.w / dw, g.h / dh);
        const double left = (g.w - dw * scale) / 2, top = (g.h - dh * scale) / 2;
        const int midY = g.y + g.h / 2, midX = g.x + g.w / 2;
        auto first = [&](int from, int to, int step, bool across) {
            for (int i = from; i != to; i += step)
                if (!(across ? s->black(i, midY) : s->black(midX, i))) return i;
            return -1;
        };
        const int l = first(g.x, g.x + g.w, 1, true) - g.x, r = first(g.x + g.w - 1, g.x - 1, -1, true) - g.x;
        const int t = first(g.y, g.y + g.h, 1, false) - g.y, b = first(g.y + g.h - 1, g.y - 1, -1, false) - g.y;
        std::ostringstream o;
        o << "window " << g.w << "x" << g.h << ": picture x " << l << ".." << r << " (fit " << left << ".." << left + dw * scale - 1
          << "), y " << t << ".." << b << " (fit " << top << ".." << top + dh * scale - 1 << ")";
        *why = o.str();
        // A dark edge of the picture itself may read as black: two pixels of slack.
        return std::abs(l - left) <= 2 && std::abs(r - (left + dw * scale - 1)) <= 2 && std::abs(t - top) <= 2 &&
               std::abs(b - (top + dh * scale - 1)) <= 2;
    }
    void expectFitted(const Doc& tree, const std::string& what) {
        std::string why;
        EXPECT_TRUE(within(kStepDeadline, [&] { return showsFitted(tree, &why); })) << what << ": " << why;
        if (const char* dir = std::getenv("JH_SHOT_DIR")) {
            std::error_code ec;
            fs::copy_file(m_dir + "/fb/Xvfb_screen0", std::string(dir) + "/window_" + what + ".xwd",
                          fs::copy_options::overwrite_existing, ec);
        }
    }
    bool sized(int w, int h) {
        Geometry g;
        bool ok = within(kStepDeadline, [&] {
            g = geometry();
            return g.w == w && g.h == h;
        });
        EXPECT_TRUE(ok) << "window " << m_window << " is " << g.w << "x" << g.h << ", not " << w << "x" << h << ": "
                        << x("xdotool getwindowgeometry --shell " + m_window);
        return ok;
    }
    void pointAtWindow() {
        const Geometry g = geometry();
        x("xdotool mousemove " + std::to_string(g.x + g.w / 2) + " " + std::to_string(g.y + 5));
    }
    // The window manager's close of the focused window (evilwm: Ctrl+Alt+Escape), as a player
    // closes it: a polite request to the game, not a kill.
    void closeByWindowManager() {
        pointAtWindow();
        x("xdotool key --clearmodifiers ctrl+alt+Escape");
    }
    static bool showsPrompt(const Doc& tree) { return jhtest::findLabelText(tree, "确定退出？").has_value(); }

    std::string m_dir, m_display, m_window;
    Child m_xvfb, m_wm, m_game;
    int m_trees = 0;
};

// A play saved after its first month, so the main menu's continue goes into play.
void writeSave(const std::string& dataDir) {
    jhtest::useSourceResources();
    game::DataRegistry::loadAllTables();
    Doc record = jhtest::slotTemplate();
    record["gameEvent"].setJson("[]");
    for (int i = 0; i < 499; ++i) record["gameEvent"].push(i == 181 ? 1 : 0);
    fs::create_directories(dataDir);
    std::ofstream(dataDir + "/" + game::SaveFiles::UserName) << game::common::encodeSlotSave(record.raw());
}

TEST_F(RealWindow, LoginResizeFullscreenAndAClosedWindowsPromptPlayedWithThePointerAndKeys) {
    writeSave(m_dir + "/data");
    startGame({"--size", "1136x640"});
    ASSERT_TRUE(sized(1136, 640));

    // The guest login, clicked where the window shows it.
    Doc title = treeWhen("guestLogin");
    ASSERT_FALSE(title.isNull()) << log();
    expectFitted(title, "title");
    clickNode(title, "guestLogin");
    Doc menu = treeWhen("MainMenuLayer");
    ASSERT_TRUE(jhtest::hasChildOfClass(menu, "MainMenuLayer")) << log();

    // Resized to a window narrower than the design: the whole design shows, letter-boxed, and
    // the continue is clicked where it shows now.
    x("xdotool windowsize " + m_window + " 900 700");
    ASSERT_TRUE(sized(900, 700));
    Doc design = treeNow();
    EXPECT_EQ(design["box"][2].asNumber(), 1136);  // the design stays the one of the start
    expectFitted(design, "menu_900x700");
    clickNode(treeWhen("continueGame"), "continueGame");
    Doc play = treeWhen("GameMainScene");
    ASSERT_EQ(play["name"].textOr(""), "GameMainScene") << log();
    expectFitted(play, "play_900x700");

    // F11 and Alt+Enter: the display's size, the design fitted the same way; again: back.
    for (const char* keys : {"F11", "alt+Return"}) {
        SCOPED_TRACE(keys);
        pointAtWindow();
        x(std::string("xdotool key --clearmodifiers ") + keys);
        EXPECT_TRUE(sized(kScreenW, kScreenH));
        expectFitted(play, std::string("fullscreen_") + (keys[0] == 'F' ? "f11" : "altenter"));
        pointAtWindow();
        x(std::string("xdotool key --clearmodifiers ") + keys);
        EXPECT_TRUE(sized(900, 700));
    }

    // The window manager's close in play: the quit prompt, and the game goes on.
    closeByWindowManager();
    Doc asked;
    EXPECT_TRUE(within(kStepDeadline, [&] {
        asked = treeNow();
        return showsPrompt(asked) || m_game.ended();
    })) << log();
    ASSERT_FALSE(m_game.ended()) << "the close in play ended the game without asking";
    expectFitted(asked, "close_prompt");
    // Its cancel, clicked: back to the game.
    clickNode(asked, "quitCancel");
    EXPECT_TRUE(within(kStepDeadline, [&] { return !showsPrompt(treeNow()); }));
    ASSERT_FALSE(m_game.ended());

    // Closed again it asks again; closed while it asks, the game ends, and well.
    closeByWindowManager();
    EXPECT_TRUE(within(kStepDeadline, [&] { return showsPrompt(treeNow()); }));
    closeByWindowManager();
    EXPECT_TRUE(within(kStepDeadline, [&] { return m_game.ended().has_value(); })) << log();
    EXPECT_EQ(m_game.ended(), std::optional<int>(0)) << log();
}

TEST_F(RealWindow, AFullscreenStartAndAClosedWindowAtTheTitleEndAtOnce) {
    startGame({"--fullscreen"});
    EXPECT_TRUE(sized(kScreenW, kScreenH));
    Doc title = treeWhen("guestLogin");
    ASSERT_FALSE(title.isNull()) << log();
    expectFitted(title, "fullscreen_start");
    // Outside a play nothing is at stake: the window closes at once.
    closeByWindowManager();
    EXPECT_TRUE(within(kStepDeadline, [&] { return m_game.ended().has_value(); })) << log();
    EXPECT_EQ(m_game.ended(), std::optional<int>(0)) << log();
}

}  // namespace
