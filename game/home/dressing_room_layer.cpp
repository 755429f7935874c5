/*
 * Builds the wardrobe on the running scene, answers its buttons and takes it down again. The
 * panel, the menu and the tab marker are children of this layer, while the backdrop, the figure
 * and the goods grid sit on the scene itself, so hiding and closing must deal with those one by
 * one. The try-on girl, her figure and the grid are held in class-wide pointers, and init drops
 * earlier ones before it makes new ones. Tabs choose the grid's kind; age buttons dress the girl
 * anew and then refresh the grid's marks. Once close has begun, the tab, age and camera taps do
 * nothing.
 */
#include "home/dressing_room_layer.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/children_close.h"
#include "foundation/config.h"
#include "foundation/option_services.h"
#include "foundation/wait_layer.h"
#include "home/camera_layer.h"
#include "home/dressing_room_collection.h"
#include "home/dressing_room_goods_layer.h"

namespace game {

using namespace engine;

// Being weak, this does not keep the opener alive; if the opener has gone by the time the wardrobe
// closes, there is simply nothing to show again.
Weak<Node> DressingRoomLayer::m_delegate;
std::shared_ptr<Girl> DressingRoomLayer::m_Girl;
Ptr<GirlLayer> DressingRoomLayer::m_GirlLayer;

// A row's index is the tab number used by chooseTab and handed to BagPanel, so reordering the rows
// means changing kHairTab too. A null kind marks the tab that has no goods.
const DressingRoomLayer::Tab DressingRoomLayer::Tabs[5] = {
    {"propTab", "images/Bags/Daoju.png", "images/Bags/DaojuXuanzhong.png", nullptr},
    {"hairTab", "images/Bags/Faxing.png", "images/Bags/FaxingXuanzhong.png", "hair"},
    {"clothingTab", "images/Bags/Fuzhuang.png", "images/Bags/FuzhuangXuanzhong.png", "clothing"},
    {"earringsTab", "images/Bags/erhuan.png", "images/Bags/erhuanxuanzhong.png", "earrings"},
    {"necklaceTab", "images/Bags/xianglian.png", "images/Bags/xianglianxuanzhong.png", "necklace"},
};

namespace {
// Places before the 1.5 x OFFSET shift, on the bag's panel: the age buttons where the bag has
// its worn slots, the camera and the close button lowest.
constexpr float kAgesY = 108;
constexpr float kAgeStep = 130;
constexpr float kBottomRowY = 40;
constexpr float kCameraX = 400;
// Index into Tabs of the tab marked at opening. It must stay the tab whose kind a fresh grid
// starts with, "hair", or the marker and the goods shown would disagree.
constexpr int kHairTab = 1;
enum ScreenZ { PanelZ = 0, MenuZ = 2, MarkerZ = 3 };

// The tag leads menuCallback from a tapped button back to its row, and the row's age is what
// chooseAge receives.
struct AgeButton {
    const char* name;
    const char* picture;
    const char* pressed;
    int tag;
    int age;
};
constexpr AgeButton kAges[] = {
    {"age12", "images/dressRoom/12Age.png", "images/dressRoom/12Age-anxia.png", DressingRoomLayer::Age12Tag, 12},
    {"age14", "images/dressRoom/14Age.png", "images/dressRoom/14Age-anxia.png", DressingRoomLayer::Age14Tag, 14},
    {"age16", "images/dressRoom/16Age.png", "images/dressRoom/16Age-anxia.png", DressingRoomLayer::Age16Tag, 16},
};

float shift() { return BagPanel::shift(); }

// The basic set every age starts in.
void dressInBasicSet(Girl& girl) {
    girl.setClothes(Clothes_Normal, 0);
    girl.setHair(1, 0);
    girl.setEarrings(1, 0);
    girl.setNecklace(2, 0);
}
}  // namespace

Ptr<DressingRoomLayer> DressingRoomLayer::create() { return makeNode<DressingRoomLayer>(); }

void DressingRoomLayer::setDelegate(const Ptr<Node>& opener) { m_delegate = opener; }

bool DressingRoomLayer::init() {
    if (!Layer::init()) return false;
    setName("DressingRoomLayer");
    // Checked before anything is put on the scene, so this failure leaves no backdrop, figure or
    // grid behind.
    auto scene = Director::shared().getRunningScene();
    if (!scene) {
        log("wardrobe: there is no scene to open it on");
        return false;
    }

    BagPanel::addBackdrop(*scene, "wardrobeBackdrop");
    addChild(BagPanel::panel("wardrobePanel"), PanelZ);

    // A girl of her own, fresh at every opening, never the play's: age 12 in the basic set.
    dropTryOn();
    // The figure is given a raw pointer, so m_Girl has to hold the girl for as long as the figure
    // may use her.
    m_Girl = Girl::create();
    m_GirlLayer = GirlLayer::create(m_Girl.get());
    m_GirlLayer->setPosition(FigureX, 0);
    // On the scene rather than on this layer: the figure then stays visible when openCamera hides
    // the wardrobe, and close has to remove it separately.
    scene->addChild(m_GirlLayer, FigureZ);

    createMenu();
    createSelectSp(kHairTab);

    // The record as it now stands; an id without a row gives nothing.
    using Record = DressingRoomCollection;
    // Each list is built from the ids recorded for its kind. Necklaces and earrings come from the
    // same Decorations call, told apart by the word passed with the ids.
    auto hair = Hair::getDefaultHairList(Record::offeredIds(Record::HairID));
    auto necklaces = Decorations::getDefaultDecorationsList(Record::offeredIds(Record::NeckLaceID), "necklace");
    auto earrings = Decorations::getDefaultDecorationsList(Record::offeredIds(Record::EarringID), "earrings");
    auto clothes = Clothing::getDefaultClothingList(Record::offeredIds(Record::ClothesID));
    // With a grid already there, the next call would return it and leave the new lists aside, so
    // the pointer must be empty here.
    DressingRoomGoodsLayer::m_sharedDressingRoomGoodsLayer = nullptr;
    // Necklaces go before earrings. Both are DecorationsArray, so the compiler would not notice a
    // swap and each tab would show the other's goods.
    auto grid = DressingRoomGoodsLayer::shareDressingRoomGoodsLayer({}, std::move(hair), std::move(clothes),
                                                                    std::move(necklaces), std::move(earrings));
    if (!grid) return false;
    scene->addChild(grid, DressingRoomGoodsLayer::GridZ);
    return true;
}

void DressingRoomLayer::createMenu() {
    // Tabs, ages, camera and close button share one menu, which lets close switch them off
    // together.
    m_Menu = Menu::create();
    m_Menu->setName("wardrobeMenu");
    m_Menu->setPosition(0, 0);
    for (int i = 0; i < 5; ++i)
        m_Menu->addItem(BagPanel::tabButton(Tabs[i], i, [this, i](MenuItem*) { chooseTab(i); }));
    for (int i = 0; i < 3; ++i) {
        const AgeButton& a = kAges[i];
        auto button =
            MenuItemImage::create(a.picture, a.pressed, [this, tag = a.tag](MenuItem*) { menuCallback(tag); });
        button->setName(a.name);
        // With i - 1 the middle button stands on the panel's centre line: the offsets are -130, 0
        // and 130 for ages 12, 14 and 16.
        button->setPosition(BagPanel::Centre.x + shift() + kAgeStep * float(i - 1), kAgesY);
        m_Menu->addItem(button, 0, a.tag);
    }
    auto camera = MenuItemImage::create("images/dressRoom/xiangji.png", "images/dressRoom/xiangji-anxia.png",
                                        [this](MenuItem*) { menuCallback(CameraTag); });
    camera->setName("camera");
    camera->setPosition(kCameraX + shift(), kBottomRowY);
    m_Menu->addItem(camera, 0, CameraTag);
    m_Menu->addItem(BagPanel::closeButton(kBottomRowY, [this](MenuItem*) { close(); }));
    addChild(m_Menu, MenuZ);
}

// Adds a marker without removing an earlier one; chooseTab takes the old one away first, or two
// tabs would look selected.
void DressingRoomLayer::createSelectSp(int tab) {
    m_pSprite = BagPanel::tabMarker(Tabs[tab], tab);
    addChild(m_pSprite, MarkerZ);
}

void DressingRoomLayer::chooseTab(int tab) {
    if (m_closing || tab < 0 || tab >= 5) return;
    if (!Tabs[tab].kind) {
        // The tab, the kind and the page stay; every tap says it again.
        OptionServices::showTipBar(NoPropsText);
        return;
    }
    if (m_pSprite) m_pSprite->removeFromParent();
    createSelectSp(tab);
    if (auto grid = DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer()) grid->changeGoodsType(Tabs[tab].kind);
}

// An age tag is looked up in kAges, so tag 2 leads to chooseAge(14). CameraTag matches no row
// there and is tested apart; another tag does nothing.
void DressingRoomLayer::menuCallback(int tag) {
    if (m_closing) return;
    for (const AgeButton& a : kAges)
        if (a.tag == tag) chooseAge(a.age);
    if (tag == CameraTag) openCamera();
}

// Tapping the age she already has also puts her back in the basic set, as the two ages are not
// compared. The new age must be set before the grid reloads, because the marks are judged by it:
// an item of band "14" is marked while she is 12 and unmarked at 14.
void DressingRoomLayer::chooseAge(int age) {
    if (!m_Girl) return;
    m_Girl->setAge(age);
    dressInBasicSet(*m_Girl);
    // The marks follow her age on the page shown; kind, tab and page stay.
    if (auto grid = DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer()) grid->reloadPages();
}

void DressingRoomLayer::openCamera() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    // The camera photographs the scene while it is made: only the figure is to be in it.
    setVisible(false);
    // The grid and the backdrop hang on the scene, so hiding this layer does not hide them.
    if (auto grid = DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer()) grid->setVisible(false);
    if (auto backdrop = scene->getChildByTag(BlurBgTag)) backdrop->setVisible(false);
    // Moves her from FigureX, -280, where she stands beside the panel, to 0 for the picture.
    if (m_GirlLayer) m_GirlLayer->setPositionX(0);
    auto camera = CameraLayer::create();
    if (!camera) return;
    CameraLayer::setDelegate(selfAs<DressingRoomLayer>());
    scene->addChild(camera, CameraLayer::CameraZ);
}

