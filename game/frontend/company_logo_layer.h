// The publisher's logo.
#pragma once

#include "frontend/logo_layer.h"

namespace game {

class CompanyLogoLayer : public LogoLayer<CompanyLogoLayer> {
public:
    static constexpr const char* kPicture = "images/TitlesMainMenu/PlumrowLOGO.png";
    // This name and the picture name below repeat the literals init() gives setName(), so change
    // them together.
    static constexpr const char* kLayerName = "CompanyLogoLayer";
    static constexpr const char* kPictureName = "companyLogo";
};

}  // namespace game
