/*
 * Assembles captioned buttons, menu items and full-screen pictures for other screens. The button
 * helpers all end in withCaption(), which makes the caption a child of the button, so the pair
 * moves and scales as one.
 */
#include "frontend/frontend_ui.h"

#include <algorithm>

#include "foundation/config.h"

namespace game::frontend {

using namespace engine;

Ptr<Node> withCaption(Ptr<Sprite> button, Ptr<Sprite> caption) {
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
    return button;
}

Ptr<Node> captioned(const std::string& button, const std::string& caption, bool frames) {
    auto make = [frames](const std::string& name) {
        return frames ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    };
    return withCaption(make(button), make(caption));
}

Ptr<Node> setupButton(const std::string& captionFrame, bool pressed) {
    return withCaption(Sprite::create(pressed ? "images/Setup/button_xia.png" : "images/Setup/button.png"),
                       Sprite::createWithSpriteFrameName(captionFrame));
}

Ptr<MenuItemSprite> captionedItem(const std::string& name, Ptr<Node> normal, Ptr<Node> pressed, MenuItem::Callback cb) {
    auto item = MenuItemSprite::create(std::move(normal), std::move(pressed), std::move(cb));
    item->setName(name);
    return item;
}

Ptr<Sprite> fullScreen(Ptr<Sprite> picture) {
    Size s = picture->getContentSize();
    // The larger ratio covers both axes, and the other one may spill over the edge. A picture half
    // as wide and a third as high as the screen is scaled by 3. An empty picture keeps its scale,
    // which avoids a division by zero.
    if (s.width > 0 && s.height > 0) picture->setScale(std::max(WIDTH / s.width, HEIGHT / s.height));
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    return picture;
}

}  // namespace game::frontend