void DressingRoomLayer::close() {
    if (m_closing) return;
    // From here on the wardrobe's buttons and the grid's cells take no taps: nothing runs while
    // it closes, and the main menu ends visible.
    m_closing = true;
    m_Menu->setEnabled(false);
    auto grid = DressingRoomGoodsLayer::getSharedDressingRoomGoodsLayer();
    if (grid) grid->getGoodsMenu()->setEnabled(false);

    // The figure leaves the scene at once instead of shrinking with the panel; m_GirlLayer still
    // holds it until dropTryOn runs at the end.
    if (m_GirlLayer) m_GirlLayer->removeFromParent();
    ChildrenClose::closeChildren(selfAs<DressingRoomLayer>());
    if (grid) grid->removeFromParent();

    // The layer runs the action and the action holds this callback, so a strong pointer here would
    // make the layer keep itself alive.
    Weak<DressingRoomLayer> weak = selfAs<DressingRoomLayer>();
    runAction(Sequence::create({ScaleTo::create(ChildrenClose::kDuration, ChildrenClose::kScale), CallFunc::create([weak] {
                                    auto self = weak.lock();
                                    // self also keeps the wardrobe alive through the rest of the
                                    // callback after removeFromParent has let go of it.
                                    if (!self) return;
                                    self->removeAllChildren();
                                    self->removeFromParent();
                                    if (auto opener = m_delegate.lock()) opener->setVisible(true);
                                    if (auto scene = Director::shared().getRunningScene())
                                        scene->removeChildByTag(BlurBgTag);
                                    // The figure and the grid must be released before the unused
                                    // textures are, or their pictures would still count as in use.
                                    dropTryOn();
                                    Director::shared().releaseUnusedTextures();
                                    WaitLayer::loadTextures();
                                })}));
}

// Lets go of the figure before the girl it was made from. It runs at closing and again at the next
// opening, and does no harm when nothing is held.
void DressingRoomLayer::dropTryOn() {
    m_GirlLayer = nullptr;
    m_Girl = nullptr;
    DressingRoomGoodsLayer::purge();
}

}  // namespace game
