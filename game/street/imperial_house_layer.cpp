/*
 * Runs one visit to the household, from an entry event through the building of the screen to the
 * audience that ends it. init tries the events first, and buildRest follows either at once or from
 * the event's hand-back. judgeToken then sets up the doorkeeper or the staff list, whose taps lead
 * through audience to a meeting or a reputation check. Dialogues and branching scenes come back to
 * getBackAction, where m_isEventRunning, m_talk, m_isBeatUpIll and m_isHaveToken are consulted in
 * that order.
 */
#include "street/imperial_house_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "plot/branch_plot_members.h"
#include "story/event.h"
#include "street/hub_parts.h"
#include "street/street_rules.h"

namespace game {

using namespace engine;

namespace {

enum HouseZ { BackgroundZ = 0, ListZ = 1, BackMenuZ = 2, DoorkeeperZ = 3 };

constexpr float kEdge = 30;
constexpr float kDoorkeeperTop = 50;
constexpr float kListLeftFromRight = 193;
constexpr float kListBelowMiddle = 195;
// The scroll indicator: its holder, pieces and block.
constexpr float kTrackWidth = 10;
constexpr float kTrackRightFromRight = 8;
constexpr float kTrackTopFromTop = 35;
constexpr float kTrackPiece = 60;
constexpr int kTrackMiddlePieces = 6;
constexpr float kBlockX = 5;
// With a list height of 480 the block rests at 452 and its travel is 455, slightly more than the
// room below it, so scrolled clamps the result at 0.
constexpr float kBlockTop = ImperialHouseLayer::ListHeight - 28;
constexpr float kBlockTravel = ImperialHouseLayer::ListHeight - 25;
// Lv SiNiang speaks in her palace guise on this screen.
constexpr int kLvSiNiangSpeaker = 68;
constexpr int kPalaceGuise = 1;
constexpr int kGirlGlad = 1;

// Adds 1 to the character's favour. A name without a befriendable character is logged and the
// visit goes on.
void raiseFavour(const char* character) {
    if (auto npc = FriendlyNPC::getFriendlyNPCByName(character))
        npc->setFriendlyAttr(npc->getFriendlyAttr() + 1);
    else
        log(std::string("imperial household: no befriendable character ") + character);
}

std::string houseText(const char* list, int entry) {
    return TextTables::listText(DataRegistry::ImperialHouseTxt, list, entry).value_or("");
}

}  // namespace

const AskGiftTalk::Member ImperialHouseLayer::Talk = {
    .character = Hong_Zhou,
    .giftKind = HongZhou_Gift_Type,
    .fileName = ImperialHouseDialogFile,
    .askLine1 = "askGift",
    .askLine2 = "askGift1",
    .questionLine = "askGift2",
    .tail = "hongZhou",
    .gave = "sendGift",
    .refused = "notSendGift",
};

// --- opening ---

bool ImperialHouseLayer::init() {
    if (!Layer::init()) return false;
    setName("ImperialHouseLayer");
    SoundHelper::playBGM(common::getMusicPath("music", MusicId), true);
    m_isHaveToken = false;
    m_isEventRunning = false;
    m_isBeatUpIll = false;
    startTalk(Talk);
    const bool eventStarted = judgeLuGongGongEvent();
    loadBg();
    // An event plays over the bare picture; its hand-back builds the rest.
    if (!eventStarted) buildRest();
    return true;
}

// Takes the first row that both holds and yields an outcome, and returns true if it started
// something that will hand back to this screen. A row whose take gives nothing is passed over.
// Once a row has been taken no later one is tried: if its scene cannot be opened the answer is
// false, and init builds the screen at once.
bool ImperialHouseLayer::judgeLuGongGongEvent() {
    const BeatScope scope = BeatScope::now();
    const StoryBeatTable& rows = StreetRules::imperialHouseEntry();
    for (const StoryBeat& row : rows.beats) {
        if (!row.holds(scope)) continue;
        auto played = row.take(scope, rows.linesFile);
        if (!played) continue;
        const std::string& sceneName = played->outcome->scene;
        if (sceneName.empty()) {
            // Raised before the lines play, so that their end is read as the event's and not as an
            // audience's.
            m_isEventRunning = true;
            play(played->lines);
            return true;
        }
        auto scene = openScene(sceneName);
        auto running = Director::shared().getRunningScene();
        if (!scene || !running) {
            log("imperial household: the scene of " + row.flag + " could not be opened");
            return false;
        }
        m_isEventRunning = true;
        // The household is not yet on the stage during init, so the scene is hung on the running
        // scene and not on this layer.
        running->addChild(scene, SceneZ);
        return true;
    }
    return false;
}

namespace {

using SceneOpener = Ptr<Node> (*)(const Ptr<BackActionDelegate>& opener);
struct NamedScene {
    const char* className;
    SceneOpener open;
};
// The keys are the class names that event rows carry as their scene. A new branching scene needs a
// row here, or opensScene denies it and openScene returns null.
const NamedScene kScenes[] = {
    {"HongZhouPuDaoNvZhuLayer", &HongZhouPuDaoNvZhuLayer::open},
    {"LSNHelpServerLayer", &LSNHelpServerLayer::open},
    {"LuGongGongSendMoneyLayer", &LuGongGongSendMoneyLayer::open},
};

const NamedScene* sceneNamed(const std::string& className) {
    for (const auto& s : kScenes)
        if (className == s.className) return &s;
    return nullptr;
}

}  // namespace

bool ImperialHouseLayer::opensScene(const std::string& className) { return sceneNamed(className) != nullptr; }

Ptr<Node> ImperialHouseLayer::openScene(const std::string& className) {
    const NamedScene* s = sceneNamed(className);
    return s ? s->open(selfAs<ImperialHouseLayer>()) : nullptr;
}

void ImperialHouseLayer::loadBg() { addChild(HubParts::background(Background), BackgroundZ, BackgroundTag); }

void ImperialHouseLayer::buildRest() {
    // One build per screen: a second pass would add another back button and another list or
    // doorkeeper.
    if (m_isBuilt) return;
    m_isBuilt = true;
    createGetBackMenu();
    judgeToken();
}

void ImperialHouseLayer::createGetBackMenu() {
    m_getBackMenu = PlaceScreen::createBackMenu([this] { getBack(); });
    addChild(m_getBackMenu, BackMenuZ);
}

// Looks for the token once, and m_isHaveToken then steers hiding, showing and the hand-back. Null
// entries in the bag are skipped.
void ImperialHouseLayer::judgeToken() {
    const auto& props = BagsGoodsLayer::m_PropArray;
    m_isHaveToken = std::any_of(props.begin(), props.end(), [](const PropPtr& p) { return p && p->getID() == TokenId; });
    if (!m_isHaveToken) {
        createNoTokenMenu();
        // Comes after the doorkeeper's button has been added, because hiding reaches only children
        // already present; the end of the dialogue shows them again.
        hideChildren();
        playEntry(StreetDialogFile, "imperialHouse");
        return;
    }
    m_staff = ImperialHouseNPC::getImperialHouseNPCArray();
    // With 8 members or fewer no indicator is drawn, m_slidingBlock stays null and scrolled
    // returns at once; from 9 on it is drawn.
    if (int(m_staff.size()) > ImperialHouse_SHOWCOUNT) createDrawSlide();
    createSlideMenu();
}

// --- the staff list and its scroll indicator ---

void ImperialHouseLayer::createDrawSlide() {
    m_drawSlip = Node::create();
    m_drawSlip->setName("scrollTrack");
    m_drawSlip->setContentSize({kTrackWidth, ListHeight});
    m_drawSlip->setAnchorPoint({1, 1});
    m_drawSlip->setPosition(WIDTH - kTrackRightFromRight, HEIGHT - kTrackTopFromTop);
    auto piece = [&](const char* path, Vec2 anchor, float y) {
        auto sp = Sprite::create(path);
        sp->setAnchorPoint(anchor);
        sp->setPosition(kTrackWidth, y);
        m_drawSlip->addChild(sp);
    };
    piece("images/GoStreet/huatiaos.png", {1, 1}, ListHeight);
    // The middle pieces have their tops at 420, 360 and so on down to 120, below the cap at 480.
    for (int i = 1; i <= kTrackMiddlePieces; ++i)
        piece("images/GoStreet/huatiaoz.png", {1, 1}, ListHeight - kTrackPiece * float(i));
    piece("images/GoStreet/huatiaox.png", {1, 0}, 1);
    m_slidingBlock = Sprite::create("images/GoStreet/huakuai.png");
    m_slidingBlock->setName("slidingBlock");
    m_slidingBlock->setAnchorPoint({0.5f, 0});
    m_slidingBlock->setPosition(kBlockX, kBlockTop);
    m_drawSlip->addChild(m_slidingBlock, 1);
    addChild(m_drawSlip, ListZ);
}

void ImperialHouseLayer::createSlideMenu() {
    std::vector<std::string> names;
    // The labels keep the order of m_staff, so the row number that onTap reports is also the index
    // that audience uses.
    for (const auto& npc : m_staff) names.push_back(npc.getName());
    m_placeList = std::make_unique<PlaceList>(PlaceList::Options{
        .labels = std::move(names),
        .pressedPicture = true,
        .onTap = [this](size_t entry) { audience(entry); },
        .onScroll = [this](ScrollView* view) { scrolled(view); },
        .rowName = "staff",
    });
    m_tableView = m_placeList->createTableView({ListWidth, ListHeight});
    m_tableView->setPosition(WIDTH - kListLeftFromRight, HEIGHT * 0.5f - kListBelowMiddle);
    addChild(m_tableView, ListZ);
}

void ImperialHouseLayer::scrolled(ScrollView* view) {
    if (!m_slidingBlock) return;
    const float offset = view->getContentOffset().y;
    // As on the street: a list that does not overflow its frame cannot scroll, keeps the block
    // at the top and takes no reference, whose overflow would be divided by.
    const bool overflows = view->getContainerSize().height > view->getViewSize().height;
    // Until the reference is taken, an offset of 0 is turned away as well, since the ratio divides
    // by it.
    if (!overflows || (isFirst == 1 && offset == 0)) {
        m_slidingBlock->setPosition(kBlockX, kBlockTop);
        return;
    }
    // The first usable report fixes reference and scale for this household and later ones. With a
    // first offset of -200 the ratio is 455 / -200 = -2.275: the block stands at 452 there and at
    // 224.5 for offset -100, while offset 0 gives -3, clamped to 0.
    if (isFirst == 1) {
        offsetY = offset;
        ratio = kBlockTravel / offsetY;
        isFirst = 2;
    }
    m_slidingBlock->setPosition(kBlockX, std::clamp(kBlockTop + ratio * (offset - offsetY), 0.f, kBlockTop));
}

// --- without the token ---

void ImperialHouseLayer::createNoTokenMenu() {
    auto label = TextTables::text(DataRegistry::GostreetstringsTxt, "doorkeeper").value_or("");
    auto item = PlaceScreen::labelledButton(label, {WIDTH - kEdge, HEIGHT - kDoorkeeperTop}, [this] { askDoorkeeper(); });
    item->setName("doorkeeper");
    auto menu = Menu::create({item});
    menu->setName("doorkeeperMenu");
    menu->setPosition(0, 0);
    addChild(menu, DoorkeeperZ);
}

// Asking does not spend the month's audience: without the token the hand-back shows the children
// again, so he can be asked repeatedly.
void ImperialHouseLayer::askDoorkeeper() {
    hideChildren();
    playEntry(ImperialHouseDialogFile, "noHaveToken");
}

// The list is built only with the token; without it a null list is passed and just the children's
// visibility changes.
void ImperialHouseLayer::hideChildren() { HubParts::showChildren(*this, m_isHaveToken ? m_tableView.get() : nullptr, false); }

void ImperialHouseLayer::showChildren() { HubParts::showChildren(*this, m_isHaveToken ? m_tableView.get() : nullptr, true); }

// --- an audience ---

void ImperialHouseLayer::audience(size_t entry) {
    if (entry >= m_staff.size()) return;
    // The draw is made at every tap, also once Hong Zhou has left the capital.
    const int r = Random::range(0, 100);
    hideChildren();
    // Draws 0 to 10 out of 0 to 100 bring him while the flag is 0. This branch returns early, so
    // the entry's favour and the reputation check are skipped.
    if (r < HongZhouChance && PlaceScreen::flagStatus(First_Zhou_Leave) == 0) {
        meetHongZhouDialog();
        return;
    }
    // The top entry raises this favour before the check, so it counts even when the audience
    // fails.
    if (entry == 0) raiseFavour(Lu_GongGong);
    // Must be set before the check, which reads it, as do the dialogues of success and failure.
    m_curNPC = m_staff[entry];
    isSatisfyReputation();
}

// Compares before changing anything, and equality is not enough: a reputation of 100 against a
// requirement of 100 fails. setReputation is given a change, either the member's amount or -4.
void ImperialHouseLayer::isSatisfyReputation() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    if (info->getNumberReputation() > m_curNPC.getReputation()) {
        info->setReputation(m_curNPC.getAdd());
        succeedDialog();
        return;
    }
    info->setReputation(FailureCost);
    const int r2 = Random::range(0, 100);
    // Draws 0 to 13 end in a beating with illness, 14 to 53 in a plain beating and 54 to 100 in
    // expulsion: 14, 40 and 47 chances of 101. The illness itself waits for the hand-back, so the
    // flag only records it here.
    if (r2 < BeatUpIllChance) {
        m_isBeatUpIll = true;
        failDialog("beatUpIll", 2);
    } else if (r2 < BeatUpIllChance + BeatUpChance) {
        failDialog("beatUp", 2);
    } else {
        failDialog("expel", 1);
    }
}

