/*
 * Builds the main menu from atlas frames and loose pictures, then answers its taps. New game and
 * the account switch remove the menu for good through giveWayTo, the gallery, wardrobe and
 * achievements hide it and add a screen to the same scene, and a save that reads well replaces the
 * whole scene. The ending list and the tips leave it showing. The corner holds either a guest's
 * login item or a player id, chosen from DataRegistry::RecordTxt when the menu is built and
 * switched once if the guest then logs in.
 */
#include "frontend/main_menu_layer.h"

#include <nlohmann/json.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/loading_layer.h"
#include "foundation/login_service.h"
#include "foundation/main_menu_stub.h"
#include "foundation/option_services.h"
#include "foundation/save_data.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_menu_links.h"
#include "frontend/restart_layer.h"
#include "frontend/titles_play_layer.h"
#include "home/game_main_scene.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "online/net_user.h"

namespace game {

using namespace engine;

// These start as empty functions. An empty std::function tests false, which is what has() relies
// on, and calling one throws std::bad_function_call, so each use below asks has() first.
MainMenuLinks::ScreenWithOpener MainMenuLinks::createIllustratedLayer;
MainMenuLinks::ScreenWithOpener MainMenuLinks::createEndingListLayer;
MainMenuLinks::ScreenWithOpener MainMenuLinks::createDressingRoomLayer;
MainMenuLinks::ScreenWithOpener MainMenuLinks::createAchieveLayer;
MainMenuLinks::Screen MainMenuLinks::createAttendanceLayer;

// For the gallery the line reads "main menu: the gallery is not built yet". The first piece is
// made a std::string because two character pointers cannot be joined with +.
void MainMenuLinks::told(const char* what) { log(std::string("main menu: ") + what + " is not built yet"); }

namespace {
// Gives an empty text when the record is no object, the key is missing or the value is not a
// string. A numeric UID such as 12 therefore shows as nothing instead of making get<std::string>()
// throw.
std::string recordText(const Json& record, const char* key) {
    if (!record.is_object()) return {};
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

namespace {
// Only glibc has malloc_trim; on other platforms the body is empty and the scheduled call does
// nothing.
void returnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}
}  // namespace

Ptr<MainMenuLayer> MainMenuLayer::create() { return makeNode<MainMenuLayer>(); }

bool MainMenuLayer::init() {
    if (!Layer::init()) return false;
    setName("MainMenuLayer");
    // The frames must be registered before the three builders run, since they look up their
    // sprites in this atlas by frame name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAtlas);
    loadBg();
    createMenu();
    createOtherMenu();
    // Back at the main menu a play's pictures are let go, then the memory freed with them is
    // handed back to the system (the heap keeps what it once held otherwise).
    scheduleOnce([](float) { Director::shared().releaseUnusedTextures(); }, 0, "releasePictures");
    // The longer delay lets the release scheduled with delay 0 go first. Trimming before it would
    // find the pictures' memory still in use.
    scheduleOnce([](float) { returnFreedMemory(); }, 0.1f, "returnMemory");
    return true;
}

void MainMenuLayer::loadBg() {
    addChild(frontend::fullScreen(Sprite::createWithSpriteFrameName("zhucaidanBeijingtu.png")), 0);
    auto logo = Sprite::createWithSpriteFrameName("zhucaidanLOGO.png");
    logo->setPosition(WIDTH / 2, HEIGHT * 0.7f);
    addChild(logo, 1);
    auto notice = Sprite::createWithSpriteFrameName("banquanShuoming.png");
    notice->setAnchorPoint({0.5f, 0});
    notice->setPosition(WIDTH / 2, 0);
    addChild(notice, 1);
    // For a loaded save, the version its own record holds.
    auto version = Label::create(recordText(DataRegistry::DefaultTxt, "versions"), MVFONT, kVersionFontSize);
    // Anchored at its top right corner, so a longer version text grows to the left and stays on
    // the screen's edge.
    version->setAnchorPoint({1, 1});
    version->setPosition(WIDTH - 10, HEIGHT - 8);
    version->setName("versionLabel");
    addChild(version, 1);
}

// The callback keeps a bare `this`: the item hangs below the layer, and an owning pointer back to
// the layer would form a cycle that keeps both alive.
Ptr<MenuItemSprite> MainMenuLayer::createMenuItem(void (MainMenuLayer::*handler)(), const char* captionFrame,
                                                  const char* name) {
    auto button = [captionFrame](const char* frame) {
        return frontend::captioned(frame, captionFrame, /*frames*/ true);
    };
    return frontend::captionedItem(name, button("zhucaidanAnniu.png"), button("zhucaidanAnni-Anxia.png"),
                                   [this, handler](MenuItem*) { (this->*handler)(); });
}

void MainMenuLayer::createMenu() {
    auto newGame = createMenuItem(&MainMenuLayer::newGameCallback, "chongxinKaishi.png", "newGame");
    auto continueGame = createMenuItem(&MainMenuLayer::continueCallback, "duquCundang.png", "continueGame");
    auto gallery = createMenuItem(&MainMenuLayer::galleryCallback, "tujianXinshang.png", "gallery");
    auto endings = createMenuItem(&MainMenuLayer::endingListCallback, "jiejubang.png", "endingList");
    // Two rows of two, centred across the screen at 30 % of its height.
    Size b = newGame->getContentSize();
    // The item positions are offsets from the menu's own centre, and the first button's size
    // stands for all four. A 200 x 60 button gives dx = 112 and dy = 38, which leaves gaps of 24
    // between the columns and 16 between the rows.
    const float dx = b.width / 2 + 12, dy = b.height / 2 + 8;
    newGame->setPosition(-dx, dy);
    continueGame->setPosition(dx, dy);
    gallery->setPosition(-dx, -dy);
    endings->setPosition(dx, -dy);
    auto menu = Menu::create({newGame, continueGame, gallery, endings});
    menu->setName("mainMenu");
    menu->setPosition(WIDTH / 2, HEIGHT * 0.3f);
    addChild(menu, 2);
}

void MainMenuLayer::createOtherMenu() {
    // Unlike the four main buttons these come from single picture files, and the same file serves
    // both states, so a press does not change the picture.
    auto fileItem = [this](const char* path, void (MainMenuLayer::*handler)(), const char* name) {
        auto item = MenuItemImage::create(path, path, [this, handler](MenuItem*) { (this->*handler)(); });
        item->setName(name);
        return item;
    };
    auto wardrobe = fileItem("images/TitlesMainMenu/fuzhuang.png", &MainMenuLayer::wardrobeCallback, "wardrobe");
    auto achievements = fileItem("images/TitlesMainMenu/chengjiu.png", &MainMenuLayer::achievementsCallback, "achievements");
    auto signIn = fileItem("images/TitlesMainMenu/qiandao.png", &MainMenuLayer::signInCallback, "signIn");
    // Starts showing "music on" whatever the volume; each tap shows the other state.
    auto state = [](const char* frame, const char* name) {
        auto item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), Sprite::createWithSpriteFrameName(frame));
        item->setName(name);
        return Ptr<MenuItem>(item);
    };
    auto music = MenuItemToggle::create({state("yinyueKai.png", "musicOn"), state("yinyueGuan.png", "musicOff")},
                                        [this](MenuItem*) { musicCallback(); });
    music->setName("music");
    auto account = MenuItemSprite::create(Sprite::createWithSpriteFrameName("qiehuanZhanghao.png"),
                                          Sprite::createWithSpriteFrameName("qiehuanZhanghao.png"),
                                          [this](MenuItem*) { switchAccountCallback(); });
    account->setName("switchAccount");
    auto side = Menu::create({wardrobe, achievements, signIn, music, account});
    side->setName("sideMenu");
    side->alignItemsVertically(kSideSpacing);
    float widest = 0;
    // The column is placed by its widest item, whose right edge ends 20 from the screen's edge: a
    // width of 100 puts the centre at WIDTH - 70.
    for (const auto& c : side->getChildren()) widest = std::max(widest, c->getContentSize().width);
    side->setPosition(WIDTH - 20 - widest / 2, HEIGHT * 0.55f);
    addChild(side, 2);

