#include "street/place_screen.h"

#include "engine/actions.h"
#include "engine/sprite.h"
#include "foundation/children_close.h"
#include "foundation/common.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kBlockerName = "closingBlocker";

}  // namespace

Ptr<Node> PlaceScreen::captioned(const std::string& frame, const std::string& caption) {
    auto sp = Sprite::create(frame);
    auto c = Sprite::create(caption);
    c->setPosition(sp->getContentSize().width / 2, sp->getContentSize().height / 2);
    sp->addChild(c);
    return sp;
}

Ptr<Menu> PlaceScreen::createCloseMenu(std::function<void()> onTap) {
    auto item = MenuItemSprite::create(captioned("images/Bags/Anniu1.png", "images/Common/guanbi.png"),
                                       captioned("images/Bags/AnniuAnxia1.png", "images/Common/guanbi-anxia.png"),
                                       [onTap = std::move(onTap)](MenuItem*) {
                                           if (onTap) onTap();
                                       });
    item->setName(CloseName);
    item->setAnchorPoint({0, 0});
    item->setPosition(CloseX + 1.5f * OFFSET, CloseY);
    auto menu = Menu::create({item});
    menu->setName("closeMenu");
    menu->setPosition(0, 0);
    return menu;
}

bool PlaceScreen::isClosing(const Ptr<Node>& screen) {
    return screen && screen->getChildByName(kBlockerName) != nullptr;
}

void PlaceScreen::close(const Ptr<Node>& screen, const Ptr<BackActionDelegate>& opener) {
    if (!screen || isClosing(screen)) return;
    // The whole visible screen, so that neither the close button nor the shop takes a second
    // tap while the place closes.
    auto blocker = common::noColorCallLayer({WIDTH, HEIGHT});
    blocker.menu->setName(kBlockerName);
    // The screen may be shifted or scaled; the blocker covers the screen from its origin.
    blocker.menu->setPosition(screen->convertToNodeSpace({0, 0}));
    screen->addChild(blocker.menu, 1000);

    if (opener) opener->getBackAction();

    ChildrenClose::closeChildren(screen);
    Weak<Node> weak = screen;
    screen->runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale),
                                        CallFunc::create([weak] {
                                            if (auto s = weak.lock()) {
                                                s->removeAllChildren();
                                                s->removeFromParent();
                                            }
                                        })}));
}

}  // namespace game
