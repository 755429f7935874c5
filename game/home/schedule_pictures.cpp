/*
 * Makes the shared pictures in one place, so that a slot control and a chooser button lay out an
 * activity alike.
 */
#include "home/schedule_pictures.h"

#include <cstdio>

#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

std::string eventPicture(int frame) {
    char path[64];
    std::snprintf(path, sizeof path, "images/Schedule/Event/event_%d.png", frame);
    return path;
}

void addBlurredBackdrop(Node* screen) {
    auto backdrop = Sprite::create("images/Common/mohu.png");
    backdrop->setName("backdrop");
    backdrop->setPosition(WIDTH / 2, HEIGHT / 2);
    screen->addChild(backdrop, 0);
}

float addActivityPicture(Node* button, int frame, const std::string& name) {
    auto picture = Sprite::create(eventPicture(frame));
    picture->setName(name);
    picture->setScale(0.5f);
    // The content size ignores the scale, hence the halving. A picture 100 wide takes 50, is
    // centred at x 33 and lets the text start at 66, with 8 points on either side.
    const float width = picture->getContentSize().width * 0.5f;
    picture->setPosition(8 + width / 2, button->getContentSize().height / 2);
    button->addChild(picture, 1);
    return 16 + width;
}

}  // namespace game
