// The status display of the home screen: the date line, the fatigue bar, the girl's name,
// fatigue and money (or reputation) lines, and the portrait that opens the attribute sheet.
#pragma once

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "model/main_person_info.h"

namespace game {

class MainPersonInfoLayer : public engine::Layer {
public:
    // Built on the first call (not added to any scene), the same one afterwards.
    static engine::Ptr<MainPersonInfoLayer> sharedMainPersonInfoLayer();
    // The status display, or nothing before it has been made.
    static engine::Ptr<MainPersonInfoLayer> getSharedMainPersonInfoLayer();
    // Forgets the status display (return to the main menu).
    static void purge();

    bool init() override;
    const char* className() const override { return "MainPersonInfoLayer"; }

    // The money and reputation lines share one place; a street visit swaps them.
    engine::Ptr<engine::Label> getMoneyLabel() const { return m_MoneyLabel; }
    engine::Ptr<engine::Label> getReputationLabel() const { return m_ReputationLabel; }
    // The fill of the fatigue bar (its X scale is fatigue / the illness limit, at most 1).
    engine::Ptr<engine::Sprite> getTiredValueSp() const { return m_TiredValueSp; }
    engine::Ptr<engine::MenuItemImage> getPortraitButton() const { return m_PortraitItem; }
    engine::Ptr<engine::Label> getNameLabel() const { return m_NameLabel; }

    // The portrait's tap: the attribute sheet on the running scene at order 4.
    void openPropertySheet();

private:
    MainPersonInfo* m_MainPersonInfo = nullptr;
    engine::Ptr<engine::Sprite> m_TiredValueSp;
    engine::Ptr<engine::Label> m_MoneyLabel, m_ReputationLabel, m_NameLabel;
    engine::Ptr<engine::MenuItemImage> m_PortraitItem;
};

}  // namespace game
