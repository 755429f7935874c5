// The program's command line, run as a player runs it: --help and -h, every refused option
// naming itself and what it takes, and a data directory that cannot be used refused with its
// reason before any screen, whether given by --data-dir or found in $XDG_DATA_HOME.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program with these arguments (a shell's words) in a folder of its own, its standard
// output and error apart; `env` goes before it ("XDG_DATA_HOME=…").
Outcome runWith([[maybe_unused]] const std::string& args, [[maybe_unused]] const std::string& env = "") {
    Outcome r;
#ifdef JINGHUA_BIN
    std::string dir = jhtest::makeTempDir("jhcli");
    std::string cmd = "cd '" + dir + "' && " + env + " timeout 60 '" + std::string(JINGHUA_BIN) + "' " + args + " > '" + dir +
                      "/out.txt' 2> '" + dir + "/err.txt' < /dev/null";
    int status = std::system(cmd.c_str());
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir + "/out.txt");
    r.err = slurp(dir + "/err.txt");
#endif
    return r;
}

int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef JINGHUA_BIN
        GTEST_SKIP() << "the program's path is not known to this test binary";
#endif
    }
};

TEST_F(CommandLine, HelpPrintsTheUsageAndEndsWell) {
    for (const char* flag : {"--help", "-h", "--headless --help --seed 3"}) {
        SCOPED_TRACE(flag);
        Outcome r = runWith(flag);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("usage: jinghua", 0), 0u) << r.out;
        for (const char* option : {"--help", "--headless", "--seed N", "--data-dir DIR", "--script FILE", "--strict",
                                   "--quit-after SECONDS", "--platform NAME", "--size WxH", "--fullscreen"})
            EXPECT_NE(r.out.find(option), std::string::npos) << option;
        // The limits a value is held to are in the usage as well.
        EXPECT_NE(r.out.find("each from 100 to 8000"), std::string::npos);
        EXPECT_NE(r.out.find("~/.local/share/jinghua"), std::string::npos);
    }
}

TEST_F(CommandLine, ARefusedOptionNamesItselfAndWhatItTakes) {
    struct Case {
        const char* args;
        const char* message;  // the first line on standard error, after "jinghua: "
    };
    const std::string size = "--size takes WIDTHxHEIGHT in pixels, each from 100 to 8000 (as 1136x640)";
    const std::string seed = "--seed takes a whole number from 0 to 4294967295";
    const Case cases[] = {
        {"--bogus", "unknown option: --bogus (--help lists the options)"},
        {"--size 50x640", ", not \"50x640\""},          // a side under the limit
        {"--size 1136x9000", ", not \"1136x9000\""},    // over it
        {"--size 1136", ", not \"1136\""},               // one number
        {"--size 1136x640x2", ", not \"1136x640x2\""},   // something after the height
        {"--size 1136X640", ", not \"1136X640\""},       // not the letter x
        {"--size", "; none was given"},                  // the value missing at the end
        {"--seed abc", ", not \"abc\""},
        {"--seed -1", ", not \"-1\""},                   // no wrap-around to a large number
        {"--seed 4294967296", ", not \"4294967296\""},   // one past the largest
        {"--quit-after -1", "--quit-after takes seconds of game time, 0 or more, not \"-1\""},
        {"--quit-after inf", "--quit-after takes seconds of game time, 0 or more, not \"inf\""},
        {"--platform mac", "--platform takes android, ios or windows, not \"mac\""},
        {"--data-dir ''", "--data-dir takes a directory the game can write to, not an empty value"},
        {"--script ''", "--script takes a script file, or - for standard input, not an empty value"},
        {"--headless --script", "--script takes a script file, or - for standard input; none was given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome r = runWith(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        std::string first = r.err.substr(0, r.err.find('\n'));
        std::string want = c.message;
        if (want.rfind(", not", 0) == 0 || want.rfind("; none", 0) == 0)
            want = (std::string(c.args).rfind("--size", 0) == 0 ? size : seed) + want;
        EXPECT_EQ(first, "jinghua: " + want);
        EXPECT_NE(r.err.find("--help"), std::string::npos);  // where to read more
        EXPECT_EQ(lineCount(r.err), 2) << r.err;               // and nothing else: no screen came
    }
    // The edges of what is taken are taken.
    std::string data = jhtest::makeTempDir("jhcliok");
    Outcome ok = runWith("--headless --seed 4294967295 --size 100x100 --quit-after 0 --data-dir '" + data + "'");
    EXPECT_EQ(ok.status, 0) << ok.err;
}

TEST_F(CommandLine, ADataDirectoryThatCannotBeUsedIsRefusedBeforeAnyScreen) {
    const std::string base = jhtest::makeTempDir("jhclidata");
    std::ofstream(base + "/plain-file") << "not a folder\n";
    const std::string locked = base + "/locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* what;
        std::string args, env;
        std::string message;  // after "jinghua: "
        bool skip = false;
    };
    const std::vector<Case> cases = {
        {"a regular file", "--data-dir '" + base + "/plain-file'", "",
         "the data directory " + base + "/plain-file is not a directory"},
        {"a folder that cannot be made under a file", "--data-dir '" + base + "/plain-file/saves'", "",
         "the data directory " + base + "/plain-file/saves cannot be made: Not a directory"},
        // Permissions hold nobody back who runs as root: the row needs an ordinary user.
        {"a folder without write permission", "--data-dir '" + locked + "'", "",
         "the data directory " + locked + " cannot be written: Permission denied", ::geteuid() == 0},
        {"the default place, under $XDG_DATA_HOME, that cannot be made", "", "XDG_DATA_HOME='" + base + "/plain-file'",
         "the data directory " + base + "/plain-file/jinghua cannot be made: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.skip) continue;
        Outcome r = runWith("--headless --seed 7 --quit-after 5 " + c.args, c.env);
        EXPECT_EQ(r.status, 2);
        // The reason alone: no picture, sound or screen was asked for before it.
        EXPECT_EQ(r.err, "jinghua: " + c.message + "\n");
        EXPECT_EQ(r.out, "");
    }
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(CommandLine, AMissingDataDirectoryIsMadeAndAHeadlessRunSavesWhereAWindowWould) {
    const std::string base = jhtest::makeTempDir("jhclimade");
    // Given: made, nested as it is, and the run goes on.
    Outcome given = runWith("--headless --seed 7 --quit-after 5 --data-dir '" + base + "/a/b/saves'");
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_FALSE(fs::is_empty(base + "/a/b/saves"));
    // Not given: the player's own place, $XDG_DATA_HOME/jinghua here, headless or not.
    Outcome plain = runWith("--headless --seed 7 --quit-after 5", "XDG_DATA_HOME='" + base + "/xdg'");
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(fs::is_empty(base + "/xdg/jinghua"));
    // No probe file is left behind.
    for (const auto& e : fs::directory_iterator(base + "/xdg/jinghua"))
        EXPECT_EQ(e.path().filename().string().find("write-check"), std::string::npos) << e.path();
}

}  // namespace
