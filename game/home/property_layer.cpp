/*
 * Builds the attribute sheet: a grid of named values with bars, the household data, and the diet
 * pictures with tappable items over them. On opening, it hides the parts of the street, garden or
 * family room that would lie beneath. There are two ways out: closing restores that place by
 * reading the same flags again, while choosing another diet saves it and hands over to
 * KitchenLayer, whose ending leads back to the home screen.
 */
#include "home/property_layer.h"

#include <string>

#include "engine/director.h"
#include "engine/label.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "home/captioned_picture.h"
#include "home/brother_room_layer.h"
#include "home/father_room_layer.h"
#include "home/first_time_guides.h"
#include "home/game_main_function_menu_layer.h"
#include "home/girl_layer.h"
#include "home/home_chrome.h"
#include "home/kitchen_layer.h"
#include "home/main_person_info_layer.h"
#include "home/street_hubs.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "model/model_support.h"
#include "model/property.h"

namespace game {

using namespace engine;
namespace ms = modelsupport;

namespace {

// The sheet in the 853-point middle (x from its left edge, y from the bottom).
constexpr float kFirstCellX = 120;  // centre of the top-left cell
constexpr float kFirstCellY = 585;
constexpr float kNameInset = 8;     // the attribute name from its cell's left edge
// Counted from the same edge as kNameInset, which leaves a name 64 - 8 = 56 points before the bar
// begins.
constexpr float kBarInset = 64;     // the bar's start from its cell's left edge
constexpr float kDietX = 120;       // centre of the first diet picture
constexpr float kDietY = 80;
constexpr float kPortraitX = 735;
constexpr float kPortraitY = 535;
constexpr float kNameFrameY = 425;
constexpr float kInfoX = 660;       // the household data's left edge
constexpr float kInfoBottom = 160;
// Like the other x values it leaves out OFFSET, which buildMenu adds.
constexpr Vec2 kClose{773, 60};
constexpr float kTextSize = 23;

// k counts from 1, along a row and then down. k = 1 gives row 0, column 0, at (OFFSET + 120, 585);
// k = GridColumns + 1 begins the next row, one RowStep lower, as y is measured from the bottom.
Vec2 cellCentre(int k) {
    const int row = (k - 1) / PropertyLayer::GridColumns, column = (k - 1) % PropertyLayer::GridColumns;
    return {OFFSET + kFirstCellX + PropertyLayer::ColumnStep * float(column), kFirstCellY - PropertyLayer::RowStep * float(row)};
}

// The picture, the menu item and the marker of a diet all take their place from here, which keeps
// them on top of one another.
Vec2 dietPoint(int diet) { return {OFFSET + kDietX + PropertyLayer::DietStep * float(diet), kDietY}; }

// What the player is in when the sheet opens: read at every step, as the flags stand.
bool onStreet() {
    auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer();
    // Before the function menu has been made, the player counts as not on the street.
    return menu && menu->m_isGoStreet;
}

}  // namespace

Ptr<PropertyLayer> PropertyLayer::create() {
    showGuideOnce(PropsGuid::UserDefaultKey, [] { return PropsGuid::create(); });
    return makeNode<PropertyLayer>();
}

bool PropertyLayer::init() {
    if (!Layer::init()) return false;
    setName("PropertyLayer");
    // Comes before the builders, which ask for the atlas's frames by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(Atlas);
    buildBackground();
    buildValues();
    buildMenu();
    buildNames();
    buildHouseholdData();
    m_pSprite = Sprite::createWithSpriteFrameName("yinshixuanzhong.png");
    m_pSprite->setName("dietMarker");
    // Goes through currentDietIndex, so a saved index outside the range marks diet 2, the one the
    // household then eats. One order above the menu, the marker is not covered by the items.
    m_pSprite->setPosition(dietPoint(KitchenLayer::currentDietIndex()));
    addChild(m_pSprite, MenuZ + 1);
    hideWhatLiesBeneath();
    return true;
}

void PropertyLayer::buildBackground() {
    auto board = Sprite::createWithSpriteFrameName("ShuxingDadiban.png");
    board->setName("board");
    board->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(board, 0);
    // buildValues and buildNames count the cells in the same way, so one k brings an attribute's
    // cell, bar, number and name together.
    for (int k = 1; k <= GridRows * GridColumns; ++k) {
        auto cell = Sprite::createWithSpriteFrameName("ShuxingDi.png");
        cell->setPosition(cellCentre(k));
        addChild(cell, 1);
    }
    auto portrait = Sprite::createWithSpriteFrameName("Touxiang.png");
    portrait->setName("portraitFrame");
    portrait->setPosition(OFFSET + kPortraitX, kPortraitY);
    addChild(portrait, 1);
    for (int diet = 0; diet < KitchenLayer::DietCount; ++diet) {
        // The pictures are numbered from 1 and the diets from 0: diet 0 shows Yinshi1.png.
        auto picture = Sprite::createWithSpriteFrameName("Yinshi" + std::to_string(diet + 1) + ".png");
        picture->setPosition(dietPoint(diet));
        addChild(picture, 1);
    }
}

void PropertyLayer::buildValues() {
    const std::vector<int> values = GameDataHandle::getPropertyTempArray();
    // This sprite is made only to be measured. Cells are placed by their centre, so half the width
    // is needed to find the left edge.
    const float cellWidth = Sprite::createWithSpriteFrameName("ShuxingDi.png")->getContentSize().width;
    for (int k = 1; k <= GridRows * GridColumns; ++k) {
        // A list shorter than the grid is filled up with zeros: with 10 values, cell 11 shows 0.
        const int value = size_t(k - 1) < values.size() ? values[size_t(k - 1)] : 0;
        const Vec2 centre = cellCentre(k);
        const float cellLeft = centre.x - cellWidth / 2;
        auto bar = Sprite::createWithSpriteFrameName("ShuzhiSekuai.png");
        bar->setName("bar" + std::to_string(k));
        bar->setAnchorPoint({0, 0.5f});
        bar->setPosition(cellLeft + kBarInset, centre.y);
        // The bar uses what validValue returns, while the label below prints the value as it
        // stands. The casts keep the fraction: half of PropertyMaxNumber gives a scale of 0.5,
        // where whole-number division would give 0.
        bar->setScaleX(float(Property::validValue(value)) / float(PropertyMaxNumber));
        addChild(bar, 2);
        auto number = Label::create(std::to_string(value), MVFONT, kTextSize);
        number->setName("value" + std::to_string(k));
        number->setAnchorPoint({0, 0.5f});
        // Starts 4 points inside the bar, and at order 3 is drawn over it.
        number->setPosition(cellLeft + kBarInset + 4, centre.y);
        addChild(number, 3);
    }
}

void PropertyLayer::buildMenu() {
    m_pMenu = Menu::create();
    m_pMenu->setName("propertyMenu");
    m_pMenu->setPosition(0, 0);
    for (int diet = 0; diet < KitchenLayer::DietCount; ++diet) {
        // The callback copies diet, so each item keeps its own number after the loop has moved on.
        auto item = MenuItemImage::create("images/Property/yinshi.png", "images/Property/yinshixuanzhong.png",
                                          [this, diet](MenuItem*) { onDiet(diet); });
        item->setName("diet" + std::to_string(diet));
        // One picture serves the four diets: each says which diet a tap chooses.
        item->setStandInCaption(KitchenLayer::Diets[size_t(diet)].name);
        item->setPosition(dietPoint(diet));
        // The diet index serves as the item's tag too.
        m_pMenu->addItem(item, MenuZ, diet);
    }
    auto close = MenuItemSprite::create(
        captionedPicture(Sprite::createWithSpriteFrameName("Anniu.png"), Sprite::createWithSpriteFrameName("Guanbi.png")),
        captionedPicture(Sprite::createWithSpriteFrameName("AnniuAnxia.png"), Sprite::createWithSpriteFrameName("GuanbiAnxia.png")),
        [this](MenuItem*) { onClose(); });
    close->setName("close");
    close->setPosition(OFFSET + kClose.x, kClose.y);
    m_pMenu->addItem(close, MenuZ, CloseTag);
    addChild(m_pMenu, MenuZ);
}

void PropertyLayer::buildNames() {
    const auto& names = PropertyTexts::table().names;
    const float cellWidth = Sprite::createWithSpriteFrameName("ShuxingDi.png")->getContentSize().width;
    for (int k = 1; k <= GridRows * GridColumns; ++k) {
        // A name can be missing because the list is too short or because its entry is empty.
        // Either way the cell gets a label with no text, so a label is made for every k.
        auto text = size_t(k - 1) < names.size() ? names[size_t(k - 1)] : std::nullopt;
        auto name = Label::create(text.value_or(""), MVFONT, kTextSize);
        name->setName("name" + std::to_string(k));
        name->setAnchorPoint({0, 0.5f});
        const Vec2 centre = cellCentre(k);
        name->setPosition(centre.x - cellWidth / 2 + kNameInset, centre.y);
        addChild(name, 3);
    }
    auto frame = Sprite::createWithSpriteFrameName("mingzi.png");
    frame->setName("nameFrame");
    frame->setPosition(OFFSET + kPortraitX, kNameFrameY);
    addChild(frame, 1);
    auto girlName = Label::create(MainPersonInfo::sharedMainPersonInfo()->getName(), MVFONT, kTextSize);
    girlName->setName("girlName");
    girlName->setAnchorPoint({0.5f, 0.5f});
    // Measured within the frame, whose child the label is, so OFFSET is not added again.
    girlName->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(girlName);
}

void PropertyLayer::buildHouseholdData() {
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    // From the bottom up.
    const std::pair<const char*, std::string> lines[] = {
        {"money", household->getMoney()},       {"bust", household->getBust()},
        {"weight", household->getWeight()},     {"stature", household->getStature()},
        {"fatigue", household->getFatigue()},   {"reputation", household->getReputation()},
        {"age", household->getAgeStr()},
    };
    // Money stands lowest, at 160, and each later entry one InfoStep higher; age, the seventh,
    // ends at 160 + 6 * InfoStep.
    float y = kInfoBottom;
    for (const auto& [name, text] : lines) {
        auto label = Label::create(text, MVFONT, kTextSize);
        label->setName(name);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(OFFSET + kInfoX, y);
        addChild(label, 3);
        y += InfoStep;
    }
}

// The four tests are independent, so each flag that is set hides its own place, provided the layer
// for it exists. getBackAction brings back the street or garden, and onClose the two rooms. A
// place added here needs its counterpart there.
void PropertyLayer::hideWhatLiesBeneath() {
    if (onStreet())
        if (auto street = StreetHubs::hubOnScene(GoStreetLayerTag)) street->hideChildren();
    if (StreetHubs::isGarden)
        if (auto garden = StreetHubs::hubOnScene(GardenLayerTag)) garden->hideChildren();
    if (GameMainFunctionMenuLayer::isInFatherRoom)
        if (auto room = FatherRoomLayer::getSharedFatherRoomLayer()) {
            room->getFatherSp()->setVisible(false);
            room->getMenu()->setVisible(false);
        }
    if (GameMainFunctionMenuLayer::isInBrotherRoom)
        if (auto room = BrotherRoomLayer::getSharedBrotherRoomLayer()) {
            room->getBrother()->setVisible(false);
            room->getMenu()->setVisible(false);
        }
}

void PropertyLayer::onDiet(int diet) {
    // A tap on the diet already eaten leaves the sheet open and plays no scene.
    if (diet == KitchenLayer::currentDietIndex()) return;
    // The tapped item belongs to this sheet, so without keep the removal could destroy both while
    // the function is still running.
    auto keep = self();
    Property::sharedProperty()->setDietIndex(diet);
    // getBackAction is not called on this way out: what the sheet hid stays hidden until the end
    // of the kitchen dialogue closes the place and shows the home screen.
    removeFromParent();
    auto kitchen = KitchenLayer::create(diet);
    if (auto scene = Director::shared().getRunningScene(); scene && kitchen) scene->addChild(kitchen, 3);
}

// Shows the whole home chrome first, then takes the function menu away again for the garden or the
// street. The garden's test ends the function, so the street's branch runs only outside the
// garden.
void PropertyLayer::getBackAction() {
    HomeChrome::setVisible(true);
    if (StreetHubs::isGarden) {
        HomeChrome::setFunctionMenuVisible(false);
        if (auto garden = StreetHubs::hubOnScene(GardenLayerTag)) garden->showChildren();
        return;
    }
    if (onStreet()) {
        HomeChrome::setFunctionMenuVisible(false);
        if (auto street = StreetHubs::hubOnScene(GoStreetLayerTag)) street->showChildren();
    }
}

void PropertyLayer::onClose() {
    auto keep = self();
    getBackAction();
    // The girl is shown as for the plain home screen; the room branches below hide her again. They
    // must therefore come after this line.
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
    removeFromParent();
    if (GameMainFunctionMenuLayer::isInFatherRoom) {
        if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(false);
        // Undoes hideWhatLiesBeneath, which hid the father's figure and the room's menu.
        if (auto room = FatherRoomLayer::getSharedFatherRoomLayer()) room->showAll();
    }
    if (GameMainFunctionMenuLayer::isInBrotherRoom) {
        if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(false);
        if (auto room = BrotherRoomLayer::getSharedBrotherRoomLayer()) room->showAll();
    }
}

}  // namespace game
