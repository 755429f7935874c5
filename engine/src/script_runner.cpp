/*
 * Plays a timed script of taps, drags, text, keys, screenshots and tree dumps against the running
 * engine. Lines come from a loaded text or a streamed descriptor, pass through addLine, which
 * checks them and queues a Step, and are carried out by tick once their time has come. Step times
 * count from m_origin, and m_shift moves them later by however long until steps had to wait. The
 * first refused streamed line or failed step goes to fail, which ends the run with its status;
 * loading instead hands the error back to its caller.
 */
#include "engine/script_runner.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "engine/touch.h"

namespace engine {

namespace {

constexpr double kEps = 1e-6;
constexpr double kDefaultUntilLimit = 30;

std::string lineText(int no) { return "script line " + std::to_string(no) + ": "; }

// The whole text has to be a number: 12px stops at the p and an empty string yields no digits, so
// both are refused.
bool isNumber(const std::string& v) {
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end != v.c_str() && *end == '\0';
}

bool isName(const std::string& v) { return v.size() > 1 && v[0] == '@'; }

// Writes through a file beside the target, so a program reading the file as the run goes
// (a driver on --script -) never sees half of it.
bool writeWhole(const std::string& path, const std::string& text) {
    std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out a write error, such as a full disk, that would otherwise still
        // sit in the buffer when the stream is tested.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

}  // namespace

double ScriptRunner::now() const { return Director::shared().getTotalTime() - m_origin; }

bool ScriptRunner::load(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "the script cannot be read: " + path + ": it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "the script cannot be read: " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "the script cannot be read: " + path + ": " + std::strerror(errno);
        return false;
    }
    return loadText(text.str(), error);
}

bool ScriptRunner::loadText(const std::string& text, std::string* error) {
    m_origin = m_lastStepAt = Director::shared().getTotalTime();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!addLine(line, error)) return false;
    return true;
}

void ScriptRunner::streamFrom(int fd) {
    m_origin = m_lastStepAt = Director::shared().getTotalTime();
    m_fd = fd;
    m_eof = false;
}

// Counts the line even when it is blank or a comment, so that messages give the number seen in the
// source. Returns true when there is nothing to run; false means the line was refused and nothing
// was queued.
bool ScriptRunner::addLine(const std::string& line, std::string* error) {
    int no = ++m_lineNo;
    auto refuse = [&](const std::string& why) {
        if (error) *error = lineText(no) + why;
        return false;
    };
    if (line.compare(0, 1, "#") == 0) return true;
    std::istringstream ls(line);
    Step s;
    s.line = no;
    if (!(ls >> s.time)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) return true;
        return refuse("a time in seconds comes first");
    }
    if (!(ls >> s.cmd)) return refuse("a command follows the time");
    if (s.cmd == "type") {
        std::string rest;
        std::getline(ls, rest);
        // Only the one space after the command is cut, so further spaces are typed; a carriage
        // return from CRLF input is not.
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (!rest.empty() && rest.back() == '\r') rest.pop_back();
        s.args.push_back(rest);
    } else {
        std::string a;
        while (ls >> a) s.args.push_back(a);
    }
    static const char* known[] = {"tap", "drag", "type", "key", "shot", "tree", "until", "quit"};
    if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return s.cmd == k; }))
        return refuse("unknown command " + s.cmd);
    // The fewest arguments each command needs: tap @ok needs one and tap 10 20 needs two. Words
    // beyond what a command reads are ignored, and type and quit may stand alone.
    size_t need = s.cmd == "tap" ? (!s.args.empty() && isName(s.args[0]) ? 1 : 2)
                  : s.cmd == "drag" ? 4
                  : (s.cmd == "shot" || s.cmd == "tree" || s.cmd == "key" || s.cmd == "until") ? 1
                                                                                             : 0;
    if (s.args.size() < need) return refuse(s.cmd + " needs more arguments");
    // A mistyped step is refused rather than run as something else (a tap at 0 0, a back key).
    if ((s.cmd == "tap" && need == 2) || s.cmd == "drag") {
        for (size_t k = 0; k < need; ++k)
            if (!isNumber(s.args[k])) return refuse(s.cmd + " takes numbers, not " + s.args[k]);
    }
    if (s.cmd == "until") {
        if (!isName(s.args[0])) return refuse("until takes @NAME, not " + s.args[0]);
        if (s.args.size() > 1 && (!isNumber(s.args[1]) || std::strtod(s.args[1].c_str(), nullptr) <= 0))
            return refuse("until takes a limit in seconds after the name, not " + s.args[1]);
    }
    if (s.cmd == "key" && s.args[0] != "back" && s.args[0] != "menu")
        return refuse("key takes back or menu, not " + s.args[0]);
    // Steps keep their written order: a step at 3 after one at 5 gets 5, which lets tick look at
    // the front step alone.
    s.time = std::max(s.time, m_lastTime);
    m_lastTime = s.time;
    m_steps.push_back(std::move(s));
    return true;
}

// Moves available bytes into m_pending and queues the complete lines, leaving a partial line for
// the next read. With block set it waits until a whole line has come or the input has ended.
void ScriptRunner::readInput(bool block) {
    if (m_fd < 0 || m_eof) return;
    char buf[4096];
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        int ready = ::poll(&p, 1, block ? -1 : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            m_eof = true;
            // Input that ends without a newline still has its last line queued.
            if (!m_pending.empty()) {
                std::string last = std::move(m_pending);
                m_pending.clear();
                std::string error;
                if (!addLine(last, &error)) fail(kBadLine, error);
            }
            return;
        }
        m_pending.append(buf, size_t(n));
        bool gotLine = false;
        for (size_t at; (at = m_pending.find('\n')) != std::string::npos;) {
            std::string line = m_pending.substr(0, at);
            m_pending.erase(0, at + 1);
            std::string error;
            if (!addLine(line, &error)) {
                fail(kBadLine, error);
                return;
            }
            gotLine = true;
        }
        // Blocking waits for a whole line; otherwise take what is there and go on.
        if (!block || gotLine) return;
    }
}

