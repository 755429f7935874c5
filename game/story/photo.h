// The photograph of the two cameras, the dialogue's and the wardrobe's: what they draw, as a
// JPEG of the whole screen named by the time in seconds, in the device's photo folder; and the
// share button both offer on Android, which starts the share reward for the saved photo.
#pragma once

#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/node.h"

namespace game {

struct Photo {
    static constexpr const char* Watermark = "images/gameScene/quillnest_LOGO.png";
    // The share button's menu is served before the camera's own closing touch.
    static constexpr int SharePriority = -10000;
    static constexpr const char* ShareButton = "images/dressRoom/fenxiang.png";
    static constexpr const char* ShareButtonPressed = "images/dressRoom/fenxiang-anxia.png";
    static constexpr const char* ShareNotice = "images/dressRoom/shareNotic.png";

    // A photo's file name: the time in whole seconds since the epoch, then ".jpg". Two photos
    // within one second share it; the later replaces the earlier.
    static std::string fileName(std::time_t now);

    // Draws the trees, in order and each where it stands, into a WIDTH x HEIGHT picture and
    // saves it in the photo folder. The saved file's full path, or "" when no picture could be
    // made or written (logged); nothing is written then.
    static std::string take(std::initializer_list<engine::Ptr<engine::Node>> trees);

    // The camera's claim on every touch, at DialogBoxChoosePriority and swallowed: a touch that
    // begins anywhere (but on the share button, served before it) closes the camera.
    static void addClosingTouch(engine::Node& camera, std::function<void()> onClose);

    // On Android, the share button (named "share") and its notice ("shareNotice") on the layer
    // at drawing order z and above, placed at their points by the given anchor; elsewhere
    // nothing.
    static void addShareButton(engine::Node& layer, engine::Vec2 anchor, int z, std::function<void()> onShare);

    // The share reward for a saved photo; with no photo ("") only a log line.
    static void share(const std::string& picturePath);
};

}  // namespace game
