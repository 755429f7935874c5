// A button face of the bag, the wardrobe, the plan screen, the month run and the attribute
// sheet: a plate picture with a caption or icon picture centred on it.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace game {

// The caption laid centred on the plate; the plate is returned.
inline engine::Ptr<engine::Sprite> captionedPicture(const engine::Ptr<engine::Sprite>& face,
                                                    const engine::Ptr<engine::Sprite>& top) {
    top->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(top);
    return face;
}

inline engine::Ptr<engine::Sprite> captionedPicture(const std::string& plate, const std::string& caption) {
    return captionedPicture(engine::Sprite::create(plate), engine::Sprite::create(caption));
}

}  // namespace game
