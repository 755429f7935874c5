// What the cameras need of the online services, which are built above the story and the home
// screen: the folder for photographs and the share reward. registerOnlineServices()
// (online/online_services.h) fills the links before the first scene; an empty link is logged
// when it is used and does nothing.
#pragma once

#include <functional>
#include <string>

namespace game {

struct PhotoLinks {
    // device::pathOfSD: the folder where photographs are saved, without a trailing '/'.
    static std::function<std::string()> pathOfSD;
    // RewardedShare: shares the picture file and, once shared, asks the game server for the
    // share reward.
    static std::function<void(const std::string& picturePath)> rewardedShare;

    // The photo folder, or "" (logged) when the link is empty.
    static std::string photoFolder();
    // Runs the share reward for the picture; logged and nothing else when the link is empty.
    static void share(const std::string& picturePath);
};

}  // namespace game