    // Made before the guest test because both branches position it, the second one inside
    // showPlayerId.
    m_idBar = Sprite::create(kIdBar);
    m_idBar->setAnchorPoint({0, 1});
    m_idBar->setName("idBar");
    addChild(m_idBar, IdBarZ);
    if (isGuest()) {
        auto label = Label::create(kGuestText, MVFONT, kIdFontSize);
        label->setColor(colors::White);
        auto item = MenuItemLabel::create(label, [this](MenuItem*) { guestLoginCallback(); });
        item->setName("bindAccount");
        item->setAnchorPoint({0, 1});
        // Kept in a member so that the login can remove it. For a known player it stays null.
        m_guestMenu = Menu::create({item});
        m_guestMenu->setName("guestMenu");
        m_guestMenu->setPosition(10, HEIGHT);
        addChild(m_guestMenu, IdLabelZ);
        m_idBar->setPosition(idBarX(kGuestText), HEIGHT);
    } else {
        showPlayerId(recordText(DataRegistry::RecordTxt, "UID"));
    }
}

// Needs m_idBar to exist, and adds a new label without looking for an older one. It runs either
// while the menu is built or after a guest's login, not both.
void MainMenuLayer::showPlayerId(const std::string& text) {
    auto label = Label::create(text, MVFONT, kIdFontSize);
    label->setColor(colors::White);
    label->setAnchorPoint({0, 1});
    label->setPosition(10, HEIGHT);
    label->setName("playerId");
    addChild(label, IdLabelZ);
    m_idBar->setPosition(idBarX(text), HEIGHT);
}

