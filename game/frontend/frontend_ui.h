// Small pieces the front end's screens share: a button picture with its caption centred on it,
// a full-screen picture.
#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"

namespace game::frontend {

// The button picture with the caption picture centred on it.
engine::Ptr<engine::Node> withCaption(engine::Ptr<engine::Sprite> button, engine::Ptr<engine::Sprite> caption);
// The same by path, or by atlas frame name when `frames` is set.
engine::Ptr<engine::Node> captioned(const std::string& button, const std::string& caption, bool frames = false);
// The setup's button "images/Setup/button.png" (pressed "images/Setup/button_xia.png") with a
// caption frame of the page's atlas on it.
engine::Ptr<engine::Node> setupButton(const std::string& captionFrame, bool pressed = false);
// A menu item of a normal and a pressed captioned button, named after its role.
engine::Ptr<engine::MenuItemSprite> captionedItem(const std::string& name, engine::Ptr<engine::Node> normal,
                                                  engine::Ptr<engine::Node> pressed, engine::MenuItem::Callback cb);

// A picture scaled to cover the whole screen, centred.
engine::Ptr<engine::Sprite> fullScreen(engine::Ptr<engine::Sprite> picture);

}  // namespace game::frontend
