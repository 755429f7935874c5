// TianJiFu, the manor in Yi where Hong Zhan grows up away from court. The first visit plays its
// meeting: with him in year 8, which opens his talk here for the rest of the play; in any other
// year only the closed gate, and the talk is never offered. His talk, once a month across this
// place and his residence in the capital (`First_Chat_Zhan`), raises his favour and may ask for a
// gift; from year 10 on he has left and the button says so. The manor stays open until its back
// button; nothing here spends a day.
#pragma once

#include <optional>
#include <vector>

#include "adventure/town_place.h"
#include "engine/menu.h"
#include "home/ask_gift_talk.h"
#include "story/dialogue_keys.h"

namespace game {

class TianJiFuLayer : public OwnOpener<TianJiFuLayer, TownPlaceLayer> {
public:
    static constexpr const char* Picture = "images/gameScene/ChangJing_59.png";
    static constexpr int MeetingYear = 8;
    static constexpr int LeftFromYear = 10;

    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "TianJiFuLayer"; }
    void getBackAction() override;

    // The talk button, when it is shown.
    engine::Ptr<engine::Menu> getTalkMenu() const { return m_talkMenu; }
    const AskGiftTalk& getTalk() const { return *m_talk; }

private:
    std::optional<AskGiftTalk> m_talk;
    engine::Ptr<engine::Menu> m_talkMenu;
    engine::Ptr<engine::Menu> m_backMenu;

    void loadFirstVisit();
    void loadBg();
    void createMenu();
    void createGetBackMenu();
    void loadChatDialog();
};

}  // namespace game
