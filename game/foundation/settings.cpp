#include "foundation/settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace game {

namespace {

std::optional<nlohmann::json> g_merged;

void mergeFrom(nlohmann::json& into, const std::optional<std::string>& text, const std::string& where) {
    if (!text) return;
    auto parsed = engine::tryParseJson(*text);
    if (!parsed || !parsed->is_object()) {
        engine::log("settings file " + where + " is not a JSON object; it is ignored");
        return;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) into[it.key()] = it.value();
}

const nlohmann::json& merged() {
    if (!g_merged) {
        nlohmann::json all = nlohmann::json::object();
        auto& files = engine::FileUtils::shared();
        mergeFrom(all, files.readResource(Settings::kFileName), std::string("res/") + Settings::kFileName);
        std::string own = files.getWritablePath() + Settings::kFileName;
        mergeFrom(all, files.readFile(own), own);
        g_merged = std::move(all);
    }
    return *g_merged;
}

}  // namespace

nlohmann::json Settings::get(const std::string& key) {
    const auto& all = merged();
    auto it = all.find(key);
    return it == all.end() ? nlohmann::json() : *it;
}

void Settings::reload() { g_merged.reset(); }

}  // namespace game
