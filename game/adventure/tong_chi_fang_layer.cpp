/*
 * Runs the gambling den: a greeting, then a choice between a gamble, leaving and, once
 * First_Stop_Conger is 1, Li Conger. The gamble changes the girl's money and traits at once and
 * then plays its lines, after which afterChoice spends the night. The branches that only play a
 * closing line raise m_isLeave before it, so the flag already stands when that line ends.
 */
#include "adventure/tong_chi_fang_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/town_talks.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kGreeting = "tongchifang1";
constexpr const char* kNoMoney = "tongchifangNoMoney";
constexpr const char* kLeave = "leaveTongchifang";
// The gamble: the table, one of the girl's calls, the dice, then the result by its sign.
constexpr const char* kTable = "tongchifang2";
constexpr const char* kCalls = "tongchifang3";
constexpr const char* kDice = "tongchifang4";
constexpr const char* kEven = "gambleResult0";
constexpr const char* kWon = "gambleResult1";
constexpr const char* kLost = "gambleResult2";
constexpr const char* kMorning = "gambleNewDay";
constexpr const char* kHadTalkWithLiConger = "hadTalkWithLiConger";

constexpr int kStake = 100;
constexpr int kFatigue = 20, kEvil = 1, kTreason = 2;

// Adds the entries of the second list to the end of the first and leaves the second as it was.
// Both are dereferenced, so neither may be null; an empty one is fine.
void append(DialogList& lines, const DialogList& more) { lines->insert(lines->end(), more->begin(), more->end()); }

}  // namespace

void TongChiFangLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kGreeting, kNoMoney, kLeave, kTable, kCalls, kDice, kEven, kWon, kLost, kMorning})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
    // This key lives in the month events' file, not the adventure's, so it is listed apart and
    // findLiConger loads it with Dialog::create instead of riskDialog.
    keys.push_back({TownTalks::MonthEventFile, kHadTalkWithLiConger, DialogForm::LineList});
}

bool TongChiFangLayer::init() {
    if (!Layer::init()) return false;
    setName("TongChiFangLayer");
    m_isFirst = true;
    m_isLeave = false;
    loadBg();
    playCentred(riskDialog(kGreeting));
    return true;
}

void TongChiFangLayer::loadBg() {
    auto bg = Sprite::create(Picture);
    bg->setName("denPicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);
}

void TongChiFangLayer::afterChoice() {
    // The gamble's lines have ended.
    spendTheNight(2, kMorning, TownPicture);
}

void TongChiFangLayer::createChooseLayer() {
    const auto labels = riskTexts("gamble");
    // A text list that is too short gives a button without a caption instead of a read past its
    // end.
    auto label = [&](size_t i) { return i < labels.size() ? labels[i] : std::string(); };
    std::vector<ChoiceOverlay::Button> buttons = {{"gamble", label(GambleTag)}, {"leave", label(LeaveTag)}};
    // Added last, so its absence does not shift the other two. The tags pick the captions and are
    // also matched in onChoice, so the order of the buttons has to agree with them.
    if (PlaceScreen::flagStatus(First_Stop_Conger) == 1) buttons.push_back({"liConger", label(LiCongerTag)});
    openChoice(std::move(buttons), DialogBoxChooseLayerZ, [this](int position) { onChoice(position); });
}

void TongChiFangLayer::onChoice(int position) {
    switch (position) {
        case GambleTag: gamble(); break;
        case LiCongerTag: findLiConger(); break;
        // Takes the leave button and any other position as well.
        default:
            m_isLeave = true;
            playCentred(riskDialog(kLeave));
            break;
    }
}

void TongChiFangLayer::gamble() {
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // Holding exactly MoneyAbove is refused too; the girl needs at least one more.
    if (info->getNumberMoney() <= MoneyAbove) {
        m_isLeave = true;
        playCentred(riskDialog(kNoMoney));
        return;
    }
    // Every one of the 200 draws is as likely: 100 of them win, one is even, 99 lose.
    const int result = kStake - Random::range(0, 2 * kStake - 1);
    // The amount is a change, not a new total, and runs from 100 down to -99: a draw of 30 gives
    // 70, a draw of 100 gives 0 and a draw of 150 takes 50. The fatigue, evil and treason that
    // follow are the same for a win and a loss.
    info->setMoney(result);
    info->setFatigue(kFatigue);
    Property::sharedProperty()->setEvil(kEvil);
    Property::sharedProperty()->setTreason(kTreason);

    DialogList lines = riskDialog(kTable);
    // One call is picked at random; if none is found, the dice lines simply follow the table's.
    if (auto call = Dialog::randomDialog_A(RiskDataFile, kCalls)) lines->push_back(call);
    append(lines, riskDialog(kDice));
    DialogList outcome = riskDialog(result == 0 ? kEven : result > 0 ? kWon : kLost);
    // The amount goes in front of the first result line, so an empty list must be skipped before
    // front() is called. A loss shows its own minus sign, as in -50.
    if (!outcome->empty()) {
        auto& first = outcome->front();
        first->setTalk(otherText("gambleResult") + std::to_string(result) + first->getTalk());
    }
    append(lines, outcome);
    playCentred(lines);
}

void TongChiFangLayer::findLiConger() {
    auto monthly = GameEvent::getEventByEventName(Every_Month_LiConger);
    // Status 1 means the talk was already used, and only the reminder plays. If the event does not
    // exist, nothing can be marked and the talk opens on every visit.
    if (monthly && monthly->getEventStatus() == 1) {
        m_isLeave = true;
        playCentred(Dialog::create(TownTalks::MonthEventFile, kHadTalkWithLiConger)->getDialogs_A());
        return;
    }
    if (monthly) monthly->setEventStatus(1);
    // The talk plays on over the town, which shows again at once.
    LiCongerTalkLayer::create();
    handBack();
}

}  // namespace game
