// The common button of the plan screen and the month run: "images/Common/anniu.png" with a
// caption picture on it, pressed "images/Common/anniu-anxia.png" with the caption's pressed form.
#pragma once

#include <string>

#include "engine/menu.h"

namespace game {

// The pressed form of a picture path: "-anxia" before ".png".
std::string pressedPicture(const std::string& path);

// The button, named after its role.
engine::Ptr<engine::MenuItemSprite> commonButton(const std::string& name, const std::string& caption,
                                                 engine::MenuItem::Callback onTap);

}  // namespace game