namespace {

DialogPtr staffLine(const ImperialHouseNPC& npc, const std::string& text) {
    const int expression = npc.getNPCID() == kLvSiNiangSpeaker ? kPalaceGuise : 0;
    return Dialog::createNPCDialog(npc.getNPCID(), expression, text);
}

}  // namespace

// Three lines in turn: the member's, then the girl's, joined from the "and" text, the member's
// name and entry 2, then the member's closing one.
void ImperialHouseLayer::succeedDialog() {
    const std::string joined = TextTables::text(DataRegistry::ImperialHouseTxt, "and").value_or("") +
                               m_curNPC.getName() + houseText("succeedDialog", 2);
    play(makeDialogList({staffLine(m_curNPC, houseText("succeedDialog", 1)), Dialog::createGirdDialog_A(kGirlGlad, joined),
                         staffLine(m_curNPC, houseText("succeedDialog", 3))}));
}

// Puts the member's own opening, entry 1 for expulsion or 2 for a beating, before the ending's
// common lines, and plays them as one list.
void ImperialHouseLayer::failDialog(const char* key, int firstTalk) {
    auto lines = makeDialogList({staffLine(m_curNPC, houseText("failFirstTalk", firstTalk))});
    auto rest = Dialog::create(ImperialHouseDialogFile, key)->getDialogs_A();
    lines->insert(lines->end(), rest->begin(), rest->end());
    play(lines);
}

