/*
 * Photographs the running scene while the layer is being initialised, then waits for a touch to
 * share the picture or close. The opening box is told through a weak reference, so closing also
 * works after that box has gone.
 */
#include "story/dialog_camera_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "story/dialog_box_layer.h"
#include "story/photo.h"

namespace game {

using namespace engine;

Weak<DialogBoxLayer> DialogCameraLayer::m_delegate;

Ptr<DialogCameraLayer> DialogCameraLayer::create() { return makeNode<DialogCameraLayer>(); }

void DialogCameraLayer::setDelegate(const Ptr<DialogBoxLayer>& box) { m_delegate = box; }

bool DialogCameraLayer::init() {
    if (!Layer::init()) return false;
    setName("DialogCameraLayer");
    auto scene = Director::shared().getRunningScene();

    m_Watermark = Sprite::create(Photo::Watermark);
    m_Watermark->setName("photoWatermark");
    m_Watermark->setAnchorPoint({0, 1});
    m_Watermark->setPosition(12, HEIGHT - 12);
    // The watermark must be on the scene before takePhoto(), which captures the scene and not this
    // layer. close() therefore has to remove it separately.
    if (scene) scene->addChild(m_Watermark, WatermarkZ);
    takePhoto();

    // Any touch closes the camera, but for the share button, which is served first.
    Photo::addClosingTouch(*this, [this] { close(); });

    Photo::addShareButton(*this, {0.5f, 0.5f}, 0, [this] { Photo::share(m_PicName); });
    return true;
}

void DialogCameraLayer::takePhoto() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("photo: no picture could be made");
        return;
    }
    m_PicName = Photo::take({scene});
}

void DialogCameraLayer::close() {
    // Keeps the layer alive until the last line, as removeFromParent() may release its last owner.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    if (m_Watermark) m_Watermark->removeFromParent();
    if (auto box = m_delegate.lock()) box->showButtons();
}

}  // namespace game
