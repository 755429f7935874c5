// One seeded six-year play through the real game, from a new game to the main menu after its
// ending (tests/story/six_year_play.h): the time a whole game takes headless, without drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_stage.h"
#include "engine/files.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "story/six_year_play.h"

namespace {

void playStage() {
    static bool done = false;
    if (done) return;
    done = true;
    benchstage::headless();
    game::loadScreenSize();
    std::string dir = (std::filesystem::temp_directory_path() / "jinghua-bench-XXXXXX").string();
    if (::mkdtemp(dir.data())) engine::FileUtils::shared().setWritablePath(dir);
    game::DataRegistry::loadAllTables();
    sixyear::registerGameServices();
}

}  // namespace

static void BM_SixYearPlay(benchmark::State& state) {
    playStage();
    sixyear::PlayReport report;
    for (auto _ : state) {
        sixyear::PlayOptions options;
        options.seed = uint32_t(state.range(0));
        report = sixyear::playSixYears(options);
        if (report.ending.empty() || !report.problems.empty()) {
            state.SkipWithError(report.problems.empty() ? "the play reached no ending" : report.problems.front().c_str());
            break;
        }
    }
    state.counters["months"] = report.monthsRun;
    state.counters["lines"] = report.linesRead;
    state.counters["frames"] = double(report.frames);
    state.counters["game_seconds"] = report.gameSeconds;
}
BENCHMARK(BM_SixYearPlay)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
