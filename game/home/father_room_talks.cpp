/*
 * Runs the father's three talks as controllers that start a dialogue in init and carry on in
 * getBackAction, called when a dialogue has ended. Criticism and chat play one dialogue and close;
 * pocket money goes through an opening, a question with a choice, and an answer. The effects are
 * signed changes to the shared girl and household objects. The room is held weakly, so one that is
 * already gone is skipped at the close.
 */
#include "home/father_room_talks.h"

#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/family_room.h"
#include "home/father_room_layer.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/choice_overlay.h"
#include "story/event.h"

namespace game {

using namespace engine;

namespace {

Property& girl() { return *Property::sharedProperty(); }
MainPersonInfo& household() { return *MainPersonInfo::sharedMainPersonInfo(); }

// The close sequence, then the room shown again.
void closeTalk(const Ptr<Node>& controller, const Weak<FatherRoomLayer>& room) {
    familyroom::closeInteraction(controller);
    if (auto r = room.lock()) r->showAll();
}

}  // namespace

// --- criticism ---

Weak<FatherRoomLayer> CriticismLayer::m_delegate;

Ptr<CriticismLayer> CriticismLayer::create() { return makeNode<CriticismLayer>(); }

void CriticismLayer::setDelegate(const Ptr<FatherRoomLayer>& room) { m_delegate = room; }

bool CriticismLayer::init() {
    if (!Layer::init()) return false;
    setName("CriticismLayer");
    familyroom::hideHomeScreen();
    // Both tests are strict: evil 55 with treason 200 still gives the mild branch, evil 56 the
    // harsh one. The result is kept so that the effects in getBackAction match the lines played,
    // whatever the values are by then.
    m_isA = girl().getEvil() > EvilAbove || girl().getTreason() > TreasonAbove;
    familyroom::playDialogue(familyroom::lines(m_isA ? "criticismA" : "criticismB"), selfAs<CriticismLayer>());
    return true;
}

void CriticismLayer::getBackAction() {
    // Holds the controller to the end of the call, since the close may drop the last other
    // reference to it.
    auto keep = self();
    // A girl gone bad takes harsh words less to heart and is less worn by them.
    struct Effects {
        int feel, treason, evil, fatigue;
    };
    const Effects e = m_isA ? Effects{-8, -12, -6, 15} : Effects{-12, -6, -3, 30};
    girl().setFeel(e.feel);
    girl().setTreason(e.treason);
    girl().setEvil(e.evil);
    household().setFatigue(e.fatigue);
    closeTalk(self(), m_delegate);
}

// --- chat ---

Weak<FatherRoomLayer> SmallTalkLayer::m_delegate;

Ptr<SmallTalkLayer> SmallTalkLayer::create() { return makeNode<SmallTalkLayer>(); }

void SmallTalkLayer::setDelegate(const Ptr<FatherRoomLayer>& room) { m_delegate = room; }

bool SmallTalkLayer::init() {
    if (!Layer::init()) return false;
    setName("SmallTalkLayer");
    familyroom::addToFlag(Girl_Father_Chat_Count, 1);
    familyroom::hideHomeScreen();
    // These limits differ from criticism's: evil 60 with treason 100 brings the harsh telling-off
    // but the ordinary chat, while evil 0 with treason 180 brings the mild telling-off but
    // smallTalkA.
    if (girl().getEvil() > EvilAbove || girl().getTreason() > TreasonAbove) {
        familyroom::playDialogue(familyroom::lines("smallTalkA"), selfAs<SmallTalkLayer>());
        girl().setTreason(-2);
        girl().setFeel(2);
        household().setFatigue(-5);
        return true;
    }
    // The father's opening, one thing the girl has to tell, then the rest of the chat.
    DialogList chain = familyroom::lines("smallTalkB");
    // With lines A, B, C the told line T gives A, T, B, C. An empty list takes it at end(), as
    // begin() + 1 would lie past the end; with nothing told the chain plays as it is.
    if (auto told = Dialog::randomDialog_A(familyroom::MonthEventFile, "girlSmallTalk"))
        chain->insert(chain->empty() ? chain->end() : chain->begin() + 1, told);
    familyroom::playDialogue(chain, selfAs<SmallTalkLayer>());
    girl().setTreason(-4);
    girl().setFeel(4);
    household().setFatigue(-10);
    return true;
}

void SmallTalkLayer::getBackAction() {
    auto keep = self();
    closeTalk(self(), m_delegate);
}

// --- pocket money ---

Weak<FatherRoomLayer> PinMoneyLayer::m_delegate;

Ptr<PinMoneyLayer> PinMoneyLayer::create() { return makeNode<PinMoneyLayer>(); }

void PinMoneyLayer::setDelegate(const Ptr<FatherRoomLayer>& room) { m_delegate = room; }

bool PinMoneyLayer::init() {
    if (!Layer::init()) return false;
    setName("PinMoneyLayer");
    familyroom::hideHomeScreen();
    m_isFirstDialog = true;
    familyroom::playDialogue(familyroom::lines("pinMoney0"), selfAs<PinMoneyLayer>());
    return true;
}

// After the opening this asks the question and clears m_isFirstDialog; the answer played by choose
// comes back here, finds it false and closes the talk.
void PinMoneyLayer::getBackAction() {
    auto keep = self();
    if (!m_isFirstDialog) {
        closeTalk(self(), m_delegate);
        return;
    }
    // The question stays on its first line beneath the choice, which takes every touch.
    m_DialogLayer = familyroom::playDialogue(familyroom::lines("pinMoney1"), selfAs<PinMoneyLayer>(), QuestionZ);
    ChoiceOverlay::Options ask;
    const char* names[] = {"giveLittle", "giveMore"};
    // Tags 0 and 1 double as indexes into names, so the buttons are pushed in tag order; a missing
    // text gives an empty caption.
    for (int tag : {LittleTag, MoreTag})
        ask.buttons.push_back({names[tag], TextTables::choiceText(DataRegistry::OtherTxt, "pinMoney", tag).value_or("")});
    ask.firstTag = LittleTag;
    // A weak reference, so the overlay's callback neither keeps the controller alive nor calls it
    // once it is gone.
    Weak<PinMoneyLayer> weak = selfAs<PinMoneyLayer>();
    m_ChoseLayer = ChoiceOverlay::open(
        ask,
        [weak](int tag) {
            if (auto me = weak.lock()) me->choose(tag);
        },
        QuestionZ);
    m_isFirstDialog = false;
}

void PinMoneyLayer::choose(int tag) {
    // Just the first answer counts; a second tap would otherwise pay again.
    if (m_answered) return;
    m_answered = true;
    auto keep = self();
    if (auto box = m_DialogLayer.lock()) box->removeFromParent();
    if (auto overlay = m_ChoseLayer.lock()) overlay->removeFromParent();
    // No look at the money first: pocket money may leave the household in debt.
    if (tag == MoreTag) {
        household().setMoney(-More);
        household().setFatigue(MoreFatigue);
    } else {
        household().setMoney(-(LittleBase + Random::range(0, LittleSpread - 1)));
        household().setFatigue(LittleFatigue);
    }
    familyroom::playDialogue(familyroom::lines(tag == MoreTag ? "pinMoneyB" : "pinMoneyA"), selfAs<PinMoneyLayer>());
}

}  // namespace game
