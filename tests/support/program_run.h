// Runs the real program headless with an automation script, for the tests that play it
// whole: a fresh folder per run holding the script, the data directory, the log and what
// the script writes (gone when the test binary ends, kept when the test failed: see
// makeTempDir). Only test binaries that know the program's path (JINGHUA_BIN) run it.
// A ProgramSession runs it on --script - instead, for a driver that reads the tree the game
// writes and decides each next step from it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/json_spot.h"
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

// A tree the program wrote; null when the file is missing or is no JSON.
inline Doc readTree(const std::string& path) { return Doc::readFile(path); }

// The real program headless under --strict on --script -, fed one step at a time: the game's
// clock waits for each step, so the driver can read a tree, think and send the next. Step
// times count on from the step before (`until` included: later steps count from the moment
// its node showed). The run's folder, data directory and log are as runProgram's.
class ProgramSession {
public:
    explicit ProgramSession(const std::string& prefix = "jhsession") {
#ifdef JINGHUA_BIN
        // A program that has ended (a failed step under --strict) is told of by the status, not
        // by a signal that would end the test.
        std::signal(SIGPIPE, SIG_IGN);
        m_run.dir = makeTempDir(prefix);
        int in[2];
        if (::pipe(in) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        const std::string log = m_run.file("log.txt"), data = m_run.file("data"), bin = JINGHUA_BIN;
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* argv[] = {bin.c_str(), "--headless", "--seed", "7", "--strict", "--data-dir", data.c_str(),
                              "--script", "-", nullptr};
        if (posix_spawn(&m_pid, bin.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        m_in = in[1];
#else
        (void)prefix;
#endif
    }
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;
    ~ProgramSession() { finish(); }

    // Sends one step, `after` seconds of game time after the step before.
    void step(const std::string& s, double after = 0) {
        m_time += after;
        std::ostringstream line;
        line << m_time << ' ' << s << '\n';
        const std::string text = line.str();
        if (m_in >= 0 && ::write(m_in, text.data(), text.size()) != ssize_t(text.size())) closeInput();
    }
    // The node tree `after` seconds on; nothing when the program has ended.
    Doc tree(double after = 0) {
        const std::string path = m_run.file("tree" + std::to_string(++m_trees) + ".json");
        step("tree " + path, after);
        // A program that writes no tree within a minute of wall time is stuck: it is ended.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(path)) {
            if (!running()) return Doc();
            if (std::chrono::steady_clock::now() > until) {
                ::kill(m_pid, SIGKILL);
                finish();
                return Doc();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        auto t = readTree(path);
        std::filesystem::remove(path);
        return t;
    }
    bool running() {
        if (m_pid <= 0) return false;
        int status = 0;
        pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == 0) return true;
        m_run.status = done == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        return false;
    }
    // Ends the input (which ends the run once every step has run) and waits for the program.
    const ProgramRun& finish() {
        closeInput();
        if (m_pid > 0) {
            int status = 0;
            if (::waitpid(m_pid, &status, 0) == m_pid) m_run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            m_pid = -1;
        }
        return m_run;
    }
    const ProgramRun& run() const { return m_run; }

private:
    ProgramRun m_run;
    pid_t m_pid = -1;
    int m_in = -1;
    double m_time = 0;
    int m_trees = 0;
    void closeInput() {
        if (m_in >= 0) ::close(m_in);
        m_in = -1;
    }
};

inline bool hasChildOfClass(const Spot& scene, const std::string& cls) {
    for (const Spot& c : scene["children"].elements())
        if (c["class"].isString() && c["class"].asText() == cls) return true;
    return false;
}
inline bool hasChildOfClass(const Doc& tree, const std::string& cls) { return hasChildOfClass(tree.root(), cls); }

// The first node of that name in a dumped tree.
inline std::optional<Spot> findNamed(const Spot& n, const std::string& name) {
    if (!n.isObject()) return std::nullopt;
    if (n["name"].isString() && n["name"].asText() == name) return n;
    for (const Spot& c : n["children"].elements())
        if (auto f = findNamed(c, name)) return f;
    return std::nullopt;
}
inline std::optional<Spot> findNamed(const Doc& tree, const std::string& name) { return findNamed(tree.root(), name); }

// The first label in a dumped tree whose text is that.
inline std::optional<Spot> findLabelText(const Spot& n, const std::string& text) {
    if (!n.isObject()) return std::nullopt;
    if (n["class"].isString() && n["class"].asText() == "Label" && n["text"].isString() && n["text"].asText() == text)
        return n;
    for (const Spot& c : n["children"].elements())
        if (auto f = findLabelText(c, text)) return f;
    return std::nullopt;
}
inline std::optional<Spot> findLabelText(const Doc& tree, const std::string& text) {
    return findLabelText(tree.root(), text);
}

struct Point {
    double x, y;
};
// The centre of a dumped node's box on screen.
inline std::optional<Point> boxCentreOf(const Doc& tree, const std::string& name) {
    auto n = findNamed(tree, name);
    if (!n || !n->has("box")) return std::nullopt;
    const Spot b = (*n)["box"];
    return Point{b[0].asNumber() + b[2].asNumber() / 2, b[1].asNumber() + b[3].asNumber() / 2};
}

inline std::string tapLine(double t, Point p) {
    return std::to_string(t) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

}  // namespace jhtest
