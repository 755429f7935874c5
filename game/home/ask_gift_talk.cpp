/*
 * Runs one conversation in steps, from the chat tap to the answer about a gift. loadChatDialog
 * picks the opening; if goods are asked for, getBackAction moves from the asking lines to the
 * question, and choose plays the reply. Three members carry the state between steps: m_isAskGift
 * while the asking lines play, m_isTalking while closing lines play, and m_prop from the ask until
 * the answer. The texts and rules that differ between characters come from m_member.
 */
#include "home/ask_gift_talk.h"

#include <algorithm>
#include <set>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "model/bags_goods_layer.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

namespace {

// A missing text becomes an empty string, so a line is then shown without that part.
std::string otherText(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(""); }

std::string giveOrNot(int entry) {
    return TextTables::listText(DataRegistry::OtherTxt, "giveOrNot", entry).value_or("");
}

Vec2 centrePoint() { return {WIDTH * 0.5f, 0}; }

}  // namespace

AskGiftTalk::AskGiftTalk(const Member& member, const Ptr<BackActionDelegate>& screen)
    : m_member(member), m_screen(screen) {}

// Lists objects, not sorts of goods: two of one item and one of another give three entries, so the
// first is twice as likely to be asked for. Empty slots in the bag are skipped.
std::vector<PropPtr> AskGiftTalk::giftsOfKind(const std::string& kind) {
    std::vector<PropPtr> gifts;
    for (const auto& p : BagsGoodsLayer::m_PropArray)
        if (p && p->getClassify() == kind) gifts.push_back(p);
    return gifts;
}

// Lists the dialogues a member uses with the form each is read in: SingleLine for getADialog_A,
// LineList for getDialogs_A, Alternatives for getRandomDialogs. It must be kept in step with the
// load methods below.
std::vector<DialogueKey> AskGiftTalk::dialogueKeys(const Member& m) {
    using F = DialogForm;
    std::vector<DialogueKey> keys = {
        {m.fileName, m.askLine1, F::SingleLine},     {m.fileName, m.askLine2, F::SingleLine},
        {m.fileName, m.questionLine, F::SingleLine}, {m.fileName, m.gave, F::LineList},
        {m.fileName, m.refused, F::LineList},
    };
    if (m.alreadyTalked) keys.push_back({m.fileName, m.alreadyTalked, F::LineList});
    if (m.notAtHome) keys.push_back({m.fileName, m.notAtHome, F::LineList});
    if (m.normalTalk && m.numberedTalks == 0) keys.push_back({m.fileName, m.normalTalk, F::Alternatives});
    // The numbered talks' keys are made here and kept, since a key names its text.
    static std::set<std::string> numbered;
    for (int n = 0; n < m.numberedTalks; ++n) {
        // A set's strings don't move when others are inserted, so the c_str pointers handed out
        // stay valid, and a repeated call finds the same entries. A normalTalk of "talk" with 3
        // numbered talks gives talk0, talk1 and talk2.
        auto key = numbered.insert(std::string(m.normalTalk) + std::to_string(n)).first;
        keys.push_back({m.fileName, key->c_str(), F::LineList});
    }
    return keys;
}

Ptr<Node> AskGiftTalk::play(const DialogList& lines, Vec2 point) {
    auto box = DialogBoxLayer::create_A(lines, point);
    // The delegate is shared by the class, so it is set again for each box; it is null once the
    // screen has gone.
    DialogBoxLayer::setDelegate(m_screen.lock());
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(box, DialogBoxZ);
    return box;
}

// --- step 1: the chat tap ---

void AskGiftTalk::loadChatDialog() {
    // Status 1 means this month's chat is used up. It is tested first, so a repeated tap can't
    // raise the favour again. A member with no flag has no such limit.
    auto flag = m_member.monthlyFlag ? GameEvent::getEventByEventName(m_member.monthlyFlag) : nullptr;
    if (flag && flag->getEventStatus() == 1) {
        loadBeenChatDialog();
        return;
    }
    // Zero means never absent. With 5, the character still chats in year 4 and is away from year 5
    // on; such a visit neither marks the month nor raises the favour.
    if (m_member.absentFromYear > 0 &&
        MainPersonInfo::sharedMainPersonInfo()->getNumberYear() >= m_member.absentFromYear) {
        loadNotAtHomeDialog();
        return;
    }
    // The call does more than test: the month is marked and the favour raised even when it returns
    // false and an ordinary chat follows.
    if (!judgeIsAskGift()) loadChatNormalDialog();
}

void AskGiftTalk::loadBeenChatDialog() {
    m_isTalking = true;
    play(Dialog::create(m_member.fileName, m_member.alreadyTalked)->getDialogs_A(), centrePoint());
}

void AskGiftTalk::loadNotAtHomeDialog() {
    m_isTalking = true;
    play(Dialog::create(m_member.fileName, m_member.notAtHome)->getDialogs_A(), centrePoint());
}

// Marks the month, raises the favour, and asks when the bag holds goods of the kind.
bool AskGiftTalk::judgeIsAskGift() {
    // A flag or character that can't be found is only logged, and the talk goes on.
    if (auto flag = m_member.monthlyFlag ? GameEvent::getEventByEventName(m_member.monthlyFlag) : nullptr)
        flag->setEventStatus(1);
    else if (m_member.monthlyFlag)
        log(std::string("gift talk: no story flag ") + m_member.monthlyFlag);
    if (auto npc = FriendlyNPC::getFriendlyNPCByName(m_member.character))
        npc->setFriendlyAttr(npc->getFriendlyAttr() + 1);
    else
        log(std::string("gift talk: no befriendable character ") + m_member.character);
    return loadAskFirstDialog();
}

