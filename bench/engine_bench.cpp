// Frame and touch-dispatch timings of the engine (not run by CI).
#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/testing.h"

using namespace engine;

namespace {
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    logrec::setQuiet(true);
    FileUtils::shared().setupDefaultSearchPaths(nullptr);
    AppOptions o;
    o.headless = true;
    Director::shared().init(o);
}
}  // namespace

static void BM_HeadlessFrame300Sprites30Labels(benchmark::State& state) {
    setUp();
    auto scene = Scene::create();
    for (int i = 0; i < 300; ++i) {
        auto s = Sprite::create("images/bench/s" + std::to_string(i % 20) + ".png");
        s->setPosition(float(i % 30) * 28, float(i / 30) * 45);
        s->setScale(0.3f);
        scene->addChild(s);
    }
    for (int i = 0; i < 30; ++i) {
        auto l = Label::create("京华第" + std::to_string(i) + "行", "", 18);
        l->setPosition(float(i % 6) * 140 + 60, float(i / 6) * 90 + 30);
        scene->addChild(l);
    }
    Director::shared().replaceScene(scene);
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
        for (int k = 0; k < 1000; ++k) tapAt({float(k % 800), float(k % 480)});
    }
    benchmark::DoNotOptimize(hits);
    // The handlers count into this frame's variable: they go before it does.
    Director::shared().replaceScene(Scene::create());
    Director::shared().drainReleasePool();
}
BENCHMARK(BM_Dispatch1000TouchesThrough50Handlers);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Fonts, pictures and the renderer close before the process ends.
    Director::shared().shutdown();
    benchmark::Shutdown();
    return 0;
}
