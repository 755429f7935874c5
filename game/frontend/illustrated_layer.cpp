/*
 * Lays out a shelf of six books and hands control to a page when one is tapped. init pairs books()
 * with kBookPlaces by index and makes one menu item a book; openBook then hides both menus and
 * adds the page as a child, so the shelf stays alive beneath it. closeCallback runs the closing
 * animation, tells the opener and removes the shelf. The opener is one static weak pointer shared
 * by every shelf, set by the factory that registerIllustratedLayer gives to both menus.
 */
#include "frontend/illustrated_layer.h"

#include "engine/actions.h"
#include "engine/log.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "frontend/frontend_ui.h"
#include "frontend/illustrated_info_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_menu_links.h"
#include "home/function_menu_links.h"
#include "story/event.h"
#include "story/overall_situation_event.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> IllustratedLayer::m_delegate;

namespace {

// Where each book stands on the shelf, in shelf order: x from the screen's centre, the
// plank its foot stands on, and its lean in degrees (clockwise).
struct BookPlace {
    float x;
    float plankY;
    float lean;
};
// init reads this table and books() with the same index, so the two must keep the same order and
// length. Book 1 (guiShen), for example, stands at x = WIDTH / 2 - 10 with its foot at 338,
// leaning 7 degrees.
constexpr BookPlace kBookPlaces[] = {
    {-170, 338, 0}, {-10, 338, 7}, {150, 338, 0},  // the upper plank
    {-150, 104, -6}, {10, 104, 0}, {170, 104, 0},  // the lower plank
};

}  // namespace

const std::array<IllustratedBook, 6>& IllustratedLayer::books() {
    static const std::array<IllustratedBook, 6> kBooks = {{
        {IllustratedKind::tianGong, "tiangongYiwen.png", "tiangongYiwen2.png"},
        {IllustratedKind::guiShen, "guishenLiaozai.png", "guishenLiaozai2.png"},
        {IllustratedKind::chengXi, "chengxiShiyi.png", "chengxiShiyi2.png"},
        {IllustratedKind::renWu, "renwuShoulu.png", "renwuShoulu2.png"},
        {IllustratedKind::jieJu, "jiejuShoulu.png", "jiejuShoulu2.png"},
        {IllustratedKind::chaHua, "chahuaShoulu.png", "chahuaShoulu2.png"},
    }};
    return kBooks;
}

Ptr<IllustratedLayer> IllustratedLayer::create() { return makeNode<IllustratedLayer>(); }

void IllustratedLayer::setDelegate(const Ptr<BackActionDelegate>& opener) { m_delegate = opener; }

void IllustratedLayer::ensureFlagRegistries() {
    // In play the registries hold what has been reached since the last save; only their
    // absence (the main menu after a return from play) calls for a build from the records.
    if (OverallSituationEvent::isBuilt()) return;
    Event::initEventData(false);
}

bool IllustratedLayer::init() {
    if (!Layer::init()) return false;
    setName("IllustratedLayer");
    // Done before a book can be tapped, so the flags exist by the time a page is made.
    ensureFlagRegistries();

    auto shelf = Sprite::create(Shelf);
    shelf->setName("shelf");
    shelf->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(shelf, 0);
    // The atlas must be loaded before the loop below, which makes its sprites by frame name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(BookAtlas, BookTexture);

    auto close = frontend::captionedItem(
        "close", frontend::captioned("images/Common/anniu.png", "images/Common/guanbi.png"),
        frontend::captioned("images/Common/anniu-anxia.png", "images/Common/guanbi-anxia.png"),
        [this](MenuItem*) { closeCallback(); });
    close->setPosition(WIDTH / 2, CloseY);
    m_closeMenu = Menu::create({close});
    m_closeMenu->setName("closeMenu");
    m_closeMenu->setPosition(0, 0);
    addChild(m_closeMenu, 1);

    std::vector<Ptr<MenuItem>> items;
    for (size_t i = 0; i < books().size(); ++i) {
        const IllustratedBook& book = books()[i];
        // The pressed look is a second sprite of the same book with the overlay as its child. A
        // child is placed from its parent's lower left corner, so half the content size centres
        // it.
        auto pressed = Sprite::createWithSpriteFrameName(book.frame);
        auto overlay = Sprite::createWithSpriteFrameName(book.pressedOverlay);
        overlay->setPosition(pressed->getContentSize().width / 2, pressed->getContentSize().height / 2);
        pressed->addChild(overlay);
        // The kinds are string constants, so the tap's lambda can keep the bare pointer for as
        // long as the item lives.
        const char* kind = book.kind;
        auto item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(book.frame), pressed,
                                           [this, kind](MenuItem*) { openBook(kind); });
        item->setName(std::string(kind) + "Book");
        // Anchored at the middle of its foot, so plankY is the height the book stands at, whatever
        // the height of its picture.
        item->setAnchorPoint({0.5f, 0});
        item->setPosition(WIDTH / 2 + kBookPlaces[i].x, kBookPlaces[i].plankY);
        item->setRotation(kBookPlaces[i].lean);
        items.push_back(item);
    }
    m_menu = Menu::create(items);
    m_menu->setName("books");
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);
    return true;
}

void IllustratedLayer::setMenuIsVisible(bool visible) {
    m_menu->setVisible(visible);
    m_closeMenu->setVisible(visible);
}

void IllustratedLayer::openBook(const char* kind) {
    if (m_closing) return;
    // The page is made before the menus are hidden: if that fails, the books and the close button
    // are still there to use.
    auto page = IllustratedInfoLayer::create(kind);
    if (!page) {
        log(std::string("gallery: the page of ") + kind + " could not be made");
        return;
    }
    setMenuIsVisible(false);
    // Above the shelf picture (0) and both menus (1).
    addChild(page, 2);
}

void IllustratedLayer::closeCallback() {
    if (m_closing) return;
    // Stays set for the rest of the shelf's life, so taps during the animation neither open a book
    // nor tell the opener twice.
    m_closing = true;
    ChildrenClose::closeChildren(selfAs<IllustratedLayer>());
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([this] {
                                    // removeFromParent may drop the last other reference while
                                    // this lambda still runs, so it holds one of its own. An
                                    // opener that is already gone is passed over and the shelf is
                                    // still removed.
                                    auto keep = selfAs<IllustratedLayer>();
                                    if (auto opener = m_delegate.lock()) opener->getBackAction();
                                    removeFromParent();
                                })}));
}

void registerIllustratedLayer() {
    // The opener may be set after the shelf is made because only the end of closeCallback reads
    // it.
    auto withOpener = [](const Ptr<BackActionDelegate>& opener) -> Ptr<Node> {
        auto shelf = IllustratedLayer::create();
        IllustratedLayer::setDelegate(opener);
        return shelf;
    };
    FunctionMenuLinks::createIllustratedLayer = withOpener;
    // The main menu's link has its own opener type, hence the wrapper; it copies withOpener
    // because it is called after this function has returned.
    MainMenuLinks::createIllustratedLayer = [withOpener](const MainMenuLinks::Opener& menu) { return withOpener(menu); };
}

}  // namespace game
