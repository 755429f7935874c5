/*
 * Runs an encounter as a chain of call-backs: when a dialogue or scene ends, getBackAction is
 * called, and the flags m_isFirst, m_isEvent, m_isRest and m_isRemove say which step comes next.
 * initEncounter stores the place and tries the story rules. After a rule's event or the
 * encounter's own content come the camp, the night and, once the morning dialogue has ended, the
 * hand-back to the opener. A step clears its own flag before it acts, so one call moves the day on
 * by one step.
 */
#include "adventure/encounter_layer.h"

#include "adventure/adventure_dialogue.h"
#include "adventure/adventure_links.h"
#include "adventure/camp_night.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "model/bags_goods_layer.h"

namespace game {

using namespace engine;

std::string EncounterLayer::placePicture(const RiskMapInfo& place) {
    return "images/event/Tu_" + std::to_string(place.getCombatBg()) + ".png";
}

PropPtr EncounterLayer::gainItem(const std::vector<int>& lootIds) {
    auto found = Prop::getPropOrGroceriesOrTreasures(lootIds);
    if (found.empty()) {
        log("adventure: no id of the loot list names an item; nothing is found");
        return nullptr;
    }
    // The draw counts from 1 and the index from 0: with three items found, a draw of 3 takes
    // found[2].
    auto item = found[size_t(Random::upTo(int(found.size())) - 1)];
    BagsGoodsLayer::m_PropArray.push_back(item);
    return item;
}

bool EncounterLayer::initEncounter(const RiskMapInfo& place, EncounterKind kind) {
    if (!Layer::init()) return false;
    m_isFirst = m_isRest = m_isEvent = m_isRemove = false;
    m_riskMapInfo = place;
    m_riskMapStr = placePicture(place);
    m_kind = kind;
    // Comes last because the chain reads the place, its picture and the kind, and may set
    // m_isEvent, which the clearing above would wipe.
    judgeEvent();
    return true;
}

void EncounterLayer::judgeEvent() {
    auto fired = EncounterRules::judgeEvent(m_riskMapInfo.getId(), m_kind);
    if (!fired) return;
    // Set before the content opens, so that the call-back at its end finds the camp due.
    m_isEvent = true;
    switch (fired->content) {
        case RuleContent::PlaceDialogue: loadDialog_B(fired->key, m_riskMapStr); break;
        case RuleContent::StoredDialogue: loadDialog_A(fired->key); break;
        case RuleContent::PlotScene: openPlotScene(fired->scene); break;
    }
}

void EncounterLayer::openPlotScene(const std::string& scene) {
    auto me = selfAs<EncounterLayer>();
    Ptr<Node> layer;
    if (const EncounterPlotScenes::Factory* link = EncounterPlotScenes::named(scene))
        layer = EncounterPlotScenes::make(*link, scene.c_str(), me, m_riskMapStr);
    else
        log("adventure: no plot scene " + scene + " for an encounter");
    auto running = Director::shared().getRunningScene();
    if (layer && running) {
        running->addChild(layer, 4);
        return;
    }
    // A scene that is not to be had is passed over: the encounter goes on to its camp.
    scheduleOnce([this](float) { getBackAction(); }, 0, "plotSceneMissing");
}

void EncounterLayer::loadDialog_A(const std::string& key) {
    playDialog(riskDialog(key), centredPortrait(), selfAs<EncounterLayer>());
}

void EncounterLayer::loadDialog_B(const std::string& key, const std::string& picture) {
    playDialog(Dialog::create(RiskDataFile, key)->getDialogs_B(picture), centredPortrait(), selfAs<EncounterLayer>());
}

void EncounterLayer::createRestDialog() { CampNight::camp(selfAs<EncounterLayer>(), leftEdgePortrait()); }

void EncounterLayer::createBlackBg() {
    CampNight::Night night;
    night.endScale = 2.2f;
    night.morningPortrait = centredPortrait();
    // Weak, so that this call-back does not keep the encounter alive and does nothing once it is
    // gone.
    Weak<EncounterLayer> weak = selfAs<EncounterLayer>();
    night.onDaySpent = [weak] {
        if (auto me = weak.lock()) me->m_isRemove = true;
    };
    CampNight::night(night, selfAs<EncounterLayer>());
}

void EncounterLayer::handBack() {
    // The opener's call-back and the removal may each drop a reference to this layer, so it is
    // held until both are done.
    auto keep = self();
    if (auto opener = delegateSlot().lock()) opener->getBackAction();
    removeFromParent();
}

// After a story event three calls finish the day: the first opens the camp, the second starts the
// night, the third hands back. The night itself sets m_isRemove when the day is spent, so a call
// before that finds no flag set and gets false.
bool EncounterLayer::endTheDay() {
    if (m_isRemove) {
        m_isRemove = false;
        handBack();
    } else if (m_isRest) {
        m_isRest = false;
        createBlackBg();
    } else if (m_isEvent) {
        m_isEvent = false;
        createRestDialog();
        m_isRest = true;
    } else {
        return false;
    }
    return true;
}

void EncounterLayer::getBackAction() {
    // The encounter's own content has ended; from here the day runs on exactly as after a story
    // event.
    if (m_isFirst) {
        m_isFirst = false;
        createRestDialog();
        m_isRest = true;
        return;
    }
    endTheDay();
}

}  // namespace game
