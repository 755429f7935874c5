// The wardrobe's photo: behind the dressed figure one of nine scene pictures drawn at random,
// under a colour filter and with the watermark in the top-left corner; the whole screen is
// photographed at once, while the camera is made, and saved in the device's photo folder
// (story/photo.h). It stays up showing the same view. On Android it offers the share button
// with the share reward; any other touch closes it and gives the wardrobe back as it was.
//
// The wardrobe hides itself, its grid and its backdrop and puts the figure at x 0 first, then:
//     auto camera = CameraLayer::create();
//     CameraLayer::setDelegate(wardrobe);
//     scene->addChild(camera, CameraLayer::CameraZ);   // under the figure
#pragma once

#include <array>
#include <string>

#include "engine/sprite.h"

namespace game {

class DressingRoomLayer;

class CameraLayer : public engine::Layer {
public:
    // On the running scene, under the figure (5).
    static constexpr int CameraZ = 4;
    static constexpr const char* Filter = "images/gameScene/lvjing.png";
    // The backdrops, drawn one at random.
    static const std::array<const char*, 9> m_FileName;

    // The camera, the photo already taken and saved.
    static engine::Ptr<CameraLayer> create();
    // The wardrobe shown again when the camera closes (held weakly; the last call wins).
    static void setDelegate(const engine::Ptr<DressingRoomLayer>& wardrobe);

    bool init() override;
    const char* className() const override { return "CameraLayer"; }

    // The saved photo's full path; "" when no photo was saved.
    const std::string& getPicName() const { return m_PicName; }
    // The backdrop drawn, from m_FileName.
    const std::string& getBackdrop() const { return m_Backdrop; }

private:
    std::string m_PicName;
    std::string m_Backdrop;

    static engine::Weak<DressingRoomLayer> m_delegate;

    void close();
};

}  // namespace game
