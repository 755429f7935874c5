/*
 * Runs the brother's talk and the society's errand as controllers that live for one conversation.
 * Each init puts its dialogue together and starts it with the controller as delegate;
 * getBackAction then takes over when the lines have played, and once nothing more is to come it
 * closes the controller and shows the room again. The errand draws its outcome in init, because
 * the ending lines belong to the same chain, but applies the changes only in getBackAction.
 */
#include "home/brother_room_talks.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/brother_room_layer.h"
#include "home/family_room.h"
#include "model/friendly_npc.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/event.h"

namespace game {

using namespace engine;

namespace {

// The close sequence, then the room (if it is still the one of this visit) shown again.
void closeAction(const Ptr<Node>& controller) {
    familyroom::closeInteraction(controller);
    // The getter that never makes a room is used here, so closing after a switch to another room
    // does not build a new one.
    if (auto room = BrotherRoomLayer::getSharedBrotherRoomLayer()) room->showAll();
}

}  // namespace

// --- the talk ---

// The room plays "hadTalkWithBrother" itself.
const AskGiftTalk::Member BrotherTalkLayer::Talk = {
    .character = Chen_Jialuo,
    .giftKind = ChenJialuo_Gift_Type,
    .monthlyFlag = Every_Month_Brother_Talk,
    .fileName = familyroom::MonthEventFile,
    .normalTalk = "brotherTalk",
    .askLine1 = "brotherAskGift",
    .askLine2 = "brotherAskGift1",
    .questionLine = "brotherAskGift2",
    .tail = "chenJialuo",
    .gave = "brotherSendGift",
    .refused = "brotherNotSendGift",
};

Ptr<BrotherTalkLayer> BrotherTalkLayer::create() { return makeNode<BrotherTalkLayer>(); }

bool BrotherTalkLayer::init() {
    if (!Layer::init()) return false;
    setName("BrotherTalkLayer");
    if (BrotherRoomLayer::isFirstMonth()) {
        // Before he leaves home he only talks: no gift is asked for, whatever the bag holds.
        m_isFirstTalk = true;
        if (auto room = BrotherRoomLayer::getSharedBrotherRoomLayer()) room->getBrother()->setVisible(false);
        familyroom::playDialogue(familyroom::lines("firstTalkWithBrother"), selfAs<BrotherTalkLayer>());
        // The point of friendship is given as the talk starts, not when its lines end, and is
        // skipped if he has no record.
        if (auto brother = FriendlyNPC::getFriendlyNPCByName(Chen_Jialuo))
            brother->setFriendlyAttr(brother->getFriendlyAttr() + 1);
        return true;
    }
    // m_talk stays empty in the first month, which is how getBackAction tells the two talks apart.
    m_talk.emplace(Talk, selfAs<BrotherTalkLayer>());
    m_talk->loadChatDialog();
    return true;
}

// With a gift talk running, the callback first moves that talk on; a step of Question means the
// player still has to answer, so the controller stays. Any other step, or the first month's talk,
// closes it. The local reference keeps the controller alive while closing may release it.
void BrotherTalkLayer::getBackAction() {
    auto keep = self();
    if (m_talk && m_talk->getBackAction() == AskGiftTalk::Step::Question) return;
    closeAction(self());
}

// --- the errand ---

std::vector<FactionEventRow> FactionEventLayer::tasks() {
    // An absent or malformed list gives no rows, and entries that are not objects are skipped. A
    // missing field takes its default, so a task without "p" has chance 0.
    std::vector<FactionEventRow> rows;
    const DataTable& other = DataRegistry::OtherTxt;
    const Json* list = other && other->is_object() && other->contains("factionEvent") ? &(*other)["factionEvent"] : nullptr;
    if (!list || !list->is_array()) return rows;
    for (const Json& r : *list) {
        if (!r.is_object()) continue;
        rows.push_back({r.value("id", 0), r.value("name", std::string()), r.value("p", 0)});
    }
    return rows;
}

// The draw includes both ends, giving 100 equally likely values: p = 30 wins on 0 to 29, p = 0
// never wins and p = 100 always does.
bool FactionEventLayer::succeeds(int p) { return p > Random::range(0, 99); }

Ptr<FactionEventLayer> FactionEventLayer::create() { return makeNode<FactionEventLayer>(); }

bool FactionEventLayer::init() {
    if (!Layer::init()) return false;
    setName("FactionEventLayer");
    const std::string street = GameDataHandle::getSeasonBgString();
    DialogList chain = Dialog::create(familyroom::MonthEventFile, "factionEventTalk")->getFactionEventDialog();
    const DialogList fixed = Dialog::create(familyroom::MonthEventFile, "factionEventFixedTalk")->getDialogs_B(street);
    chain->insert(chain->end(), fixed->begin(), fixed->end());

    auto rows = tasks();
    // With no rows m_task keeps its defaults, an empty name and chance 0, so the errand still
    // plays and ends in failure.
    if (!rows.empty()) m_task = rows[size_t(Random::range(0, int(rows.size()) - 1))];
    else log("faction errand: no tasks in the table");
    // The task's name goes on the last line of the introduction, so this must come before the
    // outcome's lines are appended.
    if (!chain->empty()) {
        auto& last = chain->back();
        last->setTalk(last->getTalk() + m_task.name + TextTables::text(DataRegistry::OtherTxt, "doing").value_or(""));
    }

    m_isScuccess = succeeds(m_task.p);
    // Success adds one line drawn from its entry, while failure adds all the lines of its entry.
    if (m_isScuccess) {
        if (auto line = Dialog::randomDialog_B(familyroom::MonthEventFile, "factionEventSuccess", street))
            chain->push_back(line);
    } else {
        const DialogList fail = Dialog::create(familyroom::MonthEventFile, "factionEventFail")->getDialogs_B(street);
        chain->insert(chain->end(), fail->begin(), fail->end());
    }
    familyroom::playDialogue(chain, selfAs<FactionEventLayer>());
    return true;
}

void FactionEventLayer::getBackAction() {
    auto keep = self();
    const Result& r = m_isScuccess ? Success : Failure;
    Property* girl = Property::sharedProperty();
    girl->setLeadership(r.leadership);
    girl->setEvil(r.evil);
    girl->setTreason(r.treason);
    MainPersonInfo* household = MainPersonInfo::sharedMainPersonInfo();
    household->setReputation(r.reputation);
    household->setFatigue(r.fatigue);
    // Only success carries strength (10); a failure's 0 leaves the flag untouched.
    if (r.strength) familyroom::addToFlag(Faction_Strength0, r.strength);
    closeAction(self());
}

}  // namespace game