// The checks run in this order because operator[] on a const Json must not be asked for a missing
// key. A UID that is not a string also counts as a guest.
bool MainMenuLayer::isGuest() {
    const Json& record = DataRegistry::RecordTxt;
    if (!record.is_object() || !record.contains("UID")) return true;
    const Json& uid = record["UID"];
    return !uid.is_string() || uid.get<std::string>().empty() || uid.get<std::string>() == "0";
}

// The bar slides further in as the text grows: a five-digit id gives 100 - 390 = -290, and the
// guest text, six bytes in UTF-8, gives -270. The size is turned into a float before the
// subtraction, as unsigned arithmetic would wrap for texts under 20 bytes.
float MainMenuLayer::idBarX(const std::string& shownText) { return 20.0f * float(shownText.size()) - 390; }

// Undoes the hiding done by openInPlaceOfMenu; the menu stayed in the scene all the while.
void MainMenuLayer::getBackAction() { setVisible(true); }

// Static and hung on the running scene, so it also works when the menu that asked for it is gone.
// Any other kind, or no running scene, shows nothing.
void MainMenuLayer::createTooltip(int kind) {
    auto scene = Director::shared().getRunningScene();
    if (!scene || (kind != 1 && kind != 2)) return;
    auto bar = OptionServices::makeTipBar(kind == 1 ? BoundTip : LostSaveTip, kTipFontSize);
    if (!bar) return;
    bar->setName("mainMenuTip");
    bar->runAction(Sequence::create({DelayTime::create(TooltipSeconds), RemoveSelf::create()}));
    scene->addChild(bar, TooltipZ);
}

// The bar is a child of the menu and so disappears with it, unlike the tips of createTooltip.
void MainMenuLayer::loadRemind() {
    auto text = TextTables::text(DataRegistry::OtherTxt, "noSave");
    auto bar = OptionServices::makeTipBar(text.value_or(""), kTipFontSize);
    if (!bar) return;
    bar->setName("noSaveTip");
    bar->runAction(Sequence::create({DelayTime::create(RemindSeconds), RemoveSelf::create()}));
    addChild(bar, TooltipZ);
}

void MainMenuLayer::giveWayTo(const Ptr<Node>& next) {
    auto scene = Director::shared().getRunningScene();
    if (!scene) return;
    // Holds the menu until this function returns. Leaving the parent may drop the last other
    // reference, and the object would then be destroyed while its own method runs.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    if (next) scene->addChild(next);
}

void MainMenuLayer::newGameCallback() { giveWayTo(RestartLayer::create()); }

// Without a slot save the error flag chooses the message: raised, the save was lost to an error;
// clear, there was none. Clearing it makes the error tip appear once, so a second tap shows the
// plain notice unless the flag has been raised again.
void MainMenuLayer::continueCallback() {
    if (!common::hasSlotSave()) {
        if (common::NATIVE_DATA_ERROR) {
            common::NATIVE_DATA_ERROR = false;
            createTooltip(2);
        } else {
            loadRemind();
        }
        return;
    }
    // A report left from an earlier load is about a file that has since been replaced; what
    // counts now is whether this file reads.
    common::NATIVE_DATA_ERROR = false;
    // The read reports failure only through the flag, which is why the flag is cleared just before
    // and tested just after.
    LoadingLayer::readSlotSave();
    if (common::NATIVE_DATA_ERROR) {
        // The file was damaged after loading: it has been moved aside and the record is the
        // template, which must not be played as the saved game.
        common::NATIVE_DATA_ERROR = false;
        createTooltip(2);
        return;
    }
    enterSavedGame();
}

