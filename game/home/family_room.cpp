/*
 * Gives the family rooms their button column, their dialogue boxes, the hiding and showing of the
 * home screen, and access to story flags by name. It keeps no state of its own: the functions work
 * on the running scene, the shared girl figure, HomeChrome and the stored flags. An interaction
 * typically hides the home screen, plays its lines and ends in closeInteraction.
 */
#include "home/family_room.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "home/captioned_picture.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "model/girl.h"
#include "story/dialog_box_layer.h"
#include "story/event.h"
#include "story/game_event.h"

namespace game::familyroom {

using namespace engine;

namespace {

void setGirlFigureVisible(bool visible) {
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(visible);
}

void setMenuAndStatusVisible(bool visible) { HomeChrome::setVisible(visible); }

// The lookup shared by the flag functions below; an unknown name is logged here and comes back as
// null, which each caller checks.
Ptr<GameEvent> flag(const char* name) {
    auto f = GameEvent::getEventByEventName(name);
    if (!f) log(std::string("family room: no story flag ") + name);
    return f;
}

}  // namespace

// Works from the top down, as y grows upwards. For a button 100 high, place 0 has its centre at
// 620 - 50 = 570 and place 1 at 620 - 105 - 50 = 465.
Vec2 buttonPlace(int place, Size buttonSize) {
    return {WIDTH - ColumnRightMargin - buttonSize.width / 2,
            ColumnTop - float(place) * (buttonSize.height + ButtonGap) - buttonSize.height / 2};
}

Ptr<Menu> buttonColumn(const std::vector<RoomButton>& buttons) {
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    int place = 0;
    for (const auto& b : buttons) {
        auto item = MenuItemSprite::create(captionedPicture(ButtonPlate, b.icon),
                                           captionedPicture(ButtonPlatePressed, b.pressedIcon),
                                           [onTap = b.onTap](MenuItem*) {
                                               if (onTap) onTap();
                                           });
        item->setName(b.name);
        item->setPosition(buttonPlace(place, item->getContentSize()));
        // Raised between placing and adding, so the button at place 0 gets tag 1.
        ++place;
        menu->addItem(item, 0, place);
    }
    return menu;
}

Ptr<Node> playDialogue(const DialogList& lines, const Ptr<BackActionDelegate>& delegate, int z) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return nullptr;
    auto box = DialogBoxLayer::create_A(lines, {WIDTH * 0.5f, 0});
    // The delegate is set for the class, not on this box, so it is in place before the box joins
    // the scene.
    DialogBoxLayer::setDelegate(delegate);
    if (box) scene->addChild(box, z);
    return box;
}

Ptr<Node> playDialogue(const DialogList& lines, const Ptr<BackActionDelegate>& delegate) {
    return playDialogue(lines, delegate, DialogBoxZ);
}

DialogList lines(const std::string& key) { return Dialog::create(MonthEventFile, key)->getDialogs_A(); }

void hideHomeScreen() {
    setGirlFigureVisible(false);
    setMenuAndStatusVisible(false);
}

void backInRoom() {
    setMenuAndStatusVisible(true);
    setGirlFigureVisible(false);
}

void closeInteraction(const Ptr<Node>& controller) {
    if (controller) controller->removeFromParent();
    Girl::sharedGirl()->loadGirlExpression();
    setMenuAndStatusVisible(true);
    setFlag(Every_Month_HuDong, 1);
    // The dialogue box has put the figure back at order 1 and shown it; in a family room it
    // stays hidden.
    setGirlFigureVisible(false);
}

// Adds the given amount, which may be negative, with no limit at either end.
bool addToFlag(const char* name, int amount) {
    auto f = flag(name);
    if (f) f->setEventStatus(f->getEventStatus() + amount);
    return f != nullptr;
}

// A result of 0 can mean a flag at 0 or a missing one; the return value of addToFlag tells these
// apart.
int flagStatus(const char* name) {
    auto f = flag(name);
    return f ? f->getEventStatus() : 0;
}

// Does not create a flag: for an unknown name nothing is stored.
void setFlag(const char* name, int status) {
    if (auto f = flag(name)) f->setEventStatus(status);
}

}  // namespace game::familyroom
