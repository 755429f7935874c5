/*
 * Puts the bag screen together over the room and takes it apart again. init places the backdrop
 * and the shared grid on the running scene, while the panel, tabs, marker and money are this
 * layer's own children. A tab tap swaps the marker and passes the tab's kind to the grid. close
 * first undoes the changes to the scene, then runs a scaling action whose end shows the home
 * chrome and removes the layer. The grid and the figure outlive the screen, so what init changes
 * on them close has to put back.
 */
#include "home/bags_layer.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/wait_layer.h"
#include "home/bags_goods_grid_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"
#include "model/main_person_info.h"

namespace game {

using namespace engine;

// The index is also the button's tag and chooseTab's argument; the last field must be a word that
// BagsGoodsGridLayer::listOfKind knows.
const BagsLayer::Tab BagsLayer::Tabs[5] = {
    {"propTab", "images/Bags/Daoju.png", "images/Bags/DaojuXuanzhong.png", "prop"},
    {"hairTab", "images/Bags/Faxing.png", "images/Bags/FaxingXuanzhong.png", "hair"},
    {"clothingTab", "images/Bags/Fuzhuang.png", "images/Bags/FuzhuangXuanzhong.png", "clothing"},
    {"decorationsTab", "images/Bags/Shipin.png", "images/Bags/ShipinXuanzhong.png", "decorations"},
    {"equipTab", "images/Bags/Zhuangbei.png", "images/Bags/ZhuangbeiXuanzhong.png", "equip"},
};

namespace {
// Places before the 1.5 x OFFSET shift: the money and the close button below the worn slots.
constexpr float kBottomRowY = 33;
constexpr float kMoneyIconX = 360;
constexpr float kMoneyGap = 12;
// Orders among this layer's children, unlike FigureZ and GridZ, which rank nodes on the scene.
enum ScreenZ { PanelZ = 0, PanelPartsZ = 1, MenuZ = 2, MarkerZ = 3 };

float shift() { return BagPanel::shift(); }
}  // namespace

Ptr<BagsLayer> BagsLayer::create() { return makeNode<BagsLayer>(); }

bool BagsLayer::init() {
    if (!Layer::init()) return false;
    setName("BagsLayer");
    auto grid = BagsGoodsGridLayer::sharedBagsGoodsGrid();
    auto scene = Director::shared().getRunningScene();
    // Checked before the scene or the figure is touched, so a refused opening leaves both as they
    // were.
    if (!grid || !scene) return false;

    // Over the room, behind the figure and the screen.
    BagPanel::addBackdrop(*scene, "bagBackdrop");

    loadPanel();

    if (auto girl = GirlLayer::getSharedGirlLayer()) {
        girl->setPositionX(FigureX);
        if (girl->getParent() == scene.get()) scene->reorderChild(girl, FigureZ);
    }

    createMenu();
    createSelectSp(0);

    // The grid outlives each opening and may still be hidden from an earlier use.
    grid->setVisible(true);
    grid->getPitchOnSp()->setVisible(false);
    grid->changeGoodsType("prop");
    // A node has one parent at a time, so the grid leaves any old one before it joins the scene.
    if (grid->getParent()) grid->removeFromParent(false);
    scene->addChild(grid, BagsGoodsGridLayer::GridZ);
    return true;
}

void BagsLayer::loadPanel() {
    addChild(BagPanel::panel("bagPanel"), PanelZ);

    auto coin = Sprite::create("images/Bags/Qianbi.png");
    coin->setName("moneyIcon");
    coin->setPosition(kMoneyIconX + shift(), kBottomRowY);
    addChild(coin, PanelPartsZ);
    // The household's one money label: it follows every change of the money.
    auto money = MainPersonInfo::sharedMainPersonInfo()->getMoneyNumberLabel();
    // With a coin 40 wide and a label 20 high, x is 360 + 20 + 12 = 392 plus the shift, and y is
    // 33 - 10 = 23.
    money->setPosition(coin->getPositionX() + coin->getContentSize().width / 2 + kMoneyGap,
                       kBottomRowY - money->getContentSize().height / 2);
    addChild(money, PanelPartsZ);
}

void BagsLayer::createMenu() {
    m_Menu = Menu::create();
    m_Menu->setName("bagMenu");
    m_Menu->setPosition(0, 0);
    for (int i = 0; i < 5; ++i)
        m_Menu->addItem(BagPanel::tabButton(Tabs[i], i, [this, i](MenuItem*) { chooseTab(i); }), 0, i);
    m_Menu->addItem(BagPanel::closeButton(kBottomRowY, [this](MenuItem*) { close(); }));
    addChild(m_Menu, MenuZ);
}

void BagsLayer::createSelectSp(int tab) {
    m_pSprite = BagPanel::tabMarker(Tabs[tab], tab);
    addChild(m_pSprite, MarkerZ);
}

void BagsLayer::chooseTab(int tab) {
    // Once closing has begun the grid is off the scene, so late tab taps are dropped.
    if (m_closing || tab < 0 || tab >= 5) return;
    if (m_pSprite) m_pSprite->removeFromParent();
    createSelectSp(tab);
    if (auto grid = BagsGoodsGridLayer::getSharedBagsGoodsGrid()) grid->changeGoodsType(Tabs[tab].kind);
}

void BagsLayer::close() {
    if (m_closing) return;
    // Stops a second tap from running the closing steps again while the action plays. It is never
    // set back, so each opening needs a new layer.
    m_closing = true;
    auto scene = Director::shared().getRunningScene();
    if (scene) scene->removeChildByTag(BlurBgTag);
    if (auto girl = GirlLayer::getSharedGirlLayer()) {
        girl->setPositionX(0);
        if (scene && girl->getParent() == scene.get()) scene->reorderChild(girl, 1);
    }
    ChildrenClose::closeChildren(selfAs<BagsLayer>());
    // The grid lives on with the bag; it only leaves the scene.
    if (auto grid = BagsGoodsGridLayer::getSharedBagsGoodsGrid())
        if (grid->getParent()) grid->removeFromParent(false);

    // The layer runs the action that holds the callback; a strong pointer in it would make the
    // layer keep itself alive.
    Weak<BagsLayer> weak = selfAs<BagsLayer>();
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([weak] {
                                    // The locked pointer keeps the layer alive while it removes
                                    // itself below.
                                    auto self = weak.lock();
                                    if (!self) return;
                                    HomeChrome::setVisible(true);
                                    self->removeAllChildren();
                                    self->removeFromParent();
                                    // Nothing of the bag's pictures stays resident but what the
                                    // busy overlay needs at any moment.
                                    Director::shared().releaseUnusedTextures();
                                    WaitLayer::loadTextures();
                                })}));
}

}  // namespace game
