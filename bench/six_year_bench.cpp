// One seeded six-year play through the real game, from a new game to the main menu after its
// ending (tests/story/six_year_play.h): the time a whole game takes headless, without drawing,
// and the resident memory it needs (its peak, and the memory after months 12, 36 and 72), with
// what of it the pictures hold at month 72 (the cached textures, the kept stand-ins' pixels)
// and how many stand-ins the play drew.
// Run it alone (--benchmark_filter=SixYear) for memory figures of the play only.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/sprite.h"
#include "game_stage.h"

static void BM_SixYearPlay(benchmark::State& state) {
    benchstage::game();
    sixyear::PlayReport report;
    std::map<int, double> byMonth;
    double peak = 0, texturesMB = 0, keptMB = 0, drawn = 0;
    auto& cache = engine::TextureCache::shared();
    for (auto _ : state) {
        byMonth.clear();
        benchstage::resetPeakMemory();
        sixyear::PlayOptions options;
        options.seed = uint32_t(state.range(0));
        options.watch = [&](const sixyear::PlayReport& sofar) {
            for (int month : {1, 12, 36, 72})
                if (sofar.monthsRun == month && !byMonth.count(month)) {
                    byMonth[month] = benchstage::statusMegabytes("VmRSS");
                    if (month == 72) {
                        texturesMB = double(cache.residentBytes()) / (1 << 20);
                        keptMB = double(cache.keptStandInBytes()) / (1 << 20);
                    }
                }
            return false;
        };
        const uint64_t drawnBefore = cache.standInsDrawn();
        report = sixyear::playSixYears(options);
        drawn = double(cache.standInsDrawn() - drawnBefore);
        peak = benchstage::statusMegabytes("VmHWM");
        if (report.ending.empty() || !report.problems.empty()) {
            state.SkipWithError(report.problems.empty() ? "the play reached no ending" : report.problems.front().c_str());
            break;
        }
    }
    state.counters["months"] = report.monthsRun;
    state.counters["lines"] = report.linesRead;
    state.counters["frames"] = double(report.frames);
    state.counters["game_seconds"] = report.gameSeconds;
    state.counters["peak_MB"] = peak;
    for (const auto& [month, mb] : byMonth) state.counters["MB_month" + std::to_string(month)] = mb;
    state.counters["MB_end"] = benchstage::statusMegabytes("VmRSS");
    state.counters["MB_textures_month72"] = texturesMB;
    state.counters["MB_kept_month72"] = keptMB;
    state.counters["standins_drawn"] = drawn;
}
BENCHMARK(BM_SixYearPlay)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
