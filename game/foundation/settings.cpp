/*
 * Reads two JSON files into one cached record on the first look-up and answers later ones from
 * that cache. merged() lays the shipped file down first and the writable directory's file over it,
 * so the order of the two calls decides which wins. get() hands a value on as it stands, while
 * text() and wholeNumber() go through present() and throw when the value is absent or of the wrong
 * kind.
 */
#include "foundation/settings.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "foundation/table_form.h"

namespace game {

namespace {

// Empty before the first look-up and after reload(). An empty record in it still counts as read,
// so absent files are not looked for again on each call.
std::optional<nlohmann::json> g_merged;

// A settings file is a few lines; one far larger is not one.
constexpr size_t kMaxBytes = size_t(1) << 20;

void mergeFrom(nlohmann::json& into, const engine::FileUtils::FileRead& read, const std::string& where) {
    if (read.status == engine::FileUtils::ReadStatus::Missing) return;
    if (!read) {
        engine::log("settings file " + where + " " + read.reason + "; it is ignored");
        return;
    }
    nlohmann::json parsed;
    try {
        parsed = engine::parseJson(read.text, where);
    } catch (const engine::JsonError& e) {
        engine::log(std::string("settings file does not parse, it is ignored: ") + e.what());
        return;
    }
    if (!parsed.is_object()) {
        engine::log("settings file " + where + " must hold a record of settings, not " + describeJson(parsed) +
                    "; it is ignored");
        return;
    }
    // Only top-level keys are merged, each value replaced whole: {"a":{"x":1,"y":2}} followed by
    // {"a":{"x":5}} leaves {"a":{"x":5}}. A null replaces too, and present() then reports that key
    // as missing.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) into[it.key()] = it.value();
}

// The reference points into the cache and must not be kept across reload(), which destroys the
// record.
const nlohmann::json& merged() {
    if (!g_merged) {
        nlohmann::json all = nlohmann::json::object();
        auto& files = engine::FileUtils::shared();
        std::string shipped = files.fullPathForFilename(Settings::kFileName);
        if (!shipped.empty()) mergeFrom(all, files.readWholeFile(shipped, kMaxBytes), std::string("res/") + Settings::kFileName);
        std::string own = files.getWritablePath() + Settings::kFileName;
        mergeFrom(all, files.readWholeFile(own, kMaxBytes), own);
        g_merged = std::move(all);
    }
    return *g_merged;
}

// The setting, which must be there.
const nlohmann::json& present(const std::string& key) {
    const auto& all = merged();
    auto it = all.find(key);
    if (it == all.end() || it->is_null()) throw engine::GameError(key + " is missing (settings.json)");
    return *it;
}

}  // namespace

nlohmann::json Settings::get(const std::string& key) {
    const auto& all = merged();
    auto it = all.find(key);
    return it == all.end() ? nlohmann::json() : *it;
}

std::string Settings::text(const std::string& key) {
    const auto& v = present(key);
    if (!v.is_string()) throw engine::GameError(key + " must be text, not " + describeJson(v) + " (settings.json)");
    if (v.get<std::string>().empty()) throw engine::GameError(key + " is empty (settings.json)");
    return v.get<std::string>();
}

long long Settings::wholeNumber(const std::string& key) {
    const auto& v = present(key);
    if (!v.is_number_integer())
        throw engine::GameError(key + " must be a whole number, not " + describeJson(v) + " (settings.json)");
    // Whole numbers above LLONG_MAX are held as unsigned, and the conversion below would turn
    // 9223372036854775808 into a negative number.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        throw engine::GameError(key + " is too large (settings.json)");
    return v.get<long long>();
}

void Settings::reload() { g_merged.reset(); }

}  // namespace game
