/*
 * Plays a dialogue as a chain of boxes over one list: each box shows the list's front line, and
 * its tap erases that line and builds the next box from what is left. init() builds the line's
 * nodes, but the background, inset and portrait join the running scene in onEnter() and leave it
 * in onExit(). The typing timer moves m_Index through m_pTxtStr, and taps count once it has
 * reached the end. When the list is empty, endChain() restores the girl's home figure and calls
 * the delegate.
 */
#include "story/dialog_box_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "foundation/option_services.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "model/friendly_npc.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "story/dialog_camera_layer.h"
#include "story/faction.h"
#include "story/home_view_links.h"

namespace game {

using namespace engine;

Weak<BackActionDelegate> DialogBoxLayer::m_Delegate;

namespace {

// Places inside the box, in design points from the bottom-left corner.
constexpr float kNamePlateY = 128;
constexpr float kTextTop = 120;
constexpr float kTextRightMargin = 70;  // the text wraps this far short of the right edge
constexpr float kTileStep = 25;
constexpr Vec2 kFavourBadge{148, 123};
constexpr Vec2 kFavourNumber{208, 128};
constexpr float kToggleShownY = 147;
constexpr float kToggleHiddenY = 20;
constexpr int kCameraMenuPriority = -10000;

enum BodyZ { StripZ, FrameZ, FaceBackZ, FaceZ, FaceFrameZ, NamePlateZ, TextZ, FavourZ };
enum BoxZ { BodyZOrder, ToggleZ, CameraZ };

// The search resumes after the inserted text, so a replacement that contains the mark is not
// replaced again: for "girlName" replaced by "A girlName" at 0, it goes on at 10. The mark must
// not be empty, or the loop would not end.
void replaceAll(std::string& text, const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

Ptr<Node> homeGirlFigure() { return HomeViewLinks::get(HomeViewLinks::getSharedGirlLayer, "girl figure"); }

// The befriendable character a speaker id stands for, or nothing.
FriendlyNPC::Ptr befriendable(int speakerId) {
    for (const auto& m : FriendlyNPC::members())
        if (m.speakerId == speakerId) return FriendlyNPC::getFriendlyNPCByName(m.name);
    return nullptr;
}

Ptr<Sprite> picture(const std::string& path, const char* name) {
    auto sp = Sprite::create(path);
    sp->setName(name);
    return sp;
}

}  // namespace

Ptr<DialogBoxLayer> DialogBoxLayer::create_A(const DialogList& lines, Vec2 point) {
    return makeNode<DialogBoxLayer>(lines, point, true);
}

Ptr<DialogBoxLayer> DialogBoxLayer::create_B(const DialogList& lines, Vec2 point, bool removeLast) {
    return makeNode<DialogBoxLayer>(lines, point, removeLast);
}

void DialogBoxLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_Delegate = delegate; }

double DialogBoxLayer::typingInterval(double gameSpeed) { return 0.01 + 0.0044 * (gameSpeed - 3); }

bool DialogBoxLayer::init(const DialogList& lines, Vec2 point, bool removeLast) {
    if (!Layer::init()) return false;
    setName("DialogBoxLayer");
    // A null list becomes an empty one, so the other methods can use m_DialogArray without a null
    // check. Otherwise it is the caller's own list, which onTap() shortens.
    m_DialogArray = lines ? lines : makeDialogList();
    m_Point = point;
    m_IsRemoveFromParent = removeLast;

    // Nothing under the box reacts while it is up.
    TouchListener claimAll;
    claimAll.priority = DialogBoxPriority;
    claimAll.swallowTouches = true;
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(claimAll);

    // The screen that takes over after the dialogue shows them again.
    HomeViewLinks::setChromeVisible(false);

    // m_Dialog stays null on this path, which is how onEnter() and endChain() recognise a box with
    // no line; the body and the menus are not built either.
    if (m_DialogArray->empty()) {
        // A dialogue whose lines could not be found hands back at once instead of hanging.
        log("dialogue box: no line to show");
        return true;
    }
    m_Dialog = m_DialogArray->front();
    m_pTxtStr = replaceDisplayMarks(m_Dialog->getTalk());
    m_Index = 0;
    m_Temp.clear();

    // addBody() must come before addFavourBadge(), which hangs its nodes on m_DialogSp, and the
    // marks are replaced before both because the label is made from m_pTxtStr.
    addPictures();
    placeGirlFigure();
    addBody();
    addFavourBadge();
    addButtons();
    if (!m_Dialog->getMusicPath().empty()) SoundHelper::playEffect(m_Dialog->getMusicPath());
    return true;
}

// The faction is looked up only when the text asks for one; if there is none, the mark stays in
// the text.
std::string DialogBoxLayer::replaceDisplayMarks(std::string text) {
    replaceAll(text, "girlName", Girl::sharedGirl()->getName());
    if (text.find("tempFactionName") != std::string::npos) {
        if (auto first = Faction::getFirstFactionSortByTempStrength())
            replaceAll(text, "tempFactionName", first->getName());
        else
            log("dialogue box: no faction to name");
    }
    replaceAll(text, "girlMoney", MainPersonInfo::sharedMainPersonInfo()->getMoneyNumber());
    return withLineBreaks(std::move(text));
}

// The sprites are only made here, each with its z order stored on it for onEnter() to use. A
// picture the line lacks leaves its member null.
void DialogBoxLayer::addPictures() {
    auto fullScreen = [&](const std::string& path, const char* name, int z) {
        auto sp = picture(path, name);
        sp->setScale(2);
        sp->setPosition(WIDTH / 2, HEIGHT / 2);
        sp->setZOrder(z);
        return sp;
    };
    if (!m_Dialog->getBackground().empty()) m_BgSp = fullScreen(m_Dialog->getBackground(), "dialogBackground", DialogBoxBgZ);
    if (!m_Dialog->getInset().empty()) m_InsetSp = fullScreen(m_Dialog->getInset(), "dialogInset", DialogBoxInsetZ);
    if (m_Dialog->getNPCID() != Dialog::GirlId) {
        m_NPCSp = picture(m_Dialog->getNPCImage(), "dialogPortrait");
        // An exact float comparison: the portrait is centred only if the caller passes the very
        // value WIDTH * 0.5f.
        m_NPCSp->setAnchorPoint(m_Point.x == WIDTH * 0.5f ? Vec2{0.5f, 0} : Vec2{0, 0});
        m_NPCSp->setPosition(m_Point);
        m_NPCSp->setZOrder(DialogBoxNPCZ);
    }
}

void DialogBoxLayer::placeGirlFigure() {
    auto girl = homeGirlFigure();
    if (!girl) return;
    if (m_Dialog->getName() == "none") {
        girl->setVisible(false);
    } else if (m_Dialog->getNPCID() == Dialog::GirlId) {
        // Her home figure is her portrait, between the background and the inset.
        girl->setVisible(true);
        girl->setZOrder(DialogBoxNPCZ);
    } else {
        // An earlier line of the chain may have raised her to DialogBoxNPCZ, so her order goes
        // back to 1, the value endChain() also sets.
        girl->setZOrder(1);
        girl->setVisible(false);
    }
}

void DialogBoxLayer::addBody() {
    m_DialogSp = Node::create();
    m_DialogSp->setName("dialogBody");
    addChild(m_DialogSp, BodyZOrder);

    auto left = picture("images/Dialog/frame_left.png", "frameLeft");
    left->setAnchorPoint({0, 0});
    m_DialogSp->addChild(left, FrameZ);
    m_FrameSize = left->getContentSize();
    const float w = m_FrameSize.width, h = m_FrameSize.height;

    const std::string shownName = m_Dialog->getName();
    if (shownName != "none") {
        auto atFace = [&](const std::string& path, const char* name, int z) {
            auto sp = picture(path, name);
            sp->setPosition(w / 2 - 1.5f, h / 2);
            m_DialogSp->addChild(sp, z);
        };
        atFace("images/Dialog/headBg.png", "faceBack", FaceBackZ);
        atFace(m_Dialog->getExpressionImage(), "face", FaceZ);
        atFace("images/Dialog/headframe.png", "faceFrame", FaceFrameZ);
        auto plate = picture("images/Dialog/nameframe.png", "namePlate");
        plate->setPosition(w / 2, kNamePlateY);
        auto nameLabel = Label::create(shownName, MVFONT, 25);
        nameLabel->setName("speakerName");
        nameLabel->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(nameLabel);
        m_DialogSp->addChild(plate, NamePlateZ);
    }

    auto right = picture("images/Dialog/frame_right.png", "frameRight");
    right->setAnchorPoint({1, 0});
    right->setPosition(WIDTH, 0);
    m_DialogSp->addChild(right, FrameZ);
    auto hint = picture("images/Dialog/anxia.png", "pressHint");
    hint->setPosition(WIDTH - 50, 30);
    m_DialogSp->addChild(hint, FrameZ);

    // The strip between the frames is the tap area.
    const float stripWidth = std::max(0.f, WIDTH - w - right->getContentSize().width);
    auto tiles = Node::create();
    tiles->setContentSize({stripWidth, h});
    for (float x = 0; x < stripWidth; x += kTileStep) {
        auto tile = Sprite::create("images/Dialog/frame_mid.png");
        tile->setAnchorPoint({0, 0});
        tile->setPosition(x, 0);
        tiles->addChild(tile);
    }
    auto strip = MenuItemSprite::create(tiles, nullptr, [this](MenuItem*) { onTap(); });
    strip->setName("tapStrip");
    strip->setAnchorPoint({0, 0});
    strip->setPosition(w, 0);
    auto stripMenu = Menu::create({strip});
    stripMenu->setPosition(0, 0);
    stripMenu->setTouchPriority(DialogBoxMenuPriority);
    m_DialogSp->addChild(stripMenu, StripZ);

    // The whole line is set at once, on the lines it will end on; typing reveals it.
    m_pLabelTTF = Label::create(m_pTxtStr, MVFONT, 25, {WIDTH - w - kTextRightMargin, 0}, TextHAlignment::Left, TextVAlignment::Top);
    m_pLabelTTF->setShownLength(0);
    m_pLabelTTF->setName("dialogText");
    m_pLabelTTF->setColor(colors::White);
    m_pLabelTTF->setAnchorPoint({0, 1});
    m_pLabelTTF->setPosition(w, kTextTop);
    m_DialogSp->addChild(m_pLabelTTF, TextZ);
}

void DialogBoxLayer::addFavourBadge() {
    auto character = befriendable(m_Dialog->getNPCID());
    int favour = character ? character->getFriendlyAttr() : 0;
    m_FriendlySp = picture("images/Dialog/youhaodu.png", "favourBadge");
    m_FriendlySp->setPosition(kFavourBadge);
    m_FriendlyLabel = Label::create(std::to_string(favour), MVFONT, 28);
    m_FriendlyLabel->setName("favourNumber");
    m_FriendlyLabel->setPosition(kFavourNumber);
    // The badge needs both a befriendable speaker and a favour of at least 1; otherwise it is
    // built but hidden, so the getters still have nodes to return.
    bool shown = character && favour >= 1;
    m_FriendlySp->setVisible(shown);
    m_FriendlyLabel->setVisible(shown);
    m_DialogSp->addChild(m_FriendlySp, FavourZ);
    m_DialogSp->addChild(m_FriendlyLabel, FavourZ);
}

void DialogBoxLayer::addButtons() {
    auto shown = MenuItemImage::create("images/Dialog/down.png", "images/Dialog/down_xia.png");
    auto hidden = MenuItemImage::create("images/Dialog/up.png", "images/Dialog/up_xia.png");
    m_Toggle = MenuItemToggle::create({shown, hidden}, [this](MenuItem*) { onToggle(); });
    m_Toggle->setName("toggle");
    m_Toggle->setPosition(WIDTH - 70, kToggleShownY);
    // The toggle hangs on the layer and not on m_DialogSp, so it is still there to bring the body
    // back after onToggle() has hidden it.
    m_ToggleMenu = Menu::create({m_Toggle});
    m_ToggleMenu->setPosition(0, 0);
    m_ToggleMenu->setTouchPriority(DialogBoxMenuPriority);
    addChild(m_ToggleMenu, ToggleZ);

    auto camera = MenuItemImage::create("images/dressRoom/xiangji.png", "images/dressRoom/xiangji-anxia.png",
                                        [this](MenuItem*) { openCamera(); });
    camera->setName("camera");
    camera->setPosition(WIDTH - 100, HEIGHT - 100);
    m_Caramer = Menu::create({camera});
    m_Caramer->setPosition(0, 0);
    m_Caramer->setTouchPriority(kCameraMenuPriority);
    addChild(m_Caramer, CameraZ);
}

void DialogBoxLayer::onEnter() {
    Layer::onEnter();
    // The pictures stand on the running scene, between the home screen and the box, for as
    // long as the box is on it.
    if (auto scene = Director::shared().getRunningScene())
        for (const auto& sp : {m_BgSp, m_InsetSp, m_NPCSp})
            if (sp && !sp->getParent()) scene->addChild(sp, sp->getZOrder());
    if (!m_Dialog) {
        // Put off to a timer because endChain() removes the box, which should not happen while it
        // is still entering the scene.
        scheduleOnce([this](float) { endChain(); }, 0, "handBack");
        return;
    }
    if (isTextComplete()) return;
    // A node timer: it catches up within a frame, so a fast speed types several characters
    // in one frame at the same pace.
    double interval = typingInterval(OptionServices::getGameSpeed());
    schedule([this](float) { typeOneCharacter(); }, float(interval), "typing", -1, float(interval));
}

// The pictures are children of the scene, not of the box, so they have to be taken off by hand.
// The members keep them, and onEnter() can add them again.
void DialogBoxLayer::onExit() {
    unschedule("typing");
    for (auto* sp : {&m_BgSp, &m_InsetSp, &m_NPCSp})
        if (*sp) (*sp)->removeFromParent();
    Layer::onExit();
}

// Counts in bytes but moves by whole characters: with m_Index at 4 and a three-byte character
// next, m_Temp gains those three bytes and m_Index becomes 7. m_Temp thus holds the first m_Index
// bytes of m_pTxtStr, and the label is given the same offset.
void DialogBoxLayer::typeOneCharacter() {
    size_t step = common::utf8CharacterLength(m_pTxtStr, m_Index);
    m_Temp.append(m_pTxtStr, m_Index, step);
    m_Index += step;
    m_pLabelTTF->setShownLength(m_Index);
    if (isTextComplete()) unschedule("typing");
}

void DialogBoxLayer::onTap() {
    if (!isTextComplete()) return;  // no skipping
    // Removing the box may drop its last owner, so this reference keeps it alive while its members
    // are still used below.
    auto keep = self();
    if (!m_DialogArray->empty()) m_DialogArray->erase(m_DialogArray->begin());
    const bool more = !m_DialogArray->empty();
    auto scene = Director::shared().getRunningScene();
    // With two lines and removeLast false, the first tap leaves one line, so this box goes; the
    // second empties the list and the last box stays. Removal comes before create_B() so that this
    // box's pictures are gone before the next box's go up.
    if (m_IsRemoveFromParent || more) removeFromParent();
    if (!more) {
        endChain();
        return;
    }
    auto next = create_B(m_DialogArray, m_Point, m_IsRemoveFromParent);
    if (scene && next) scene->addChild(next, DialogBoxZ, DialogLayer_Tag);
}

// Only a box with no line removes itself here; for the others onTap() has already decided. The
// delegate is called last, when the girl's figure is visible and back at order 1, so whatever it
// opens finds her in place.
void DialogBoxLayer::endChain() {
    auto keep = self();
    if (!m_Dialog) removeFromParent();
    if (auto girl = homeGirlFigure()) {
        girl->setVisible(true);
        girl->setZOrder(1);
    }
    if (auto delegate = m_Delegate.lock()) delegate->getBackAction();
}

void DialogBoxLayer::onToggle() {
    m_ToggleState = !m_ToggleState;
    // A hidden body takes no taps: the dialogue waits until it shows again.
    m_DialogSp->setVisible(m_ToggleState);
    m_Toggle->setPositionY(m_ToggleState ? kToggleShownY : kToggleHiddenY);
}

void DialogBoxLayer::openCamera() {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    // The menus are hidden before create(), because that call takes the photo at once and they
    // would be in it.
    m_Caramer->setVisible(false);
    m_ToggleMenu->setVisible(false);
    auto camera = DialogCameraLayer::create();
    DialogCameraLayer::setDelegate(selfAs<DialogBoxLayer>());
    scene->addChild(camera, DialogCameraLayer::CameraZ);
}

void DialogBoxLayer::showButtons() {
    m_Caramer->setVisible(true);
    m_ToggleMenu->setVisible(true);
}

}  // namespace game