// Favour rises before the dialogue is chosen, so every kind of meeting counts. The order of the
// tests sets the priority: the first meeting, a drunk one, the ask for a gift, then ordinary talk.
void ImperialHouseLayer::meetHongZhouDialog() {
    raiseFavour(Hong_Zhou);
    if (PlaceScreen::flagStatus(First_Meet_HongZhou) == 0) {
        playEntry(ImperialHouseDialogFile, "firstMeetHongZhou");
        PlaceScreen::setFlag(First_Meet_HongZhou, 1);
        return;
    }
    if (PlaceScreen::flagStatus(First_Zhou_Meet_Der) == 1 && PlaceScreen::flagStatus(First_Zhou_Clearup) == 0) {
        // Drunk meetings are numbered 1 to 2 but ordinary ones 0 to 3, hence the different bounds
        // of the two draws.
        playEntry(ImperialHouseDialogFile, "meetDrunkHongZhou" + std::to_string(Random::range(1, DrunkMeetings)));
        return;
    }
    // With wood in the bag he asks for it; the talk's reply ends the visit like any meeting.
    if (m_talk->loadAskFirstDialog()) return;
    playEntry(ImperialHouseDialogFile, "meetHongZhou" + std::to_string(Random::range(0, OrdinaryMeetings - 1)));
}

