/*
 * Builds the temple screen, with a menu for prayer, a monthly donation and, once the monk's flag
 * is set, a chat with him. Progress lives in story flags and not in the layer: donate raises a
 * count, createFirstDialog reads it on entering and may hand over the abbot's necklace, and
 * chatWithMonk marks the chat as held. The chat is a child layer that receives the end of its own
 * dialogue and then removes itself.
 */
#include "street/kwun_yam_temple_layer.h"

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/goods/decorations.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/event.h"
#include "street/hub_parts.h"

namespace game {

using namespace engine;

namespace {

enum TempleZ { PictureZ = 0, FigureZ = 1, BackMenuZ = 2, MenuZ = 3 };

constexpr float kEdge = 30;
constexpr float kButtonTop = 30;
constexpr float kButtonStep = 60;

Vec2 centre() { return {WIDTH * 0.5f, 0}; }

}  // namespace

bool KwunYamTempleLayer::init() {
    if (!Layer::init()) return false;
    setName("KwunYamTempleLayer");
    SoundHelper::playBGM(common::getMusicPath("music", MusicId), true);
    m_liChunParkArray = HubParts::textList("kwunYamTempleLayerArray");
    addScenePicture("images/gameScene/ChangJing_9.png", PictureZ);
    addFigure("images/npc/LiHui_8.png", {0.5f, 0}, centre(), FigureZ);
    m_getBackMenu = PlaceScreen::createBackMenu([this] { close(); });
    addChild(m_getBackMenu, BackMenuZ);
    createFirstDialog();
    // Built behind the entry dialogue, after it has had its say: the monk's button is already
    // there on the visit that meets him.
    createTableView();
    return true;
}

void KwunYamTempleLayer::createFirstDialog() {
    // The gift is tested first and returns, so it takes the place of the other entry dialogues on
    // this visit. Its flag keeps it from being given twice.
    if (PlaceScreen::flagStatus(First_Donate_Count) >= DonationsForGift && PlaceScreen::flagStatus(First_FaZhang_Gift) == 0) {
        PlaceScreen::setFlag(First_FaZhang_Gift, 1);
        playDialogue("First_FangZhang_Gift");
        if (auto necklace = Decorations::getDecorationsByTypeAndId("necklace", AbbotNecklace))
            BagsGoodsLayer::m_DecorationsArray.push_back(necklace);
        else
            log("temple: no necklace " + std::to_string(AbbotNecklace));
        return;
    }
    // The entry dialogues after the abbot's gift, the first that holds.
    playFirstEntryDialogue("kwunYamTempleEntry");
}

void KwunYamTempleLayer::createTableView() {
    struct Button {
        int tag;
        const char* name;
        void (KwunYamTempleLayer::*tap)();
    };
    const Button buttons[] = {
        {PrayTag, "pray", &KwunYamTempleLayer::pray},
        {DonateTag, "donate", &KwunYamTempleLayer::donate},
        {MonkTag, "monk", &KwunYamTempleLayer::chatWithMonk},
    };
    m_tableView = Menu::create();
    m_tableView->setName("templeMenu");
    m_tableView->setPosition(0, 0);
    for (const Button& b : buttons) {
        // Leaving the loop is enough because the monk's row is the last; a button listed after it
        // would disappear along with his.
        if (b.tag == MonkTag && PlaceScreen::flagStatus(First_Meet_NBDJ) != 1) break;
        const std::string label = size_t(b.tag) < m_liChunParkArray.size() ? m_liChunParkArray[size_t(b.tag)] : "";
        // The tag serves both as index into the texts and as row number, each row 60 lower than
        // the one before. The callback copies the member pointer because the array is local to
        // this call.
        auto item = PlaceScreen::labelledButton(label, {WIDTH - kEdge, HEIGHT - kButtonTop - kButtonStep * float(b.tag)},
                                                [this, tap = b.tap] { (this->*tap)(); });
        item->setName(b.name);
        item->setTag(b.tag);
        m_tableView->addChild(item);
    }
    addChild(m_tableView, MenuZ);
}

void KwunYamTempleLayer::playDialogue(const char* key) { VisitLayer::playDialogue(key, centre()); }

void KwunYamTempleLayer::pray() { playDialogue("pray"); }

void KwunYamTempleLayer::donate() {
    // While the flag is set, a tap neither charges nor counts.
    if (PlaceScreen::flagStatus(Every_Month_Donate) != 0) {
        playDialogue("donated");
        return;
    }
    PlaceScreen::setFlag(Every_Month_Donate, 1);
    // No purse is looked at: the money may fall below zero.
    MainPersonInfo::sharedMainPersonInfo()->setMoney(-Donation);
    Property::sharedProperty()->setEvil(DonationEvil);
    // The count is weighed on entering the temple, so the donation that reaches the limit brings
    // the gift at a later visit, not now.
    PlaceScreen::setFlag(First_Donate_Count, PlaceScreen::flagStatus(First_Donate_Count) + 1);
    playDialogue("donate");
}

void KwunYamTempleLayer::chatWithMonk() {
    // One chat until the flag is 0 again; further taps get the short reply and no favour.
    if (PlaceScreen::flagStatus(First_Chat_NBDJ_PM) != 0) {
        playDialogue("ruobaiduojieHadTalk");
        return;
    }
    if (auto talk = RuoBaiDuoJieTalkLayer::create()) addChild(talk, TalkZ);
    PlaceScreen::setFlag(First_Chat_NBDJ_PM, 1);
}

// --- the monk's chat ---

bool RuoBaiDuoJieTalkLayer::init() {
    if (!Layer::init()) return false;
    setName("RuoBaiDuoJieTalkLayer");
    // Favour rises as the chat is created, not when it has been heard out, so the flag in
    // chatWithMonk is what limits the gain.
    if (auto monk = FriendlyNPC::getFriendlyNPCByName(RuoBai_DuoJie))
        monk->setFriendlyAttr(monk->getFriendlyAttr() + 1);
    else
        log(std::string("temple: no befriendable character ") + RuoBai_DuoJie);
    // This layer is passed as the receiver, so the end of the dialogue closes the chat through its
    // own getBackAction and not the temple's.
    PlaceScreen::playDialogue(Dialog::create(StreetDialogFile, "ruobaiduojieTalk")->getRandomDialogs(), centre(),
                              selfAs<RuoBaiDuoJieTalkLayer>());
    return true;
}

void RuoBaiDuoJieTalkLayer::getBackAction() {
    // Holds the layer while it leaves its parent, whose reference may be the last one.
    auto keep = self();
    removeFromParent();
}

}  // namespace game
