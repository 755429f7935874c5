/*
 * Gives the installation's identifier and finds the folder for photographs, asking the platform
 * first on Android.
 */
#include "online/device.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/native_bridge.h"
#include "foundation/common.h"

namespace game::device {

std::string getOpenUDID() { return engine::Device::identifier(); }

std::string pathOfSD() {
    std::string path;
    if (common::CC_TARGET_PLATFORM() == "android") {
        // Trailing slashes are stripped from the answer, but a lone "/" is kept.
        path = engine::NativeBridge::shared().call(kStorageClass, kStorageMethod, {kStorageTag});
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        if (path.empty()) engine::log("path: the platform gave no storage folder; using the writable directory");
    }
    // Reached with an empty path on other platforms, and on Android when the call gave nothing.
    if (path.empty()) path = engine::Device::storagePath();
    engine::log("path " + path);
    return path;
}

}  // namespace game::device
