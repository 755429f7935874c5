#include "story/dialog_camera_layer.h"

#include <cmath>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/render_texture.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "story/dialog_box_layer.h"
#include "story/photo_links.h"

namespace game {

using namespace engine;

Weak<DialogBoxLayer> DialogCameraLayer::m_delegate;

Ptr<DialogCameraLayer> DialogCameraLayer::create() { return makeNode<DialogCameraLayer>(); }

void DialogCameraLayer::setDelegate(const Ptr<DialogBoxLayer>& box) { m_delegate = box; }

std::string DialogCameraLayer::photoFileName(std::time_t now) { return std::to_string(static_cast<long long>(now)) + ".jpg"; }

bool DialogCameraLayer::init() {
    if (!Layer::init()) return false;
    setName("DialogCameraLayer");
    auto scene = Director::shared().getRunningScene();

    m_Watermark = Sprite::create(Watermark);
    m_Watermark->setName("photoWatermark");
    m_Watermark->setAnchorPoint({0, 1});
    m_Watermark->setPosition(12, HEIGHT - 12);
    if (scene) scene->addChild(m_Watermark, WatermarkZ);
    takePhoto();

    // Any touch closes the camera, but for the share button, which is served first.
    TouchListener closer;
    closer.priority = DialogBoxChoosePriority;
    closer.swallowTouches = true;
    closer.onTouchBegan = [this](const Touch&) {
        close();
        return true;
    };
    addTouchListener(closer);

    if (common::CC_TARGET_PLATFORM() == "android") {
        auto shareItem = MenuItemImage::create("images/dressRoom/fenxiang.png", "images/dressRoom/fenxiang-anxia.png",
                                               [this](MenuItem*) { share(); });
        shareItem->setName("share");
        shareItem->setPosition(WIDTH - 100, HEIGHT - 100);
        auto menu = Menu::create({shareItem});
        menu->setPosition(0, 0);
        menu->setTouchPriority(SharePriority);
        addChild(menu, 1);
        auto notice = Sprite::create("images/dressRoom/shareNotic.png");
        notice->setName("shareNotice");
        notice->setPosition(WIDTH - 185, HEIGHT - 190);
        addChild(notice, 0);
    }
    return true;
}

void DialogCameraLayer::takePhoto() {
    auto scene = Director::shared().getRunningScene();
    auto picture = RenderTexture::create(int(std::lround(WIDTH)), int(std::lround(HEIGHT)));
    if (!scene || !picture) {
        log("photo: no picture could be made");
        return;
    }
    picture->beginWithClear({0, 0, 0, 255});
    picture->visitNode(scene);
    picture->end();
    std::string folder = PhotoLinks::photoFolder();
    if (folder.empty()) return;
    std::string path = folder + "/" + photoFileName(std::time(nullptr));
    if (picture->saveToFile(path))
        m_PicName = path;
    else
        log("photo: " + path + " could not be written");
}

void DialogCameraLayer::close() {
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    if (m_Watermark) m_Watermark->removeFromParent();
    if (auto box = m_delegate.lock()) box->showButtons();
}

void DialogCameraLayer::share() {
    if (m_PicName.empty()) {
        log("photo: there is no photo to share");
        return;
    }
    PhotoLinks::share(m_PicName);
}

}  // namespace game
