// The dialogue camera: the box's camera button photographs the scene on show — the whole screen
// with the watermark in its top-left corner, the box's own buttons left out — as a JPEG named
// by the time in seconds, in the device's photo folder. On Android it then offers a share
// button (the share reward); any other touch closes it and gives the box its buttons back.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace game {

class DialogBoxLayer;

class DialogCameraLayer : public engine::Layer {
public:
    static constexpr int CameraZ = 100;     // on the running scene
    static constexpr int WatermarkZ = 50;   // on the running scene

    // The camera; it takes the photo while it is being made.
    static engine::Ptr<DialogCameraLayer> create();
    // The box that opened the camera (held weakly).
    static void setDelegate(const engine::Ptr<DialogBoxLayer>& box);

    bool init() override;
    const char* className() const override { return "DialogCameraLayer"; }

    // The saved photo's full path; "" when no photo could be made.
    const std::string& getPicName() const { return m_PicName; }

private:
    std::string m_PicName;
    engine::Ptr<engine::Sprite> m_Watermark;

    static engine::Weak<DialogBoxLayer> m_delegate;

    void takePhoto();
    void close();
};

}  // namespace game
