// The clinic (回春堂), the street's tenth place: one service, a treatment that ends the girl's
// illness for 600 or 800, drawn at random and charged at the tap whether or not the family
// has that much; while she is well it costs nothing and changes nothing. The doctor introduces
// the clinic on the first visit.
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"
#include "street/street_dialog.h"

namespace game {

inline constexpr DialogueKey kHospitalDialogue[] = {
    {StreetDialogFile, "hospital", DialogForm::LineList},
    {StreetDialogFile, "health", DialogForm::LineList},
    {StreetDialogFile, "cure1", DialogForm::LineList},
    {StreetDialogFile, "cure2", DialogForm::LineList},
};

class HospitalLayer : public engine::Layer, public BackActionDelegate {
public:
    // The two fees, drawn with equal chance.
    static constexpr int CureFees[] = {600, 800};
    // A treatment brings the fatigue down to this, if it is higher.
    static constexpr double CuredFatigue = 170;
    static constexpr const char* DoctorPicture = "images/npc/LiHui_7.png";

    static engine::Ptr<HospitalLayer> create() { return engine::makeNode<HospitalLayer>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

    bool init() override;
    const char* className() const override { return "HospitalLayer"; }

    // The end of each of the clinic's dialogues.
    void getBackAction() override;
    // Adds the doctor's portrait.
    void loadPerson();

    bool isCure() const { return m_isCure; }
    engine::Ptr<engine::Menu> getTreatmentMenu() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }
    engine::Ptr<engine::Sprite> getPerson() const { return m_personSp; }

private:
    bool m_isCure = false;
    std::vector<std::string> m_hospitalArray;
    engine::Ptr<engine::Menu> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;
    engine::Ptr<engine::Sprite> m_personSp;

    static inline engine::Weak<BackActionDelegate> m_delegate;

    void loadBg();
    void createTableView();
    void createGetBackMenu();
    void createDialog();
    void treat();
    void getBack();
    void playDialogue(const char* key);
};

}  // namespace game
