/*
 * Runs a visit to the bath house, from the greeting through the question to a bath and the night,
 * or to a farewell. init picks the greeting by the number of baths taken, unless the meeting with
 * the actor is due, which replaces the whole visit. createChooseLayer asks the matching question,
 * onChoice applies the chosen bath's money and fatigue and plays its lines, and afterChoice counts
 * the bath and starts the night. m_isLaterOffer is set once in init and keeps greeting, question,
 * buttons and bath on the same offer.
 */
#include "adventure/gui_fei_xiang_yu_layer.h"

#include "adventure/adventure_dialogue.h"
#include "foundation/config.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kActor = "First_Meet_Actor_inHotsprint";
constexpr const char* kFirstGreeting = "bath1";
constexpr const char* kFirstQuestion = "bath1_1";
constexpr const char* kLaterGreeting = "bath2";
constexpr const char* kLaterQuestion = "bath2_1";
constexpr const char* kLeave = "bathLeave";
constexpr const char* kMorning = "bathNewDay";
// A bath is its dialogue key, then the amounts handed to setMoney and setFatigue: this one passes
// -400 and -30.
constexpr GuiFeiXiangYuLayer::Bath kPlain = {"bath400", -400, -30};
constexpr GuiFeiXiangYuLayer::Bath kJade = {"bath700", -700, -80};
constexpr GuiFeiXiangYuLayer::Bath kOrchid = {"bath700_1", -700, -60};
// Leaving is treated as a bath with zero amounts, so onChoice can handle it on the same path and
// play the farewell by its key.
constexpr GuiFeiXiangYuLayer::Bath kNoBath = {kLeave, 0, 0};
// The lines of a bath (from 0) that show the scrub from the eighth bath on.
constexpr size_t kScrubLines[] = {2, 3};

}  // namespace

GuiFeiXiangYuLayer::Bath GuiFeiXiangYuLayer::firstOfferBath(int position) { return position == 0 ? kPlain : kNoBath; }

// The positions follow the order of the button names in createChooseLayer, so position 1 is the
// orchid bath; a button moved there has to move here too. Any position past 2 counts as leaving.
GuiFeiXiangYuLayer::Bath GuiFeiXiangYuLayer::laterOfferBath(int position) {
    switch (position) {
        case 0: return kJade;
        case 1: return kOrchid;
        case 2: return kPlain;
        default: return kNoBath;
    }
}

std::string GuiFeiXiangYuLayer::scrubPicture(int age) {
    // Ages 12 and 13 give picture 0, 14 and 15 give picture 1, and any other age, younger ones
    // included, gives picture 2.
    const int stage = (age == 12 || age == 13) ? 0 : (age == 14 || age == 15) ? 1 : 2;
    return "images/event/CuoZao_" + std::to_string(stage) + ".png";
}

void GuiFeiXiangYuLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kActor, kFirstGreeting, kFirstQuestion, kLaterGreeting, kLaterQuestion, kLeave, kMorning,
                            kPlain.key, kJade.key, kOrchid.key})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
}

bool GuiFeiXiangYuLayer::judgeActorMeeting() {
    // The third flag is the one init sets when the meeting plays, so it does not come up again on
    // a later visit.
    return PlaceScreen::flagStatus(First_Meet_Actor) == 1 && PlaceScreen::flagStatus(First_Theatre_Shutdown) == 0 &&
           PlaceScreen::flagStatus(First_Meet_Actor_inHotsprint) == 0 &&
           MainPersonInfo::sharedMainPersonInfo()->getNumberYear() < ActorBeforeYear;
}

bool GuiFeiXiangYuLayer::init() {
    if (!Layer::init()) return false;
    setName("GuiFeiXiangYuLayer");
    m_isFirst = true;
    m_isLeave = false;
    if (judgeActorMeeting()) {
        // No bath, no cost, no day.
        PlaceScreen::setFlag(First_Meet_Actor_inHotsprint, 1);
        m_isLeave = true;
        playCentred(riskDialog(kActor));
        return true;
    }
    // The count holds baths already finished, and a count equal to FirstOfferUpTo still gets the
    // first offer.
    m_isLaterOffer = PlaceScreen::flagStatus(Girl_Bath_Count) > FirstOfferUpTo;
    playCentred(riskDialog(m_isLaterOffer ? kLaterGreeting : kFirstGreeting));
    return true;
}

void GuiFeiXiangYuLayer::afterChoice() {
    // A bath's lines have ended.
    if (auto count = GameEvent::getEventByEventName(Girl_Bath_Count)) count->setEventStatus(count->getEventStatus() + 1);
    spendTheNight(0, kMorning, TownPicture);
}

void GuiFeiXiangYuLayer::createChooseLayer() {
    // The offer's own line stays under the overlay and goes with it.
    m_dialogLayer = askQuestion(riskDialog(m_isLaterOffer ? kLaterQuestion : kFirstQuestion), centredPortrait(),
                                selfAs<GuiFeiXiangYuLayer>());
    const auto labels = riskTexts(m_isLaterOffer ? "bathChoose2" : "bathChoose1");
    // Names and labels are paired by position, so each list needs as many entries, in the same
    // order, as its stored texts: four for the later offer, two for the first.
    const std::vector<std::string> names = m_isLaterOffer
                                               ? std::vector<std::string>{"jadeBath", "orchidBath", "plainBath", "leave"}
                                               : std::vector<std::string>{"plainBath", "leave"};
    openChoice(ChoiceOverlay::named(names, labels), DialogBoxZ, [this](int position) {
        // The question's box goes first, so that it does not stay up under the dialogue that
        // onChoice starts.
        removeQuestion();
        onChoice(position);
    });
}

void GuiFeiXiangYuLayer::onChoice(int position) {
    const Bath bath = m_isLaterOffer ? laterOfferBath(position) : firstOfferBath(position);
    // No money test: a bath is taken whatever the purse holds.
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    info->setMoney(bath.money);
    info->setFatigue(bath.fatigue);
    DialogList lines = riskDialog(bath.key);
    if (bath.key == kNoBath.key) {
        // Marks the visit as ending with the farewell, as init does for the actor's meeting, so
        // that it is not taken for a finished bath.
        m_isLeave = true;
    } else if (m_isLaterOffer) {
        const std::string scrub = scrubPicture(Girl::sharedGirl()->getAge());
        // Counted from 0, these are the third and fourth lines; the size test passes over any that
        // a shorter dialogue lacks.
        for (size_t at : kScrubLines)
            if (at < lines->size()) (*lines)[at]->setInset(scrub);
    }
    playCentred(lines);
}

}  // namespace game
