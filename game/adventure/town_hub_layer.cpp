/*
 * Runs a town's hub from its settings row: it builds the picture and menus, opens places over
 * itself and waits hidden for their call-back. The places get the hub as their delegate, so
 * getBackAction() is where control returns after a stroll, a place or a step of leaving. Two flags
 * carry the leave across those returns: m_isLeaveTown from the tap to the start of the night,
 * m_isRemove from the spent day to the hand-back. m_handedBack stops taps and call-backs once the
 * hub is done.
 */
#include "adventure/town_hub_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/camp_night.h"
#include "adventure/guan_di_miao_layer.h"
#include "adventure/gui_fei_xiang_yu_layer.h"
#include "adventure/jiu_li_fang_layer.h"
#include "adventure/risk_map_layer.h"
#include "adventure/tian_ji_fu_layer.h"
#include "adventure/tong_chi_fang_layer.h"
#include "adventure/town_shop_layer.h"
#include "adventure/town_story_spots.h"
#include "adventure/yi_hong_yuan_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"

namespace game {

using namespace engine;

namespace {

// The last day an adventure spends: leaving on it ends the adventure.
constexpr int kLastDayToSpend = RiskMapLayer::LastDay - 1;

}  // namespace

const char* TownHubLayer::buttonName(TownButton button) {
    switch (button) {
        case TownButton::Stroll: return "stroll";
        case TownButton::GuiFeiXiangYu: return "guiFeiXiangYu";
        case TownButton::GuanDiMiao: return "guanDiMiao";
        case TownButton::TongTianXiang: return "tongTianXiang";
        case TownButton::NearbyFight: return "nearbyFight";
        // The fixed name for this slot; HeiShui overrides buttonNameAt() to tell its two places
        // apart.
        case TownButton::OldHouseOrShiGuangWu: return "shiGuangWu";
        case TownButton::YiHongYuan: return "yiHongYuan";
        case TownButton::TongChiFang: return "tongChiFang";
        case TownButton::YeShiJie: return "yeShiJie";
        case TownButton::MingGuWu: return "mingGuWu";
        case TownButton::TianZhuFang: return "tianZhuFang";
        case TownButton::BaiLianGuan: return "baiLianGuan";
        case TownButton::JiuLiFang: return "jiuLiFang";
        case TownButton::TianJiFu: return "tianJiFu";
    }
    return "";
}

// The settings are kept by pointer, so they must outlive the hub; the towns pass function statics.
// They are stored before the menus are built, since the label, name and entry steps read
// m_settings, and the entry check comes last so that an event starts over a finished hub.
bool TownHubLayer::initHub(const TownSettings& settings) {
    if (!Layer::init()) return false;
    m_settings = &settings;
    setName(settings.className);
    m_isLeaveTown = m_isRemove = false;
    m_imageStr = settings.picture;
    loadBg();
    createGetBackMenu();
    createMenu();
    keepTouchesFromBeneath();
    entryCheck();
    return true;
}

void TownHubLayer::loadBg() {
    auto bg = Sprite::create(m_imageStr);
    bg->setName("townPicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);
}

Ptr<MenuItem> TownHubLayer::createMenuItem(const std::string& label, const std::string& name, int tag) {
    // The callback holds a bare this: the hub owns the menu and through it the item, and an owning
    // handle here would keep the hub alive in a circle.
    auto item = townButton(label, name, [this, tag] { onButton(tag); });
    item->setTag(tag);
    return item;
}

void TownHubLayer::createGetBackMenu() {
    auto item = townButton(TextTables::text(DataRegistry::RiskTxt, "leaveTown").value_or(""), LeaveName,
                           [this] { createGetBackDialog(); });
    item->setPosition(townCornerPoint(item->getContentSize()));
    m_leaveMenu = Menu::create({item});
    m_leaveMenu->setName("leaveMenu");
    m_leaveMenu->setPosition(0, 0);
    m_leaveMenu->setTouchPriority(MenuPriority);
    addChild(m_leaveMenu, 1);
}

std::vector<std::string> TownHubLayer::buttonLabels() const { return riskTexts(m_settings->labels); }

std::string TownHubLayer::buttonNameAt(int tag) const {
    return buttonName(m_settings->buttons.at(size_t(tag)));
}

void TownHubLayer::createMenu() {
    const auto labels = buttonLabels();
    std::vector<Ptr<MenuItem>> items;
    for (size_t tag = 0; tag < m_settings->buttons.size(); ++tag) {
        // The buttons set the count. With three buttons and two labels, tag 2 still gets its
        // button, with an empty label.
        auto item = createMenuItem(tag < labels.size() ? labels[tag] : "", buttonNameAt(int(tag)), int(tag));
        item->setPosition(townColumnPoint(int(tag), item->getContentSize()));
        items.push_back(item);
    }
    m_menu = Menu::create(items);
    m_menu->setName("townMenu");
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(MenuPriority);
    addChild(m_menu, 1);
}

// Once the hub has handed back, the claim lets touches through even if the hub is still in the
// tree.
void TownHubLayer::keepTouchesFromBeneath() {
    TouchListener claim;
    claim.priority = SwallowPriority;
    claim.swallowTouches = true;
    // Only while the hub shows: the places opened over it take their own touches.
    claim.onTouchBegan = [this](const Touch&) { return isVisibleInTree() && !m_handedBack; };
    addTouchListener(claim);
}

void TownHubLayer::entryCheck() {
    // The test must come first: takeFirst() takes a std::string, which must not be built from a
    // null pointer.
    if (!m_settings->entryEvents) return;
    if (auto event = TownEvents::takeFirst(m_settings->entryEvents)) playEntryEvent(*event);
}

void TownHubLayer::playEntryEvent(const TakenTownEvent& event) {
    if (!event.scene.empty()) {
        const TownPlotScenes::Factory* link = TownPlotScenes::named(event.scene);
        auto scene = link ? TownPlotScenes::make(*link, event.scene.c_str(), selfAs<TownHubLayer>()) : nullptr;
        if (auto running = Director::shared().getRunningScene(); scene && running) running->addChild(scene, 3);
        return;
    }
    playCentred(riskDialog(event.key));
}

void TownHubLayer::onButton(int tag) {
    // The range test here lets openButton() and its overrides index the buttons unchecked.
    if (m_handedBack || tag < 0 || size_t(tag) >= m_settings->buttons.size()) return;
    openButton(tag);
}

void TownHubLayer::openButton(int tag) {
    auto me = selfAs<TownHubLayer>();
    switch (m_settings->buttons[size_t(tag)]) {
        case TownButton::Stroll:
            setVisible(false);
            loadStrollDialog();
            break;
        case TownButton::GuiFeiXiangYu: openPlace(GuiFeiXiangYuLayer::open(me)); break;
        case TownButton::YiHongYuan: openPlace(YiHongYuanLayer::open(me)); break;
        case TownButton::TongChiFang: openPlace(TongChiFangLayer::open(me)); break;
        case TownButton::JiuLiFang: openPlace(JiuLiFangLayer::open(me)); break;
        case TownButton::TianJiFu: openPlace(TianJiFuLayer::open(me)); break;
        case TownButton::GuanDiMiao: openPlace(GuanDiMiaoLayer::open(me)); break;
        case TownButton::TongTianXiang: openPlace(TongTianXiangLayer::open(me)); break;
        case TownButton::BaiLianGuan: openPlace(BaiLianGuanLayer::open(me)); break;
        case TownButton::YeShiJie: openPlace(YeShiJieLayer::open(me)); break;
        case TownButton::MingGuWu: openPlace(MingGuWuLayer::open(me)); break;
        case TownButton::TianZhuFang: openPlace(TianZhuFangLayer::open(me)); break;
        // HeiShui's own.
        case TownButton::NearbyFight:
        case TownButton::OldHouseOrShiGuangWu: log(std::string("town hub: ") + getName() + " has no such place"); break;
    }
}

void TownHubLayer::openPlace(const Ptr<Node>& place) {
    auto running = Director::shared().getRunningScene();
    // Tested before hiding: a hub hidden with no place above it would get no call-back to show it
    // again.
    if (!place || !running) return;
    setVisible(false);
    running->addChild(place, PlaceZ);
}

void TownHubLayer::loadStrollDialog() {
    playCentred(Dialog::create(RiskDataFile, m_settings->strollKey)->getDialogs_B(m_imageStr));
}

void TownHubLayer::createGetBackDialog() {
    // A second tap while the leave is under way is ignored, so the day isn't spent twice.
    if (m_handedBack || m_isLeaveTown) return;
    m_isLeaveTown = true;
    if (RiskMapLayer::day >= kLastDayToSpend) {
        // The last day: no camp and no night; the adventure ends when this dialogue does.
        RiskMapLayer::setChangeDaysLabel(1);
        playAtLeftEdge(Dialog::create(RiskDataFile, CampNight::LastMorningKey)->getDialogs_B(m_imageStr));
        return;
    }
    // The end of the camp returns to getBackAction(), which sees m_isLeaveTown and starts the
    // night.
    CampNight::camp(selfAs<TownHubLayer>(), centredPortrait());
}

void TownHubLayer::createBlackBg() {
    CampNight::Night night;
    night.dayAsNightStarts = true;
    night.morningPortrait = leftEdgePortrait();
    Weak<TownHubLayer> weak = selfAs<TownHubLayer>();
    // The leave is done as the night starts: the end of "newDay" hands back whenever it comes,
    // also before the night's 0.3 s are over.
    night.onDaySpent = [weak] {
        if (auto me = weak.lock()) me->m_isRemove = true;
    };
    CampNight::night(night, selfAs<TownHubLayer>());
}

void TownHubLayer::getBackAction() {
    if (m_handedBack) return;
    if (beforeShow()) return;
    setVisible(true);
    afterShow();
    if (m_isLeaveTown && RiskMapLayer::day < kLastDayToSpend) {
        // Cleared first so that the next call-back skips this branch. A leave thus takes two: the
        // camp's end starts the night, then the end of "newDay" finds m_isRemove set and hands
        // back.
        m_isLeaveTown = false;
        createBlackBg();
        // The leave set m_isRemove as its night started; it is acted on at the next call-back,
        // the end of "newDay".
        return;
    }
    // The day test covers the last day, where no night sets m_isRemove: with day at LastDay - 1,
    // the leave's change of 1 takes it to LastDay, past the limit. It also hands back after a
    // place that spent that day.
    if (m_isRemove || RiskMapLayer::day > kLastDayToSpend) handBack();
}

void TownHubLayer::closeAfterLostFight() {
    // The adventure is over: nothing of the town stays, nothing is called back.
    m_handedBack = true;
    // Leaving the parent may drop the last other owner; this handle keeps the hub alive until the
    // method returns.
    auto keep = self();
    removeFromParent();
}

}  // namespace game
