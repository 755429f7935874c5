// The program's command line: the options, what each takes, the usage text, and the data
// directory made ready before the first screen.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/director.h"

namespace engine {

namespace {

// Every option that takes a value says what it takes in one phrase, used by the usage text
// and by every refusal of a value, so the two never disagree.
constexpr const char* kSeedTakes = "a whole number from 0 to 4294967295";
// Each phrase must read on after "takes", as the refusals put it there, and also stand alone after
// a colon in the usage text.
constexpr const char* kDataDirTakes = "a directory the game can write to";
constexpr const char* kScriptTakes = "a script file, or - for standard input";
constexpr const char* kQuitAfterTakes = "seconds of game time, 0 or more";
constexpr const char* kPlatformTakes = "android, ios or windows";
// Built from the limits that sideOf checks, so the text follows when they change.
std::string sizeTakes() {
    return "WIDTHxHEIGHT in pixels, each from " + std::to_string(AppOptions::kMinSide) + " to " +
           std::to_string(AppOptions::kMaxSide) + " (as 1136x640)";
}

// Stricter than the C number parsers, which also take leading spaces and signs; strtoull would
// turn "-1" into a huge number. Empty text is refused too.
bool allDigits(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
}

// A side of --size: digits only, within the limits.
bool sideOf(const std::string& v, int* out) {
    // At most five characters, so atoi can't overflow. Leading zeros count towards the five:
    // "00640" gets past this test and "000640" doesn't.
    if (!allDigits(v) || v.size() > 5) return false;
    int n = std::atoi(v.c_str());
    if (n < AppOptions::kMinSide || n > AppOptions::kMaxSide) return false;
    *out = n;
    return true;
}

}  // namespace

std::string appUsage() {
    return "usage: jinghua [OPTION]...\n"
           "Plays 京华 in a window, or headless for tests and scripts.\n"
           "\n"
           "  -h, --help             prints this and ends\n"
           "  --headless             no window and no sound device; the clock steps 1/60 s a frame\n"
           "  --seed N               seeds the game's random generator: " + std::string(kSeedTakes) + "\n"
           "  --data-dir DIR         where saves and settings live: " + kDataDirTakes + ", made when\n"
           "                         missing (else $XDG_DATA_HOME/jinghua or ~/.local/share/jinghua)\n"
           "  --script FILE          runs automation steps: " + kScriptTakes + "\n"
           "  --strict               the first error ends the run with status 1\n"
           "  --quit-after SECONDS   ends the run at that game time: " + kQuitAfterTakes + "\n"
           "  --platform NAME        plays as that platform: " + kPlatformTakes + "\n"
           "  --size WxH             the window, or the headless picture: " + sizeTakes() + "\n"
           "  --fullscreen           starts in fullscreen (F11 or Alt+Enter toggles it)\n";
}

// Reads the options from left to right and stops at the first error, which is left in o.error with
// the options before it already stored. The caller must therefore check error before using the
// rest. An option given twice keeps its last value, and --help doesn't end the reading, so a bad
// option after it is still reported.
AppOptions parseAppOptions(int argc, char** argv) {
    AppOptions o;
    // Only records the message; the loop condition on o.error then ends the reading.
    auto refuse = [&](const std::string& name, const std::string& takes, const std::string& given) {
        o.error = name + " takes " + takes + ", not " + (given.empty() ? "an empty value" : "\"" + given + "\"");
    };
    // The value after an option; nothing (and the refusal) when the line ends first.
    auto value = [&](int& i, const std::string& name, const std::string& takes) -> const char* {
        if (i + 1 >= argc) {
            o.error = name + " takes " + takes + "; none was given";
            return nullptr;
        }
        // Moves i on to the value so that the loop doesn't read it as an option. Whatever comes
        // next is taken, even if it looks like one: "--script --strict" names a script called
        // "--strict".
        return argv[++i];
    };
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--seed") {
            if (const char* v = value(i, a, kSeedTakes)) {
                std::string s = v;
                // Ten digits always fit in an unsigned long long, so nothing overflows here. Text
                // that isn't a number becomes the largest value, and the one range test below
                // refuses it along with numbers such as 4294967296.
                unsigned long long n = allDigits(s) && s.size() <= 10 ? std::strtoull(v, nullptr, 10) : ~0ull;
                if (n > std::numeric_limits<uint32_t>::max()) {
                    refuse(a, kSeedTakes, s);
                } else {
                    o.seed = uint32_t(n);
                    // Tells a given seed of 0 apart from no seed at all.
                    o.seeded = true;
                }
            }
        } else if (a == "--data-dir") {
            if (const char* v = value(i, a, kDataDirTakes)) {
                // An empty value would quietly mean the player's own folder.
                if (*v == '\0') refuse(a, kDataDirTakes, v);
                else o.dataDir = v;
            }
        } else if (a == "--script") {
            if (const char* v = value(i, a, kScriptTakes)) {
                if (*v == '\0') refuse(a, kScriptTakes, v);
                else o.script = v;
            }
        } else if (a == "--quit-after") {
            if (const char* v = value(i, a, kQuitAfterTakes)) {
                char* end = nullptr;
                double s = std::strtod(v, &end);
                // In order, these refuse text with no number in it, anything left after the number
                // ("5s"), infinities, NaN and values too large for a double, and negative times.
                if (end == v || *end || !std::isfinite(s) || s < 0) refuse(a, kQuitAfterTakes, v);
                else o.quitAfter = s;
            }
        } else if (a == "--platform") {
            if (const char* v = value(i, a, kPlatformTakes)) {
                std::string p = v;
                // An empty name is the desktop's own, as without the option.
                if (!p.empty() && p != "android" && p != "ios" && p != "windows") refuse(a, kPlatformTakes, p);
                else o.platform = p;
            }
        } else if (a == "--size") {
            if (const char* v = value(i, a, sizeTakes())) {
                std::string s = v;
                // Splits at the first x. In "1136x640x2" the second part is "640x2", which sideOf
                // refuses because it isn't all digits.
                size_t x = s.find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !sideOf(s.substr(0, x), &w) || !sideOf(s.substr(x + 1), &h)) {
                    refuse(a, sizeTakes(), s);
                } else {
                    // Both sides are stored only once both have passed, so a refused size never
                    // changes just one of them.
                    o.windowWidth = w;
                    o.windowHeight = h;
                }
            }
        } else {
            o.error = "unknown option: " + a + " (--help lists the options)";
        }
    }
    return o;
}