void AskGiftTalk::loadChatNormalDialog() {
    m_isTalking = true;
    DialogList lines;
    if (m_member.numberedTalks > 0) {
        // Both ends count: 3 numbered talks draw from 0 to 2, matching the keys made in
        // dialogueKeys.
        const int n = Random::range(0, m_member.numberedTalks - 1);
        lines = Dialog::create(m_member.fileName, m_member.normalTalk + std::to_string(n))->getDialogs_A();
    } else {
        lines = Dialog::create(m_member.fileName, m_member.normalTalk)->getRandomDialogs();
    }
    play(lines, centrePoint());
}

// --- step 2: the ask ---

bool AskGiftTalk::loadAskFirstDialog() {
    auto gifts = giftsOfKind(m_member.giftKind);
    // Leaves before any state changes, so the caller can fall back to the ordinary chat.
    if (gifts.empty()) return false;
    m_isAskGift = true;
    m_isTalking = false;
    // The object itself is kept, so the item named here is the one the question names and choose
    // takes from the bag.
    m_prop = gifts[Random::range(0, int(gifts.size()) - 1)];

    auto lines = makeDialogList();
    if (auto first = Dialog::getADialog_A(m_member.fileName, m_member.askLine1)) lines->push_back(first);
    if (auto second = Dialog::getADialog_A(m_member.fileName, m_member.askLine2)) {
        // The stored line is only a beginning; the goods' name and a fixed ending complete it.
        second->setTalk(second->getTalk() + m_prop->getGoodsName() + otherText("ILike"));
        lines->push_back(second);
    }
    play(lines, centrePoint());
    return true;
}

// --- step 3: the asking lines end ---

AskGiftTalk::Step AskGiftTalk::getBackAction() {
    // In an ask the two flags go from asking, to neither, to talking once choose has run. Calls
    // therefore return Question first and Over after the reply; a call while the question is still
    // open returns NotTheTalks.
    if (m_isAskGift) {
        createChooseLayer();
        loadAskGiftSecondDialog();
        m_isAskGift = false;
        return Step::Question;
    }
    if (m_isTalking) {
        m_isTalking = false;
        return Step::Over;
    }
    return Step::NotTheTalks;
}

// The give button above the keep button, over the question's box.
void AskGiftTalk::createChooseLayer() {
    ChoiceOverlay::Options ask;
    // The give button comes first because numbering starts at GiveTag; each caption's entry number
    // is its tag plus one.
    ask.buttons = ChoiceOverlay::named({"giveGift", "keepGift"}, {giveOrNot(GiveTag + 1), giveOrNot(KeepTag + 1)});
    ask.firstTag = GiveTag;
    ask.layout.centre = Vec2{WIDTH * 0.5f, HEIGHT * 0.6f};
    // The callback holds a bare this, so the talk must live as long as the overlay can answer. One
    // level above the dialogue box keeps the buttons over the question, though that box is added
    // later.
    m_chooseLayer = ChoiceOverlay::open(ask, [this](int tag) { choose(tag); }, DialogBoxZ + 1);
}

// The question beneath the overlay: its head, the goods, " 赠送给" and the character's name.
void AskGiftTalk::loadAskGiftSecondDialog() {
    auto question = Dialog::getADialog_A(m_member.fileName, m_member.questionLine);
    if (!question) return;  // logged by the builder; the buttons still answer
    question->setTalk(question->getTalk() + m_prop->getGoodsName() + otherText("send") + otherText(m_member.tail));
    // Kept so that choose can remove this box. The hold is weak, and a box already gone is simply
    // skipped there.
    m_dialogLayer = play(makeDialogList({question}), centrePoint());
}

// --- step 4: a button ---

void AskGiftTalk::choose(int tag) {
    if (!m_prop) return;  // answered already
    // The overlay has taken itself away; the question's box goes with it.
    if (auto box = m_dialogLayer.lock()) box->removeFromParent();
    m_dialogLayer.reset();
    m_chooseLayer.reset();
    m_isAskGift = false;

    // Any tag other than GiveTag counts as a refusal, which leaves the bag and the gift count
    // alone.
    const char* reply = m_member.refused;
    if (tag == GiveTag) {
        reply = m_member.gave;
        auto& bag = BagsGoodsLayer::m_PropArray;
        // That very object leaves the bag; other items of the same goods stay.
        if (auto it = std::find(bag.begin(), bag.end(), m_prop); it != bag.end()) bag.erase(it);
        if (auto npc = FriendlyNPC::getFriendlyNPCByName(m_member.character))
            npc->setSendGiftAttr(npc->getSendGiftAttr() + 1);
    }
    // Must follow the search of the bag, which needs the pointer. Once it is empty, a second call
    // to choose returns at once, so one ask can't take two gifts.
    m_prop.reset();
    // Lets the next getBackAction report Over when the reply ends.
    m_isTalking = true;
    const Vec2 point = m_member.replyPoint == ReplyPoint::Corner ? Vec2{0, 0} : centrePoint();
    play(Dialog::create(m_member.fileName, reply)->getDialogs_A(), point);
}

}  // namespace game
