#include "adventure/shi_guang_wu_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/qxy_be_driven_layer.h"
#include "adventure/risk_map_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "model/friendly_npc.h"
#include "story/event.h"
#include "story/choice_overlay.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

namespace {

using T = RuleTest;

constexpr const char* kClosed = "shiguanwu1";
constexpr const char* kFirstGreeting = "shiguanwu0";
constexpr const char* kGreeting = "shiguanwu2";
constexpr const char* kQuestion = "shiguanwu3";
constexpr const char* kShopping = "shiguangwuShop";
// The story scene stands where the town's places stand.
constexpr int kSceneZ = 4;

const std::vector<RuleTest>& beDrivenTests() {
    static const std::vector<RuleTest> when = {{T::Year, nullptr, 9},
                                               {T::FavourAtLeast, Qiu_Xingyu, 10},
                                               {T::StoredAbove, "skill", 80},
                                               {T::Flag, First_QXY_BeDriven_Event, 0}};
    return when;
}

}  // namespace

const std::vector<TownEvent>& ShiGuangWuLayer::storyRules() {
    // Favour is Qiu Xingyu's; skill is the girl's stored value, without her worn goods.
    static const std::vector<TownEvent> rows = {
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 3}, {T::Flag, First_QXY_Find_Gun, 0}},
         .sets = {{First_QXY_Find_Gun, 1}},
         .key = "First_QXY_Find_Gun"},
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 6}, {T::StoredAbove, "skill", 40}, {T::Flag, First_QXY_Girl_Chat, 0}},
         .sets = {{First_QXY_Girl_Chat, 1}},
         .key = "First_QXY_Girl_Chat"},
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 11}, {T::StoredAbove, "skill", 100},
                  {T::Flag, First_QXY_BeDriven_Is_Help, 1}, {T::Flag, First_QXY_Repair_TimeMachine, 0}},
         .sets = {{First_QXY_Repair_TimeMachine, 1}},
         .key = "First_QXY_Repair_TimeMachine"},
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 13}, {T::StoredAbove, "skill", 180},
                  {T::Flag, First_QXY_BeDriven_Is_Help, 1}, {T::Flag, First_QXY_Treat, 0}},
         .sets = {{First_QXY_Treat, 1}},
         .key = "First_QXY_Treat"},
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 15}, {T::StoredAbove, "skill", 250},
                  {T::Flag, First_QXY_BeDriven_Is_Help, 1}, {T::Flag, First_QXY_Repair_Complete_TimeMachine, 0}},
         .sets = {{First_QXY_Repair_Complete_TimeMachine, 1}},
         .key = "First_QXY_Repair_Complete_TimeMachine"},
        {.when = {{T::FavourAtLeast, Qiu_Xingyu, 15}, {T::StoredAbove, "skill", 250}, {T::Flag, First_QXY_Perk, 0},
                  {T::Flag, First_QXY_Repair_Complete_TimeMachine, 1}},
         .sets = {{First_QXY_Perk, 1}},
         .key = "First_QXY_Perk"},
    };
    return rows;
}

bool ShiGuangWuLayer::judgeQXYBeDrivenEvent() {
    return RiskMapLayer::day == OpenDay && EncounterRules::allHold(beDrivenTests());
}

void ShiGuangWuLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kClosed, kFirstGreeting, kGreeting, kQuestion, kShopping})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
    TownEvents::addKeys(storyRules(), keys);
    keys.push_back({RiskDataFile, QXYBeDrivenLayer::Key, DialogForm::Branching});
}

bool ShiGuangWuLayer::init() {
    if (!Layer::init()) return false;
    m_row = &shiGuangWuRow();
    setName("ShiGuangWuLayer");
    loadBg();
    m_isLeave = m_isEvent = false;
    m_isFirst = true;
    if (judgeQXYBeDrivenEvent()) {
        // The scene takes the whole visit; it ends when the scene hands back.
        if (auto flag = GameEvent::getEventByEventName(First_QXY_BeDriven_Event)) flag->setEventStatus(1);
        m_isEvent = true;
        m_isLeave = true;
        auto scene = QXYBeDrivenLayer::open(selfAs<ShiGuangWuLayer>());
        if (auto running = Director::shared().getRunningScene(); scene && running) running->addChild(scene, kSceneZ);
        return true;
    }
    loadNormalEvent();
    return true;
}

void ShiGuangWuLayer::loadNormalEvent() {
    if (RiskMapLayer::day != OpenDay) {
        // Closed: the notice, then back to the town.
        m_isLeave = true;
        createDialog(kClosed);
        return;
    }
    loadDialog();
}

void ShiGuangWuLayer::loadDialog() {
    auto firstVisit = GameEvent::getEventByEventName(First_Enter_ShiGuangWu);
    const bool first = firstVisit && firstVisit->getEventStatus() == 0;
    if (first) firstVisit->setEventStatus(1);
    DialogList lines = riskDialog(first ? kFirstGreeting : kGreeting);
    auto rule = TownEvents::takeFirst(storyRules());
    if (rule) {
        auto story = riskDialog(rule->key);
        lines->insert(lines->end(), story->begin(), story->end());
        m_isLeave = true;
    }
    playAtKeeper(lines);
    if (rule) return;
    loadPerson();
    createKnapsack();
    createCloseMenu();
}

void ShiGuangWuLayer::createDialog(const char* key) { playAtKeeper(riskDialog(key)); }

void ShiGuangWuLayer::getBackAction() {
    if (m_handedBack) return;
    // The talk's dialogues come to the talk first: its gift question goes on before the
    // visit can end, and the visit ends when the talk is over.
    if (m_talk) {
        const auto step = m_talk->getBackAction();
        if (step == AskGiftTalk::Step::Question) return;
        if (step == AskGiftTalk::Step::Over) {
            endVisit();
            return;
        }
    }
    if (m_isLeave) {
        endVisit();
        return;
    }
    if (m_isFirst) {
        m_isFirst = false;
        createChooseLayer();
    }
}

void ShiGuangWuLayer::createChooseLayer() {
    askQuestion(riskDialog(kQuestion), keeperPoint(), selfAs<ShiGuangWuLayer>());
    ChoiceOverlay::Options ask;
    ask.buttons = ChoiceOverlay::named({"talk", "shop"}, riskTexts("shiguangwu"));
    ask.firstTag = 0;
    // In the upper middle, clear of the question's box.
    ask.layout.centre = Vec2{WIDTH / 2, HEIGHT * 0.6f};
    Weak<ShiGuangWuLayer> weak = selfAs<ShiGuangWuLayer>();
    ChoiceOverlay::open(ask, [weak](int position) {
        if (auto me = weak.lock()) me->onChoice(position);
    });
}

void ShiGuangWuLayer::onChoice(int position) {
    removeQuestion();
    if (position == 0) {
        // The talk ends the visit, the gift question first if it asks one.
        m_isLeave = true;
        if (!TownTalks::qiuXingyu) {
            log("adventure: no town talk of Qiu Xingyu has been registered");
            endVisit();
            return;
        }
        m_talk.emplace(*TownTalks::qiuXingyu, selfAs<ShiGuangWuLayer>());
        m_talk->loadChatDialog();
        return;
    }
    createDialog(kShopping);
}

void ShiGuangWuLayer::endVisit() { handBack(); }

}  // namespace game
