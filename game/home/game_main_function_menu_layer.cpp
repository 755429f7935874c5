#include "home/game_main_function_menu_layer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/option_services.h"
#include "foundation/save_data.h"
#include "foundation/sound_helper.h"
#include "home/brother_room_layer.h"
#include "home/father_room_layer.h"
#include "home/function_menu_links.h"
#include "home/game_main_scene.h"
#include "home/girl_layer.h"
#include "home/main_person_info_layer.h"
#include "home/place_stand_in_layer.h"
#include "story/whole_game_save.h"

namespace game {

using namespace engine;

Ptr<GameMainFunctionMenuLayer> GameMainFunctionMenuLayer::m_sharedGameMainFunctionMenuLayer;
bool GameMainFunctionMenuLayer::isInFatherRoom = false;
bool GameMainFunctionMenuLayer::isInBrotherRoom = false;

namespace {

// Marks the slides of both menus, so that stopActionByTag ends a running slide together with its
// end callback.
constexpr int kSlideActionTag = 7;

// The place's screen, or, while its link is empty, its stand-in (logged). Nothing when a
// filled link could not make its screen (logged too); the home screen then stays as it is.
template <class Link, class... Args>
Ptr<Node> placeOrStandIn(const Link& link, const char* what, const char* title, std::function<void()> onClose,
                         const Args&... args) {
    if (link) {
        auto screen = link(args...);
        if (!screen) log(std::string("home menu: the ") + what + " could not be made");
        return screen;
    }
    log(std::string("home menu: no ") + what + " has been registered; a stand-in opens in its place");
    return PlaceStandInLayer::create(title, std::move(onClose));
}

// Removes the family room under the tag from the running scene, if it is there, and forgets
// its singleton, so the next visit builds it afresh.
template <class Room>
void removeRoom(int tag) {
    // The room is looked up in the scene and not through its singleton, so calling this for a room
    // that is not shown does nothing. The local pointer keeps the node alive until purge has run.
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    if (auto room = scene->getChildByTag(tag)) {
        room->removeFromParent();
        Room::purge();
    }
}

// Ignores a null node, so a caller that has hidden nothing may pass a failed screen straight in.
// Without a tag the node cannot be found again by getChildByTag.
void addToRunningScene(const Ptr<Node>& node, int z, int tag = kInvalidTag) {
    if (!node) return;
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(node, z, tag);
}

Ptr<MainPersonInfoLayer> statusDisplay() { return MainPersonInfoLayer::sharedMainPersonInfoLayer(); }

// Uses the getter that may return nothing, so that switching rooms does not depend on the girl's
// layer being there.
void setGirlFigureVisible(bool visible) {
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(visible);
}

}  // namespace

// The static reference is a strong one: the layer outlives the scene it was added to until purge()
// clears it. If making it yields nothing, the next call tries again.
Ptr<GameMainFunctionMenuLayer> GameMainFunctionMenuLayer::sharedGameMainFunctionMenuLayer() {
    if (!m_sharedGameMainFunctionMenuLayer) m_sharedGameMainFunctionMenuLayer = makeNode<GameMainFunctionMenuLayer>();
    return m_sharedGameMainFunctionMenuLayer;
}

Ptr<GameMainFunctionMenuLayer> GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer() {
    return m_sharedGameMainFunctionMenuLayer;
}

void GameMainFunctionMenuLayer::purge() {
    // Drops this reference only; a layer still in a scene lives until the scene lets go of it.
    // Callbacks that hold a weak pointer then find nothing and do nothing.
    m_sharedGameMainFunctionMenuLayer = nullptr;
    // The next play starts in the girl's room.
    isInFatherRoom = false;
    isInBrotherRoom = false;
    FatherRoomLayer::purge();
    BrotherRoomLayer::purge();
}

// Both the building and the sliding of the sub-menu count with this, so their loops cover the same
// buttons.
int GameMainFunctionMenuLayer::otherButtonCount() {
    auto platform = common::CC_TARGET_PLATFORM();
    return platform == "android" || platform == "windows" ? 4 : 3;
}

bool GameMainFunctionMenuLayer::init() {
    if (!Layer::init()) return false;
    setName("GameMainFunctionMenuLayer");
    // The atlas has to be loaded before the menus are built, because their buttons are made from
    // frame names and not from file paths.
    SpriteFrameCache::shared().addSpriteFramesWithFile(ButtonAtlas);
    m_isGoStreet = false;
    buildMainMenu();
    buildOtherMenu();
    buildRoomSwitcher();
    loadInteractionBtn();
    return true;
}

// --- building ---

void GameMainFunctionMenuLayer::buildMainMenu() {
    struct Button {
        const char* name;
        const char* normal;
        const char* pressed;
        void (GameMainFunctionMenuLayer::*tap)();
    };
    // Top to bottom.
    static const Button column[] = {
        {"bag", "beibao.png", "beibap-anxia.png", &GameMainFunctionMenuLayer::openBag},
        {"schedule", "richeng.png", "richeng-anxia.png", &GameMainFunctionMenuLayer::openSchedule},
        {"street", "shangjie.png", "shangjie-anxia.png", &GameMainFunctionMenuLayer::goStreet},
        {"save", "save.png", "save-anxia.png", &GameMainFunctionMenuLayer::saveGame},
        {"other", "qita.png", "qita-anxia.png", &GameMainFunctionMenuLayer::slideOtherMenu},
    };
    m_MainMenu = Menu::create();
    m_MainMenu->setName("functionColumn");
    m_MainMenu->setPosition(0, 0);
    // The column is laid out from the top down to the sub-menu's row: 20 + 100 * 4 = 420 for the
    // bag, then 320, 220, 120, and 20 for the other-functions button. A sixth button needs a
    // larger factor here, or the last one lands at -80.
    float bottom = SubMenuY + ButtonStep * 4;
    for (const Button& b : column) {
        auto tap = b.tap;
        // Captures the plain pointer because the layer owns the menu and the menu owns the item; a
        // strong pointer here would make a cycle and the layer would not be freed.
        auto item = MenuItemImage::createWithFrames(b.normal, b.pressed, [this, tap](MenuItem*) { (this->*tap)(); });
        item->setName(b.name);
        item->setAnchorPoint({1, 0});
        item->setPosition(WIDTH, bottom);
        m_MainMenu->addItem(item);
        bottom -= ButtonStep;
    }
    addChild(m_MainMenu, MainMenuZ);
}

void GameMainFunctionMenuLayer::buildOtherMenu() {
    struct Button {
        int tag;
        const char* name;
        const char* normal;
        const char* pressed;
        void (GameMainFunctionMenuLayer::*tap)();
    };
    // Order matters twice. The first otherButtonCount() rows are used, so the diamond shop must
    // stay last to be the one left out at 3. The tags must run from 1 without gaps, because
    // slideOtherMenu finds the buttons by counting.
    static const Button buttons[] = {
        {HandbookTag, "handbook", "tujian.png", "tujian-anxia.png", &GameMainFunctionMenuLayer::openHandbook},
        {EndingsTag, "endings", "ending.png", "ending-anxia.png", &GameMainFunctionMenuLayer::openEndings},
        {SettingsTag, "settings", "shezhi.png", "shezhi-anxia.png", &GameMainFunctionMenuLayer::openSettings},
        {DiamondShopTag, "diamondShop", "shangcheng.png", "shangcheng-anxia.png",
         &GameMainFunctionMenuLayer::openDiamondShop},
    };
    m_OtherMenu = Menu::create();
    m_OtherMenu->setName("otherMenu");
    m_OtherMenu->setPosition(0, 0);
    const int n = otherButtonCount();
    for (int i = 0; i < n; ++i) {
        const Button& b = buttons[i];
        auto tap = b.tap;
        auto item = MenuItemImage::createWithFrames(b.normal, b.pressed, [this, tap](MenuItem*) { (this->*tap)(); });
        item->setName(b.name);
        item->setAnchorPoint({1, 0});
        item->setPosition(WIDTH, SubMenuY);  // under the other-functions button until it slides out
        m_OtherMenu->addItem(item, 0, b.tag);
    }
    m_OtherMenu->setVisible(false);
    // Drawn below the column (0 against 1), so the other-functions button covers the sub-menu's
    // buttons while they wait beneath it and as they slide out.
    addChild(m_OtherMenu, OtherMenuZ);
}

void GameMainFunctionMenuLayer::buildRoomSwitcher() {
    m_InteractionMenuItem =
        MenuItemImage::create("images/Room/newRoom/fangjian.png", "images/Room/newRoom/fangjian-down.png",
                              [this](MenuItem*) { slideRoomMenu(); });
    m_InteractionMenuItem->setName("rooms");
    m_InteractionMenuItem->setAnchorPoint({0, 0});
    m_InteractionMenuItem->setPosition(RoomX, RoomSwitcherY);
    // The switcher has a menu of its own because the room menu is disabled during a slide and
    // replaced on a room change; the switcher must keep taking taps through both.
    auto menu = Menu::create({m_InteractionMenuItem});
    menu->setName("roomSwitcher");
    menu->setPosition(0, 0);
    addChild(menu, RoomSwitcherZ);
}

Ptr<MenuItem> GameMainFunctionMenuLayer::roomButton(Room room) {
    struct Look {
        const char* name;
        const char* icon;
        const char* pressedIcon;
    };
    static const Look father{"fatherRoom", "images/Room/newRoom/fatherroom.png",
                             "images/Room/newRoom/fatherroom-down.png"};
    static const Look brother{"brotherRoom", "images/Room/newRoom/brotherroom.png",
                              "images/Room/newRoom/brotherroom-down.png"};
    static const Look girl{"girlRoom", "images/Room/newRoom/myroom.png", "images/Room/newRoom/myroom-down.png"};
    const Look& look = room == Room::Father ? father : room == Room::Brother ? brother : girl;
    // Puts the icon in the middle of the plate. A child's position counts from its parent's lower
    // left corner, hence half the plate's size and not the button's place on the screen.
    auto face = [](const char* base, const char* icon) {
        auto sp = Sprite::create(base);
        auto mark = Sprite::create(icon);
        mark->setPosition(sp->getContentSize().width / 2, sp->getContentSize().height / 2);
        sp->addChild(mark);
        return sp;
    };
    auto go = [this, room](MenuItem*) {
        if (room == Room::Father) goFatherRoom();
        else if (room == Room::Brother) goBrotherRoom();
        else goGirlRoom();
    };
    auto item = MenuItemSprite::create(face("images/Room/newRoom/anniu.png", look.icon),
                                       face("images/Room/newRoom/anniu-down.png", look.pressedIcon), go);
    item->setName(look.name);
    item->setAnchorPoint({0, 0});
    // Both buttons are built on the same spot, 104, which is also where button 1 stands when open
    // (30 + 74 * 1). Button 2 alone visibly travels.
    item->setPosition(RoomX, RoomButtonY);
    item->setVisible(false);
    return item;
}

void GameMainFunctionMenuLayer::replaceRoomMenu(Room shown) {
    if (m_InterActionMenu) m_InterActionMenu->removeFromParent();
    // The shown room is left out and the girl's room comes first when it is offered. Girl gives
    // father and brother, Father gives girl and brother, Brother gives girl and father.
    Room first = shown == Room::Girl ? Room::Father : Room::Girl;
    Room second = shown == Room::Brother ? Room::Father : Room::Brother;
    auto button1 = roomButton(first);
    auto button2 = roomButton(second);
    m_InterActionMenu = Menu::create();
    m_InterActionMenu->setName("roomMenu");
    m_InterActionMenu->setPosition(0, 0);
    m_InterActionMenu->addItem(button1, 0, RoomButton1);
    m_InterActionMenu->addItem(button2, 0, RoomButton2);
    // Hidden, so the switcher's next tap counts as an opening. That opening also clears an
    // m_roomClosing left true by a menu that was replaced in the middle of its closing slide.
    m_InterActionMenu->setVisible(false);
    addChild(m_InterActionMenu, RoomMenuZ);
    // Filled in the girl's form only. In a family room, find the buttons by RoomButton1 and
    // RoomButton2 in the current menu.
    if (shown == Room::Girl) {
        m_FatherItme = button1;
        m_BrotherItem = button2;
    }
}

void GameMainFunctionMenuLayer::loadInteractionBtn() { replaceRoomMenu(Room::Girl); }

void GameMainFunctionMenuLayer::setInteractionMenuInitStatus() {
    m_InterActionMenu->setVisible(false);
    if (auto button2 = m_InterActionMenu->getChildByTag(RoomButton2)) {
        // Stopped before the button is placed, or a running slide would move it on. This also
        // drops the slide's end callback, which is why the menu is enabled by hand below.
        button2->stopActionByTag(kSlideActionTag);
        button2->setPosition(RoomX, RoomResetY);
    }
    m_InterActionMenu->setEnabled(true);
}

// --- the five buttons ---

FunctionMenuLinks::Delegate GameMainFunctionMenuLayer::opener() { return selfAs<GameMainFunctionMenuLayer>(); }

std::function<void()> GameMainFunctionMenuLayer::standInClose(Closing how) {
    Weak<GameMainFunctionMenuLayer> weak = selfAs<GameMainFunctionMenuLayer>();
    return [weak, how] {
        auto menu = weak.lock();
        if (!menu) return;
        if (how == Closing::HandsBack)
            menu->getBackAction();
        else
            menu->showHomeLayers();
    };
}

// The status display is a separate child of the scene, so hiding this layer does not hide it and
// it needs its own call.
void GameMainFunctionMenuLayer::hideHomeLayers() {
    statusDisplay()->setVisible(false);
    setVisible(false);
}

void GameMainFunctionMenuLayer::showHomeLayers() {
    statusDisplay()->setVisible(true);
    setVisible(true);
}

void GameMainFunctionMenuLayer::openBag() {
    auto bag =
        placeOrStandIn(FunctionMenuLinks::createBagsLayer, "bag screen", "背包", standInClose(Closing::ShowsHome));
    // Checked before anything is hidden: with no screen to close, nothing would bring the home
    // menu back. The other places that hide the menu keep the same order.
    if (!bag) return;
    hideHomeLayers();
    addToRunningScene(bag, 3, BagsLayerTag);
}

void GameMainFunctionMenuLayer::openSchedule() {
    auto plan = placeOrStandIn(FunctionMenuLinks::createScheduleLayer, "month plan screen", "日程安排",
                               standInClose(Closing::ShowsHome), opener());
    if (!plan) return;
    hideHomeLayers();
    addToRunningScene(plan, 3);
}

void GameMainFunctionMenuLayer::goStreet() {
    auto street = placeOrStandIn(FunctionMenuLinks::createGoStreetLayer, "street hub", "街市",
                                 standInClose(Closing::HandsBack), opener());
    if (!street) return;
    // From here on the home screen is changed for the street: the status display stays visible but
    // moves up by 33 and shows reputation in place of money. getBackAction undoes each of these
    // steps, so a change added here needs its counterpart there.
    m_isGoStreet = true;
    setVisible(false);
    auto status = statusDisplay();
    status->setPosition(0, 33);
    if (auto money = status->getMoneyLabel()) money->setVisible(false);
    if (auto reputation = status->getReputationLabel()) reputation->setVisible(true);
    addToRunningScene(street, 2, GoStreetLayerTag);
}

void GameMainFunctionMenuLayer::saveGame() {
    // A save that cannot be written stops here (the error is logged), so no "saved" notice.
    WholeGameSave::saveData();
    OptionServices::createTooltip("saveSuccess");
}

void GameMainFunctionMenuLayer::slideOtherMenu() {
    const int n = otherButtonCount();
    // The visible flag decides the direction. It is set as soon as an opening starts, so a tap
    // halfway through an opening closes the menu again.
    const bool closing = m_OtherMenu->isVisible();
    if (closing && m_otherClosing) return;  // already closing: it ends as it would have
    // Buttons on the move take no taps. The button that starts the slide belongs to the column's
    // menu, so it still works and can turn the slide round.
    m_OtherMenu->setEnabled(false);
    m_otherClosing = closing;
    Weak<GameMainFunctionMenuLayer> weak = selfAs<GameMainFunctionMenuLayer>();
    for (int i = n; i >= 1; --i) {
        auto item = m_OtherMenu->getChildByTag(i);
        if (!item) continue;
        // A slide turned back midway starts from where the buttons are.
        item->stopActionByTag(kSlideActionTag);
        // Tag i opens to a right edge of WIDTH - 100 * i: the handbook at WIDTH - 100, the diamond
        // shop at WIDTH - 400. Closing brings them back to WIDTH, under the other-functions
        // button.
        Vec2 to = closing ? Vec2{WIDTH, SubMenuY} : Vec2{WIDTH - ButtonStep * float(i), SubMenuY};
        // Each button carries the end callback. The slides start together and last equally long,
        // so the repeats only set the same values again.
        auto slide = Sequence::create({MoveTo::create(SlideTime, to), CallFunc::create([weak, closing] {
                                           auto menu = weak.lock();
                                           if (!menu) return;
                                           if (closing) menu->m_OtherMenu->setVisible(false);
                                           menu->m_otherClosing = false;
                                           menu->m_OtherMenu->setEnabled(true);
                                       })});
        slide->setTag(kSlideActionTag);
        item->runAction(slide);
    }
    if (!closing) m_OtherMenu->setVisible(true);
}

// --- the sub-menu ---

void GameMainFunctionMenuLayer::openHandbook() {
    auto gallery = placeOrStandIn(FunctionMenuLinks::createIllustratedLayer, "gallery", "图鉴",
                                  standInClose(Closing::HandsBack), opener());
    if (!gallery) return;
    hideHomeLayers();
    addToRunningScene(gallery, 3);
}

// Nothing is hidden for the list, so a null result needs no check of its own here:
// addToRunningScene ignores it.
void GameMainFunctionMenuLayer::openEndings() {
    auto list = placeOrStandIn(FunctionMenuLinks::createEndingListLayer, "ending list", "结局一览",
                               standInClose(Closing::HandsBack), opener());
    // Over the home screen, which stays as it is.
    addToRunningScene(list, 10);
}

void GameMainFunctionMenuLayer::openSettings() {
    auto panel =
        placeOrStandIn(FunctionMenuLinks::createSetupLayer, "settings panel", "设置", standInClose(Closing::ShowsHome));
    if (!panel) return;
    hideHomeLayers();
    addToRunningScene(panel, 3);
}

void GameMainFunctionMenuLayer::openDiamondShop() {
    const auto& request = FunctionMenuLinks::diamondShop.updateUserInfo;
    if (!request) {
        log("home menu: no user-info request has been registered; the diamond shop opens without a balance");
        // A null reply is not an object, so onUserInfo skips the storing and goes straight on to
        // opening the shop.
        onUserInfo(nlohmann::json());
        return;
    }
    // The reply may arrive after the menu has been purged; it is then dropped and no shop opens.
    Weak<GameMainFunctionMenuLayer> weak = selfAs<GameMainFunctionMenuLayer>();
    request([weak](const nlohmann::json& reply) {
        if (auto menu = weak.lock()) menu->onUserInfo(reply);
    });
}

const nlohmann::json& GameMainFunctionMenuLayer::getShopingMallTable() const {
    // Stands in for the table before the first one is stored, so that a reference can still be
    // returned. A reference to a real table ends when a later reply replaces it, so do not keep
    // it.
    static const nlohmann::json none;
    return m_ShopMallTable ? *m_ShopMallTable : none;
}

void GameMainFunctionMenuLayer::onUserInfo(const nlohmann::json& reply) {
    // Stored before the shop is made, because the shop reads both values as it opens. Each key is
    // taken on its own: a reply with Coin but no Shoping updates the balance and keeps the earlier
    // table.
    if (reply.is_object()) {
        if (auto coin = reply.find("Coin"); coin != reply.end()) m_DiamondNum = common::asWholeNumber(*coin);
        if (auto owned = reply.find("Shoping"); owned != reply.end())
            m_ShopMallTable = std::make_shared<const nlohmann::json>(*owned);
    }
    auto shop = placeOrStandIn(FunctionMenuLinks::diamondShop.createShopMallLayer, "diamond shop", "钻石商城",
                               standInClose(Closing::ShowsHome));
    if (!shop) return;
    hideHomeLayers();
    addToRunningScene(shop, 3);
}

// --- the room switcher ---

void GameMainFunctionMenuLayer::slideRoomMenu() {
    const bool closing = m_InterActionMenu->isVisible();
    if (closing && m_roomClosing) return;  // already closing: it ends as it would have
    m_InterActionMenu->setEnabled(false);
    m_roomClosing = closing;
    Weak<GameMainFunctionMenuLayer> weak = selfAs<GameMainFunctionMenuLayer>();
    Weak<Menu> weakMenu = m_InterActionMenu;
    // Ends a slide for the menu it was started on. If the room menu has been replaced meanwhile,
    // the comparison fails and the new menu's state is left alone.
    auto ended = [weak, weakMenu, closing] {
        auto menu = weak.lock();
        auto rooms = weakMenu.lock();
        if (!menu || !rooms || rooms != menu->m_InterActionMenu) return;
        if (closing) rooms->setVisible(false);
        menu->m_roomClosing = false;
        rooms->setEnabled(true);
    };
    auto slide = [&](const Ptr<Node>& button, Vec2 to) {
        button->stopActionByTag(kSlideActionTag);
        auto action = Sequence::create({MoveTo::create(SlideTime, to), CallFunc::create(ended)});
        action->setTag(kSlideActionTag);
        button->runAction(action);
    };
    auto button1 = m_InterActionMenu->getChildByTag(RoomButton1);
    auto button2 = m_InterActionMenu->getChildByTag(RoomButton2);
    if (closing) {
        // Button 1 already stands at 104, its open place, so closing moves button 2 alone, from
        // 178 back to 104, and its end callback hides the whole menu.
        if (button2) slide(button2, {RoomX, RoomButtonY});
        // An opening slide still running on button 1 would end during the closing and call its
        // callback, which would clear m_roomClosing and enable the menu too early.
        if (button1) button1->stopActionByTag(kSlideActionTag);
        return;
    }
    int i = 1;
    for (const auto& button : {button1, button2}) {
        if (button) {
            button->setVisible(true);
            // Button 1 goes to 30 + 74 = 104 and button 2 to 30 + 148 = 178. Button 2 starts from
            // 104, or from 110 after a reset.
            slide(button, {RoomX, RoomSwitcherY + RoomStep * float(i)});
        }
        ++i;
    }
    m_InterActionMenu->setVisible(true);
}

void GameMainFunctionMenuLayer::goFatherRoom() {
    isInFatherRoom = true;
    isInBrotherRoom = false;
    setGirlFigureVisible(false);
    // With the column and the sub-menu hidden, the room switcher and its menu are what is left of
    // this layer in a family room.
    m_MainMenu->setVisible(false);
    m_OtherMenu->setVisible(false);
    addToRunningScene(FatherRoomLayer::sharedFatherRoomLayer(), 1, FatherRoomLayerTag);
    removeRoom<BrotherRoomLayer>(BrotherRoomLayerTag);
    // The new menu must be in place before the reset, since the reset works on whatever
    // m_InterActionMenu points to. It moves the new button 2 from 104 to 110.
    replaceRoomMenu(Room::Father);
    setInteractionMenuInitStatus();
}

void GameMainFunctionMenuLayer::goBrotherRoom() {
    isInFatherRoom = false;
    isInBrotherRoom = true;
    setGirlFigureVisible(false);
    m_OtherMenu->setVisible(false);
    m_MainMenu->setVisible(false);
    setInteractionMenuInitStatus();
    addToRunningScene(BrotherRoomLayer::sharedBrotherRoomLayer(), 1, BrotherRoomLayerTag);
    removeRoom<FatherRoomLayer>(FatherRoomLayerTag);
    replaceRoomMenu(Room::Brother);
    setInteractionMenuInitStatus();
}

void GameMainFunctionMenuLayer::goGirlRoom() {
    isInFatherRoom = false;
    isInBrotherRoom = false;
    setGirlFigureVisible(true);
    m_MainMenu->setVisible(true);
    // Both are asked for without looking at which room was shown; removeRoom passes over the one
    // that is not in the scene.
    removeRoom<FatherRoomLayer>(FatherRoomLayerTag);
    removeRoom<BrotherRoomLayer>(BrotherRoomLayerTag);
    replaceRoomMenu(Room::Girl);
    setInteractionMenuInitStatus();
}

void GameMainFunctionMenuLayer::closeFamilyRoom() {
    // Leaves at once in the girl's room, so a room menu that is open or sliding there is not
    // rebuilt.
    if (!isInFatherRoom && !isInBrotherRoom) return;
    if (isInFatherRoom) {
        removeRoom<FatherRoomLayer>(FatherRoomLayerTag);
        isInFatherRoom = false;
    }
    if (isInBrotherRoom) {
        removeRoom<BrotherRoomLayer>(BrotherRoomLayerTag);
        isInBrotherRoom = false;
    }
    m_MainMenu->setVisible(true);
    loadInteractionBtn();
}

// --- hand-back ---

void GameMainFunctionMenuLayer::getBackAction() {
    m_isGoStreet = false;
    setVisible(true);
    SoundHelper::playBGM(common::getMusicPath("music", GameMainScene::HomeMusicId), true);
    auto status = statusDisplay();
    status->setVisible(true);
    if (auto money = status->getMoneyLabel()) money->setVisible(true);
    if (auto reputation = status->getReputationLabel()) reputation->setVisible(false);
    status->setPosition(0, 0);
}

}  // namespace game
