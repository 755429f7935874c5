/*
 * Builds a district screen from a list of place labels and passes control between that list, the
 * buttons and the screens they open. Whatever it opens gets the garden as its delegate and ends in
 * getBackAction, which brings back what was hidden before. The rows of m_gardentArray feed both
 * the table and loadPlace, so a row number means the same entry in both. Leaving goes through
 * PlaceScreen::close, either to the street or straight home, and both ways clear isGarden.
 */
#include "street/garden_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/girl.h"
#include "story/event.h"
#include "street/go_street_layer.h"
#include "street/place_screen.h"
#include "street/street_places.h"

namespace game {

using namespace engine;

namespace {

enum GardenZ { BackgroundZ = 0, ControlZ = 1 };

// Measured from the right edge: on a screen 1136 points wide the list starts at x 943 and, being
// 158 wide, ends at 1101.
constexpr float kListLeftFromRight = 193;
constexpr float kListBottom = 65;
constexpr float kTitleFromTop = 40;

}  // namespace

// The plain group must stay first: createGardenArrayName compares with Groups[0] to mark the rows
// whose places hide the whole garden.
const GardenLayer::RowGroup GardenLayer::Groups[4] = {
    {"gardenArray", nullptr},
    {"jingXianDunEr", First_Meet_Friend},
    {"qinJianquan", First_Open_QinFu},
    {"NanSanSuo", First_Open_NanSanSuo},
};

// The order matters: the frames are loaded before createMenu asks for them, the labels are
// gathered before the table takes them, and createDialog comes last because it hides what the
// others have added.
bool GardenLayer::init() {
    if (!Layer::init()) return false;
    setName("GardenLayer");
    SpriteFrameCache::shared().addSpriteFramesWithFile(GoStreetLayer::Atlas);
    isGarden = true;
    createGardenArrayName();
    loadBg();
    createMenu();
    createTableView();
    createDialog();
    return true;
}

void GardenLayer::createGardenArrayName() {
    for (const RowGroup& g : Groups) {
        // Flags are read only while the garden is being built, and just the value 1 counts; a
        // mansion the story opens later appears in the next garden made.
        if (g.flag && PlaceScreen::flagStatus(g.flag) != 1) continue;
        for (auto& label : HubParts::textList(g.key)) m_gardentArray.push_back({std::move(label), &g == &Groups[0]});
    }
}

void GardenLayer::loadBg() { addChild(HubParts::background(Background), BackgroundZ, BackgroundTag); }

void GardenLayer::createMenu() {
    auto title = Sprite::create("images/GoStreet/jingyuandu.png");
    title->setName("title");
    title->setPosition(WIDTH / 2, HEIGHT - kTitleFromTop);
    addChild(title, ControlZ);

    m_getBackMenu = Menu::create();
    m_getBackMenu->setName("gardenMenu");
    m_getBackMenu->setPosition(0, 0);
    auto buttons = HubParts::bottomButtons({[this] { stroll(); }, [this] { evaluate(); }, [this] { goHome(); }});
    for (const auto& item : buttons) m_getBackMenu->addItem(item);
    // goHome is the last of the three actions handed over, so the last button is the one goHome()
    // switches off.
    m_homeItem = buttons.back();
    auto back = MenuItemImage::createWithFrames("jiantou-naoshijie.png", "jiantou-naoshijie-anxia.png",
                                                [this](MenuItem*) { backToStreet(); });
    back->setName("toStreet");
    back->setAnchorPoint({0, 0});
    back->setPosition(20, 20);
    m_getBackMenu->addItem(back);
    addChild(m_getBackMenu, ControlZ);
}

void GardenLayer::createTableView() {
    std::vector<std::string> labels;
    for (const Row& r : m_gardentArray) labels.push_back(r.label);
    // No more than SHOWCOUNT rows: the list's scroll reports move nothing.
    m_placeList = std::make_unique<PlaceList>(PlaceList::Options{
        .labels = std::move(labels),
        .pressedPicture = false,
        .onTap = [this](size_t row) { loadPlace(row); },
        .onScroll = {},
    });
    m_tableView = m_placeList->createTableView({ListWidth, ListHeight});
    m_tableView->setPosition(WIDTH - kListLeftFromRight, kListBottom);
    addChild(m_tableView, ControlZ);
}

void GardenLayer::createDialog() {
    // The visit is not recorded here; getBackAction sets the flag once the dialogue hands back.
    if (PlaceScreen::flagStatus(First_Enter_Garden) != 0) return;
    hideChildren();
    PlaceScreen::playDialogue("garden", {0, 0}, selfAs<GardenLayer>());
}

// --- showing and hiding ---

void GardenLayer::hideChildren() { HubParts::showChildren(*this, m_tableView.get(), false); }

void GardenLayer::showChildren() { HubParts::showChildren(*this, m_tableView.get(), true); }

void GardenLayer::getBackAction() {
    if (PlaceScreen::flagStatus(First_Enter_Garden) == 0) PlaceScreen::setFlag(First_Enter_Garden, 1);
    PlaceScreen::setStatusDisplayVisible(true);
    showChildren();
    setVisible(true);
}

// --- the buttons ---

void GardenLayer::stroll() {
    // The whole garden goes, its picture too, while the girl strolls.
    setVisible(false);
    m_tableView->setTouchEnabled(false);
    PlaceScreen::playDialogue("garden1", {0, 0}, selfAs<GardenLayer>());
}

void GardenLayer::evaluate() {
    hideChildren();
    GoStreetLayer::playEvaluation(selfAs<GardenLayer>());
}

void GardenLayer::backToStreet() {
    PlaceScreen::bringGirlToFront();
    // The closure below holds the street strongly, so the hand-back finds it alive; a street
    // already gone gives null and is skipped.
    auto street = m_delegate.lock();
    PlaceScreen::close(
        self(), [street] { if (street) street->getBackAction(); }, [] { isGarden = false; });
}

void GardenLayer::goHome() {
    // Switched off first, so that a second tap cannot start a second close.
    m_homeItem->setEnabled(false);
    isGarden = false;
    Girl::sharedGirl()->loadGirlExpression();
    auto menu = m_homeDelegate.lock();
    PlaceScreen::close(self(), [menu] {
        if (menu) menu->getBackAction();
        // The street beneath goes at once; the garden after its closing animation.
        if (auto scene = Director::shared().getRunningScene()) scene->removeChildByTag(GoStreetLayerTag);
    });
}

void GardenLayer::loadPlace(size_t row) {
    if (row >= m_gardentArray.size()) return;
    const Row& r = m_gardentArray[row];
    const StreetPlace* place = StreetPlaces::byLabel(r.label);
    if (!place) {
        log("garden: " + r.label + " names no place");
        // A label without a place opens nothing that could hand back, so the list is made tappable
        // here.
        m_tableView->setTouchEnabled(true);
        return;
    }
    auto scene = Director::shared().getRunningScene();
    hideChildren();
    PlaceScreen::setStatusDisplayVisible(false);
    // The other rows stop at hideChildren, and the layer itself stays visible beneath the opened
    // screen.
    if (r.fixedPlace) setVisible(false);
    auto screen = place->open(selfAs<GardenLayer>());
    if (!screen || !scene) {
        log("garden: " + r.label + " could not be opened");
        // No screen will hand control back, so the garden does it itself and undoes the hiding
        // above.
        getBackAction();
        return;
    }
    scene->addChild(screen, StreetPlaces::PlaceZ);
}

}  // namespace game
