/*
 * Builds the plan screen from a row of three slot controls, a column of tabs that swap the
 * activity chooser, and a bottom row of buttons. A tap in the chooser comes back through
 * addSchedule, which looks for the first slot whose key is absent from m_szxArray and fills it.
 * Emptying a slot takes out its map entry, name and picture together, so the map and the controls
 * stay in step. Confirming passes the full map to the daily run, closing shrinks the screen away,
 * and m_closing lets just one of these two exits start.
 */
#include "home/schedule_layer.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/option_services.h"
#include "foundation/text_tables.h"
#include "home/captioned_button.h"
#include "home/captioned_picture.h"
#include "home/first_time_guides.h"
#include "home/game_main_function_menu_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "home/schedule_pictures.h"
#include "home/schedule_daily_layer.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> ScheduleLayer::m_delegate;

namespace {

// The screen in the 853-point middle (x from its left edge, y from the bottom).
constexpr float kPanelY = 362;
constexpr float kSlotRowY = 560;
constexpr float kSlotGroupStep = 272;   // between the centres of the three slot groups
constexpr float kHeadingX = -103;       // a heading's centre from its group's centre
constexpr float kSlotX = 33;            // a slot control's centre from its group's centre
constexpr float kTabX = 95;
// Works, lessons and others from top to bottom, since y grows upwards.
constexpr float kTabY[3] = {440, 360, 280};
constexpr float kSwitchY = 180;
constexpr Vec2 kChooserAt{170, 130};    // the chooser's lower-left corner
// Beside the item's own pictures (tags 1 to 3).
constexpr int kSlotNameTag = 11, kSlotPictureTag = 12;

// Slot numbers run from 1, so slot n has its key at index n - 1.
const char* const kSlotKeys[ScheduleLayer::SlotCount] = {"1", "2", "3"};

// Shifts what is placed from the left edge, the tabs and the chooser; the slots are placed from
// WIDTH / 2 instead.
float left() { return OFFSET; }

}  // namespace

Ptr<ScheduleLayer> ScheduleLayer::create() { return makeNode<ScheduleLayer>(); }

bool ScheduleLayer::init() {
    if (!Layer::init()) return false;
    setName("ScheduleLayer");
    // The frames must be loaded before the builders run, because they create sprites by frame
    // name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(Atlas);
    buildBackdrop();
    buildSlots();
    buildTabs();
    buildBottomRow();
    return true;
}

void ScheduleLayer::onEnter() {
    Layer::onEnter();
    showGuideOnce(SchduleGuideLayer::UserDefaultKey, [] { return SchduleGuideLayer::create(); });
}

void ScheduleLayer::buildBackdrop() {
    addBlurredBackdrop(this);
    auto panel = Sprite::createWithSpriteFrameName("xingchengDiban.png");
    panel->setName("panel");
    panel->setPosition(WIDTH / 2, kPanelY);
    addChild(panel, 1);
}

void ScheduleLayer::buildSlots() {
    static const char* const headings[SlotCount] = {"shangxun.png", "zhongxun.png", "xiaxun.png"};
    auto menu = Menu::create();
    menu->setName("slots");
    menu->setPosition(0, 0);
    menu->setTouchPriority(MenuPriority);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slot 2 sits in the middle and the others one step to each side: slot 1 gets WIDTH / 2 -
        // 272, which puts its heading 375 left of the middle and its control 239 left of it.
        const float centre = WIDTH / 2 + kSlotGroupStep * float(slot - 2);
        auto heading = Sprite::createWithSpriteFrameName(headings[slot - 1]);
        heading->setPosition(centre + kHeadingX, kSlotRowY);
        addChild(heading, 2);
        auto item = MenuItemImage::createWithFrames("xingchengNeirongAnniu.png", "xingchengNeirongAnniu.png",
                                                    [this, slot](MenuItem*) { emptySlot(slot); });
        item->setName("slot" + std::to_string(slot));
        item->setPosition(centre + kSlotX, kSlotRowY);
        // An empty slot does not answer taps; fillSlot enables the control and emptySlot disables
        // it again.
        item->setEnabled(false);
        menu->addItem(item, 0, slot - 1);
        (slot == 1 ? m_sItemImage : slot == 2 ? m_zItemImage : m_xItemImage) = item;
    }
    addChild(menu, 2);
}

