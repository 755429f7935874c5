/*
 * Composes a photo scene behind the dressed figure, photographs it during init, and then stays up
 * until a touch closes it. Closing undoes the hiding done before the camera was made, reaching the
 * wardrobe through a weak static reference and the other layers through their own lookups, so
 * whatever is gone by then is skipped.
 */
#include "home/camera_layer.h"

#include "engine/director.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "home/dressing_room_goods_layer.h"
#include "home/dressing_room_layer.h"
#include "story/photo.h"

namespace game {

using namespace engine;

const std::array<const char*, 9> CameraLayer::m_FileName = {
    "images/gameScene/ChangJing_67.png", "images/gameScene/ChangJing_69.png", "images/gameScene/ChangJing_30.png",
    "images/gameScene/ChangJing_19.png", "images/gameScene/ChangJing_18.png", "images/gameScene/ChangJing_53.png",
    "images/gameScene/ChangJing_59.png", "images/gameScene/ChangJing_32.png", "images/gameScene/ChangJing_1_1.png",
};

Weak<DressingRoomLayer> CameraLayer::m_delegate;

namespace {
enum CameraZOrder { BackdropZ = 0, FilterZ = 1, WatermarkZ = 2, ShareZ = 3 };
// The scene pictures are half the screen's size; every backdrop is drawn at twice it.
constexpr float kBackdropScale = 2;
constexpr float kWatermarkInset = 12;
}  // namespace

Ptr<CameraLayer> CameraLayer::create() { return makeNode<CameraLayer>(); }

void CameraLayer::setDelegate(const Ptr<DressingRoomLayer>& wardrobe) { m_delegate = wardrobe; }

// The caller adds the camera to the scene only after this returns, so the photo is given the
// camera and the scene separately. Whatever should appear in the photo has to be added before it
// is taken.
bool CameraLayer::init() {
    if (!Layer::init()) return false;
    setName("CameraLayer");

    // The draw runs from 1 to 9 and is shifted to an index: 9 picks entry 8, the last.
    m_Backdrop = m_FileName[size_t(Random::range(1, int(m_FileName.size())) - 1)];
    auto backdrop = Sprite::create(m_Backdrop);
    backdrop->setName("cameraBackdrop");
    backdrop->setScale(kBackdropScale);
    backdrop->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(backdrop, BackdropZ);
    auto filter = Sprite::create(Filter);
    filter->setName("cameraFilter");
    filter->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(filter, FilterZ);
    auto watermark = Sprite::create(Photo::Watermark);
    watermark->setName("photoWatermark");
    // Anchoring by the top-left corner makes the inset the gap to the screen's edges, whatever the
    // picture's size.
    watermark->setAnchorPoint({0, 1});
    watermark->setPosition(kWatermarkInset, HEIGHT - kWatermarkInset);
    addChild(watermark, WatermarkZ);

    // The camera's own pictures first, then what the scene shows over them: the figure alone,
    // the wardrobe's other layers being hidden.
    m_PicName = Photo::take({self(), Director::shared().getRunningScene()});

    // Any touch closes it, but for the share button, which is served first.
    Photo::addClosingTouch(*this, [this] { close(); });
    // Added after the photo is taken, so the button is not in the saved picture.
    Photo::addShareButton(*this, {0, 0}, ShareZ, [this] { Photo::share(m_PicName); });
    return true;
}

void CameraLayer::close() {
    // Leaving the parent may drop the last other reference, so this one holds the camera until the
    // method returns.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    if (auto wardrobe = m_delegate.lock()) wardrobe->setVisible(true);
    if (auto grid = DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer()) grid->setVisible(true);
    if (auto scene = Director::shared().getRunningScene())
        if (auto backdrop = scene->getChildByTag(BlurBgTag)) backdrop->setVisible(true);
    // The figure was moved to x 0 for the photo and goes back to its wardrobe place.
    if (auto figure = DressingRoomLayer::getGirlLayer()) figure->setPosition(DressingRoomLayer::FigureX, 0);
}

}  // namespace game
