/*
 * Lays a confirmation over the page that opens it and, on OK, takes the running play down. init
 * fixes the contents and the touch order, and onEnter fixes the place on the screen. Cancel only
 * removes the layer; OK goes to the static releasAllResource, which needs no instance of this
 * class. There the purges come before the new scene, so the new main menu is made when the old
 * play's data has already been dropped.
 */
#include "frontend/return_menu_layer.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/main_menu_stub.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_menu_layer.h"
#include "home/game_main_background_layer.h"
#include "home/girl_layer.h"
#include "home/main_person_info_layer.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "story/event.h"
#include "story/gem_lane_link.h"

namespace game {

using namespace engine;

Ptr<ReturnMenuLayer> ReturnMenuLayer::create() { return makeNode<ReturnMenuLayer>(); }

bool ReturnMenuLayer::init() {
    if (!Layer::init()) return false;
    setName("ReturnMenuLayer");
    TouchListener blocker;
    blocker.priority = TouchPriority;
    blocker.swallowTouches = true;
    // The layer claims touches only while it and its parents are visible; hidden, it lets them
    // pass to the page.
    blocker.onTouchBegan = [this](const Touch&) { return isVisibleInTree(); };
    addTouchListener(blocker);

    m_dialogSp = Sprite::create("images/Common/duihuakuang.png");
    m_sizeSp = m_dialogSp->getContentSize();
    addChild(m_dialogSp);
    auto text = TextTables::text(DataRegistry::OtherTxt, "getGackMainMenu").value_or("");
    auto label = Label::create(text, MVFONT, kFontSize, {}, TextHAlignment::Center);
    label->setPosition(m_sizeSp.width / 2, m_sizeSp.height * 0.7f);
    label->setName("warning");
    m_dialogSp->addChild(label);
    auto ok = frontend::captionedItem("ok", frontend::captioned("images/Common/anniu.png", "images/Common/queding.png"),
                                      frontend::captioned("images/Common/anniu-anxia.png", "images/Common/queding.png"),
                                      [this](MenuItem*) { okCallback(); });
    auto cancel = frontend::captionedItem("cancel", frontend::captioned("images/Common/anniu.png", "images/Common/quxiao.png"),
                                          frontend::captioned("images/Common/anniu-anxia.png", "images/Common/quxiao.png"),
                                          [this](MenuItem*) { cancelCallback(); });
    auto menu = Menu::create({ok, cancel});
    // The lower number is asked first: the buttons at -130 get a touch before the blocker at -129,
    // which then swallows what they leave. Swapped, the blocker would take the buttons' touches.
    menu->setTouchPriority(ButtonPriority);
    menu->alignItemsHorizontally(80);
    menu->setPosition(m_sizeSp.width / 2, m_sizeSp.height * 0.25f);
    m_dialogSp->addChild(menu);
    return true;
}

void ReturnMenuLayer::onEnter() {
    // The page it lies on sits on the panel's board; the frame stands at the screen's centre.
    setPosition(0, 0);
    // This waits for onEnter because init runs before the layer has a parent. The call turns the
    // screen's origin into the parent's coordinates: under an unscaled parent at (100, 40) the
    // layer moves to (-100, -40), which cancels the parent's offset.
    if (auto parent = getParent()) setPosition(parent->convertToNodeSpace({0, 0}));
    m_dialogSp->setPosition(WIDTH / 2, HEIGHT / 2);
    Layer::onEnter();
}

void ReturnMenuLayer::cancelCallback() {
    // Keeps the layer alive while its own button's callback is still running.
    auto keep = self();
    removeFromParent();
}

void ReturnMenuLayer::releasAllResource() {
    GameMainBackgroundLayer::purge();
    GirlLayer::purge();
    Girl::purge();
    MainPersonInfo::purge();
    MainPersonInfoLayer::purge();
    dropFunctionMenuSingleton();
    BagsGoodsLayer::purge();
    SchedulePlan::releaseSchedulePlanData();
    Event::releaseEventData();
    Property::purge();
    GemLaneLink::release();
    FriendlyNPC::releaseFriendlyNPCData();
    // The father goes too, so a continued game shows the father of its own save.
    Father::purge();

    auto scene = Scene::create();
    scene->setName("MainMenuScene");
    if (auto menu = MainMenuLayer::create()) scene->addChild(menu);
    // OK does not remove the confirmation itself; it goes with the scene replaced here.
    Director::shared().replaceScene(scene);
}

}  // namespace game