// Returns an empty string when the directory is ready, otherwise a sentence saying what is wrong.
// It makes the directory and any missing parents, and leaves no probe file behind when it
// succeeds.
std::string prepareDataDir(const std::string& dir) {
    namespace fs = std::filesystem;
    if (dir.empty()) return "the data directory is an empty path";
    // For the messages only: "saves//" is shown as "saves", while "/" stays as it is.
    std::string shown = dir;
    while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    const std::string head = "the data directory " + shown + " ";
    std::error_code ec;
    // Checked first so that a plain file at this path gets a clear message. The error_code
    // overloads are used throughout, so file system failures don't throw.
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return head + "is not a directory";
    fs::create_directories(dir, ec);
    // The return value of create_directories is no use here: it is false for a directory that
    // already exists. Only ec tells a failure.
    if (ec) return head + "cannot be made: " + ec.message();
    // Writing a file is the only sure test: permissions, a read-only mount and a full disk all
    // show here, before any screen, rather than at the first save.
    std::string probe = dir + "/.jinghua-write-check-" + std::to_string(::getpid());
    // The process id in the name keeps two copies of the game, started together on one directory,
    // from using the same probe file.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return head + "cannot be written: " + std::strerror(errno);
    bool wrote = ::write(fd, "ok\n", 3) == 3;
    // Saved at once, because the close and unlink that follow may change errno.
    int writeErr = errno;
    bool closed = ::close(fd) == 0;
    // Some file systems report a failed write only at close. When the write itself failed, its own
    // reason is kept.
    if (!closed && wrote) writeErr = errno;
    ::unlink(probe.c_str());
    if (!wrote || !closed) return head + "cannot be written: " + std::strerror(writeErr);
    return "";
}

}  // namespace engine
