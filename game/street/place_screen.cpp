/*
 * Common tools for the places of the street and garden: buttons, closing, dialogue boxes and story
 * flags. A close first lays a named blocker over the screen, then tells the opener, then shrinks
 * the screen and finally removes it. The blocker doubles as the mark that closing has begun, so no
 * separate state is kept. The functions hold nothing between calls; what they change lives in the
 * node tree, the game events and the dialogue box's delegate.
 */
#include "street/place_screen.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/children_close.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "home/captioned_picture.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "story/dialog_box_layer.h"
#include "story/game_event.h"
#include "street/street_dialog.h"

namespace game {

using namespace engine;

namespace {

// isClosing() looks for a child of this name, so no other child of a place may bear it.
constexpr const char* kBlockerName = "closingBlocker";
// The back button's distance from the right and bottom edges.
constexpr float kPlaceEdge = 30;

}  // namespace

Ptr<Menu> PlaceScreen::createCloseMenu(std::function<void()> onTap) {
    auto item = MenuItemSprite::create(captionedPicture("images/Bags/Anniu1.png", "images/Common/guanbi.png"),
                                       captionedPicture("images/Bags/AnniuAnxia1.png", "images/Common/guanbi-anxia.png"),
                                       [onTap = std::move(onTap)](MenuItem*) {
                                           if (onTap) onTap();
                                       });
    item->setName(CloseName);
    item->setAnchorPoint({0, 0});
    item->setPosition(CloseX + 1.5f * OFFSET, CloseY);
    auto menu = Menu::create({item});
    menu->setName("closeMenu");
    // With the menu at the origin, the item's position counts directly from the lower left corner
    // of the menu's parent.
    menu->setPosition(0, 0);
    return menu;
}

Ptr<Menu> PlaceScreen::createBackMenu(std::function<void()> onTap) {
    auto item = MenuItemSprite::create(
        captionedPicture("images/Common/anniu.png", "images/Setup/InputName/fanhui.png"),
        captionedPicture("images/Common/anniu-anxia.png", "images/Setup/InputName/fanhui_xia.png"),
        [onTap = std::move(onTap)](MenuItem* self) {
            // The button disables itself before the callback runs and is not enabled again here,
            // so it works once per screen.
            self->setEnabled(false);
            if (onTap) onTap();
        });
    item->setName("back");
    item->setAnchorPoint({1, 0});
    item->setPosition(WIDTH - kPlaceEdge, kPlaceEdge);
    auto menu = Menu::create({item});
    menu->setName("backMenu");
    menu->setPosition(0, 0);
    return menu;
}

// The item comes back without a menu; the caller must put it into one before it can be tapped.
// topRight is where its upper right corner goes, so the button extends left and down from there.
Ptr<MenuItem> PlaceScreen::labelledButton(const std::string& text, Vec2 topRight, std::function<void()> onTap) {
    auto item = MenuItemImage::create("images/GoStreet/anniu.png", "images/GoStreet/anniu-anxia.png",
                                      [onTap = std::move(onTap)](MenuItem*) {
                                          if (onTap) onTap();
                                      });
    auto caption = Label::create(text, MVFONT, 30);
    caption->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(caption);
    item->setAnchorPoint({1, 1});
    item->setPosition(topRight);
    return item;
}

// A null screen counts as not closing, so blockTaps() checks for null separately.
bool PlaceScreen::isClosing(const Ptr<Node>& screen) {
    return screen && screen->getChildByName(kBlockerName) != nullptr;
}

// Returns true only to the first caller for a screen. close() relies on this to run its steps
// once.
bool PlaceScreen::blockTaps(const Ptr<Node>& screen) {
    if (!screen || isClosing(screen)) return false;
    // The whole visible screen, so that neither the close button nor anything else of the
    // place takes a second tap while it closes.
    auto blocker = common::noColorCallLayer({WIDTH, HEIGHT});
    blocker.menu->setName(kBlockerName);
    // The screen may be shifted or scaled; the blocker covers the screen from its origin.
    blocker.menu->setPosition(screen->convertToNodeSpace({0, 0}));
    screen->addChild(blocker.menu, 1000);
    return true;
}

void PlaceScreen::close(const Ptr<Node>& screen, const Ptr<BackActionDelegate>& opener) {
    close(screen, [opener] {
        if (opener) opener->getBackAction();
    });
}

// handBack runs at once, while the screen is still whole and in the tree; whenGone runs after the
// shrinking. On a null screen or a second call neither runs.
void PlaceScreen::close(const Ptr<Node>& screen, const std::function<void()>& handBack,
                        std::function<void()> whenGone) {
    if (!blockTaps(screen)) return;

    if (handBack) handBack();

    ChildrenClose::closeChildren(screen);
    // The screen owns the action and the action owns this callback, so a strong pointer here would
    // make the screen keep itself alive.
    Weak<Node> weak = screen;
    screen->runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale),
                                        CallFunc::create([weak, whenGone = std::move(whenGone)] {
                                            // The locked pointer holds the screen until the block
                                            // ends, even if removeFromParent() drops the last
                                            // other reference.
                                            if (auto s = weak.lock()) {
                                                // Called before the children are removed, so it can
                                                // still reach them.
                                                if (whenGone) whenGone();
                                                s->removeAllChildren();
                                                s->removeFromParent();
                                            }
                                        })}));
}

Ptr<DialogBoxLayer> PlaceScreen::playDialogue(const DialogList& lines, Vec2 point, const Ptr<BackActionDelegate>& delegate) {
    auto box = DialogBoxLayer::create_A(lines, point);
    // The delegate is set on the class, not on this box, so each call replaces the one before,
    // also with null. It is in place before the box enters the scene.
    DialogBoxLayer::setDelegate(delegate);
    // Without a running scene the box is still returned, but has no parent and is not shown.
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(box, DialogBoxZ);
    return box;
}

Ptr<DialogBoxLayer> PlaceScreen::playDialogue(const char* key, Vec2 point, const Ptr<BackActionDelegate>& delegate) {
    return playDialogue(Dialog::create(StreetDialogFile, key)->getDialogs_A(), point, delegate);
}

void PlaceScreen::setStatusDisplayVisible(bool visible) {
    HomeChrome::setStatusDisplayVisible(visible);
}

// An event that is not found reads as 0, the same as one whose status is 0, so callers cannot tell
// them apart.
int PlaceScreen::flagStatus(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}

void PlaceScreen::setFlag(const char* name, int status) {
    // Setting an unknown event does nothing, and flagStatus() goes on giving 0 for it.
    if (auto e = GameEvent::getEventByEventName(name)) e->setEventStatus(status);
}

void PlaceScreen::bringGirlToFront() {
    auto girl = GirlLayer::getSharedGirlLayer();
    auto scene = Director::shared().getRunningScene();
    // Only a direct child of the running scene is moved, since a node can reorder just its own
    // children.
    if (girl && scene && girl->getParent() == scene.get()) scene->reorderChild(girl, 1);
}

}  // namespace game
