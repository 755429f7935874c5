// File access: the writable directory, resource search paths, whole-file read and write.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileUtils {
public:
    static FileUtils& shared();

    // The directory the game may write to, with a trailing '/'. Created when missing.
    // $XDG_DATA_HOME/jinghua, else ~/.local/share/jinghua, unless setWritablePath chose another.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    // Resource search: a relative path is looked up in each search path in turn.
    void addSearchPath(const std::string& dir, bool front = false);
    void removeSearchPath(const std::string& dir);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // The full path of a resource, or "" when no search path holds it. Absolute paths stand.
    std::string fullPathForFilename(const std::string& path) const;
    bool isFileExist(const std::string& path) const;  // resource or absolute path

    // What a whole-file read found.
    enum class ReadStatus {
        Read,           // the text is the whole file
        Missing,        // no file of that name
        NotRegular,     // a folder, a FIFO, a device or a socket: never opened for reading
        TooLarge,       // larger than the read allows
        Unreadable,     // there, but it cannot be opened or read (the reason says why)
    };
    struct FileRead {
        ReadStatus status = ReadStatus::Missing;
        std::string text;    // the file's bytes when Read
        std::string reason;  // for a person: "is a FIFO", "holds 104857600 bytes, more than ..."
        explicit operator bool() const { return status == ReadStatus::Read; }
    };
    // Reads so much by default: far more than any file of the game, and a bound on what an
    // outside file can make the game hold in memory.
    static constexpr size_t kDefaultMaxRead = size_t(256) << 20;
    // Reads a whole regular file of at most maxBytes (a link to one counts) in one sized
    // read; anything else is not read at all, and says why. A FIFO is not waited on, a device
    // is not drained. Paths are real paths (absolute, or relative to the working directory).
    FileRead readWholeFile(const std::string& path, size_t maxBytes = kDefaultMaxRead) const;
    // The same, as the text or nothing.
    std::optional<std::string> readFile(const std::string& path, size_t maxBytes = kDefaultMaxRead) const;
    // Reads a resource through the search paths.
    std::optional<std::string> readResource(const std::string& path, size_t maxBytes = kDefaultMaxRead) const;
    // Writes the whole file safely: a temporary file in the same folder, flushed and synced,
    // renamed into place, then the folder synced. Throws FileError and leaves the old file as
    // it was when anything fails.
    void writeFile(const std::string& path, const std::string& data) const;
    bool exists(const std::string& path) const;
    bool remove(const std::string& path) const;
    bool rename(const std::string& from, const std::string& to) const;
    std::vector<std::string> list(const std::string& dir) const;

    // Where a damaged file went, or why it could not go.
    struct MovedAside {
        bool moved = false;
        std::string to;      // the name it now has
        std::string reason;  // why it stayed where it is
    };
    // How many damaged copies of one file are kept aside.
    static constexpr int kKeptAside = 5;
    // Moves a damaged file out of the way, to "<path><suffix>", or when that name is taken to
    // "<path><suffix>.1" ... ".4"; when all five are taken the oldest (the bare suffix) is
    // dropped and the others move down one name. The file itself is never deleted and never
    // renamed over another: when it cannot be moved it stays where it is.
    MovedAside moveAside(const std::string& path, const std::string& suffix) const;

    // A temporary file writeFile leaves behind when it is killed before its rename:
    // ".<name>.tmp-XXXXXX" beside the file.
    static bool isStrayTemporaryOf(const std::string& fileName, const std::string& name);
    // Removes such leftovers of the named files from a folder; returns how many it removed.
    int removeStrayTemporaries(const std::string& dir, const std::vector<std::string>& names) const;

    // Test hook: when set, writeFile stops just before the rename (as a crash would) and throws.
    void setFailBeforeRenameForTest(bool fail) { m_failBeforeRename = fail; }
    // Test hook: when not 0, rename and moveAside fail with this errno value.
    void setRenameErrorForTest(int err) { m_renameError = err; }

    // Finds res/ beside the binary, in the source tree, or where the install put it.
    void setupDefaultSearchPaths(const char* argv0);

private:
    std::string m_writable;
    std::vector<std::string> m_searchPaths;
    bool m_failBeforeRename = false;
    int m_renameError = 0;

    // 0, or the errno value of a failed rename.
    int renameFile(const std::string& from, const std::string& to) const;
};

}  // namespace engine
