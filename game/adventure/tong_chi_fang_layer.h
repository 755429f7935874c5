// TongChiFang, the gambling den of XiangHe. After the greeting the girl may gamble (with more
// than 100 in money: a result from −99 to +100, 20 fatigue, 1 evil, 2 treason and the night),
// leave, or, once Li Conger has let her be at the den (`First_Stop_Conger` 1), look for Li
// Conger: once a month her talk, which plays on over the town after the den has closed.
#pragma once

#include <vector>

#include "adventure/town_pastime.h"
#include "story/dialogue_keys.h"

namespace game {

class TongChiFangLayer : public OwnOpener<TongChiFangLayer, TownPastimeLayer> {
public:
    static constexpr const char* Picture = "images/gameScene/ChangJing_31.png";
    // XiangHe's picture, behind the morning.
    static constexpr const char* TownPicture = "images/gameScene/ChangJing_37.png";
    // The choice's buttons, by position.
    static constexpr int GambleTag = 0, LeaveTag = 1, LiCongerTag = 2;
    // A gamble needs more money than this.
    static constexpr int MoneyAbove = 100;

    // The keys the den plays, for the data check.
    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "TongChiFangLayer"; }

private:
    void loadBg();
    void createChooseLayer() override;
    void afterChoice() override;
    void onChoice(int position);
    void gamble();
    void findLiConger();
};

}  // namespace game
