/*
 * Keeps boolean and string settings in memory and mirrors them to one JSON file in the writable
 * path. Getters, store and flush first pass through ensureLoaded, so the file is read on first use
 * and again when its path changes. A file that cannot be read or parsed is moved aside and the
 * store starts empty. If that move fails, m_damagedInPlace carries the fact to flush, which tries
 * the move again before it writes.
 */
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
    // A changed writable path also drops values stored with writeNow false and not flushed, since
    // reload clears the map.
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
    // Set before the read, so a failed load counts as loaded and is not repeated on the next
    // getter; moveDamagedAside also needs this path.
    m_loadedFrom = filePath();
    auto read = FileUtils::shared().readWholeFile(m_loadedFrom, kMaxBytes);
    if (read.status == FileUtils::ReadStatus::Missing) return;  // first run: nothing stored yet
    if (!read) {
        log("user defaults: " + m_loadedFrom + " " + read.reason + "; it is not read");
        moveDamagedAside();
        return;
    }
    auto json = tryParseJson(read.text);
    if (!json || !json->is_object()) {
        moveDamagedAside();
        return;
    }
    for (auto& [key, value] : json->items()) {
        // Values of other types are dropped: {"a": true, "b": 3} loads only "a", and the next
        // flush writes the file without "b".
        if (value.is_boolean()) m_values[key] = value.get<bool>();
        else if (value.is_string()) m_values[key] = value.get<std::string>();
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const bool* b = std::get_if<bool>(&it->second);
    // A key stored with the other type yields the default, just as an absent key does.
    return b ? *b : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value, bool writeNow) { store(key, value, writeNow); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value, bool writeNow) {
    store(key, value, writeNow);
}

void UserDefault::store(const std::string& key, Value value, bool writeNow) {
    ensureLoaded();
    m_values[key] = std::move(value);
    if (writeNow) flush();
}

bool UserDefault::flush() {
    ensureLoaded();
    Json out = Json::object();
    for (auto& entry : m_values) {
        const std::string& key = entry.first;
        std::visit([&](const auto& x) { out[key] = x; }, entry.second);
    }
    if (m_damagedInPlace && !moveDamagedAside()) return false;
    try {
        // The replace handler substitutes invalid UTF-8 in a string; the strict default would
        // throw a JSON error, which the FileError handler below does not catch.
        FileUtils::shared().writeFile(m_loadedFrom, out.dump(2, ' ', false, Json::error_handler_t::replace));
        return true;
    } catch (const FileError& e) {
        log(std::string("user defaults: cannot write ") + m_loadedFrom + ": " + e.what());
        return false;
    }
}

}  // namespace engine