void ScheduleLayer::buildTabs() {
    struct Tab {
        const char* name;
        const char* type;
        // A function rather than a sprite, because each tab needs two separate nodes, one for its
        // normal and one for its pressed state.
        Ptr<Sprite> (*picture)();
    };
    static const Tab tabs[3] = {
        {"works", "work", [] { return Sprite::createWithSpriteFrameName("gongzuo.png"); }},
        {"lessons", "study", [] { return Sprite::createWithSpriteFrameName("xuexi.png"); }},
        {"others", "other", [] { return Sprite::create("images/Schedule/SchedulePlan/qita.png"); }},
    };
    auto menu = Menu::create();
    menu->setName("tabs");
    menu->setPosition(0, 0);
    menu->setTouchPriority(MenuPriority);
    Ptr<Node> workTab;
    for (int i = 0; i < 3; ++i) {
        const Tab& tab = tabs[i];
        auto item = MenuItemSprite::create(tab.picture(), tab.picture());
        // The callback is stored in the item itself, so a strong pointer in it would form a cycle
        // and keep the item alive for good.
        Weak<Node> weakItem = item;
        std::string type = tab.type;
        item->setCallback([this, type, weakItem](MenuItem*) { showChooser(type, weakItem.lock()); });
        item->setName(tab.name);
        item->setPosition(left() + kTabX, kTabY[i]);
        menu->addItem(item);
        if (i == 0) workTab = item;
    }
    // The callback reads m_currentSchedulePlanLayer at the tap, so it reaches whichever chooser is
    // shown then, not the one present when the button was made.
    auto switchItem = MenuItemSprite::create(captionedPicture(Sprite::createWithSpriteFrameName("anniu.png"),
                                                       Sprite::createWithSpriteFrameName("qiehuan.png")),
                                             captionedPicture(Sprite::createWithSpriteFrameName("anniu.png"),
                                                       Sprite::createWithSpriteFrameName("qiehuan.png")),
                                             [this](MenuItem*) {
                                                 if (m_currentSchedulePlanLayer) m_currentSchedulePlanLayer->changeSchedulePlanShow();
                                             });
    switchItem->setName("switchView");
    switchItem->setPosition(left() + kTabX, kSwitchY);
    menu->addItem(switchItem);
    addChild(menu, 3);

    // The marker lies at order 2, beneath the tab menu at order 3, so the selected tab's picture
    // is drawn over it.
    m_btnSp = Sprite::createWithSpriteFrameName("anniu.png");
    m_btnSp->setName("tabMarker");
    addChild(m_btnSp, 2);

    m_choiceArea = Node::create();
    m_choiceArea->setName("choiceArea");
    m_choiceArea->setPosition(left() + kChooserAt.x, kChooserAt.y);
    addChild(m_choiceArea, 2);
    // This comes last because showChooser moves the marker and adds to the choice area, and both
    // must exist by then.
    showChooser("work", workTab);
}

void ScheduleLayer::buildBottomRow() {
    auto menu = Menu::create({
        commonButton("close", "images/Common/guanbi.png", [this](MenuItem*) { onClose(); }),
        commonButton("clear", "images/Schedule/SchedulePlan/qingkong.png", [this](MenuItem*) { onClear(); }),
        commonButton("confirm", "images/Common/queding.png", [this](MenuItem*) { onConfirm(); }),
        commonButton("lastMonth", "images/Schedule/SchedulePlan/shangyue.png", [this](MenuItem*) { onLastMonth(); }),
    });
    menu->setName("bottomRow");
    menu->alignItemsHorizontally(ButtonGap);
    menu->setPosition(WIDTH / 2, 0.1f * HEIGHT);
    menu->setTouchPriority(MenuPriority);
    addChild(menu, 3);
}

// Replaces the chooser with a new one for the type, even when that type is already shown, so its
// page and view start afresh. Without a tab the marker stays where it is.
void ScheduleLayer::showChooser(const std::string& type, const Ptr<Node>& tab) {
    if (tab) m_btnSp->setPosition(tab->getPosition());
    if (m_currentSchedulePlanLayer) m_currentSchedulePlanLayer->removeFromParent();
    m_currentSchedulePlanLayer = SchedulePlanLayer::create(type);
    // The receiver is shared by the whole chooser class and held weakly, so setting it here keeps
    // the taps coming to the screen now on show.
    SchedulePlanLayer::setDelegate(selfAs<ScheduleLayer>());
    m_choiceArea->addChild(m_currentSchedulePlanLayer);
}

