/*
 * Four residences share one screen class, and what differs between them sits in static tables.
 * Each layer's init() passes its Row to build(), which sets up the talk, picture, menu, back
 * button and entry dialogue in that order. A tap on the friend's button goes to m_talk, and other
 * tags go to onOtherButton(). Only Dun Er's mansion overrides the two hooks, adding the horse
 * ring, which has its own monthly flag and raises Shuang Er's favour.
 */
#include "street/mansion_layers.h"

#include <algorithm>

#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

enum MansionZ { PictureZ = 0, BackMenuZ = 2, MenuZ = 3 };

constexpr float kEdge = 30;
// Both tops are measured down from the upper edge: 50 for the friend's button and 110 for the
// horse ring, so the second hangs 60 points below the first.
constexpr float kCharacterTop = 50;
constexpr float kHorseRingTop = 110;

}  // namespace

// Named initializers must follow the order in which Member declares its fields, and a field left
// out keeps its default. Here numberedTalks, absentFromYear and notAtHome are left out.
const AskGiftTalk::Member NanSanSuoLayer::Talk = {
    .character = Hong_Zhan,
    .giftKind = HongZhan_Gift_Type,
    .monthlyFlag = First_Chat_Zhan,
    .fileName = StreetDialogFile,
    .alreadyTalked = "hadTalkWithNanSanSuoZhan",
    .normalTalk = "NanSanSuoZhanTalk",
    .askLine1 = "NanSanSuoZhanAskGift",
    .askLine2 = "NanSanSuoZhanAskGift1",
    .questionLine = "NanSanSuoZhanAskGift2",
    .tail = "hongZhan",
    .gave = "NanSanSuoZhanSendGift",
    .refused = "NanSanSuoZhanNotSendGift",
};
// entryList is left out and stays null, which is how createFirstDialog() knows to play nothing.
const MansionRow NanSanSuoLayer::Row = {
    .className = "NanSanSuoLayer",
    .picture = "images/gameScene/ChangJing_62.png",
    .buttonList = "HongZhan",
    .talk = Talk,
};

const AskGiftTalk::Member QinFuLayer::Talk = {
    .character = Qin_JianQuan,
    .giftKind = QinJianQuan_Gift_Type,
    .monthlyFlag = Every_Month_QinFu,
    .fileName = StreetDialogFile,
    .alreadyTalked = "qinJianquanChated",
    .normalTalk = "qinJianquanNormal",
    .askLine1 = "qinJianquanAskGift",
    .askLine2 = "qinJianquanAskGift1",
    .questionLine = "qinJianquanAskGift2",
    .tail = "qinJianQuan",
    .gave = "qinJianquanSendGift",
    .refused = "qinJianquanNotSendGift",
};
// The row holds a reference to Talk, not a copy, so the two must live equally long; both are
// static.
const MansionRow QinFuLayer::Row = {
    .className = "QinFuLayer",
    .picture = "images/gameScene/ChangJing_44.png",
    .buttonList = "qinFu",
    .talk = Talk,
    .entryList = "qinFuEntry",
};

const AskGiftTalk::Member YuanBoFuLayer::Talk = {
    .character = Dun_Er,
    .giftKind = "stone",
    .monthlyFlag = Every_Month_YuanBoFu,
    .fileName = StreetDialogFile,
    .alreadyTalked = "quGuoYuanBoFu",
    .normalTalk = "dunEr",
    .numberedTalks = Dun_Er_Random_Dialog,
    .askLine1 = "dunErAskGift",
    .askLine2 = "dunErAskGift1",
    .questionLine = "dunErAskGift2",
    .tail = "dunEr",
    .gave = "dunErSendGift",
    .refused = "dunErNotSendGift",
    .absentFromYear = 12,
    .notAtHome = "DunErNotInHome",
};
const MansionRow YuanBoFuLayer::Row = {
    .className = "YuanBoFuLayer",
    .picture = "images/gameScene/ChangJing_32.png",
    .buttonList = "yuanBoFu",
    .talk = Talk,
    .entryList = "yuanBoFuEntry",
};

const AskGiftTalk::Member YunQiWeiFuLayer::Talk = {
    .character = Jing_Xian,
    .giftKind = "ancient",
    .monthlyFlag = Every_Month_YunQiWeiFu,
    .fileName = StreetDialogFile,
    .alreadyTalked = "quGuoYunQiWeiFu",
    .normalTalk = "jingXian",
    .numberedTalks = Jing_Xian_Random_Dialog,
    .askLine1 = "jingXianAskGift",
    .askLine2 = "jingXianAskGift1",
    .questionLine = "jingXianAskGift2",
    .tail = "jingXian",
    .gave = "jingXianSendGift",
    .refused = "jingXianNotSendGift",
    .absentFromYear = 12,
    .notAtHome = "JianXianNotInHome",
};
const MansionRow YunQiWeiFuLayer::Row = {
    .className = "YunQiWeiFuLayer",
    .picture = "images/gameScene/ChangJing_33.png",
    .buttonList = "yunQiWeiFu",
    .talk = Talk,
    .entryList = "yunQiWeiFuEntry",
};

