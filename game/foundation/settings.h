// The game's settings: res/settings.json, with any key overridden by settings.json in the
// writable directory. Keys are read by name; a key that neither file holds gives null.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The value of a key: the writable directory's file wins over the shipped one. A file
    // that is missing is skipped; one that is no regular file of at most a megabyte, one that
    // does not parse (logged with its line and column, a number beyond the double range
    // included) or that is not a record is logged and skipped.
    static nlohmann::json get(const std::string& key);
    // A setting that must be a non-empty text, or a whole number. Throws engine::GameError
    // naming the setting and what is wrong with it: "GameServerApiUrl is missing",
    // "GameServerApiUrl must be text, not the number 3", "GameServerApiUrl is empty".
    static std::string text(const std::string& key);
    static long long wholeNumber(const std::string& key);
    // Reads both files again at the next get (after a change of the writable directory).
    static void reload();
};

}  // namespace game
