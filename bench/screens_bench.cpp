// The game's own screens at 1136 x 640: one drawn frame of the home, the month run, the street
// hub, a shop's goods grid, the adventure map and a fight, each timed where a seeded play
// first shows it (the play goes on frames without drawing up to there, as a headless play
// does); and the dialogue box typing one line of 200 and of 2,000 characters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/director.h"
#include "engine/testing.h"
#include "game_stage.h"
#include "home/schedule_daily_layer.h"
#include "story/dialog.h"
#include "story/dialog_box_layer.h"

using namespace engine;

namespace {

bool shown(const Ptr<Node>& n) { return n && n->isVisibleInTree(); }

// The topmost visible screen on the running scene, past the two layers that stand over every
// screen: the quit prompt's (it draws nothing until the back key asks) and the status display.
Ptr<Node> topScreen() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return nullptr;
    const auto& kids = scene->getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->isVisible() && std::string((*it)->className()) != "QuitLayer" &&
            std::string((*it)->className()) != "MainPersonInfoLayer")
            return *it;
    return nullptr;
}

bool isTop(const char* name) {
    auto top = topScreen();
    return top && top->getName() == name;
}

// Plays seed 1 until `ready` holds a second of game time or more after it first held (the
// screen's entrance is over; the driver answers a screen at once, so it may not hold long),
// then times drawn frames of what the screen shows.
void timeFramesAt(benchmark::State& state, const char* screen, const std::function<bool(const sixyear::PlayReport&)>& ready) {
    benchstage::game();
    sixyear::PlayOptions options;
    options.seed = 1;
    double since = -1;
    bool timed = false;
    // The play goes on to its end after the timing: one stopped halfway would leave the game's
    // state to the next play.
    options.watch = [&](const sixyear::PlayReport& sofar) {
        if (timed || !ready(sofar)) return false;
        if (since < 0) since = sofar.gameSeconds;
        if (sofar.gameSeconds - since < 1) return false;
        for (auto _ : state) Director::shared().drawFrame();
        state.counters["draw_calls"] = double(Director::shared().renderer().drawCalls());
        // Draws left out of the last frame, hidden under an opaque cover of the whole screen.
        state.counters["hidden_draws"] = double(Director::shared().renderer().hiddenDraws());
        // JH_BENCH_SHOTS=DIR keeps a picture of each timed screen there, to compare by eye.
        if (const char* dir = std::getenv("JH_BENCH_SHOTS"))
            Director::shared().screenshot(std::string(dir) + "/" + screen + ".png");
        timed = true;
        return false;
    };
    sixyear::playSixYears(options);
    if (!timed) state.SkipWithError("the play never showed the screen");
    Director::shared().replaceScene(Scene::create());
    Director::shared().runFrame(Director::kFrame);
}

}  // namespace

static void BM_FrameHome(benchmark::State& state) {
    timeFramesAt(state, "home", [](const sixyear::PlayReport& r) {
        if (r.monthsRun < 1 || !shown(findByName("GameMainFunctionMenuLayer"))) return false;
        for (const char* over : {"SchedulePlanLayer", "ScheduleDailyLayer", "DialogBoxLayer", "ChoiceOverlay"})
            if (shown(findByName(over))) return false;
        return isTop("GameMainFunctionMenuLayer");
    });
}
BENCHMARK(BM_FrameHome)->Unit(benchmark::kMillisecond);

static void BM_FrameMonthRun(benchmark::State& state) {
    timeFramesAt(state, "monthRun", [](const sixyear::PlayReport& r) {
        auto run = std::dynamic_pointer_cast<game::ScheduleDailyLayer>(findByName("ScheduleDailyLayer"));
        return r.monthsRun >= 1 && shown(run) && run->getCurDay() >= 8 && !shown(findByName("DialogBoxLayer"));
    });
}
BENCHMARK(BM_FrameMonthRun)->Unit(benchmark::kMillisecond);

static void BM_FrameStreetHub(benchmark::State& state) {
    timeFramesAt(state, "streetHub", [](const sixyear::PlayReport&) { return isTop("GoStreetLayer"); });
}
BENCHMARK(BM_FrameStreetHub)->Unit(benchmark::kMillisecond);

static void BM_FrameShopGrid(benchmark::State& state) {
    timeFramesAt(state, "shopGrid", [](const sixyear::PlayReport&) {
        return shown(findByName("ShopLayer")) && !shown(findByName("DialogBoxLayer"));
    });
}
BENCHMARK(BM_FrameShopGrid)->Unit(benchmark::kMillisecond);

static void BM_FrameAdventureMap(benchmark::State& state) {
    timeFramesAt(state, "adventureMap", [](const sixyear::PlayReport&) { return isTop("RiskMapLayer"); });
}
BENCHMARK(BM_FrameAdventureMap)->Unit(benchmark::kMillisecond);

static void BM_FrameFight(benchmark::State& state) {
    timeFramesAt(state, "fight", [](const sixyear::PlayReport&) {
        auto fight = findByName("fightMenu");
        return shown(fight) && isTouchable(findByName(fight, "attack"));
    });
}
BENCHMARK(BM_FrameFight)->Unit(benchmark::kMillisecond);

// One line typed out by the dialogue box from its first character to its last, frames run
// without drawing as a headless play runs them.
static void BM_TypeALine(benchmark::State& state) {
    benchstage::game();
    std::string text;
    const std::string ten = "京城的街上张灯结彩，";  // ten characters
    for (long i = 0; i < state.range(0) / 10; ++i) text += ten;
    long frames = 0;
    for (auto _ : state) {
        auto scene = Scene::create();
        Director::shared().replaceScene(scene);
        auto box = game::DialogBoxLayer::create_A(game::makeDialogList({game::Dialog::createNPCDialog(2, 0, text)}), {0, 0});
        scene->addChild(box);
        while (!box->isTextComplete() && frames < 10'000'000) {
            Director::shared().runFrame(Director::kFrame);
            ++frames;
        }
    }
    state.counters["frames_per_line"] = double(frames) / double(state.iterations());
    Director::shared().replaceScene(Scene::create());
    Director::shared().runFrame(Director::kFrame);
}
BENCHMARK(BM_TypeALine)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