// --- building ---

bool MansionLayer::build(const MansionRow& row) {
    // m_row must be set before the steps below, since className(), loadBg(), createMenu() and
    // createFirstDialog() read it. Only the address is kept, so a row has to outlive its layer, as
    // the static rows do.
    if (!Layer::init()) return false;
    m_row = &row;
    setName(row.className);
    startTalk(row.talk);
    loadBg();
    createMenu();
    createGetBackMenu();
    createFirstDialog();
    return true;
}

void MansionLayer::loadBg() { addScenePicture(m_row->picture, PictureZ); }

void MansionLayer::createMenu() {
    m_menu = Menu::create();
    m_menu->setName("visitMenu");
    m_menu->setPosition(0, 0);
    addChild(m_menu, MenuZ);
    createMenuItem(CharacterTag, 1, kCharacterTop, "chat");
    // This virtual call reaches the derived class because it runs from init(), after construction;
    // from a constructor it would not. m_menu must already exist, as the hook adds to it.
    addMoreButtons();
}

void MansionLayer::createMenuItem(int tag, int entry, float top, const char* name) {
    // A missing label yields an empty caption instead of stopping the build.
    auto label = TextTables::listText(DataRegistry::GostreetstringsTxt, m_row->buttonList, entry).value_or("");
    auto item = PlaceScreen::labelledButton(label, {WIDTH - kEdge, HEIGHT - top}, [this, tag] {
        if (tag == CharacterTag)
            m_talk->loadChatDialog();
        else
            onOtherButton(tag);
    });
    item->setName(name);
    item->setTag(tag);
    m_menu->addChild(item);
}

void MansionLayer::createGetBackMenu() {
    m_getBackMenu = PlaceScreen::createBackMenu([this] { close(); });
    addChild(m_getBackMenu, BackMenuZ);
}

void MansionLayer::createFirstDialog() {
    if (m_row->entryList) playFirstEntryDialogue(m_row->entryList);
}

// --- the horse ring ---

std::string YuanBoFuLayer::horsePicture(int year) {
    // The age is held between 1 and 5, the pictures' range: year 8 or earlier gives 1, year 10
    // gives 3, year 12 and later give 5.
    const int age = std::clamp(year - 7, 1, 5);
    return "images/event/YangMa_" + std::to_string(age) + ".png";
}

void YuanBoFuLayer::addMoreButtons() {
    // The flag is read once, while the menu is built, so a ring opened during the visit gets its
    // button only on the next one.
    if (PlaceScreen::flagStatus(First_Open_HorseRing) == 1) createMenuItem(HorseRingTag, 2, kHorseRingTop, "horseRing");
}

// The tag can be ignored because the horse ring is the only extra button this mansion adds.
void YuanBoFuLayer::onOtherButton(int) { createHorseRingDialog(); }

void YuanBoFuLayer::createHorseRingDialog() {
    // The monthly check precedes the one for Dun Er's departure, so if both flags are 1 the
    // already-visited lines play. Neither early return raises favour or sets a flag.
    if (PlaceScreen::flagStatus(Every_Month_HorseRing) == 1) {
        playDialogue("horseRing3", {0, 0});  // loadBeenHorseRingDialog
        return;
    }
    if (PlaceScreen::flagStatus(First_Der_Leave) == 1) {
        playDialogue("HorseNotInHome", {0, 0});  // loadHorseNotInHome
        return;
    }
    PlaceScreen::setFlag(Every_Month_HorseRing, 1);
    const std::string horse = horsePicture(MainPersonInfo::sharedMainPersonInfo()->getNumberYear());
    auto lines = Dialog::create(StreetDialogFile, "horseRing")->getDialogs_B(horse);
    // One random servant line goes between the opening and the closing lines; without one the two
    // parts simply join.
    if (auto servant = Dialog::randomDialog_B(StreetDialogFile, "horseRingServant", horse)) lines->push_back(servant);
    auto after = Dialog::create(StreetDialogFile, "horseRing2")->getDialogs_B(horse);
    lines->insert(lines->end(), after->begin(), after->end());
    playDialogue(lines, {WIDTH * 0.5f, 0});
    // Favour rises by one when the dialogue starts, not when it ends. The monthly flag set above
    // keeps a second tap from raising it again.
    if (auto shuangEr = FriendlyNPC::getFriendlyNPCByName(Shuang_Er))
        shuangEr->setFriendlyAttr(shuangEr->getFriendlyAttr() + 1);
}

}  // namespace game
