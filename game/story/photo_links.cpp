/*
 * Passes the cameras' two needs, a folder and a share, to functions registered at run time. Each
 * wrapper tests its link first, since calling an empty std::function throws.
 */
#include "story/photo_links.h"

#include "engine/log.h"

namespace game {

std::function<std::string()> PhotoLinks::pathOfSD;
std::function<void(const std::string&)> PhotoLinks::rewardedShare;

std::string PhotoLinks::photoFolder() {
    if (!pathOfSD) {
        engine::log("photo: no photo folder has been registered");
        return "";
    }
    return pathOfSD();
}

void PhotoLinks::share(const std::string& picturePath) {
    if (!rewardedShare) {
        engine::log("photo: no share has been registered");
        return;
    }
    rewardedShare(picturePath);
}

}  // namespace game
