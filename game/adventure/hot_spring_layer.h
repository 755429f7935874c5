// The hot-spring encounter: after the story rules, the girl bathes (the bath picture on lines 3
// and 4 of "hotSpring" follows her age), then camps, sleeps and hands back. Nothing changes.
#pragma once

#include <string>

#include "adventure/encounter_layer.h"

namespace game {

class HotSpringLayer : public EncounterLayer {
public:
    static engine::Ptr<HotSpringLayer> create(const RiskMapInfo& place);
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }
    // The bath picture for an age: 12 or 13, 14 or 15, any other.
    static std::string bathPicture(int age);

    using EncounterLayer::init;
    bool init(const RiskMapInfo& place);
    const char* className() const override { return "HotSpringLayer"; }

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    engine::Weak<BackActionDelegate>& delegateSlot() override { return m_delegate; }
    void loadHotSpringDialog();
};

}  // namespace game
