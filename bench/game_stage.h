// The game's stage for the benchmarks that play it: the headless stage, the screen constants,
// a fresh writable folder, the data tables and the game's services, as the program's start-up
// has them. Made once per process. Also the process's resident memory, read from the kernel.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_stage.h"
#include "engine/files.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "story/six_year_play.h"

namespace benchstage {

inline void game() {
    static bool done = false;
    if (done) return;
    done = true;
    headless();
    game::loadScreenSize();
    std::string dir = (std::filesystem::temp_directory_path() / "jinghua-bench-XXXXXX").string();
    if (::mkdtemp(dir.data())) engine::FileUtils::shared().setWritablePath(dir);
    game::DataRegistry::loadAllTables();
    sixyear::registerGameServices();
}

// A line of /proc/self/status in megabytes ("VmRSS", the resident memory now; "VmHWM", its
// peak since the start or the last resetPeakMemory()).
inline double statusMegabytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace benchstage
