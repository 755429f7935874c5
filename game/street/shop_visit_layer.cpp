/*
 * Builds the two shop screens that also hold a conversation. Each init puts the keeper, the shop
 * grid, the close button and the round buttons on the layer, and the talk is started before them
 * because a chat tap uses m_talk without testing it. Dialogues are played with the screen as
 * delegate, so their ends return through getBackAction, first to the talk and then to
 * onDialogueEnd. The salon's closed visit leaves init early and has neither talk nor shop, only a
 * dialogue whose end removes the screen.
 */
#include "street/shop_visit_layer.h"

#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "home/captioned_picture.h"
#include "model/friendly_npc.h"
#include "model/goods/bakery.h"
#include "model/goods/hair.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "street/place_screen.h"
#include "street/street_rules.h"

namespace game {

using namespace engine;

namespace {

// These orders, not the sequence of addChild calls, decide what covers what: the background is
// added last in init and still lies behind the figure.
enum ShopVisitZ { BackgroundZ = -1, PersonZ = 0, ShopZ = 1, CloseZ = 2, MenuZ = 3 };

constexpr float kMenuLeft = 65;
constexpr float kMenuBottom = 35;
constexpr float kMenuRow = 80;
constexpr const char* kFrame = "images/Bags/zhaojingzi-anniu.png";
constexpr const char* kFramePressed = "images/Bags/zhaojingzi-anniu-anxia.png";
constexpr const char* kChatIcon = "images/Bags/liaotian.png";

int year() { return MainPersonInfo::sharedMainPersonInfo()->getNumberYear(); }
int month() { return MainPersonInfo::sharedMainPersonInfo()->getRealMonth(); }

}  // namespace

// Handed to the talk by startTalk. Being a static object, it outlasts any single visit to the
// bakery.
const AskGiftTalk::Member BakeryHouseLayer::Talk = {
    .character = Yu_LianCheng,
    .giftKind = YuLianCheng_Gift_type,
    .monthlyFlag = First_Chat_YLC_PM,
    .fileName = StreetDialogFile,
    .alreadyTalked = "hadTalkWithLuLiancheng",
    .normalTalk = "lulianchengTalk",
    .askLine1 = "YuLianchengAskGift",
    .askLine2 = "YuLianchengAskGift1",
    .questionLine = "YuLianchengAskGift2",
    .tail = "yuLianCheng",
    .gave = "YuLianchengSendGift",
    .refused = "YuLianchengNotSendGift",
    .replyPoint = AskGiftTalk::ReplyPoint::Corner,
};

const AskGiftTalk::Member SalonLayer::Talk = {
    .character = Meng_Sanjian,
    .giftKind = MengSanjian_Gift_type,
    .monthlyFlag = Every_Month_Meng_SanJian,
    .fileName = StreetDialogFile,
    .alreadyTalked = "mengSanJiaChated",
    .normalTalk = "mengSanJiaNormal",
    .askLine1 = "mengSanjianAskGift",
    .askLine2 = "mengSanjianAskGift1",
    .questionLine = "mengSanjianAskGift2",
    .tail = "mengSanJian",
    .gave = "mengSanjianSendGift",
    .refused = "mengSanjianNotSendGift",
    .replyPoint = AskGiftTalk::ReplyPoint::Corner,
};

// --- what both shops build ---

void ShopVisitLayer::loadPerson(const char* picture) {
    m_person = Sprite::create(picture);
    m_person->setName("person");
    m_person->setAnchorPoint({0, 0});
    m_person->setPosition(FigureLeft + OFFSET * 0.5f, 0);
    addChild(m_person, PersonZ);
}

void ShopVisitLayer::loadGoods(const std::string& title, const std::string& kind, GoodsList goods) {
    m_shopLayer = ShopLayer::create(title, kind, std::move(goods));
    // When no shop could be made, m_shopLayer stays empty and the screen goes on without a grid,
    // so users of getShopLayer must allow for nothing.
    if (m_shopLayer) addChild(m_shopLayer, ShopZ);
}

// The callback captures a plain this, so the button does not own the screen that holds it; an
// owning capture would form a cycle.
void ShopVisitLayer::createCloseMenu() { addChild(PlaceScreen::createCloseMenu([this] { close(); }), CloseZ); }

void ShopVisitLayer::addMenuItem(int k, int tag, const char* name, const char* icon, const char* pressedIcon) {
    // The menu is made with the first button. A bakery visit without the chat has no menu at all,
    // and m_menu stays empty.
    if (!m_menu) {
        m_menu = Menu::create();
        m_menu->setName("visitMenu");
        // With the menu at the origin, the items' positions are the screen's own coordinates.
        m_menu->setPosition(0, 0);
        addChild(m_menu, MenuZ);
    }
    // The frame and the icon each have a pressed picture. The chat passes one icon for both
    // states, so only its frame changes under the finger.
    auto item = MenuItemSprite::create(captionedPicture(kFrame, icon), captionedPicture(kFramePressed, pressedIcon),
                                       [this, tag](MenuItem*) { onMenuItem(tag); });
    item->setName(name);
    item->setTag(tag);
    item->setAnchorPoint({0, 0});
    // Row 0 stands at height 35 and row 1 at 35 + 80 = 115.
    item->setPosition(kMenuLeft + OFFSET * 0.5f, kMenuBottom + kMenuRow * float(k));
    m_menu->addChild(item);
}

void ShopVisitLayer::loadBg(const char* picture) { addScenePicture(picture, BackgroundZ); }

// --- the bakery ---

bool BakeryHouseLayer::init() {
    if (!Layer::init()) return false;
    setName("BakeryHouseLayer");
    startTalk(Talk);
    loadPerson("images/npc/LiHui_138.png");
    loadGoods("西点屋", "food", makeGoodsList(Bakery::getFood()));
    createCloseMenu();
    // The chat takes row 1 although the bakery has no button in row 0, which keeps it at the same
    // height as in the salon.
    if (PlaceScreen::flagStatus(First_Meet_YLC_Risk) == 1) addMenuItem(1, ChatTag, "chat", kChatIcon, kChatIcon);
    loadDialog();
    loadBg("images/gameScene/ChangJing_61.png");
    return true;
}

// The bakery's dated dialogues of year 13 (street/street_rules.h): every one due this visit
// plays, one after the other in one box chain, so that two due on the same visit (month 7 of
// year 13) are read in order.
void BakeryHouseLayer::loadDialog() {
    const StoryBeatTable& rows = StreetRules::placeEntry("bakeryEntry");
    const auto* info = MainPersonInfo::sharedMainPersonInfo();
    DayLineList list;
    rows.playEveryThatHolds(info->getNumberYear(), info->getRealMonth(), 0, list);
    // All the lines gathered go out in a single call; with no row due, no dialogue is opened.
    if (!list.lines->empty()) playDialogue(list.lines, {WIDTH * 0.5f, 0});
}

// The tag is ignored because the chat is the only round button the bakery adds.
void BakeryHouseLayer::onMenuItem(int) { m_talk->loadChatDialog(); }

// --- the salon ---

bool SalonLayer::isClosed() { return year() == 8 && (month() == 1 || month() == 2); }

// The closed case is settled before startTalk, so m_talk is still empty then and the end of the
// closing dialogue goes straight to onDialogueEnd.
bool SalonLayer::init() {
    if (!Layer::init()) return false;
    setName("SalonLayer");
    const Vec2 entryPoint{FigureLeft + OFFSET * 0.5f, 0};
    if (isClosed()) {
        // Closed for decoration: the dialogue says so over an empty screen, and its end takes
        // the player back to the street (onDialogueEnd).
        m_isClosed = true;
        // Read before the flag is set on the next line; read afterwards, it would always choose
        // the repeat dialogue.
        const bool first = PlaceScreen::flagStatus(First_Enter_Salon_8_3_Ago) == 0;
        if (first) PlaceScreen::setFlag(First_Enter_Salon_8_3_Ago, 1);
        playDialogue(first ? "FirstEnterSalon83Ago" : "salonDecorate", entryPoint);
        return true;
    }
    startTalk(Talk);
    loadPerson("images/npc/LiHui_12.png");
    loadGoods(TextTables::listText(DataRegistry::GostreetstringsTxt, "streetArray", 8).value_or(""), "hair",
              makeGoodsList(Hair::getDefaultHair()));
    createCloseMenu();
    addMenuItem(0, MirrorTag, "mirror", "images/Bags/zhaojingzi.png", "images/Bags/zhaojingzi-anxia.png");
    if (PlaceScreen::flagStatus(First_MSJ_Salon_DrinkTea) == 1) addMenuItem(1, ChatTag, "chat", kChatIcon, kChatIcon);
    // True from month 2 of year 9 onwards: 9/1 fails, 9/2 and 10/1 pass. The flag limits the
    // dialogue to one visit.
    if ((year() > 9 || (year() == 9 && month() >= 2)) && PlaceScreen::flagStatus(First_Enter_Salon_9_2_after) == 0) {
        playDialogue("FirstEnterSalon92after", entryPoint);
        PlaceScreen::setFlag(First_Enter_Salon_9_2_after, 1);
        // The earlier first-visit flag is set as well, for a player who never came while the salon
        // was closed.
        PlaceScreen::setFlag(First_Enter_Salon_8_3_Ago, 1);
    }
    // The flag is read again after the block above may have set it, so the visit that plays the
    // dialogue already shows the new picture.
    loadBg(PlaceScreen::flagStatus(First_Enter_Salon_9_2_after) == 1 ? "images/gameScene/ChangJing_38.png"
                                                                     : "images/gameScene/ChangJing_11.png");
    return true;
}

void SalonLayer::onMenuItem(int tag) {
    if (tag == MirrorTag)
        loadSalonMirrorDialog();
    else
        m_talk->loadChatDialog();
}

void SalonLayer::loadSalonMirrorDialog() { playDialogue("salonMirror", {WIDTH * 0.5f, 0}); }

void SalonLayer::onDialogueEnd() {
    // The ends of the mirror and first-entry dialogues arrive here too and must leave the open
    // salon standing.
    if (!m_isClosed) return;
    // The closed salon's visit is over: the street comes back and the empty screen goes.
    m_isClosed = false;
    // Holds the screen until this method returns, since removeFromParent may drop the last other
    // reference to it.
    auto keep = self();
    if (auto hub = opener()) hub->getBackAction();
    removeFromParent();
}

}  // namespace game
