/*
 * Checks how UserDefault stores booleans and texts in a JSON object file under the writable
 * directory, and what becomes of that file when it is damaged, is no regular file or cannot be
 * written. The fixture points the shared FileUtils at a fresh directory before each test. An
 * object that did the sets can answer from memory, so the tests build a second UserDefault to see
 * what reached the disk. Failures are switched on in the shared FileUtils and outlive the test
 * unless it switches them off again.
 */
#include "engine/user_defaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "support/json_spot.h"
#include "support/test_env.h"

using namespace engine;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to the literal, because mkdtemp writes the chosen name over
        // the X's.
        char tmpl[] = "/tmp/jh_userdefault_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        FileUtils::shared().setWritablePath(m_dir);
        // Lines logged by an earlier test would otherwise satisfy the contains() checks of this
        // one.
        logrec::clear();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string file() const { return m_dir + "/" + UserDefault::kFileName; }
    std::string m_dir;
};

}  // namespace

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    auto& ud = UserDefault::shared();
    EXPECT_FALSE(ud.getBoolForKey("guide_done"));
    EXPECT_TRUE(ud.getBoolForKey("guide_done", true));

    ud.setBoolForKey("guide_done", true);
    ud.setBoolForKey("confirm_new_game", false);
    ud.setBoolForKey("confirm_new_game", true);
    // A stored false must win over a default of true; that tells it apart from a key never set.
    ud.setBoolForKey("shown_once", false);

    UserDefault fresh;  // as the next run would read it
    EXPECT_TRUE(fresh.getBoolForKey("guide_done"));
    EXPECT_TRUE(fresh.getBoolForKey("confirm_new_game"));
    EXPECT_FALSE(fresh.getBoolForKey("shown_once", true));
    EXPECT_FALSE(fresh.getBoolForKey("never_set"));

    ud.reload();
    EXPECT_TRUE(ud.getBoolForKey("guide_done"));

    const jhtest::Doc stored = jhtest::Doc::parse(*FileUtils::shared().readFile(file()));
    ASSERT_TRUE(stored.root().isObject());
    EXPECT_TRUE(stored["guide_done"].is("true"));
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyIsMovedAsideAndReplacedByTheNextSet) {
    // Among these are text cut off in mid-value, well-formed JSON whose root is an array instead
    // of an object, and bytes that are no JSON.
    const std::string damagedFiles[] = {"{\"guide_done\": tr", "", "[true]", "\x01\x02 not json"};
    int n = 0;
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged);
        FileUtils::shared().writeFile(file(), damaged);
        logrec::clear();
        UserDefault ud;
        EXPECT_TRUE(ud.getBoolForKey("guide_done", true));  // the default, not a stored value
        // Files kept in earlier rounds stay in the directory, so the name gains a number:
        // ".damaged" at n = 0, then ".damaged.1", then ".damaged.2".
        std::string aside = file() + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
        EXPECT_TRUE(logrec::contains("user defaults: damaged file kept as " + aside));
        EXPECT_EQ(FileUtils::shared().readFile(aside), damaged);
        ++n;

        ud.setBoolForKey("guide_done", false);
        UserDefault again;
        EXPECT_FALSE(again.getBoolForKey("guide_done", true));
    }
    // Entries that are not true/false count as missing.
    FileUtils::shared().writeFile(file(), R"({"a": 1, "b": "yes", "c": true})");
    UserDefault mixed;
    EXPECT_TRUE(mixed.getBoolForKey("a", true));
    // The text "yes" is not converted to true; the default, false, comes back.
    EXPECT_FALSE(mixed.getBoolForKey("b"));
    EXPECT_TRUE(mixed.getBoolForKey("c"));
}

// A FIFO, a huge file or an endless device in place of the file is a damaged file: not read,
// moved aside as it is, and the next set writes a file of its own.
TEST_F(UserDefaultTest, WhatIsNoRegularFileOfItsSizeIsADamagedFileMovedAside) {
    // The size limit is 1048576 bytes (1 MiB), and the oversized file is a hundred times that,
    // 104857600.
    const std::pair<jhtest::NotAFile, std::string> cases[] = {
        {jhtest::NotAFile::Fifo, " is a FIFO; it is not read"},
        {jhtest::NotAFile::Oversized, " holds 104857600 bytes, more than the 1048576 it may; it is not read"},
        {jhtest::NotAFile::DeviceLink, " is a character device; it is not read"},
    };
    for (const auto& [kind, told] : cases) {
        SCOPED_TRACE(jhtest::describe(kind));
        // Frees the plain ".damaged" name, so that no round gets a numbered one. For the device
        // case, remove() takes away the link and not its target.
        std::filesystem::remove(file() + ".damaged");
        jhtest::putInPlace(file(), kind);
        logrec::clear();
        UserDefault ud;
        EXPECT_TRUE(ud.getBoolForKey("guide_done", true));
        EXPECT_TRUE(logrec::contains("user defaults: " + file() + told));
        EXPECT_TRUE(logrec::contains("user defaults: damaged file kept as " + file() + ".damaged"));
        // symlink_status does not follow links, so the device case must report a symlink: the link
        // itself was moved, with nothing copied from what it points to.
        EXPECT_EQ(std::filesystem::symlink_status(file() + ".damaged").type(),
                  kind == jhtest::NotAFile::Fifo         ? std::filesystem::file_type::fifo
                  : kind == jhtest::NotAFile::DeviceLink ? std::filesystem::file_type::symlink
                                                         : std::filesystem::file_type::regular);
        ud.setBoolForKey("guide_done", false);
        UserDefault again;
        EXPECT_FALSE(again.getBoolForKey("guide_done", true));
    }
}

