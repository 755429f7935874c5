/*
 * Finds, reads and replaces files on a POSIX system. Resource names are resolved through an
 * ordered list of search folders, and reads go through readWholeFile, which enforces a size bound
 * and says why it failed. writeFile fills a temporary file beside the target and renames it into
 * place, so a reader sees the old contents or the new, not a mixture. What an interrupted write
 * leaves behind can be cleared by removeStrayTemporaries, and moveAside keeps a limited number of
 * old copies under numbered names.
 */
#include "engine/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

#ifndef JH_SOURCE_RES
#define JH_SOURCE_RES ""
#endif

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

// Gives folder names one form, so that "res" and "res/" compare equal in the search list and a
// file name can be appended directly. An empty name stays empty.
static std::string withSlash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

std::string FileUtils::getWritablePath() {
    // Worked out on first use and then kept, so later changes to the environment have no effect. A
    // path given to setWritablePath takes precedence.
    if (m_writable.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            m_writable = withSlash(xdg) + "jinghua/";
        else if (home && *home)
            m_writable = withSlash(home) + ".local/share/jinghua/";
        else
            m_writable = "./jinghua-data/";
    }
    std::error_code ec;
    // Repeated on each call, which brings the folder back if it was deleted. Errors are dropped
    // here and show up when a write into the folder fails.
    fs::create_directories(m_writable, ec);
    return m_writable;
}

void FileUtils::setWritablePath(const std::string& dir) {
    m_writable = withSlash(dir);
    std::error_code ec;
    fs::create_directories(m_writable, ec);
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
    std::string d = withSlash(dir);
    for (const auto& p : m_searchPaths)
        if (p == d) return;
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), d);
    else
        m_searchPaths.push_back(d);
}

void FileUtils::removeSearchPath(const std::string& dir) {
    std::erase(m_searchPaths, withSlash(dir));
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty()) return "";
    // An absolute path bypasses the search folders and need only exist.
    if (path[0] == '/') return exists(path) ? path : "";
    // The first folder with a regular file of that name wins, so folders nearer the front override
    // later ones. A directory of the same name is passed over.
    for (const auto& d : m_searchPaths) {
        std::string full = d + path;
        struct stat st;
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return full;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

FileUtils::FileRead FileUtils::readWholeFile(const std::string& path, size_t maxBytes) const {
    FileRead r;
    // Sets the status and reason and empties the text, so a read that fails halfway does not hand
    // out partial contents.
    auto fail = [&](ReadStatus status, std::string reason) {
        r.status = status;
        r.reason = std::move(reason);
        r.text.clear();
        return r;
    };
    // Looked at before it is opened: opening a FIFO waits for a writer, and a device may
    // never end. Non-blocking, so a FIFO put in place between the look and the open does not
    // wait either; the open file is looked at again.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(ReadStatus::Missing, "does not exist");
        return fail(ReadStatus::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegular, std::string("is ") + kindOf(st.st_mode));
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
    // Closes the descriptor on each of the many returns below. The error text is built before this
    // runs, so close cannot change the errno being reported.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegular, std::string("is ") + kindOf(st.st_mode));
    auto tooLarge = [&](unsigned long long bytes) {
        return fail(ReadStatus::TooLarge, "holds " + std::to_string(bytes) + " bytes, more than the " +
                                              std::to_string(maxBytes) + " it may");
    };
    // Refused by its stated size before any memory is set aside. With a bound of 100, a file of
    // 101 bytes stops here and one of 100 goes on.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge(static_cast<unsigned long long>(st.st_size));
    auto readSome = [fd](char* into, size_t room) {
        for (;;) {
            ssize_t n = ::read(fd, into, room);
            // A read interrupted by a signal is tried again; other errors go back to the caller
            // with errno still set.
            if (n >= 0 || errno != EINTR) return n;
        }
    };
    // One read of the size the file has (in steps only if the system hands it over so).
    r.text.resize(size_t(st.st_size));
    size_t have = 0;
    while (have < r.text.size()) {
        ssize_t n = readSome(r.text.data() + have, r.text.size() - have);
        if (n < 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
        if (n == 0) break;  // it shrank meanwhile
        have += size_t(n);
    }
    // Cuts off the unfilled tail when the file turned out shorter than its stated size.
    r.text.resize(have);
    // Then its end; or more than its size told (it grew meanwhile, or it is one of /proc's,
    // which tell none), read on up to the bound.
    char more[4096];
    for (;;) {
        ssize_t n = readSome(more, sizeof more);
        if (n < 0) return fail(ReadStatus::Unreadable, std::strerror(errno));
        if (n == 0) break;
        // Tested before appending, so the text never grows past the bound. A file that states size
        // 0 skips the first loop and is read wholly here, up to 4096 bytes at a time.
        if (r.text.size() + size_t(n) > maxBytes) return tooLarge(r.text.size() + size_t(n));
        r.text.append(more, size_t(n));
    }
    r.status = ReadStatus::Read;
    return r;
}

// Folds every kind of failure into nullopt; a caller that must tell a missing file from an
// unreadable one uses readWholeFile.
std::optional<std::string> FileUtils::readFile(const std::string& path, size_t maxBytes) const {
    FileRead r = readWholeFile(path, maxBytes);
    if (!r) return std::nullopt;
    return std::move(r.text);
}

std::optional<std::string> FileUtils::readResource(const std::string& path, size_t maxBytes) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) return std::nullopt;
    return readFile(full, maxBytes);
}

