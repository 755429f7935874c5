#include "adventure/shi_guang_wu_layer.h"

#include <algorithm>

#include "adventure/adventure_dialogue.h"
#include "adventure/qxy_be_driven_layer.h"
#include "adventure/risk_map_layer.h"
#include "adventure/town_talks.h"
#include "engine/director.h"
#include "foundation/config.h"
#include "model/friendly_npc.h"
#include "story/event.h"
#include "story/choice_overlay.h"
#include "story/game_event.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kClosed = "shiguanwu1";
constexpr const char* kFirstGreeting = "shiguanwu0";
constexpr const char* kGreeting = "shiguanwu2";
constexpr const char* kQuestion = "shiguanwu3";
constexpr const char* kShopping = "shiguangwuShop";
// The story scene stands where the town's places stand.
constexpr int kSceneZ = 4;

}  // namespace

bool ShiGuangWuLayer::judgeQXYBeDrivenEvent() {
    if (RiskMapLayer::day != OpenDay) return false;
    const StoryBeatTable& rows = TownEvents::table("qxyBeDriven");
    const BeatScope scope = BeatScope::now();
    return std::any_of(rows.beats.begin(), rows.beats.end(), [&](const StoryBeat& r) { return r.holds(scope); });
}

void ShiGuangWuLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kClosed, kFirstGreeting, kGreeting, kQuestion, kShopping})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
    TownEvents::addKeys("shiGuangWu", keys);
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
        // The scene takes the whole visit; it ends when the scene hands back. Its row sets the
        // flag the scene's choice later moves on.
        TownEvents::takeFirst("qxyBeDriven");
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
    // Favour is Qiu Xingyu's; skill is the girl's stored value, without her worn goods.
    auto rule = TownEvents::takeFirst("shiGuangWu");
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
        m_talk.emplace(TownTalks::QiuXingyu, selfAs<ShiGuangWuLayer>());
        m_talk->loadChatDialog();
        return;
    }
    createDialog(kShopping);
}

void ShiGuangWuLayer::endVisit() { handBack(); }

}  // namespace game
