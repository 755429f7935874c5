#include "home/captioned_button.h"

namespace game {

using namespace engine;

Ptr<Node> captioned(const Ptr<Sprite>& base, const Ptr<Sprite>& caption) {
    Size size = base->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    base->addChild(caption);
    return base;
}

std::string pressedPicture(const std::string& path) {
    const std::string png = ".png";
    if (path.size() < png.size() || path.compare(path.size() - png.size(), png.size(), png) != 0) return path;
    return path.substr(0, path.size() - png.size()) + "-anxia" + png;
}

Ptr<MenuItemSprite> commonButton(const std::string& name, const std::string& caption, MenuItem::Callback onTap) {
    auto item = MenuItemSprite::create(captioned(Sprite::create("images/Common/anniu.png"), Sprite::create(caption)),
                                       captioned(Sprite::create("images/Common/anniu-anxia.png"),
                                                 Sprite::create(pressedPicture(caption))),
                                       std::move(onTap));
    item->setName(name);
    return item;
}

}  // namespace game
