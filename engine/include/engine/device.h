// Facts about the device the game runs on.
#pragma once

#include <string>

namespace engine {

class Device {
public:
    // A stable identifier of this installation: 32 lower-case hex digits, made once from
    // std::random_device and kept in the file "device_id" in the writable directory. A missing,
    // empty or damaged file gives a new identifier, which is written back. If it cannot be
    // written, the same identifier is still given for the rest of the run.
    static std::string identifier();
    static constexpr const char* kIdFileName = "device_id";

    // The folder where pictures the player takes are kept, without a trailing '/'
    // (callers join it with "/"). On the desktop: the writable directory.
    static std::string storagePath();

    // The host platform's name: "android", "ios", "windows", "mac", or "" (the desktop default).
    static std::string platform();
    // Chooses the platform the game behaves as (tests, the --platform option). Any other
    // name is refused and logged.
    static void setPlatform(const std::string& name);
};

}  // namespace engine
