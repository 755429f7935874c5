// Whole-file access: the writable directory, resource look-up and the safe write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/files.h"
#include "support/test_env.h"

using namespace engine;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        jhtest::initHeadless();
        dir = jhtest::makeTempDir("files");
    }
    // The switch sits on the shared FileUtils, so it is turned off here as well, in case a test
    // ends while it is on.
    void TearDown() override { FileUtils::shared().setFailBeforeRenameForTest(false); }
    std::string dir;
};

// Restores an environment variable when the scope ends.
struct EnvGuard {
    std::string name;
    // Empty optional means the variable was not set, which differs from set to an empty string;
    // the destructor unsets it in the first case and restores it in the second.
    std::optional<std::string> old;
    explicit EnvGuard(std::string n) : name(std::move(n)) {
        // Copies the text, since getenv's pointer may not survive a later setenv. It reads the
        // member name because the parameter n has been moved from.
        if (const char* v = std::getenv(name.c_str())) old = v;
    }
    ~EnvGuard() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

}  // namespace

TEST_F(Files, AWriteInterruptedBeforeTheRenameLeavesTheOldFileAsItWas) {
    auto& f = FileUtils::shared();
    std::string path = dir + "/user_1_0.lua";
    f.writeFile(path, "old save");
    f.writeFile(path, "second save");
    EXPECT_EQ(f.readFile(path), "second save");
    // After a good write the folder lists the save alone: the temporary has been renamed, not
    // copied.
    EXPECT_EQ(f.list(dir), std::vector<std::string>{"user_1_0.lua"});

    f.setFailBeforeRenameForTest(true);
    // The failure strikes after the new text went to a temporary file but before it takes the
    // save's name, as a crash at that point would.
    EXPECT_THROW(f.writeFile(path, "half a save"), FileError);
    f.setFailBeforeRenameForTest(false);
    EXPECT_EQ(f.readFile(path), "second save");
    // The stray temporary left by the "crash" is hidden and never has the save's name.
    auto names = f.list(dir);
    ASSERT_EQ(names.size(), 2u);
    for (const auto& n : names) {
        if (n != "user_1_0.lua") {
            EXPECT_EQ(n[0], '.');
        }
    }

    // The next good write replaces the file whole.
    f.writeFile(path, "third save");
    EXPECT_EQ(f.readFile(path), "third save");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A rename brings the temporary's own permissions along instead of keeping those of the file
    // it replaces, so the mode has to be set on purpose. The mask drops the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Files, AWriteThatCannotHappenRaisesAndCreatesNothing) {
    auto& f = FileUtils::shared();
    // Missing parent folders are not created; callers have to make them first.
    EXPECT_THROW(f.writeFile(dir + "/no/such/folder/x.lua", "data"), FileError);
    EXPECT_TRUE(f.list(dir).empty());
    EXPECT_FALSE(f.readFile(dir + "/x.lua").has_value());
    EXPECT_FALSE(f.remove(dir + "/x.lua"));
    f.writeFile(dir + "/x.lua", "");
    // An empty file reads as an empty string, while the missing one above gives no value at all.
    EXPECT_EQ(f.readFile(dir + "/x.lua"), "");
    EXPECT_TRUE(f.exists(dir + "/x.lua"));
    EXPECT_TRUE(f.remove(dir + "/x.lua"));
    EXPECT_FALSE(f.exists(dir + "/x.lua"));
}

TEST_F(Files, ResourcesAreFoundThroughTheSearchPathsInOrder) {
    auto& f = FileUtils::shared();
    std::filesystem::create_directories(dir + "/a/images");
    std::filesystem::create_directories(dir + "/b/images");
    f.writeFile(dir + "/a/images/only_a.png", "a");
    f.writeFile(dir + "/b/images/both.png", "b");
    f.writeFile(dir + "/a/images/both.png", "a");
    // "/b" is added first and therefore wins for both.png, although "/a" has one too; only_a.png
    // is found by going on to the second path.
    f.addSearchPath(dir + "/b");
    f.addSearchPath(dir + "/a");
    EXPECT_EQ(f.readResource("images/both.png"), "b");
    EXPECT_EQ(f.readResource("images/only_a.png"), "a");
    EXPECT_EQ(f.fullPathForFilename("images/none.png"), "");
    EXPECT_EQ(f.fullPathForFilename("images"), "");  // a folder is no resource
    // An absolute path to an existing file comes back unchanged.
    EXPECT_EQ(f.fullPathForFilename(dir + "/a/images/both.png"), dir + "/a/images/both.png");
}

