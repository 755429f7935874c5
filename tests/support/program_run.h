// Runs the real program headless with an automation script, for the tests that play it
// whole: a fresh folder per run holding the script, the data directory, the log and what
// the script writes. Only test binaries that know the program's path (JINGHUA_BIN) run it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "support/test_env.h"

namespace jhtest {

struct ProgramRun {
    std::string dir;
    int status = -1;  // the exit status; -1 when it did not exit by itself
    std::string file(const std::string& name) const { return dir + "/" + name; }
    std::string log() const {
        std::ifstream in(file("log.txt"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

struct ProgramOptions {
    std::string extra;          // more arguments
    bool quitAfter20 = true;    // --quit-after 20, so a run that goes wrong still ends
    std::string settings;       // when set, the settings.json of the data directory
    std::string scriptArg;      // when set, passed as --script instead of the written script
};

inline ProgramOptions withArgs(std::string extra, bool quitAfter20 = true) {
    ProgramOptions o;
    o.extra = std::move(extra);
    o.quitAfter20 = quitAfter20;
    return o;
}

// "@/" in the script stands for the run's folder. The run goes on in that folder, so relative
// paths in the script land there too. A run still going after 120 s of wall time is killed.
inline ProgramRun runProgram([[maybe_unused]] const std::string& script,
                             [[maybe_unused]] const ProgramOptions& opts = {}) {
    ProgramRun r;
#ifdef JINGHUA_BIN
    r.dir = makeTempDir("jhrun");
    std::string text = script;
    for (size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/", at + r.dir.size()))
        text.replace(at, 1, r.dir);
    std::ofstream(r.file("script.txt")) << text;
    if (!opts.settings.empty()) {
        std::string data = r.file("data");
        std::system(("mkdir -p '" + data + "'").c_str());
        std::ofstream(data + "/settings.json") << opts.settings;
    }
    std::string scriptArg = opts.scriptArg.empty() ? r.file("script.txt") : opts.scriptArg;
    std::string cmd = "cd '" + r.dir + "' && timeout 120 '" + std::string(JINGHUA_BIN) + "' --headless --seed 7 " +
                      (opts.quitAfter20 ? "--quit-after 20 " : "") + "--data-dir '" + r.file("data") + "' --script '" +
                      scriptArg + "' " + opts.extra + " > '" + r.file("log.txt") + "' 2>&1";
    int status = std::system(cmd.c_str());
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r.status == 124) r.status = -1;  // killed by the time-out
#endif
    return r;
}

inline nlohmann::json readTree(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

inline bool hasChildOfClass(const nlohmann::json& scene, const std::string& cls) {
    if (!scene.is_object()) return false;
    for (const auto& c : scene["children"])
        if (c["class"] == cls) return true;
    return false;
}

// The first node of that name in a dumped tree.
inline const nlohmann::json* findNamed(const nlohmann::json& n, const std::string& name) {
    if (!n.is_object()) return nullptr;
    if (n.value("name", "") == name) return &n;
    for (const auto& c : n["children"])
        if (auto f = findNamed(c, name)) return f;
    return nullptr;
}

struct Point {
    double x, y;
};
// The centre of a dumped node's box on screen.
inline std::optional<Point> boxCentreOf(const nlohmann::json& tree, const std::string& name) {
    const nlohmann::json* n = findNamed(tree, name);
    if (!n || !n->contains("box")) return std::nullopt;
    const auto& b = (*n)["box"];
    return Point{b[0].get<double>() + b[2].get<double>() / 2, b[1].get<double>() + b[3].get<double>() / 2};
}

inline std::string tapLine(double t, Point p) {
    return std::to_string(t) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

}  // namespace jhtest
