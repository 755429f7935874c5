// The studio's logo: a layer holding its one picture, centred. The logo scene runs the fade
// on the picture; the layer has no timing and no input of its own.
#pragma once

#include "engine/node.h"

namespace game {

class WorkroomLogoLayer : public engine::Layer {
public:
    static constexpr const char* kPicture = "images/TitlesMainMenu/HalveneLOGO.png";
    // A new layer; it is also kept as the last one made.
    static engine::Ptr<WorkroomLogoLayer> create();
    static engine::Ptr<WorkroomLogoLayer> last() { return s_last.lock(); }
    bool init() override;
    const char* className() const override { return "WorkroomLogoLayer"; }

private:
    static engine::Weak<WorkroomLogoLayer> s_last;
};

}  // namespace game