TEST_F(Files, TheWritableDirectoryComesFromTheEnvironmentUnlessChosen) {
    auto& f = FileUtils::shared();
    // Kept so that the shared FileUtils can be given its directory back at the end; the two guards
    // do the same for the variables.
    std::string chosen = f.getWritablePath();
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // A null xdg means unset and "" means set but empty; both fall back to .local/share under
    // HOME. A null home leaves HOME as it is, which is fine in the first row because XDG_DATA_HOME
    // takes precedence.
    const Case cases[] = {
        {"/x", nullptr, dir + "/x/jinghua/"},
        {"", "/h", dir + "/h/.local/share/jinghua/"},
        {nullptr, "/h2", dir + "/h2/.local/share/jinghua/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.xdg) ::setenv("XDG_DATA_HOME", (*c.xdg ? dir + c.xdg : std::string()).c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        if (c.home) ::setenv("HOME", (dir + c.home).c_str(), 1);
        // An empty path makes FileUtils work out the directory from the environment again, so the
        // variables have to be set before this call.
        f.setWritablePath("");
        EXPECT_EQ(f.getWritablePath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));  // made when missing
    }
    f.setWritablePath(chosen);
    EXPECT_EQ(f.getWritablePath(), chosen);
}

// A whole-file read takes a regular file (or a link to one) within its bound, in full, and
// anything else not at all: a FIFO is not waited on, a device not drained, a huge file not
// held, and each says why.
TEST_F(Files, AWholeFileReadTakesOnlyARegularFileWithinItsBound) {
    auto& f = FileUtils::shared();
    using S = FileUtils::ReadStatus;
    // The two characters take 6 bytes in UTF-8, NUL and line end make 8, and the x's bring it to
    // 5008. The explicit 8 keeps the literal from ending at its NUL, which a read must carry
    // through as well.
    const std::string bytes = std::string("京华\0\n", 8) + std::string(5000, 'x');
    f.writeFile(dir + "/save", bytes);
    ASSERT_EQ(::symlink((dir + "/save").c_str(), (dir + "/link").c_str()), 0);
    jhtest::putInPlace(dir + "/fifo", jhtest::NotAFile::Fifo);
    jhtest::putInPlace(dir + "/huge", jhtest::NotAFile::Oversized);
    jhtest::putInPlace(dir + "/zero", jhtest::NotAFile::DeviceLink);
    std::filesystem::create_directories(dir + "/folder");
    struct Case {
        std::string path;
        size_t bound;
        S status;
        std::string reason;  // the start of it
    };
    // The bound is inclusive: 5008 bytes fit a bound of 5008 and are refused at 5007. A path that
    // runs through a regular file, like "/save/below", counts as missing, not as unreadable.
    const Case cases[] = {
        {dir + "/save", bytes.size(), S::Read, ""},
        {dir + "/link", FileUtils::kDefaultMaxRead, S::Read, ""},
        {dir + "/save", bytes.size() - 1, S::TooLarge, "holds 5008 bytes, more than the 5007 it may"},
        {dir + "/huge", FileUtils::kDefaultMaxRead / 4, S::TooLarge, "holds 104857600 bytes"},
        {dir + "/fifo", FileUtils::kDefaultMaxRead, S::NotRegular, "is a FIFO"},
        {dir + "/zero", FileUtils::kDefaultMaxRead, S::NotRegular, "is a character device"},
        {dir + "/folder", FileUtils::kDefaultMaxRead, S::NotRegular, "is a folder"},
        {dir + "/none", FileUtils::kDefaultMaxRead, S::Missing, "does not exist"},
        {dir + "/save/below", FileUtils::kDefaultMaxRead, S::Missing, "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.bound));
        auto read = f.readWholeFile(c.path, c.bound);
        EXPECT_EQ(read.status, c.status);
        // rfind from position 0 is a prefix test, so the reason may go on after the expected
        // words.
        EXPECT_EQ(read.reason.rfind(c.reason, 0), 0u) << read.reason;
        // A refused read hands back no text, not even the part that would fit the bound.
        EXPECT_EQ(read.text, c.status == S::Read ? bytes : "");
        // readFile must agree with readWholeFile: a value exactly when the status is Read.
        EXPECT_EQ(f.readFile(c.path, c.bound).has_value(), c.status == S::Read);
    }
    // A file that tells no size of its own is read to its end.
    auto status = f.readWholeFile("/proc/self/status");
    EXPECT_EQ(status.status, S::Read);
    EXPECT_NE(status.text.find("Name:"), std::string::npos);
    // Files under /proc report a size of 0, so a check of the size beforehand would let this
    // through; the bound has to hold while the bytes are being read.
    EXPECT_EQ(f.readWholeFile("/proc/self/status", 10).status, S::TooLarge);
}

TEST_F(Files, AFileThatCannotBeOpenedIsUnreadableAndSaysWhy) {
    // Root passes permission checks, so mode 0 would not stop the read below.
    if (::geteuid() == 0) GTEST_SKIP() << "root opens any file";
    auto& f = FileUtils::shared();
    f.writeFile(dir + "/locked", "secret");
    ASSERT_EQ(::chmod((dir + "/locked").c_str(), 0), 0);
    auto read = f.readWholeFile(dir + "/locked");
    EXPECT_EQ(read.status, FileUtils::ReadStatus::Unreadable);
    // The reason is the system's own text for EACCES.
    EXPECT_EQ(read.reason, "Permission denied");
}
