// The achievements screen over the main menu: one card for every row of AchieveTxt in a
// horizontal list, each showing whether the achievement is not yet reached, reached and
// waiting to be claimed, or claimed, with a button that claims its reward. What is reached
// lives in the global record (`Achieve`, set by the ending, the bag and the sign-in); this
// screen only reads it and records claims.
//
// A row's `ID` names both its progress entry (entry ID of `Achieve`, which holds one entry per
// id, the unused id 6 included) and the id the claim sends, so the cards after the gap in the
// ids show and claim their own achievement.
//
// A claim is final on the device from the tap on: the record is written before anything is
// sent, then message 12 goes to the game server and, after its good reply, message 13. No
// reply is read and nothing is retried.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"

namespace game {

class AchieveLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr engine::Size ListSize{600, 310};
    static constexpr float CellWidth = 200;
    static constexpr engine::Size CellArea{170, 300};
    static constexpr float BoardBottom = 110;
    static constexpr float TitleBelowTop = 50;
    static constexpr float FrameBottom = 110;
    static constexpr float PlateBottom = 70;
    static constexpr float ButtonBottom = 5;
    static constexpr float NameFontSize = 23;
    static constexpr const char* ClaimedNotice = "该成就已领取！";

    static constexpr const char* Background = "images/TitlesMainMenu/zhucaidanBeijingtu.png";
    static constexpr const char* Board = "images/achieve/diban.png";
    static constexpr const char* Title = "images/achieve/chengjiu.png";
    static constexpr const char* CloseNormal = "images/achieve/guanbi.png";
    static constexpr const char* ClosePressed = "images/achieve/guanbi-anxia.png";
    static constexpr const char* ArrowNormal = "images/achieve/zuoyou.png";
    static constexpr const char* ArrowPressed = "images/achieve/zuoyou-gaoliang.png";
    static constexpr const char* CardFrame = "images/achieve/chengjiukuang.png";
    static constexpr const char* NamePlate = "images/achieve/chengjiucao.png";
    static constexpr const char* ClosedBox = "images/achieve/chengjiuxiangzi.png";
    static constexpr const char* OpenBox = "images/achieve/chengjiuxiangzikai.png";
    static constexpr const char* NotAchievedBadge = "images/achieve/weidacheng.png";
    static constexpr const char* AchievedBadge = "images/achieve/dacheng.png";
    static constexpr const char* ClaimNormal = "images/achieve/lingqu.png";
    static constexpr const char* ClaimPressed = "images/achieve/lingqu-anxia.png";

    // The three states of a card.
    enum class State { NotAchieved, Achieved, Claimed };

    static engine::Ptr<AchieveLayer> create();
    // The opener, made visible again when the screen closes (the last call wins; held weakly).
    static void setDelegate(const engine::Ptr<engine::Node>& opener);
    // Kind 1: "该成就已领取！" on the tip bar.
    static void createTooltip(int kind);

    // The state of the achievement with that id, from the global record; nothing when the
    // record has no entry for it.
    static std::optional<State> stateOf(int id);
    // The id of the row at that position of AchieveTxt (from 0), or nothing.
    static std::optional<int> idOfRow(size_t row);

    bool init() override;
    const char* className() const override { return "AchieveLayer"; }

    // The claim button of the achievement with that id: the notice when it is claimed, the
    // claim when it is reached.
    void claimCallback(int id);
    void closeCallback();

    engine::Ptr<engine::TableView> getTableView() const { return m_TableView; }

    engine::Size cellSize(engine::TableView*) override { return {CellWidth, ListSize.height}; }
    size_t numberOfCells(engine::TableView*) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;

private:
    static engine::Weak<engine::Node> m_delegate;
    engine::Ptr<engine::Sprite> m_DiBgSp;
    engine::Size m_DiSize;
    engine::Ptr<engine::TableView> m_TableView;

    float listLeft() const;
    float listBottom() const;
    // True when the button's centre lies inside the list's view.
    bool isInView(engine::MenuItem* item) const;
    void loadBg();
    void createMenu();
    void createList();
    // Builds the card of a row anew from the records as they are now.
    void fillCell(const engine::Ptr<engine::TableViewCell>& cell, size_t row);
    // The progress entry of an id, or nullptr.
    static nlohmann::json* progressOf(int id);
};

// Gives the screen to the main menu (registerStartUpScreens calls it).
void registerAchieveLayer();

}  // namespace game
