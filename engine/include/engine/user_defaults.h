// User defaults kept between runs in "UserDefault.json" in the writable directory: named
// booleans (the first-time guides) and texts (the names and birthdays of a new game).
//
// The file is a JSON object of key -> true/false or text. It is written whole (safely) on every
// set, unless the set is told to wait for a flush, which writes everything held at once (a
// caller setting several keys writes once). A key holds one kind: setting the other kind
// replaces it, and reading it as the other kind gives the default.
// A missing file is empty; a damaged one (one that does not parse, or no regular file of at
// most kMaxBytes) is moved aside as "UserDefault.json.damaged" (like
// the saves) and read as empty. When it cannot be moved it stays where it is and is not
// written over: values set meanwhile are kept for this run only. When the writable directory
// changes (tests), the values are read again from there.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace engine {

class UserDefault {
public:
    static UserDefault& shared();
    // A separate instance reading the same file (as after a restart).
    UserDefault() = default;

    static constexpr const char* kFileName = "UserDefault.json";
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Far above the few flags and names the game keeps here.
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    // Stores the value and, unless told to wait for flush(), writes the file. When the file
    // cannot be written the value is kept for this run only and the failure is logged.
    void setBoolForKey(const std::string& key, bool value, bool writeNow = true);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    // Stores the text, as setBoolForKey.
    void setStringForKey(const std::string& key, const std::string& value, bool writeNow = true);
    // Writes every value held now to the file; false (logged) when it cannot be written, the
    // values then staying for this run only.
    bool flush();
    // Drops what is in memory and reads the file again.
    void reload();

private:
    void ensureLoaded();
    std::string m_loadedFrom;  // the file the values came from; "" before the first read
    // Moves the damaged file aside; false (logged) when it has to stay where it is.
    bool moveDamagedAside();
    using Value = std::variant<bool, std::string>;
    std::map<std::string, Value> m_values;
    void store(const std::string& key, Value value, bool writeNow);
    bool m_damagedInPlace = false;  // a damaged file that could not be moved aside is there
};

}  // namespace engine
