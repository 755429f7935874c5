/*
 * Builds the home screen's status display once and keeps it for reuse. The date, fatigue, money
 * and reputation labels come from MainPersonInfo, and init only places them; in return it hands
 * that model the fill of the fatigue bar to draw on. Positions are worked out from the top-left
 * corner downward, each part from the size of the one before it. A tap on the portrait reaches the
 * attribute sheet through the functions in HomeScreenLinks.
 */
#include "home/main_person_info_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "foundation/config.h"
#include "home/game_main_background_layer.h"
#include "model/girl.h"

namespace game {

using namespace engine;

namespace {
// A counted reference, so the display outlives its removal from a scene until purge lets it go.
Ptr<MainPersonInfoLayer> m_sharedMainPersonInfoLayer;

constexpr float kMargin = 6;      // from the screen's edges
constexpr float kDateHeight = 28;  // the date line's band
constexpr float kLineGap = 4;
}  // namespace

Ptr<MainPersonInfoLayer> MainPersonInfoLayer::sharedMainPersonInfoLayer() {
    if (!m_sharedMainPersonInfoLayer) m_sharedMainPersonInfoLayer = makeNode<MainPersonInfoLayer>();
    return m_sharedMainPersonInfoLayer;
}

Ptr<MainPersonInfoLayer> MainPersonInfoLayer::getSharedMainPersonInfoLayer() { return m_sharedMainPersonInfoLayer; }

// Drops this reference only: whoever else holds the layer keeps it, and the next call of
// sharedMainPersonInfoLayer builds a new one.
void MainPersonInfoLayer::purge() { m_sharedMainPersonInfoLayer.reset(); }

bool MainPersonInfoLayer::init() {
    if (!Layer::init()) return false;
    setName("MainPersonInfoLayer");
    m_MainPersonInfo = MainPersonInfo::sharedMainPersonInfo();
    const float left = OFFSET + kMargin;
    const float top = HEIGHT - kMargin;

    // Date line along the top-left edge: year, month's first day, its weekday.
    float x = left;
    for (auto label : {m_MainPersonInfo->getYearLabel(), m_MainPersonInfo->getMonthLabel(),
                       m_MainPersonInfo->getDayLabel()}) {
        // A missing label takes no room, as x moves on only past labels that were placed.
        if (!label) continue;
        label->setPosition({x, top});
        addChild(label, 2);
        // A label counts as at least 60 wide, plus a gap of 12: one of 40 moves x by 72, one of 90
        // by 102. The floor keeps a very short text from drawing the next label close.
        x += std::max(label->getContentSize().width, 60.0f) + 12;
    }

    // Portrait button at the top-left, below the date line.
    const float portraitTop = top - kDateHeight;
    m_PortraitItem = MenuItemImage::create("images/Room/touxiang.png", "images/Room/touxiang.png",
                                           [this](MenuItem*) { openPropertySheet(); });
    // Declared outside the branch because the bar's height and the panel's left edge are both
    // worked out from it, whether or not the button was made.
    Size portrait;
    if (m_PortraitItem) {
        m_PortraitItem->setName("portrait");
        portrait = m_PortraitItem->getContentSize();
        m_PortraitItem->setAnchorPoint({0, 1});
        m_PortraitItem->setPosition({left, portraitTop});
        auto menu = Menu::create({m_PortraitItem});
        menu->setPosition({0, 0});
        addChild(menu, 1);
    }

    // Fatigue bar under the portrait: base, the fill from its left middle, the frame over both.
    const float barTop = portraitTop - portrait.height - kLineGap;
    auto barBase = Sprite::create("images/Room/pilaozhi-di.png");
    auto barFrame = Sprite::create("images/Room/pilaozhi-ding.png");
    m_TiredValueSp = Sprite::create("images/Room/sekuai.png");
    if (barBase) {
        barBase->setAnchorPoint({0, 1});
        barBase->setPosition({left, barTop});
        addChild(barBase, 1);
        if (m_TiredValueSp) {
            // Anchored at the left, the fill grows to the right when its X scale rises; anchored
            // at its centre it would spread both ways.
            m_TiredValueSp->setAnchorPoint({0, 0.5f});
            // Measured within the base, whose child the fill is. The base lies at order 1 of the
            // layer and the frame at 2, so the frame covers the fill as well.
            m_TiredValueSp->setPosition({0, barBase->getContentSize().height / 2});
            m_TiredValueSp->setScaleX(0);
            barBase->addChild(m_TiredValueSp, 1);
        }
    }
    if (barFrame) {
        barFrame->setAnchorPoint({0, 1});
        barFrame->setPosition({left, barTop});
        addChild(barFrame, 2);
    }

    // Information panel beside the portrait: name, fatigue, money (reputation in its place, hidden).
    auto panel = Sprite::create("images/Room/shuxing.png");
    const float panelLeft = left + portrait.width + kLineGap;
    if (panel) {
        panel->setAnchorPoint({0, 1});
        panel->setPosition({panelLeft, portraitTop});
        addChild(panel, 1);
    }
    const float textLeft = panelLeft + 12;
    // Each line that exists moves lineTop down by 24. With the name and the fatigue both present,
    // money stands at portraitTop - 56; without one of them it moves up a line.
    float lineTop = portraitTop - 8;
    m_NameLabel = Label::create(Girl::sharedGirl()->getName(), MVFONT, 20);
    if (m_NameLabel) {
        m_NameLabel->setAnchorPoint({0, 1});
        m_NameLabel->setPosition({textLeft, lineTop});
        addChild(m_NameLabel, 2);
        lineTop -= 20 + kLineGap;
    }
    if (auto fatigue = m_MainPersonInfo->getFatigueLabel()) {
        fatigue->setPosition({textLeft, lineTop});
        addChild(fatigue, 2);
        lineTop -= 20 + kLineGap;
    }
    m_MoneyLabel = m_MainPersonInfo->getMoneyLabel();
    m_ReputationLabel = m_MainPersonInfo->getReputationLabel();
    for (auto label : {m_MoneyLabel, m_ReputationLabel}) {
        if (!label) continue;
        // lineTop does not move between the two labels, which is what lets a street visit swap
        // them by visibility alone.
        label->setPosition({textLeft, lineTop});
        addChild(label, 2);
    }
    if (m_ReputationLabel) m_ReputationLabel->setVisible(false);

    // Draws the bar for the current fatigue and re-checks illness.
    m_MainPersonInfo->setTiredValueSp(m_TiredValueSp);
    m_MainPersonInfo->setFatigue(0);
    return true;
}

// The display and the function menu are hidden only once a sheet exists. If the link is not set or
// gives no sheet, the tap does nothing and the home screen stays in view.
void MainPersonInfoLayer::openPropertySheet() {
    if (!HomeScreenLinks::createPropertySheet) return;
    auto sheet = HomeScreenLinks::createPropertySheet();
    if (!sheet) return;
    setVisible(false);
    if (HomeScreenLinks::setFunctionMenuVisible) HomeScreenLinks::setFunctionMenuVisible(false);
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(sheet, 4);
}

}  // namespace game
