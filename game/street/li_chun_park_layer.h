// The theatre (梨春园) of the garden: with the ticket Jing Xian gave her, the girl goes in once and
// sees an opera, and the ticket is used up; without it, or before Jing Xian's gift, she is turned
// away at the door. In month 12 of year 10 the theatre is sealed for good, and a ticket still
// held can no longer be used. Nothing here costs money, a day or fatigue, and the theatre plays
// no music of its own.
//
// Opened as every place of the garden: create, then setDelegate with the hub, then added at
// drawing order 3.
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "model/goods/prop.h"
#include "story/dialogue_keys.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

inline constexpr DialogueKey kLiChunParkDialogue[] = {
    {StreetDialogFile, "First_Theatre_Shutdown", DialogForm::LineList},
    {StreetDialogFile, "liChunYuanNoOpen", DialogForm::LineList},
    {StreetDialogFile, "First_Enter_Acotr", DialogForm::LineList},
    {StreetDialogFile, "liChunYuanNoTicket", DialogForm::LineList},
    {StreetDialogFile, "traditionakOpera", DialogForm::Alternatives},
};

class LiChunParkLayer : public ClassWideOpener<LiChunParkLayer, VisitLayer> {
public:
    // The ticket, a grocery of the bag's props.
    static constexpr int TicketId = 173;
    // The month the theatre is sealed.
    static constexpr int ShutdownYear = 10;
    static constexpr int ShutdownMonth = 12;

    static engine::Ptr<LiChunParkLayer> create() { return engine::makeNode<LiChunParkLayer>(); }

    bool init() override;
    const char* className() const override { return "LiChunParkLayer"; }

    // True when the bag's props hold the ticket; the first in list order is kept as m_ticket.
    bool isHaveTicket();

    engine::Ptr<engine::Menu> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }

private:
    std::vector<std::string> m_liChunParkArray;
    PropPtr m_ticket;
    engine::Ptr<engine::Menu> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;

    void createTableView();
    void createShutdownDialog();
    void enter();
};

}  // namespace game
