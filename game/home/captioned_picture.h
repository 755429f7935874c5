// A button face of the bag and the wardrobe: a plate picture with a caption or icon picture
// centred on it.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace game {

inline engine::Ptr<engine::Sprite> captionedPicture(const std::string& plate, const std::string& caption) {
    auto face = engine::Sprite::create(plate);
    auto top = engine::Sprite::create(caption);
    top->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(top);
    return face;
}

}  // namespace game