// Gives null for a number outside 1 to 3; fillSlot does not check for that, so it must be called
// with a valid slot.
Ptr<MenuItemImage> ScheduleLayer::getSlotItem(int slot) const {
    return slot == 1 ? m_sItemImage : slot == 2 ? m_zItemImage : slot == 3 ? m_xItemImage : nullptr;
}

// --- the slots ---

void ScheduleLayer::addSchedule(const SchedulePlan::Ptr& plan) {
    if (!plan) return;
    if (!MainPersonInfo::sharedMainPersonInfo()->getIsHealing() && plan->getPlanType() == "other" && plan->getID() == 1) {
        createTooltip("illNotTravel");
        return;
    }
    // The lowest absent key wins, so a slot emptied in the middle is filled next: with "1" and "3"
    // taken, the plan goes to "2". With all three taken the plan is dropped without a tip.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (!m_szxArray.count(kSlotKeys[slot - 1])) {
            fillSlot(slot, plan);
            return;
        }
}

// Expects an empty slot, since it adds a picture and a name without removing earlier ones. The
// picture goes first because its width decides where the name starts.
void ScheduleLayer::fillSlot(int slot, const SchedulePlan::Ptr& plan) {
    auto item = getSlotItem(slot);
    const float textLeft = addActivityPicture(item.get(), plan->getFrame(), "slotPicture");
    // addActivityPicture gives the picture a name but no tag, and emptySlot removes it by tag.
    item->getChildByName("slotPicture")->setTag(kSlotPictureTag);
    auto name = Label::create(plan->getName(), MVFONT, 27);
    name->setName("slotName");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(textLeft, item->getContentSize().height / 2);
    item->addChild(name, 1, kSlotNameTag);
    item->setEnabled(true);
    m_szxArray[kSlotKeys[slot - 1]] = plan;
}

// Undoes fillSlot and may be called on a slot that is already empty, where erasing an absent key
// changes nothing.
void ScheduleLayer::emptySlot(int slot) {
    auto item = getSlotItem(slot);
    if (!item) return;
    item->removeChildByTag(kSlotNameTag);
    item->removeChildByTag(kSlotPictureTag);
    item->setEnabled(false);
    m_szxArray.erase(kSlotKeys[slot - 1]);
}

void ScheduleLayer::emptyAllSlots() {
    for (int slot = 1; slot <= SlotCount; ++slot) emptySlot(slot);
    // emptySlot returns before its erase when a control is missing, so clearing the map here
    // guarantees that no entry is left.
    m_szxArray.clear();
}

void ScheduleLayer::onClear() {
    emptyAllSlots();
    createTooltip("emptyprompt");
}

// The slots are emptied first so that last month's activities start again at slot 1. They pass
// through addSchedule and its health rule: if the second of three is refused, the third moves up
// into slot 2 and slot 3 stays empty.
void ScheduleLayer::onLastMonth() {
    emptyAllSlots();
    createTooltip("lastmonthprompt");
    auto last = SchedulePlan::lastMonthSchdulePlan();
    for (size_t i = 0; i < last.size() && i < size_t(SlotCount); ++i) addSchedule(last[i]);
}

void ScheduleLayer::onConfirm() {
    if (m_closing) return;
    // The map has one entry for each filled slot, so a size below 3 means that a slot is still
    // empty.
    if (m_szxArray.size() < size_t(SlotCount)) {
        createTooltip("confirmprompt");
        return;
    }
    // m_closing is set only once the run exists; if it could not be made, the screen stays open
    // and its buttons keep working.
    auto run = ScheduleDailyLayer::create(m_szxArray);
    if (!run) return;
    m_closing = true;
    // The run is added to the scene itself, not to this layer, so it remains when the layer is
    // removed.
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(run, 3);
    removeFromParent();
}

void ScheduleLayer::onClose() {
    if (m_closing) return;
    m_closing = true;
    ChildrenClose::closeChildren(self());
    // The callback holds the screen weakly so that the running action does not keep it alive. It
    // shows the home screen's parts first, which does not depend on the screen still being there.
    Weak<ScheduleLayer> weak = selfAs<ScheduleLayer>();
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([weak] {
                                    HomeChrome::setVisible(true);
                                    if (auto screen = weak.lock()) screen->removeFromParent();
                                })}));
}

// A key without a text is logged and shows no tip; the caller carries on either way.
void ScheduleLayer::createTooltip(const std::string& key) {
    if (auto text = TextTables::text(DataRegistry::SchedulestringsTxt, key)) OptionServices::showTipBar(*text);
    else log("plan screen: SchedulestringsTxt has no tip \"" + key + "\"");
}

}  // namespace game
