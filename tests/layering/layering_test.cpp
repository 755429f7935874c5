// The layering of the source tree, held by a test rather than by habit: every #include under
// engine/ and game/ is read and checked against the chain game/CMakeLists.txt builds (each
// `jh_subsystem(name DEPS ...)` line). Every target exports game/ as an include root, so an
// include that goes up a layer would compile; this test is what stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// The subsystems and, for each, the subsystems it may include (itself and everything below it
// through its DEPS, transitively).
using Layers = std::map<std::string, std::set<std::string>>;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Layers layersOf(const fs::path& cmakeLists) {
    std::map<std::string, std::vector<std::string>> deps;
    const std::string text = readAll(cmakeLists);
    // jh_subsystem(name) or jh_subsystem(name DEPS game_a game_b); the function's own
    // definition names no subsystem.
    static const std::regex call(R"(^\s*jh_subsystem\(\s*(\w+)\s*(?:DEPS([^)]*))?\))");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, call)) continue;
        auto& below = deps[m[1]];
        std::istringstream names(m[2]);
        for (std::string dep; names >> dep;)
            if (dep.rfind("game_", 0) == 0) below.push_back(dep.substr(5));
    }
    Layers layers;
    for (const auto& [name, direct] : deps) {
        std::set<std::string>& reach = layers[name];
        std::vector<std::string> todo = {name};
        while (!todo.empty()) {
            std::string next = todo.back();
            todo.pop_back();
            if (!reach.insert(next).second) continue;
            for (const auto& d : deps[next]) todo.push_back(d);
        }
    }
    return layers;
}

// Where a file sits: "engine", a subsystem's name, or "" for a file at the top of game/ (the
// entry point, which may include anything).
struct Place {
    bool engine = false;
    std::string subsystem;
};

struct Checked {
    std::vector<std::string> faults;  // "game/model/x.cpp:3 includes home/y.h: model is below home"
    int includes = 0;                 // how many includes of the tree's own files were read
};

