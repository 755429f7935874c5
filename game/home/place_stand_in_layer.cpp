/*
 * Shows a title and a fixed note over a shade, in two forms told apart by whether onClose holds a
 * function. Both share the shade and the labels; only the modal form goes on to claim touches and
 * add the close button.
 */
#include "home/place_stand_in_layer.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kNote = "此处尚在修建，过些日子再来吧。";
constexpr const char* kCloseText = "返回";
}  // namespace

Ptr<PlaceStandInLayer> PlaceStandInLayer::create(const std::string& title, std::function<void()> onClose) {
    return makeNode<PlaceStandInLayer>(title, std::move(onClose));
}

bool PlaceStandInLayer::init(const std::string& title, std::function<void()> onClose) {
    if (!Layer::init()) return false;
    setName("PlaceStandInLayer");
    m_Title = title;
    m_OnClose = std::move(onClose);
    // Asks the member, because the parameter has just been moved from and its state can no longer
    // be relied on.
    const bool modal = bool(m_OnClose);

    // A room keeps its background in view; any other place covers the home screen.
    auto shade = LayerColor::create({0, 0, 0, uint8_t(modal ? 170 : 90)}, WIDTH, HEIGHT);
    addChild(shade, 0);
    auto titleLabel = Label::create(title, MVFONT, 36);
    titleLabel->setName("standInTitle");
    titleLabel->setAnchorPoint({0.5f, 0.5f});
    titleLabel->setPosition(WIDTH / 2, HEIGHT / 2 + 60);
    addChild(titleLabel, 1);
    auto note = Label::create(kNote, MVFONT, 22);
    note->setAnchorPoint({0.5f, 0.5f});
    note->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(note, 1);
    if (!modal) return true;

    TouchListener claimAll;
    // The close menu at -130 is asked before this listener at -129. The other way round, the
    // listener would swallow the tap meant for the button.
    claimAll.priority = ClaimPriority;
    claimAll.swallowTouches = true;
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(claimAll);

    auto close = MenuItemImage::create("images/Common/anniu.png", "images/Common/anniu-anxia.png", [this](MenuItem*) {
        auto keep = self();
        auto onClose = m_OnClose;
        removeFromParent();
        onClose();
    });
    close->setName("close");
    close->setPosition(WIDTH / 2, HEIGHT / 2 - 100);
    auto closeLabel = Label::create(kCloseText, MVFONT, 24);
    closeLabel->setAnchorPoint({0.5f, 0.5f});
    // Measured within the button, whose child the label is.
    closeLabel->setPosition(close->getContentSize().width / 2, close->getContentSize().height / 2);
    close->addChild(closeLabel, 1);
    auto menu = Menu::create({close});
    menu->setPosition(0, 0);
    menu->setTouchPriority(ClosePriority);
    addChild(menu, 2);
    return true;
}

}  // namespace game
