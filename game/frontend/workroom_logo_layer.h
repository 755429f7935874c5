// The studio's logo.
#pragma once

#include "frontend/logo_layer.h"

namespace game {

// Hands its own type to the LogoLayer template and supplies the picture path and node names as
// compile-time constants.
class WorkroomLogoLayer : public LogoLayer<WorkroomLogoLayer> {
public:
    static constexpr const char* kPicture = "images/TitlesMainMenu/HalveneLOGO.png";
    static constexpr const char* kLayerName = "WorkroomLogoLayer";
    static constexpr const char* kPictureName = "workroomLogo";
};

}  // namespace game