// Keeps the first failure and ignores later ones, so the message and exit status belong to the
// same cause.
void ScriptRunner::fail(int status, const std::string& message) {
    if (!m_failure.empty()) return;
    m_failure = message;
    m_failureStatus = status;
    log(message);
    Director::shared().end(status);
}

void ScriptRunner::tick() {
    auto& director = Director::shared();
    readInput(false);
    for (;;) {
        while (m_next < m_steps.size() && m_failure.empty() && !director.isQuitting()) {
            const Step& s = m_steps[m_next];
            // If an until due at 2 is met at 3.5, m_shift grows by 1.5 and a step written at 4
            // falls due at 5.5.
            double due = s.time + m_shift;
            if (due > now() + kEps) break;
            if (s.cmd == "until") {
                const std::string name = s.args[0].substr(1);
                if (findShowing(name)) {
                    // Later steps count on from the moment it showed.
                    m_shift += now() - due;
                    m_waiting = false;
                    m_lastStepAt = director.getTotalTime();
                    ++m_next;
                    continue;
                }
                double limit = s.args.size() > 1 ? std::strtod(s.args[1].c_str(), nullptr) : kDefaultUntilLimit;
                // The limit runs from the step's due time, not from the first look.
                if (now() - due + kEps >= limit) {
                    char secs[32];
                    std::snprintf(secs, sizeof secs, "%g", limit);
                    fail(kFailedStep, lineText(s.line) + "until @" + name + ": no node named " + name + " showed within " +
                                          secs + " s");
                    return;
                }
                m_waiting = true;
                return;  // holds the script until a later frame
            }
            // A copy is run with m_next already moved on, so the step stays valid and is not taken
            // twice, whatever run sets off.
            Step step = s;
            ++m_next;
            std::string why = run(step);
            m_lastStepAt = director.getTotalTime();
            if (!why.empty()) {
                fail(kFailedStep, lineText(step.line) + why);
                return;
            }
        }
        if (!m_failure.empty() || director.isQuitting()) return;
        // Streaming headless: the clock does not move on before the next step is read.
        bool caughtUp = m_next >= m_steps.size();
        if (caughtUp && m_fd >= 0 && !m_eof && director.isHeadless()) {
            // Blocks this frame until a line or the end of the input comes, then goes round again,
            // since the new step may already be due.
            readInput(true);
            continue;
        }
        break;
    }
    if (m_next < m_steps.size()) return;
    if (m_fd >= 0) {
        if (m_eof) {
            log("script: the input has ended; the run ends");
            director.end();
        }
        return;
    }
    // A negative m_endAfterLast turns this off. For a script without steps the count starts at
    // loading, where m_lastStepAt was set.
    if (m_endAfterLast >= 0 && director.getTotalTime() + kEps >= m_lastStepAt + m_endAfterLast) {
        logf("script: no quit after the last step; the run ends %g s after it", m_endAfterLast);
        director.end();
    }
}

// Carries out one checked step and returns an empty string on success or the reason it failed, to
// which tick adds the line number. The arguments are mostly indexed without tests here because
// addLine has already made sure they are there.
std::string ScriptRunner::run(const Step& s) {
    auto& director = Director::shared();
    auto num = [](const std::string& v) { return std::strtof(v.c_str(), nullptr); };
    if (s.cmd == "tap") {
        if (isName(s.args[0])) {
            const std::string name = s.args[0].substr(1);
            auto node = findTouchable(name);
            if (!node) {
                // The second search tells a node that exists but cannot be touched from a name
                // that matches nothing.
                if (findByName(name)) return "tap @" + name + ": the node named " + name + " takes no touches now";
                return "tap @" + name + ": no node named " + name;
            }
            tapNode(node);
        } else {
            tapAt({num(s.args[0]), num(s.args[1])});
        }
    } else if (s.cmd == "drag") {
        dragFromTo({num(s.args[0]), num(s.args[1])}, {num(s.args[2]), num(s.args[3])});
    } else if (s.cmd == "type") {
        director.injectText(s.args.empty() ? std::string() : s.args[0]);
    } else if (s.cmd == "key") {
        TouchDispatcher::shared().key(s.args[0] == "menu" ? Key::Menu : Key::Back);
    } else if (s.cmd == "shot") {
        // The picture is written beside its target and then renamed, so a half-written file does
        // not stand under the requested name.
        std::string part = s.args[0] + ".part.png";
        std::error_code ec;
        if (!director.screenshot(part)) return "the screenshot cannot be written: " + s.args[0];
        std::filesystem::rename(part, s.args[0], ec);
        if (ec) {
            std::filesystem::remove(part, ec);
            return "the screenshot cannot be written: " + s.args[0];
        }
    } else if (s.cmd == "tree") {
        // A label holding broken UTF-8 still shows in the tree (as U+FFFD).
        std::string text = dumpTree().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!writeWhole(s.args[0], text)) return "the node tree cannot be written: " + s.args[0];
    } else if (s.cmd == "quit") {
        director.end();
    }
    return "";
}

}  // namespace engine
