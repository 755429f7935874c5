// The treasure encounter: after the story rules, the girl finds one item of the place's loot
// (a chest on lines 3 and 4 of "findTreasure"), then camps, sleeps and hands back.
#pragma once

#include "adventure/encounter_layer.h"

namespace game {

class FindTreasureLayer : public EncounterLayer {
public:
    static engine::Ptr<FindTreasureLayer> create(const RiskMapInfo& place);
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

    using EncounterLayer::init;
    bool init(const RiskMapInfo& place);
    const char* className() const override { return "FindTreasureLayer"; }

    // The item found, or nothing (no loot id resolved, or a story rule played instead).
    PropPtr getFoundItem() const { return m_found; }

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    engine::Weak<BackActionDelegate>& delegateSlot() override { return m_delegate; }
    PropPtr m_found;
    void loadFindTreasureDialog();
};

}  // namespace game
