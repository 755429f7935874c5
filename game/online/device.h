// Device helpers: the installation's stable identifier and the folder for photographs.
#pragma once

#include <string>

namespace game::device {

// The stable identifier of this installation (32 hex digits). Start-up stores it as the
// global record's UUID on the first run.
std::string getOpenUDID();

// The folder where the cameras save their photographs, without a trailing '/'. On Android the
// storage folder that the platform's storage utility gives for the tag kStorageTag (the
// writable directory when it gives none); elsewhere the writable directory. Logs "path" and
// the result.
std::string pathOfSD();

inline constexpr const char* kStorageClass = "PlatformStorage";
inline constexpr const char* kStorageMethod = "getStorageDirectory";
inline constexpr const char* kStorageTag = "MV2";

}  // namespace game::device