// --- the hand-back ---

void ImperialHouseLayer::getBackAction() {
    // Tested first, because the end of an event builds the screen and must not spend the audience.
    // Clearing the flag lets the next hand-back through to the steps below.
    if (m_isEventRunning) {
        m_isEventRunning = false;
        buildRest();
        return;
    }
    // When the talk has moved on to its question the visit is not over, so nothing is closed yet.
    if (m_talk && m_talk->getBackAction() == AskGiftTalk::Step::Question) return;
    // removeFromParent below may drop the last reference held elsewhere; this one keeps the layer
    // alive until the method returns.
    auto keep = self();
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // A fatigue of 149 becomes 190 and she falls ill; at 150 or more this step changes nothing.
    if (m_isBeatUpIll && info->getNumberFatigue() < BeatenIllBelow) {
        info->setInitFatigue(IllFatigue);
        info->setGirlIll();
    }
    if (m_isHaveToken) {
        // The month's audience is spent: the street's tune again, and the household closed.
        SoundHelper::playBGM(common::getMusicPath("music", StreetMusicId), true);
        if (auto hub = opener()) hub->getBackAction();
        removeFromParent();
        PlaceScreen::setFlag(Every_Month_NeiWuFu_OpenClose, 0);
    } else {
        showChildren();
    }
    PlaceScreen::bringGirlToFront();
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(true);
}

void ImperialHouseLayer::play(const DialogList& lines) { VisitLayer::playDialogue(lines, {WIDTH * 0.5f, 0}); }

void ImperialHouseLayer::playEntry(const char* file, const std::string& key) {
    play(Dialog::create(file, key)->getDialogs_A());
}

void ImperialHouseLayer::getBack() {
    // Leaving without an audience keeps the month's: neither the household nor the music changes.
    close();
}

}  // namespace game
