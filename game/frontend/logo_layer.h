// A layer holding one logo picture, centred. The logo scene runs the fade on the picture; the
// layer has no timing and no input of its own. Each logo names its picture and node names.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

template <class Logo>
class LogoLayer : public engine::Layer {
public:
    // A new layer; it is also kept as the last one made.
    static engine::Ptr<Logo> create() {
        auto layer = engine::makeNode<Logo>();
        s_last = layer;
        return layer;
    }
    static engine::Ptr<Logo> last() { return s_last.lock(); }
    bool init() override {
        if (!Layer::init()) return false;
        setName(Logo::kLayerName);
        auto picture = engine::Sprite::create(Logo::kPicture);
        picture->setPosition(WIDTH / 2, HEIGHT / 2);
        picture->setName(Logo::kPictureName);
        addChild(picture);
        return true;
    }
    const char* className() const override { return Logo::kLayerName; }

private:
    inline static engine::Weak<Logo> s_last;
};

}  // namespace game
