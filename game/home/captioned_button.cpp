/*
 * Builds the two-state common button by laying a caption on each plate and deriving the pressed
 * caption's path from the normal one.
 */
#include "home/captioned_button.h"

#include "home/captioned_picture.h"

namespace game {

using namespace engine;

std::string pressedPicture(const std::string& path) {
    // "a/ok.png" becomes "a/ok-anxia.png"; a path without that ending is returned unchanged.
    const std::string png = ".png";
    if (path.size() < png.size() || path.compare(path.size() - png.size(), png.size(), png) != 0) return path;
    return path.substr(0, path.size() - png.size()) + "-anxia" + png;
}

Ptr<MenuItemSprite> commonButton(const std::string& name, const std::string& caption, MenuItem::Callback onTap) {
    auto item = MenuItemSprite::create(captionedPicture("images/Common/anniu.png", caption),
                                       captionedPicture("images/Common/anniu-anxia.png", pressedPicture(caption)),
                                       std::move(onTap));
    item->setName(name);
    return item;
}

}  // namespace game
