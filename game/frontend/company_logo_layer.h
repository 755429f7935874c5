// The publisher's logo: a layer holding its one picture, centred. The logo scene runs the
// fade on the picture; the layer has no timing and no input of its own.
#pragma once

#include "engine/node.h"

namespace game {

class CompanyLogoLayer : public engine::Layer {
public:
    static constexpr const char* kPicture = "images/TitlesMainMenu/PlumrowLOGO.png";
    // A new layer; it is also kept as the last one made.
    static engine::Ptr<CompanyLogoLayer> create();
    static engine::Ptr<CompanyLogoLayer> last() { return s_last.lock(); }
    bool init() override;
    const char* className() const override { return "CompanyLogoLayer"; }

private:
    static engine::Weak<CompanyLogoLayer> s_last;
};

}  // namespace game