TEST_F(UserDefaultTest, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    FileUtils::shared().writeFile(file(), "{ damaged");
    // Set before ud exists, so that its attempts to move the file fail with EPERM, whose system
    // text the log line quotes in brackets.
    FileUtils::shared().setRenameErrorForTest(EPERM);
    UserDefault ud;
    ud.setBoolForKey("guide_done", true);
    EXPECT_TRUE(ud.getBoolForKey("guide_done"));  // for this run
    EXPECT_EQ(FileUtils::shared().readFile(file()), "{ damaged");
    EXPECT_TRUE(logrec::contains("could not be moved aside (Operation not permitted)"));

    // When the move works again, the next set moves it aside before writing.
    FileUtils::shared().setRenameErrorForTest(0);
    // Setting one key writes out the other held values too: guide_done, kept only in memory until
    // now, reaches the file with shown_once.
    ud.setBoolForKey("shown_once", true);
    EXPECT_EQ(FileUtils::shared().readFile(file() + ".damaged"), "{ damaged");
    UserDefault again;
    EXPECT_TRUE(again.getBoolForKey("guide_done"));
    EXPECT_TRUE(again.getBoolForKey("shown_once"));
}

TEST_F(UserDefaultTest, FollowsTheWritableDirectory) {
    UserDefault::shared().setBoolForKey("k", true);
    char tmpl[] = "/tmp/jh_userdefault_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    std::string other = tmpl;
    FileUtils::shared().setWritablePath(other);
    // The shared object must not answer from what it read in the previous directory; after the
    // switch back, k is found again.
    EXPECT_FALSE(UserDefault::shared().getBoolForKey("k"));
    FileUtils::shared().setWritablePath(m_dir);
    EXPECT_TRUE(UserDefault::shared().getBoolForKey("k"));
    // This directory lies outside m_dir, so TearDown would leave it behind.
    std::filesystem::remove_all(other);
}

TEST_F(UserDefaultTest, TextsSitBesideTheBooleansAndAKeyHoldsOneKind) {
    UserDefault ud;
    EXPECT_EQ(ud.getStringForKey("pname"), "");
    EXPECT_EQ(ud.getStringForKey("pname", "zuz"), "zuz");
    ud.setStringForKey("pname", "王守仁");
    ud.setStringForKey("pmonth", "十一月");
    ud.setStringForKey("empty", "");
    ud.setBoolForKey("firstenter", true);
    EXPECT_TRUE(ud.flush());

    UserDefault fresh;
    EXPECT_EQ(fresh.getStringForKey("pname"), "王守仁");
    EXPECT_EQ(fresh.getStringForKey("pmonth"), "十一月");
    EXPECT_EQ(fresh.getStringForKey("empty", "x"), "");
    EXPECT_TRUE(fresh.getBoolForKey("firstenter"));
    // Read as the other kind: the default.
    EXPECT_FALSE(fresh.getBoolForKey("pname"));
    EXPECT_TRUE(fresh.getBoolForKey("pname", true));
    EXPECT_EQ(fresh.getStringForKey("firstenter", "none"), "none");
    // Set as the other kind: replaced.
    fresh.setBoolForKey("pname", false);
    // The boolean took the place of the text under the same key, so the text reads as missing and
    // the file holds false.
    EXPECT_EQ(fresh.getStringForKey("pname", "gone"), "gone");
    const jhtest::Doc stored = jhtest::Doc::parse(*FileUtils::shared().readFile(file()));
    ASSERT_TRUE(stored.root().isObject());
    EXPECT_EQ(stored["pmonth"].asText(), "十一月");
    EXPECT_TRUE(stored["pname"].is("false"));
}

TEST_F(UserDefaultTest, SetsToldToWaitAreWrittenByTheFlush) {
    UserDefault ud;
    ud.setStringForKey("girlname", "daz", /*writeNow*/ false);
    ud.setBoolForKey("firstbag", true, /*writeNow*/ false);
    // The directory starts empty, so a file here could only come from one of the two sets above.
    EXPECT_FALSE(FileUtils::shared().exists(file()));
    EXPECT_EQ(ud.getStringForKey("girlname"), "daz");  // held meanwhile
    EXPECT_TRUE(ud.flush());
    UserDefault fresh;
    EXPECT_EQ(fresh.getStringForKey("girlname"), "daz");
    EXPECT_TRUE(fresh.getBoolForKey("firstbag"));
}

TEST_F(UserDefaultTest, AFlushThatCannotWriteSaysSoAndKeepsTheValues) {
    UserDefault ud;
    FileUtils::shared().setFailBeforeRenameForTest(true);
    // This set writes at once and fails; the flush after it must still know that something is
    // unwritten, try again and return false.
    ud.setStringForKey("girlname", "daz");
    EXPECT_FALSE(ud.flush());
    EXPECT_TRUE(logrec::contains("user defaults: cannot write"));
    EXPECT_EQ(ud.getStringForKey("girlname"), "daz");
    FileUtils::shared().setFailBeforeRenameForTest(false);
    EXPECT_TRUE(ud.flush());
    // Read through a new object, which can have the value only from the file.
    EXPECT_EQ(UserDefault().getStringForKey("girlname"), "daz");
}