namespace {
// The temporary name of a write in progress: ".<name>" + kTempInfix + six random characters.
constexpr const char* kTempInfix = ".tmp-";
constexpr size_t kTempRandom = 6;
}  // namespace

// Syncing the folder makes a rename in it last through a power loss. It is best effort: a failure
// is not reported, as the rename itself has already happened.
static void syncDir(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void FileUtils::writeFile(const std::string& path, const std::string& data) const {
    fs::path target(path);
    std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // The temporary sits in the target's own folder because rename works only within one file
    // system. For "saves/a.dat" the template is "saves/.a.dat.tmp-XXXXXX".
    std::string tmpl = dir + "/." + target.filename().string() + kTempInfix + std::string(kTempRandom, 'X');
    // mkstemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) throw FileError("cannot create a temporary file for " + path + ": " + std::strerror(errno));
    std::string tmp(name.data());
    auto fail = [&](const std::string& what) {
        // Saved first, because close and unlink may overwrite errno.
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        throw FileError(what + " " + path + ": " + std::strerror(err));
    };
    size_t off = 0;
    while (off < data.size()) {
        // A write may take fewer bytes than offered, so off moves by what was accepted and the
        // loop offers the rest.
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write");
        }
        off += size_t(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents. The mode is then widened because mkstemp creates the file for its owner
    // alone.
    if (::fsync(fd) != 0) fail("cannot sync");
    ::fchmod(fd, 0644);
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        throw FileError("cannot close " + path);
    }
    if (m_failBeforeRename) {
        // What a crash between the write and the rename leaves behind: the old file and a
        // stray temporary, which no reader ever looks at.
        throw FileError("simulated failure before renaming " + path);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw FileError("cannot rename into " + path + ": " + std::strerror(err));
    }
    syncDir(dir);
}

// Follows symbolic links, so a link to nothing counts as absent; folders and devices count as
// present.
bool FileUtils::exists(const std::string& path) const {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool FileUtils::remove(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

// Returns 0 or an errno value. A non-zero m_renameError is returned as it is, without touching the
// disk.
int FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (m_renameError != 0) return m_renameError;
    if (::rename(from.c_str(), to.c_str()) != 0) return errno;
    fs::path t(to);
    syncDir(t.has_parent_path() ? t.parent_path().string() : ".");
    return 0;
}

bool FileUtils::rename(const std::string& from, const std::string& to) const { return renameFile(from, to) == 0; }

FileUtils::MovedAside FileUtils::moveAside(const std::string& path, const std::string& suffix) const {
    MovedAside result;
    // Index 0 is the plain suffix and later ones add a number: path + suffix, then the same with
    // ".1", ".2" and so on.
    auto name = [&](int i) { return path + suffix + (i == 0 ? std::string() : "." + std::to_string(i)); };
    int free = -1;
    for (int i = 0; i < kKeptAside && free < 0; ++i)
        if (!exists(name(i))) free = i;
    if (free < 0) {
        // Every name is taken: drop the oldest and move the others down one name.
        if (::unlink(name(0).c_str()) != 0) {
            result.reason = "cannot drop the oldest copy kept aside, " + name(0) + ": " + std::strerror(errno);
            return result;
        }
        // Goes upwards so that each move lands on the name just vacated. With three names, the
        // first is dropped, ".1" takes the plain name, ".2" becomes ".1", and ".2" is free for the
        // new copy.
        for (int i = 1; i < kKeptAside; ++i) {
            if (int err = renameFile(name(i), name(i - 1))) {
                result.reason = "cannot move " + name(i) + " down to " + name(i - 1) + ": " + std::strerror(err);
                return result;
            }
        }
        free = kKeptAside - 1;
    }
    // rename() would replace a file that appeared meanwhile; this one must replace nothing.
    if (exists(name(free))) {
        result.reason = name(free) + " is in the way";
        return result;
    }
    if (int err = renameFile(path, name(free))) {
        result.reason = std::strerror(err);
        return result;
    }
    result.moved = true;
    result.to = name(free);
    return result;
}

bool FileUtils::isStrayTemporaryOf(const std::string& fileName, const std::string& name) {
    const std::string head = "." + name + kTempInfix;
    // The exact length keeps longer names out. For "a.dat" the head is 11 characters, so a match
    // has 17: ".a.dat.tmp-Xy12Zq" fits, and one more letter does not.
    if (fileName.size() != head.size() + kTempRandom || fileName.compare(0, head.size(), head) != 0) return false;
    for (size_t i = head.size(); i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
    return true;
}

// A write in progress uses the same name pattern, so this must not run while one of the named
// files is being written.
int FileUtils::removeStrayTemporaries(const std::string& dir, const std::vector<std::string>& names) const {
    int removed = 0;
    // list returns a finished copy, so deleting entries does not disturb the walk through the
    // folder.
    for (const auto& entry : list(dir)) {
        for (const auto& name : names) {
            if (!isStrayTemporaryOf(entry, name)) continue;
            if (remove(withSlash(dir) + entry))
                ++removed;
            else
                log("cannot remove the stray temporary file " + withSlash(dir) + entry + ": " + std::strerror(errno));
            // One match settles the entry; without this a repeated name would try to remove it
            // twice.
            break;
        }
    }
    return removed;
}

std::vector<std::string> FileUtils::list(const std::string& dir) const {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway keeps the entries
    // already read. Sub-folders are listed too.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        out.push_back(it->path().filename().string());
    // Directory order depends on the file system; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

void FileUtils::setupDefaultSearchPaths(const char* argv0) {
    std::vector<std::string> candidates;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Falls back on the program's own argument when the /proc link cannot be read.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        fs::path d = exe.parent_path();
        candidates.push_back((d / "res").string());
        candidates.push_back((d / "../share/jinghua/res").string());
    }
    candidates.push_back(JH_SOURCE_RES);
    candidates.push_back("res");
    // The first candidate that is a folder is added and the rest are ignored, so their order is
    // their precedence.
    for (const auto& c : candidates) {
        if (c.empty()) continue;
        if (fs::is_directory(c, ec)) {
            addSearchPath(fs::weakly_canonical(c, ec).string());
            break;
        }
    }
}

}  // namespace engine
