// Boolean user defaults kept between runs in "UserDefault.json" in the writable directory.
//
// The file is a JSON object of key -> true/false. It is written whole (safely) on every set.
// A missing file is empty; a damaged one is logged and read as empty (the next set replaces
// it). When the writable directory changes (tests), the values are read again from there.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault& shared();
    // A separate instance reading the same file (as after a restart).
    UserDefault() = default;

    static constexpr const char* kFileName = "UserDefault.json";

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    // Stores the value and writes the file. When the file cannot be written the value is
    // kept for this run only and the failure is logged.
    void setBoolForKey(const std::string& key, bool value);
    // Drops what is in memory and reads the file again.
    void reload();

private:
    void ensureLoaded();
    std::string m_loadedFrom;  // the file the values came from; "" before the first read
    std::map<std::string, bool> m_values;
};

}  // namespace engine
