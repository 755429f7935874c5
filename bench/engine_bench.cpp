// Frame, touch-dispatch, screen-change, screenshot and stand-in timings of the engine (not run
// by CI).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_stage.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/stand_in.h"
#include "engine/testing.h"

using namespace engine;

namespace {
void setUp() { benchstage::headless(); }

// A busy screen over the whole 1136 x 640 picture: 300 small sprites of 20 pictures and 30
// Chinese labels.
Ptr<Scene> busyScreen() {
    auto scene = Scene::create();
    for (int i = 0; i < 300; ++i) {
        auto s = Sprite::create("images/bench/s" + std::to_string(i % 20) + ".png");
        s->setPosition(float(i % 30) * 38, float(i / 30) * 64);
        s->setScale(0.3f);
        scene->addChild(s);
    }
    for (int i = 0; i < 30; ++i) {
        auto l = Label::create("京华第" + std::to_string(i) + "行", "", 18);
        l->setPosition(float(i % 6) * 180 + 80, float(i / 6) * 120 + 40);
        scene->addChild(l);
    }
    return scene;
}
}  // namespace

static void BM_HeadlessFrame300Sprites30Labels(benchmark::State& state) {
    setUp();
    Director::shared().replaceScene(busyScreen());
    for (auto _ : state) {
        Director::shared().runFrame(Director::kFrame);
        Director::shared().drawFrame();
    }
}
BENCHMARK(BM_HeadlessFrame300Sprites30Labels);

static void BM_Dispatch1000TouchesThrough50Handlers(benchmark::State& state) {
    setUp();
    auto scene = Scene::create();
    int hits = 0;
    for (int i = 0; i < 50; ++i) {
        auto l = Layer::create();
        TouchListener t;
        t.priority = i % 7 - 3;
        t.onTouchBegan = [&hits, i](const Touch&) {
            ++hits;
            return i == 0;
        };
        l->addTouchListener(t);
        scene->addChild(l);
    }
    Director::shared().replaceScene(scene);
    for (auto _ : state) {
        for (int k = 0; k < 1000; ++k) tapAt({float(k % 800), float(k % 640)});
    }
    benchmark::DoNotOptimize(hits);
    // The handlers count into this frame's variable: they go before it does.
    Director::shared().replaceScene(Scene::create());
    Director::shared().drainReleasePool();
}
BENCHMARK(BM_Dispatch1000TouchesThrough50Handlers);

// A screen of twenty full-screen pictures replaced by an empty one: the pictures leave the
// texture cache with their screen. The counters give the cache's pixel bytes with the screen
// up and after the change.
static void BM_ScreenChangeFreesItsPictures(benchmark::State& state) {
    setUp();
    auto& cache = TextureCache::shared();
    size_t before = 0, after = 0;
    for (auto _ : state) {
        auto screen = Scene::create();
        for (int i = 0; i < 20; ++i)  // 1138 x 640 stand-ins, as room pictures are
            screen->addChild(Sprite::create("images/Dialog/RoomBg/fangjian_bench" + std::to_string(i) + ".png"));
        Director::shared().replaceScene(screen);
        Director::shared().runFrame(Director::kFrame);
        screen = nullptr;
        before = cache.residentBytes();
        Director::shared().replaceScene(Scene::create());
        Director::shared().runFrame(Director::kFrame);
        after = cache.residentBytes();
    }
    state.counters["resident_bytes_before"] = double(before);
    state.counters["resident_bytes_after"] = double(after);
}
BENCHMARK(BM_ScreenChangeFreesItsPictures)->Unit(benchmark::kMillisecond);

// One screenshot of a full 1136 x 640 screen (a room picture under the busy screen), drawn
// and written as PNG.
static void BM_Screenshot1136x640(benchmark::State& state) {
    setUp();
    auto scene = busyScreen();
    auto room = Sprite::create("images/Dialog/RoomBg/fangjian_1.png");
    room->setPosition(568, 320);
    scene->addChild(room, -1);
    Director::shared().replaceScene(scene);
    Director::shared().runFrame(Director::kFrame);
    std::string path = (std::filesystem::temp_directory_path() / "jinghua_bench_shot.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(Director::shared().screenshot(path));
    state.counters["png_bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    Director::shared().replaceScene(Scene::create());
    Director::shared().runFrame(Director::kFrame);
}
BENCHMARK(BM_Screenshot1136x640)->Unit(benchmark::kMillisecond);

// Entering a screen whose 1,000 nodes each register a touch handler at one of seven
// priorities, then the first touch on it.
static void BM_EnterAScreenWith1000Handlers(benchmark::State& state) {
    setUp();
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = Scene::create();
        for (int i = 0; i < 1000; ++i) {
            auto l = Layer::create();
            TouchListener t;
            t.priority = i % 7 - 3;
            t.onTouchBegan = [&hits](const Touch&) {
                ++hits;
                return false;
            };
            l->addTouchListener(t);
            screen->addChild(l);
        }
        state.ResumeTiming();
        Director::shared().replaceScene(screen);
        tapAt({10, 10});
        state.PauseTiming();
        screen = nullptr;
        Director::shared().replaceScene(Scene::create());
        Director::shared().drainReleasePool();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_EnterAScreenWith1000Handlers)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Fonts, pictures and the renderer close before the process ends.
    Director::shared().shutdown();
    benchmark::Shutdown();
    return 0;
}

// Every picture the stand-in sheet names (not its families) drawn once at its size: what the
// stand-ins' shapes and captions cost.
static void BM_DrawEveryStandIn(benchmark::State& state) {
    setUp();
    std::vector<std::pair<std::string, Size>> pictures;
    for (const auto& [key, entry] : StandInSheet::shared().entries())
        if (key.find('*') == std::string::npos) pictures.push_back({key, TextureCache::shared().placeholderSize(key)});
    double pixels = 0;
    for (auto _ : state) {
        for (const auto& [key, size] : pictures) {
            StandInLook look;
            SDL_Surface* s = drawStandIn(key, size, "", look);
            benchmark::DoNotOptimize(s);
            if (s) pixels += double(s->w) * double(s->h), SDL_FreeSurface(s);
        }
    }
    state.counters["pictures"] = double(pictures.size());
    state.counters["Mpixels_per_s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawEveryStandIn)->Unit(benchmark::kMillisecond);
