// The Guandi temple of YunHai, where Zhu Xiaoliu stays once he has been met again and where
// Cheng Mengdie's story runs in year 11. Before that meeting the temple plays one dialogue and
// sends the girl back to the town. After it, a visit plays at most one story event (the first
// of its rows that holds) over the temple's picture with a column of buttons: Zhu Xiaoliu (his
// monthly talk, once a month), Cheng Mengdie (year 11 only) and leave. The temple stays open
// for as many talks as the player likes until "离开" is tapped.
#pragma once

#include <vector>

#include "adventure/town_events.h"
#include "adventure/town_place.h"
#include "engine/menu.h"
#include "story/dialogue_keys.h"

namespace game {

class GuanDiMiaoLayer : public OwnOpener<GuanDiMiaoLayer, TownPlaceLayer> {
public:
    static constexpr const char* Picture = "images/gameScene/ChangJing_41.png";
    static constexpr const char* MonthEventFile = "json/data/monthEvent.data";
    // The tags of the menu's buttons.
    static constexpr int ZhuXiaoLiuTag = 1, ChengMengDieTag = 2, LeaveTag = 3;
    // Where Zhu Xiaoliu's talk layer stands among the temple's children.
    static constexpr int TalkZ = 10;

    // The story events of a visit after the meeting, in order.
    // The keys the temple plays, for the data check.
    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "GuanDiMiaoLayer"; }
    void getBackAction() override;

    bool isLeave() const { return m_isLeave; }
    engine::Ptr<engine::Menu> getMenu() const { return m_menu; }

private:
    bool m_isLeave = false;
    engine::Ptr<engine::Menu> m_menu;

    void loadScene();
    void onButton(int tag);
    void playMonthEvent(const char* key);
};

}  // namespace game
