// What every encounter of the adventure shares, from the camp to the hand-back: the place and
// its picture, the story-rule chain tried first (a rule's event replaces the encounter's own
// content), the camp and the night that end the day, and the one hand-back to the opener.
//
// An encounter is made for a place record; its opener gives it a delegate (held once for each
// encounter class: the last setDelegate wins) and adds it to the running scene at drawing order
// 4. The layer removes itself after it has handed back.
#pragma once

#include <string>

#include "adventure/encounter_rules.h"
#include "engine/node.h"
#include "model/goods/prop.h"
#include "model/risk_map_info.h"
#include "story/back_action_delegate.h"

namespace game {

class EncounterLayer : public engine::Layer, public BackActionDelegate {
public:
    const RiskMapInfo& getRiskMapInfo() const { return m_riskMapInfo; }
    // The place picture "images/event/Tu_%d.png" with the place's combatBg.
    const std::string& getRiskMapStr() const { return m_riskMapStr; }
    bool isEvent() const { return m_isEvent; }

    // The story-rule chain for this encounter's place: when a rule fires, m_isEvent is set
    // and its dialogue or plot scene is up with this layer as delegate.
    void judgeEvent();
    // A dialogue of risk.data as stored, or with the picture as every line's background;
    // portraits centred; this layer is the delegate.
    void loadDialog_A(const std::string& key);
    void loadDialog_B(const std::string& key, const std::string& picture);
    // The camp (portraits at the left edge) and the night with its morning.
    void createRestDialog();
    void createBlackBg();

    // The treasure's and the hot spring's call-back: camp after the content or the rule's
    // event, then the night, then the hand-back.
    void getBackAction() override;

    static std::string placePicture(const RiskMapInfo& place);
    // One item drawn evenly from what the loot ids resolve to (treasures, then groceries, then
    // props) and put into the bag's props; nothing when no id resolves.
    static PropPtr gainItem(const std::vector<int>& lootIds);

protected:
    // Stores the place, forms its picture and runs the chain; the caller then plays its own
    // content unless isEvent().
    bool initEncounter(const RiskMapInfo& place, EncounterKind kind);
    // The class-wide delegate of the encounter's class.
    virtual engine::Weak<BackActionDelegate>& delegateSlot() = 0;
    // Calls the opener once and closes the layer.
    void handBack();
    // The steps every encounter ends with, the first whose flag is set: the hand-back after
    // the morning, the night after the camp, the camp after a story rule's event. False when
    // none was due.
    bool endTheDay();

    bool m_isFirst = false, m_isRest = false, m_isEvent = false, m_isRemove = false;
    RiskMapInfo m_riskMapInfo;
    std::string m_riskMapStr;
    EncounterKind m_kind = EncounterKind::Treasure;

private:
    void openPlotScene(const std::string& scene);
};

}  // namespace game