// Reads every include of the tree under root (root/engine, root/game) and names each one that
// runs against the layers.
Checked checkTree(const fs::path& root, const Layers& layers) {
    Checked out;
    const fs::path game = root / "game", engine = root / "engine";
    const fs::path engineInclude = engine / "include";
    auto placeOf = [&](const fs::path& file) -> std::optional<Place> {
        fs::path rel = file.lexically_relative(root);
        auto it = rel.begin();
        if (it == rel.end()) return std::nullopt;
        if (*it == "engine") return Place{true, ""};
        if (*it != "game") return std::nullopt;
        ++it;
        fs::path first = *it;
        if (++it == rel.end()) return Place{false, ""};  // a file directly in game/
        return Place{false, first.string()};
    };
    auto resolve = [&](const fs::path& from, const std::string& name) -> std::optional<fs::path> {
        for (const fs::path& base : {from.parent_path(), game, engineInclude, engine / "src"}) {
            fs::path p = (base / name).lexically_normal();
            if (fs::is_regular_file(p)) return p;
        }
        return std::nullopt;
    };
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    for (const fs::path& top : {engine, game}) {
        if (!fs::is_directory(top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(top)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const auto from = placeOf(e.path());
            if (!from) continue;
            std::ifstream in(e.path());
            int lineNo = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNo;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const auto target = resolve(e.path(), m[1]);
                if (!target) continue;  // a system or library header
                const auto to = placeOf(*target);
                if (!to) continue;
                ++out.includes;
                const std::string where = e.path().lexically_relative(root).string() + ":" + std::to_string(lineNo) +
                                          " includes " + m[1].str() + ": ";
                if (from->engine) {
                    if (!to->engine) out.faults.push_back(where + "the engine knows nothing of the game");
                    continue;
                }
                if (to->engine) {
                    if (target->lexically_relative(engineInclude).native().rfind("..", 0) == 0)
                        out.faults.push_back(where + "the engine's own sources are not its interface");
                    continue;
                }
                if (from->subsystem.empty()) continue;  // the entry point sits on top of everything
                if (to->subsystem.empty()) {
                    out.faults.push_back(where + "the entry point is included by nothing");
                    continue;
                }
                auto layer = layers.find(from->subsystem);
                if (layer == layers.end()) {
                    out.faults.push_back(where + from->subsystem + " is no subsystem of game/CMakeLists.txt");
                    continue;
                }
                if (!layer->second.count(to->subsystem))
                    out.faults.push_back(where + from->subsystem + " does not build on " + to->subsystem);
            }
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "  " + l + "\n";
    return s;
}

const fs::path kSource = JH_SOURCE_DIR;

TEST(Layering, TheChainIsReadFromTheBuild) {
    const Layers layers = layersOf(kSource / "game" / "CMakeLists.txt");
    // The chain as built: foundation < model < story < home < plot < street < adventure, with
    // online on home and frontend on top of both branches.
    const std::vector<std::string> chain = {"foundation", "model", "story", "home", "plot", "street", "adventure"};
    ASSERT_EQ(layers.size(), chain.size() + 2);
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(chain[i]);
        ASSERT_TRUE(layers.count(chain[i]));
        EXPECT_EQ(layers.at(chain[i]), std::set<std::string>(chain.begin(), chain.begin() + i + 1));
    }
    EXPECT_EQ(layers.at("online"), (std::set<std::string>{"foundation", "model", "story", "home", "online"}));
    std::set<std::string> all(chain.begin(), chain.end());
    all.insert({"online", "frontend"});
    EXPECT_EQ(layers.at("frontend"), all);
    // Every folder of game/ is one of them.
    for (const auto& e : fs::directory_iterator(kSource / "game")) {
        if (!e.is_directory()) continue;
        EXPECT_TRUE(layers.count(e.path().filename().string())) << e.path();
    }
}

TEST(Layering, NoIncludeRunsAgainstTheLayers) {
    const Layers layers = layersOf(kSource / "game" / "CMakeLists.txt");
    const Checked checked = checkTree(kSource, layers);
    // The tree's own includes were found (a walk that reads nothing would pass anything).
    EXPECT_GT(checked.includes, 1000);
    EXPECT_TRUE(checked.faults.empty()) << "includes against the layering:\n" << joined(checked.faults);
}

// The checker on a small tree of its own, so a fault it should name is planted, not hoped for.
TEST(Layering, APlantedIncludeIsNamed) {
    const Layers layers = {{"foundation", {"foundation"}},
                           {"model", {"foundation", "model"}},
                           {"home", {"foundation", "model", "home"}},
                           {"online", {"foundation", "model", "home", "online"}}};
    struct Case {
        const char* file;      // the including file, under the fixture's root
        const char* includes;  // what it includes
        const char* fault;     // a part of the fault named, or "" when it is sound
    };
    const Case cases[] = {
        {"game/model/a.cpp", "foundation/f.h", ""},                       // down a layer
        {"game/model/a.cpp", "model/m.h", ""},                            // its own layer
        {"game/model/a.cpp", "m.h", ""},                                  // beside it, by its own folder
        {"game/online/a.cpp", "home/h.h", ""},                            // a branch on its base
        {"game/model/a.cpp", "home/h.h", "model does not build on home"},  // up a layer
        {"game/model/m.h", "home/h.h", "game/model/m.h:2 includes home/h.h"},  // from a header, with its line
        {"game/home/a.cpp", "online/o.h", "home does not build on online"},   // across to a branch
        {"game/model/a.cpp", "../home/h.h", "model does not build on home"},  // up by a relative path
        {"engine/src/e.cpp", "model/m.h", "the engine knows nothing of the game"},
        {"engine/include/engine/e.h", "home/h.h", "the engine knows nothing of the game"},
        {"engine/src/e.cpp", "engine/e.h", ""},
        {"game/model/a.cpp", "engine/e.h", ""},
        {"game/model/a.cpp", "p.h", "the engine's own sources are not its interface"},  // engine/src/p.h
        {"game/main.cpp", "online/o.h", ""},                              // the entry point on top
        {"game/model/a.cpp", "main.cpp", "the entry point is included by nothing"},
        {"game/model/a.cpp", "nlohmann/json.hpp", ""},                    // not the tree's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.includes);
        const fs::path root = jhtest::makeTempDir("layering");
        for (const char* f : {"game/foundation/f.h", "game/model/m.h", "game/home/h.h", "game/online/o.h", "game/main.cpp",
                              "engine/include/engine/e.h", "engine/src/p.h", "engine/src/e.cpp"}) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f) << "#pragma once\n";
        }
        fs::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << "#pragma once\n#include \"" << c.includes << "\"\n";
        const Checked checked = checkTree(root, layers);
        if (*c.fault == '\0') {
            EXPECT_TRUE(checked.faults.empty()) << joined(checked.faults);
        } else {
            ASSERT_EQ(checked.faults.size(), 1u) << joined(checked.faults);
            EXPECT_NE(checked.faults[0].find(c.fault), std::string::npos) << checked.faults[0];
        }
    }
}

}  // namespace
