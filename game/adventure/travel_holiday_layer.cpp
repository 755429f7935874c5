/*
 * Plays one holiday trip: it takes the fee, works out the season's trip from the date, and shows
 * either that special trip or a common scene. A special trip goes on from its opening lines to a
 * question with two answers, then to the effect and reply of the chosen answer; a common scene
 * closes at its first dialogue end. getBackAction moves this along, with m_isChoose marking that
 * the question is still to come. The trip's story flag is set when it starts, so it plays once.
 */
#include "adventure/travel_holiday_layer.h"

#include <cstdio>

#include "adventure/adventure_dialogue.h"
#include "adventure/month_activity.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "model/game_data_handle.h"
#include "model/main_person_info.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/overall_situation_event.h"

namespace game {

using namespace engine;

namespace {

DialogList travelDialog(const std::string& key) { return Dialog::create(TravelHoliday::FileName, key)->getDialogs_A(); }

void append(const DialogList& lines, const DialogList& more) { lines->insert(lines->end(), more->begin(), more->end()); }

// A trip's own line, when its row gave one.
void append(DialogArray& lines, const DialogPtr& line) {
    if (line) lines.push_back(line);
}

}  // namespace

Ptr<TravelHolidayLayer> TravelHolidayLayer::create() { return makeNode<TravelHolidayLayer>(); }

// Months 1 to 3 are season 0, 4 to 7 season 1, 8 and 9 season 2, and 10 to 12 season 3. Year 9,
// month 8 gives (9 - 8) * 4 + 2 = 6. The year must be 8 or later for an index from 0 up.
int TravelHolidayLayer::tripIndex(int year, int month) {
    const int season = month <= 3 ? 0 : month <= 7 ? 1 : month <= 9 ? 2 : 3;
    return (year - 8) * 4 + season;
}

std::string TravelHolidayLayer::commonScene(int n) { return "common" + std::to_string(n); }

bool TravelHolidayLayer::init() {
    if (!Layer::init()) return false;
    setName("TravelHolidayLayer");
    auto* household = MainPersonInfo::sharedMainPersonInfo();
    // Paid whatever the money is: the setter's floor is all that holds it.
    household->setMoney(-TravelFee);
    NotificationCenter::shared().post(PAUSE_EVENT);
    m_isChoose = false;
    m_index = tripIndex(household->getNumberYear(), household->getRealMonth());
    char name[32];
    // The same name finds both the play's flag and the cross-play flag. snprintf cuts it at 31
    // characters, and a name cut short would find neither.
    std::snprintf(name, sizeof name, First_LvYou_Format, m_index);
    m_travelHolidayEventName = name;
    loadFirstDialog();
    return true;
}

void TravelHolidayLayer::loadFirstDialog() {
    auto lines = Dialog::create(TravelHoliday::FileName, "travelHolidayRemind")->getSeasonBackgroundDialog();
    // The year first: from year 14 on the index is past the trips, and no flag has its name.
    Ptr<GameEvent> played;
    if (MainPersonInfo::sharedMainPersonInfo()->getNumberYear() < YearWithoutTrips) {
        played = GameEvent::getEventByEventName(m_travelHolidayEventName);
        if (!played) log("travel holiday: no story flag " + m_travelHolidayEventName + "; a sightseeing trip instead");
    }
    if (played && played->getEventStatus() == 0) {
        // One draw in ten, the 0, misses the trip. The draw comes first, so a miss never reaches
        // startSpecialTrip and leaves the flag at 0. A trip that cannot be made lands in the same
        // branch, also with its flag unset.
        if (Random::range(0, 9) != 0 && startSpecialTrip()) {
            append(lines, travelDialog(m_travelHoliday->getRelevancy()));
            append(*lines, m_travelHoliday->getDialog1());
            // Set in this branch alone, since the question needs the m_travelHoliday made just
            // before.
            m_isChoose = true;
        } else {
            // Missed: the trip stays for a later travel in this season.
            append(lines, travelDialog(commonScene(Random::range(0, MissedTripSceneCount - 1))));
        }
    } else {
        append(lines, travelDialog(commonScene(Random::range(0, CommonSceneCount - 1))));
    }
    playDialog(lines, leftEdgePortrait(), selfAs<TravelHolidayLayer>());
}

bool TravelHolidayLayer::startSpecialTrip() {
    m_travelHoliday = TravelHoliday::create(m_index);
    if (!m_travelHoliday) return false;
    // Used without a check because loadFirstDialog has already found this flag; a new caller must
    // do the same. It comes after the trip has been made, so a failure does not use the trip up.
    GameEvent::getEventByEventName(m_travelHolidayEventName)->setEventStatus(1);
    if (auto everyGame = OverallSituationEvent::getEventByEventName(m_travelHolidayEventName))
        everyGame->setEventStatus(1);
    else
        log("travel holiday: no cross-play flag " + m_travelHolidayEventName + "; the gallery stays as it is");
    return true;
}

void TravelHolidayLayer::getBackAction() {
    // The question stays under the choice: only an answer moves the trip on.
    if (m_isClosed || m_chooseLayer.lock()) return;
    if (m_isChoose) {
        // Cleared so that the next dialogue end, that of the reply, goes on to close.
        m_isChoose = false;
        DialogArray question;
        append(question, m_travelHoliday->getDialog2());
        m_dialogLayer = askQuestion(makeDialogList(std::move(question)), leftEdgePortrait(), selfAs<TravelHolidayLayer>());
        createChooseLayer();
        return;
    }
    close();
}

void TravelHolidayLayer::createChooseLayer() {
    Weak<TravelHolidayLayer> weak = selfAs<TravelHolidayLayer>();
    m_chooseLayer = openActivityChoice({"choice1", "choice2"}, m_travelHoliday->getChooseArray(), [weak](int answer) {
        if (auto me = weak.lock()) me->onChoose(answer);
    });
}

void TravelHolidayLayer::onChoose(int answer) {
    // Lets go of the choice first, as getBackAction ignores dialogue ends while it can still be
    // locked.
    m_chooseLayer.reset();
    if (auto question = m_dialogLayer.lock()) question->removeFromParent();
    // Answers count from 1, so answer 2 takes entry 1 of the effects and replies. An answer of 0
    // would wrap to a huge number and fail both size checks, leaving just the end line.
    const size_t n = size_t(answer - 1);
    const auto& effects = m_travelHoliday->getEffectArray();
    if (n < effects.size()) GameDataHandle::setValueByKey(effects[n]->getAddType(), effects[n]->getAddValue());
    const auto& replies = m_travelHoliday->getBranchDialogArray();
    DialogArray lines;
    if (n < replies.size()) append(lines, replies[n]);
    append(lines, m_travelHoliday->getEndDialog());
    playDialog(makeDialogList(std::move(lines)), leftEdgePortrait(), selfAs<TravelHolidayLayer>());
}

void TravelHolidayLayer::close() {
    // Set before the activity ends, so a dialogue end arriving meanwhile cannot close it twice.
    m_isClosed = true;
    endMonthActivity(*this);
}

}  // namespace game
