/*
 * Supplies a persistent device identifier, kept in a file under the writable directory, and holds
 * the platform name. A stored identifier is reused if well formed; otherwise a new one is made and
 * written. When writing fails, it stays in memory so that later calls in the run still agree.
 */
#include "engine/device.h"

#include <random>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

namespace {

std::string g_platform;

// The identifier made in this run for a writable directory whose file could not be written.
std::string g_unsavedDir;
std::string g_unsavedId;

// Accepts exactly the form makeIdentifier produces, so the two must change together; uppercase
// digits count as damage.
bool isIdentifier(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string makeIdentifier() {
    static const char hex[] = "0123456789abcdef";
    std::random_device rd;
    std::string id;
    id.reserve(32);
    while (id.size() < 32) {
        // Each draw gives eight hex digits, lowest four bits first, so four draws fill the 32.
        uint32_t v = rd();
        for (int i = 0; i < 8 && id.size() < 32; ++i, v >>= 4) id += hex[v & 15];
    }
    return id;
}

}  // namespace

std::string Device::identifier() {
    auto& files = FileUtils::shared();
    std::string dir = files.getWritablePath();
    std::string path = dir + kIdFileName;
    if (auto text = files.readFile(path)) {
        std::string id = trim(*text);
        if (isIdentifier(id)) return id;
        log("device: damaged identifier file " + path + ", making a new identifier");
    }
    // Checked after the file, so a valid file that turns up later wins; comparing directories
    // keeps an identifier from following a changed writable path.
    if (g_unsavedDir == dir && !g_unsavedId.empty()) return g_unsavedId;
    std::string id = makeIdentifier();
    try {
        files.writeFile(path, id);
    } catch (const FileError& e) {
        log(std::string("device: cannot keep the identifier: ") + e.what());
        g_unsavedDir = dir;
        g_unsavedId = id;
    }
    return id;
}

std::string Device::storagePath() {
    std::string dir = FileUtils::shared().getWritablePath();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string Device::platform() { return g_platform; }

void Device::setPlatform(const std::string& name) {
    // An empty name is accepted and clears the setting, while an unknown one leaves the previous
    // value in place.
    if (name != "" && name != "android" && name != "ios" && name != "windows" &&
        name != "mac") {
        log("device: unknown platform \"" + name + "\" ignored");
        return;
    }
    g_platform = name;
}

}  // namespace engine
