// The city gate (城门口) of the street: a chat with the guard and the board of the imperial
// notice. Once a year, in month 7, the month runner posts a notice drawn from the year's band;
// at the gate the girl reads it and may take it: with every condition met the rewards are paid
// at once and the notice comes down; otherwise it stays up until the lapse in month 3. Nothing
// here costs money, a day or fatigue.
//
// Opened as every place of the street: create, then setDelegate with the hub, then added at
// drawing order 3. While it is on the stage the gate takes every tap that nothing above it
// takes, so nothing below it reacts.
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "story/choice_overlay.h"
#include "story/dialog_box_layer.h"
#include "story/dialogue_keys.h"
#include "story/huang_bang.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

inline constexpr DialogueKey kCityGateDialogue[] = {
    {StreetDialogFile, "citygateChat", DialogForm::LineList},
    {StreetDialogFile, "citygate", DialogForm::LineList},
    {StreetDialogFile, "meetConditions", DialogForm::LineList},
    {StreetDialogFile, "dissatisfy", DialogForm::LineList},
    {StreetDialogFile, "huangBangGetBack", DialogForm::LineList},
};

class CityGateLayer : public ClassWideOpener<CityGateLayer, VisitLayer> {
public:
    static constexpr const char* Background = "images/gameScene/ChangJing_15.png";
    // The tags of the choice's two buttons.
    static constexpr int TakeTag = 0;
    static constexpr int BackTag = 1;

    static engine::Ptr<CityGateLayer> create() { return engine::makeNode<CityGateLayer>(); }

    bool init() override;
    const char* className() const override { return "CityGateLayer"; }

    const HuangBang::Ptr& getHuangBang() const { return m_huangBang; }
    bool isChooseLayer() const { return m_isChooseLayer; }
    engine::Ptr<ChoiceOverlay> getChooseLayer() const { return m_chooseLayer.lock(); }
    engine::Ptr<DialogBoxLayer> getDialogLayer() const { return m_dialogLayer.lock(); }
    engine::Ptr<engine::Menu> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }

protected:
    // Every dialogue of the gate ends here: the gate shows again, and after the notice's text
    // the choice opens.
    void onDialogueEnd() override;

private:
    std::vector<std::string> m_pGateArray;
    HuangBang::Ptr m_huangBang;
    bool m_isChooseLayer = false;
    engine::Weak<ChoiceOverlay> m_chooseLayer;
    engine::Weak<DialogBoxLayer> m_dialogLayer;
    engine::Ptr<engine::Menu> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;

    void createTableView();
    void chat();
    void readNotice();
    void createChooseLayer();
    void choose(int tag);
    void getBack();
    engine::Ptr<DialogBoxLayer> play(const DialogList& lines);
};

}  // namespace game
