#include "engine/user_defaults.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace engine {

namespace {
std::string filePath() { return FileUtils::shared().getWritablePath() + UserDefault::kFileName; }
}  // namespace

UserDefault& UserDefault::shared() {
    static UserDefault instance;
    return instance;
}

void UserDefault::ensureLoaded() {
    if (m_loadedFrom.empty() || m_loadedFrom != filePath()) reload();
}

bool UserDefault::moveDamagedAside() {
    auto aside = FileUtils::shared().moveAside(m_loadedFrom, kDamagedSuffix);
    m_damagedInPlace = !aside.moved;
    if (aside.moved)
        log("user defaults: damaged file kept as " + aside.to + ", starting empty");
    else
        log("user defaults: damaged file " + m_loadedFrom + " could not be moved aside (" + aside.reason +
            "); it stays in place and is not written over");
    return aside.moved;
}

void UserDefault::reload() {
    m_values.clear();
    m_damagedInPlace = false;
    m_loadedFrom = filePath();
    auto text = FileUtils::shared().readFile(m_loadedFrom);
    if (!text) return;  // first run: nothing stored yet
    auto json = tryParseJson(*text);
    if (!json || !json->is_object()) {
        moveDamagedAside();
        return;
    }
    for (auto& [key, value] : json->items()) {
        if (value.is_boolean()) m_values[key] = value.get<bool>();
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    ensureLoaded();
    m_values[key] = value;
    Json out = Json::object();
    for (auto& [k, v] : m_values) out[k] = v;
    if (m_damagedInPlace && !moveDamagedAside()) return;
    try {
        FileUtils::shared().writeFile(m_loadedFrom, out.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& e) {
        log(std::string("user defaults: cannot write ") + m_loadedFrom + ": " + e.what());
    }
}

}  // namespace engine
