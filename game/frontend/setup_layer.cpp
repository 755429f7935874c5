/*
 * Builds a panel of two boards and swaps the page on the right one. The menu items and init both
 * go through showPage, so the highlight and the page shown change together. The right board owns
 * the page as a child, while m_rightLayer remembers which one to take down next. The text pages at
 * the end draw a single label whose words come from the text tables.
 */
#include "frontend/setup_layer.h"

#include "engine/label.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/help_layer.h"
#include "frontend/option_layer.h"
#include "home/game_main_function_menu_layer.h"
#include "home/home_chrome.h"
#include "home/main_person_info_layer.h"

namespace game {

using namespace engine;

namespace {
// The boards side by side above the banner.
constexpr float BoardsCentreY = 350;
constexpr float BoardsGap = 8;
}  // namespace

Ptr<SetupLayer> SetupLayer::create() { return makeNode<SetupLayer>(); }

bool SetupLayer::init() {
    if (!Layer::init()) return false;
    setName("SetupLayer");
    addChild(frontend::fullScreen(Sprite::create("images/Common/mohu.png")));
    m_leftBgSp = Sprite::create("images/Setup/ShezhiDi1.png");
    m_rightBgSp = Sprite::create("images/Setup/ShezhiDi2.png");
    m_rightBgSp->setName("rightBoard");
    const float leftW = m_leftBgSp->getContentSize().width, rightW = m_rightBgSp->getContentSize().width;
    // The two boards and their gap are centred as one block. On a screen 1000 wide with boards of
    // 300 and 600, left is 500 - 454 = 46, the centres fall at 196 and 654, and 46 remains free on
    // either side.
    const float left = WIDTH / 2 - (leftW + BoardsGap + rightW) / 2;
    m_leftBgSp->setPosition(left + leftW / 2, BoardsCentreY);
    m_rightBgSp->setPosition(left + leftW + BoardsGap + rightW / 2, BoardsCentreY);
    addChild(m_leftBgSp);
    addChild(m_rightBgSp);
    auto banner = Sprite::create("images/Setup/GuanggaoLan.png");
    banner->setAnchorPoint({0.5f, 0});
    banner->setPosition(WIDTH / 2, 0);
    addChild(banner);
    auto ad = Sprite::create("images/Setup/Guanggao.png");
    ad->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
    banner->addChild(ad);

    auto pageItem = [this](const char* picture, const char* name, Page page) {
        // One picture serves both the normal and the pressed state, since the highlight sprite
        // marks the choice.
        auto item = MenuItemImage::create(picture, picture, [this, page](MenuItem*) { showPage(page); });
        item->setName(name);
        return item;
    };
    auto close = MenuItemImage::create("images/Setup/Guanbi.png", "images/Setup/GuanbiAnxia.png",
                                       [this](MenuItem*) { closeCallback(); });
    close->setName("close");
    m_pMenu = Menu::create({pageItem("images/Setup/Xuanxiang.png", "options", Page::Options),
                            pageItem("images/Setup/Banben.png", "version", Page::Version),
                            pageItem("images/Setup/Renyuan.png", "credits", Page::Credits),
                            pageItem("images/Setup/Bangzhu.png", "help", Page::Help), close});
    m_pMenu->setName("setupMenu");
    m_pMenu->alignItemsVertically(18);
    m_pMenu->setPosition(m_leftBgSp->getPositionX(), BoardsCentreY);
    m_selectSp = Sprite::create("images/Setup/Xuanzhong.png");
    m_selectSp->setName("selection");
    // The highlight lies between the boards and the menu, so it shows behind the item's picture
    // and doesn't cover it.
    addChild(m_selectSp, 1);
    addChild(m_pMenu, 2);
    // This has to come last: showPage uses the menu, the highlight and the right board.
    showPage(Page::Options);
    return true;
}

void SetupLayer::showPage(Page page) {
    // Indexed by the value of Page, so the order must follow the enum, and the strings must equal
    // the item names given in init. Page::Credits is 2 and finds "credits".
    const char* items[] = {"options", "version", "credits", "help"};
    if (auto item = m_pMenu->getChildByName(items[int(page)]))
        m_selectSp->setPosition(m_pMenu->getPositionX(), m_pMenu->getPositionY() + item->getPositionY());
    // Null on the first call. Choosing the page already shown also removes it and builds it
    // afresh.
    if (m_rightLayer) m_rightLayer->removeFromParent();
    switch (page) {
        case Page::Options: m_rightLayer = OptionLayer::create(); break;
        case Page::Version: m_rightLayer = VersionLayer::create(); break;
        case Page::Credits: m_rightLayer = ProducerLayer::create(); break;
        case Page::Help: m_rightLayer = HelpLayer::create(); break;
    }
    if (!m_rightLayer) return;
    m_rightLayer->setPosition(0, 0);
    // The page gets the board's size only after its create has returned, so its init can't count
    // on this size.
    m_rightLayer->setContentSize(m_rightBgSp->getContentSize());
    m_rightBgSp->addChild(m_rightLayer);
}

void SetupLayer::closeCallback() {
    // Opened only from the home screen, where both exist.
    HomeChrome::setVisible(true);
    // The parent may hold the last reference; without this one the panel could be destroyed while
    // its own method is still running.
    auto keep = self();
    removeFromParent();
}

// The class name is kept as a bare pointer, so it must outlive the layer, as a string literal
// does. A missing text gives an empty page, not a failed init.
bool TextPageLayer::init(const char* className, const char* textKey) {
    if (!Layer::init()) return false;
    m_className = className;
    setName(className);
    auto text = TextTables::text(DataRegistry::OtherTxt, textKey).value_or("");
    auto label = Label::create(text, MVFONT, kFontSize, {560, 0}, TextHAlignment::Left, TextVAlignment::Top);
    // Anchored by its top left corner, so a longer text runs further down and its first line stays
    // in place.
    label->setAnchorPoint({0, 1});
    label->setPosition(30, 430);
    label->setColor({70, 40, 20});
    label->setName("text");
    addChild(label);
    return true;
}

}  // namespace game