void MainMenuLayer::enterSavedGame() {
    Father::sharedFather();
    Girl* girl = Girl::sharedGirl();
    girl->initGirlData();
    // The figure comes before the household load: setting her age there redraws it.
    GirlLayer::sharedGirlLayer(girl);
    BagsGoodsLayer::shareBagsGoodsLayerFromSlotSave();
    MainPersonInfo::sharedMainPersonInfo()->initMainPersonInfoData();
    dropFunctionMenuSingleton();
    // If the scene cannot be made the current one stays, with the models already rebuilt from the
    // save.
    if (auto scene = GameMainScene::create()) Director::shared().replaceScene(scene);
    else log("main menu: the game scene could not be made");
}

// The menu is hidden only once the screen exists, so a link that returns nothing leaves the menu
// in view. The screen receives the menu as its opener so that it can show it again.
void MainMenuLayer::openInPlaceOfMenu(const MainMenuLinks::ScreenWithOpener& link, const char* what, int z, int tag) {
    if (!MainMenuLinks::has(link, what)) return;
    auto scene = Director::shared().getRunningScene();
    auto screen = link(selfAs<MainMenuLayer>());
    if (!scene || !screen) return;
    setVisible(false);
    scene->addChild(screen, z, tag);
}

void MainMenuLayer::galleryCallback() { openInPlaceOfMenu(MainMenuLinks::createIllustratedLayer, "the gallery", 0, kInvalidTag); }

// Does not go through openInPlaceOfMenu: the list is a child of the menu, and hiding the menu
// would hide the list too.
void MainMenuLayer::endingListCallback() {
    if (!MainMenuLinks::has(MainMenuLinks::createEndingListLayer, "the ending-ranking list")) return;
    // It lies over the menu as its child; the menu stays visible beneath it.
    if (auto list = MainMenuLinks::createEndingListLayer(selfAs<MainMenuLayer>())) addChild(list, EndingListZ);
}

void MainMenuLayer::wardrobeCallback() {
    openInPlaceOfMenu(MainMenuLinks::createDressingRoomLayer, "the wardrobe", DressingRoomLayerZ, DressingRoomLayerTag);
}

void MainMenuLayer::achievementsCallback() {
    openInPlaceOfMenu(MainMenuLinks::createAchieveLayer, "the achievements screen", AchieveLayerZ, kInvalidTag);
}

// The link is tested before the request, so no call goes out without a panel to show. The answer's
// content is not read; the panel opens on whichever scene is running when it arrives.
void MainMenuLayer::signInCallback() {
    if (!MainMenuLinks::has(MainMenuLinks::createAttendanceLayer, "the seven-day sign-in")) return;
    netUser().updateUserInfo([](const HttpMsgReply&) {
        auto scene = Director::shared().getRunningScene();
        if (!scene) return;
        if (auto panel = MainMenuLinks::createAttendanceLayer()) scene->addChild(panel);
    });
}

// The earlier volume is not remembered: from 0.3 the first tap gives 0 and the next gives 0.6.
void MainMenuLayer::musicCallback() {
    SoundHelper::setMusicVolume(SoundHelper::getMusicVolume() == 0 ? MusicOnVolume : 0);
}

void MainMenuLayer::switchAccountCallback() { giveWayTo(TitlesPlayLayer::create()); }

// Login takes two steps: the platform yields a uid, then the game server takes it. Both answers
// may come after the menu has closed, so the callbacks hold it weakly and ask again each time.
void MainMenuLayer::guestLoginCallback() {
    if (!LoginService::loginPlatform || !LoginService::loginServer) {
        log("main menu: no account login is available");
        return;
    }
    Weak<MainMenuLayer> weakSelf = selfAs<MainMenuLayer>();
    LoginService::loginPlatform([weakSelf](const std::string& uid) {
        if (!weakSelf.lock() || !LoginService::loginServer) return;
        LoginService::loginServer(uid, [weakSelf] {
            // Shown before the menu is looked up, so the player learns of the binding even if the
            // menu closed meanwhile.
            createTooltip(1);
            auto menu = weakSelf.lock();
            // A null m_guestMenu also stops a repeated answer from adding a second id label.
            if (!menu || !menu->m_guestMenu) return;
            menu->m_guestMenu->removeFromParent();
            menu->m_guestMenu = nullptr;
            // The id is read back from the record rather than taken from the platform's uid, so
            // the label matches what isGuest tests.
            menu->showPlayerId(recordText(DataRegistry::RecordTxt, "UID"));
        });
    });
}

}  // namespace game
