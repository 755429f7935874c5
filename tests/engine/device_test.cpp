/*
 * Checks that Device makes an installation identifier, keeps it in a file in the writable
 * directory and replaces it when that file is damaged; storage path and platform name are covered
 * too. The directory is set through the shared FileUtils, so pointing it elsewhere acts as another
 * installation.
 */
#include "engine/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/jh_device_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        FileUtils::shared().setWritablePath(m_dir);
    }
    void TearDown() override {
        Device::setPlatform("");
        std::filesystem::remove_all(m_dir);
    }
    std::string idFile() const { return m_dir + "/" + Device::kIdFileName; }
    std::string m_dir;
};

// Exactly 32 lowercase digits; uppercase hex does not count.
bool isHex32(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

TEST_F(DeviceTest, IdentifierIsMadeOnceAndKept) {
    std::string id = Device::identifier();
    EXPECT_TRUE(isHex32(id)) << id;
    EXPECT_EQ(Device::identifier(), id);
    // The file holds the bare identifier, with no line end. A missing file becomes "" and fails
    // the comparison.
    EXPECT_EQ(FileUtils::shared().readFile(idFile()).value_or(""), id);

    // Another installation (another writable directory) gets another identifier.
    char tmpl[] = "/tmp/jh_device_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    FileUtils::shared().setWritablePath(tmpl);
    std::string other = Device::identifier();
    EXPECT_TRUE(isHex32(other));
    EXPECT_NE(other, id);
    // TearDown knows only m_dir, so this second folder is removed here.
    std::filesystem::remove_all(tmpl);

    FileUtils::shared().setWritablePath(m_dir);
    // Back in the first directory the first identifier returns, so it follows the directory and
    // not the process.
    EXPECT_EQ(Device::identifier(), id);
}

TEST_F(DeviceTest, DamagedIdentifierFileGivesANewKeptIdentifier) {
    // The last two are near misses: the right length in uppercase, and lowercase digits but 16 of
    // them.
    for (const std::string damaged : {"", "\n", "xyz", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        SCOPED_TRACE(damaged);
        FileUtils::shared().writeFile(idFile(), damaged);
        std::string id = Device::identifier();
        EXPECT_TRUE(isHex32(id)) << id;
        EXPECT_EQ(Device::identifier(), id);
        EXPECT_EQ(FileUtils::shared().readFile(idFile()).value_or(""), id);
    }
}

TEST_F(DeviceTest, StoragePathAndPlatform) {
    EXPECT_EQ(Device::storagePath(), m_dir);
    // The storage path has no trailing slash, whereas the writable path ends in one.
    EXPECT_EQ(Device::storagePath() + "/", FileUtils::shared().getWritablePath());

    for (const char* name : {"android", "ios", "windows", ""}) {
        Device::setPlatform(name);
        EXPECT_EQ(Device::platform(), name);
    }
    Device::setPlatform("ios");
    // An unknown name is ignored, not stored; "ios" is set first so that the kept value can be
    // told apart.
    Device::setPlatform("playstation");
    EXPECT_EQ(Device::platform(), "ios");
}
