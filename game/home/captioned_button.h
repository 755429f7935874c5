// Buttons drawn as a plain button picture with a caption picture centred on it, as the plan
// screen's bottom row, the month run's confirm and the attribute sheet's close are.
#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"

namespace game {

// The caption laid centred on the base; the base is returned.
engine::Ptr<engine::Node> captioned(const engine::Ptr<engine::Sprite>& base, const engine::Ptr<engine::Sprite>& caption);

// The pressed form of a picture path: "-anxia" before ".png".
std::string pressedPicture(const std::string& path);

// "images/Common/anniu.png" with the caption picture on it, pressed "images/Common/anniu-anxia.png"
// with the caption's pressed form; named after its role.
engine::Ptr<engine::MenuItemSprite> commonButton(const std::string& name, const std::string& caption,
                                                 engine::MenuItem::Callback onTap);

}  // namespace game
