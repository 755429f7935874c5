#include "support/test_env.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/scheduler.h"
#include "engine/testing.h"
#include "engine/touch.h"

namespace jhtest {

namespace {
// Closes fonts, textures, sound and the renderer once every test has run, before static
// objects go and before the leak check.
class HeadlessEnvironment : public ::testing::Environment {
public:
    void TearDown() override { engine::Director::shared().shutdown(); }
};
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

// The folders makeTempDir makes sit in one folder of the test binary's run, removed when the
// binary ends: not sooner, because a folder can serve the tests after the one that made it (the
// writable directory stays the game's until the next fresh one; a search path stays added). The
// folders a failed test made are kept, and named, for its run's log, data and pictures to be
// looked at. Children of death tests make theirs in the same folder (a re-run binary finds it in
// the environment) and end without cleaning: the parent's removal takes theirs too.
class TempDirCleaner : public ::testing::EmptyTestEventListener {
public:
    static constexpr const char* RootVariable = "JH_TEST_TEMP_ROOT";
    static const std::filesystem::path& root() { return state().root; }
    static void made(const std::string& dir) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        state().made.push_back({dir, test ? std::string(test->test_suite_name()) + "." + test->name() : std::string()});
    }

private:
    struct Made {
        std::string dir, test;  // the test is empty for a folder made outside any test
    };
    struct State {
        std::filesystem::path root;
        bool owner = false;  // this process made the root and removes it
        std::vector<Made> made;
        std::vector<std::string> kept;
    };
    static State& state() {
        static State s = [] {
            State st;
            if (const char* inherited = std::getenv(RootVariable); inherited && *inherited) {
                st.root = inherited;
                return st;
            }
            std::string tmpl = (std::filesystem::temp_directory_path() / "jhtests-XXXXXX").string();
            std::vector<char> buf(tmpl.begin(), tmpl.end());
            buf.push_back('\0');
            if (const char* d = ::mkdtemp(buf.data())) {
                st.root = d;
                st.owner = true;
                ::setenv(RootVariable, d, 1);
            } else {
                st.root = std::filesystem::temp_directory_path();
            }
            return st;
        }();
        return s;
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        const std::string test = std::string(info.test_suite_name()) + "." + info.name();
        for (const auto& m : state().made)
            if (m.test == test) {
                std::printf("kept for %s: %s\n", test.c_str(), m.dir.c_str());
                state().kept.push_back(m.dir);
            }
    }
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        State& st = state();
        if (!st.owner) return;
        // One made outside any test (a suite's set-up) is kept when anything failed.
        if (unit.Failed())
            for (const auto& m : st.made)
                if (m.test.empty()) st.kept.push_back(m.dir);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(st.root, ec)) {
            const std::string path = entry.path().string();
            if (std::find(st.kept.begin(), st.kept.end(), path) == st.kept.end()) {
                std::error_code ignored;
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
        std::filesystem::remove(st.root, ec);  // only when nothing was kept in it
    }
};
[[maybe_unused]] const bool g_cleaner = [] {
    TempDirCleaner::root();  // before any test forks a child that would make a root of its own
    ::testing::UnitTest::GetInstance()->listeners().Append(new TempDirCleaner);
    return true;
}();
}  // namespace

bool stepUntil(const std::function<bool()>& done, double maxSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (std::chrono::steady_clock::now() < until) {
        engine::Director::shared().step(1.0 / 60.0);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

void useSourceResources() { engine::FileUtils::shared().addSearchPath(std::string(JH_SOURCE_DIR) + "/res"); }

std::string makeTempDir(const std::string& prefix) {
    std::string tmpl = (TempDirCleaner::root() / (prefix + "-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* d = ::mkdtemp(buf.data());
    if (!d) return tmpl;
    TempDirCleaner::made(d);
    return d;
}

std::string freshWritableDir() {
    std::string d = makeTempDir("jhdata");
    engine::FileUtils::shared().setWritablePath(d);
    return engine::FileUtils::shared().getWritablePath();
}

void initHeadless() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::logrec::setQuiet(std::getenv("JH_TEST_VERBOSE") == nullptr);
    useSourceResources();
    freshWritableDir();
    engine::AppOptions o;
    o.headless = true;
    engine::Director::shared().init(o);
}

void reopenHeadless(int width, int height) {
    initHeadless();
    auto& d = engine::Director::shared();
    d.shutdown();
    engine::AppOptions o;
    o.headless = true;
    o.windowWidth = width;
    o.windowHeight = height;
    d.init(o);
}

void resetStage() {
    auto& d = engine::Director::shared();
    d.replaceScene(engine::Scene::create());
    engine::Scheduler::shared().unscheduleAll();
    engine::NotificationCenter::shared().clear();
    d.drainReleasePool();
}

engine::Color4B pixelAt(engine::Vec2 design) {
    auto& r = engine::Director::shared().renderer();
    engine::Vec2 p = r.toPixels(design);
    SDL_Rect rc{int(p.x), int(p.y), 1, 1};
    uint8_t px[4] = {0, 0, 0, 0};
    SDL_RenderReadPixels(r.sdl(), &rc, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], px[3]};
}

int pixelsDrawnBy(const engine::Ptr<engine::Node>& n) {
    if (!n || !n->isRunning() || !n->isVisibleInTree()) return 0;
    auto& d = engine::Director::shared();
    auto& r = d.renderer();
    const engine::Rect box = n->worldBoundingBox();
    engine::Vec2 a = r.toPixels({box.minX(), box.maxY()}), b = r.toPixels({box.maxX(), box.minY()});
    SDL_Rect area{int(a.x), int(a.y), std::max(1, int(b.x - a.x)), std::max(1, int(b.y - a.y))};
    SDL_Rect frame{0, 0, 0, 0};
    SDL_GetRendererOutputSize(r.sdl(), &frame.w, &frame.h);
    if (!SDL_IntersectRect(&area, &frame, &area)) return 0;
    auto read = [&] {
        d.drawFrame();
        std::vector<uint32_t> px(size_t(area.w) * size_t(area.h));
        if (SDL_RenderReadPixels(r.sdl(), &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4) != 0) px.clear();
        return px;
    };
    n->setVisible(false);
    const auto without = read();
    n->setVisible(true);
    const auto with = read();
    if (without.size() != with.size()) return 0;
    int changed = 0;
    for (size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
    return changed;
}

void StageTest::SetUp() {
    initHeadless();
    resetStage();
    scene = engine::Scene::create();
    engine::Director::shared().replaceScene(scene);
}

void expectReadableScreen(const std::string& where) {
    std::string all;
    for (const auto& fault : engine::standInFaults()) all += "\n  " + fault;
    EXPECT_TRUE(all.empty()) << where << ":" << all;
}

void putInPlace(const std::string& path, NotAFile kind) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    switch (kind) {
        case NotAFile::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; break;
        case NotAFile::Oversized: {
            { std::FILE* f = std::fopen(path.c_str(), "wb"); ASSERT_TRUE(f) << path; std::fclose(f); }
            ASSERT_EQ(::truncate(path.c_str(), 100 << 20), 0) << path;
            break;
        }
        case NotAFile::DeviceLink: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0) << path; break;
    }
}

const char* describe(NotAFile kind) {
    switch (kind) {
        case NotAFile::Fifo: return "a FIFO";
        case NotAFile::Oversized: return "a 100 MB file";
        case NotAFile::DeviceLink: return "a link to /dev/zero";
    }
    return "";
}

}  // namespace jhtest
