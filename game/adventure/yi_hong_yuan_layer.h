// YiHongYuan, the pleasure house of XiangHe. A girl under 16 is sent away, and so is one who
// comes as herself; in the courtesan's dress and the peony hairstyle she is let in and chooses
// one of five companions for the evening. One is hers only when the money is above the
// companion's price (money, 1 evil, 2 treason, 50 fatigue less); either way she spends the night.
#pragma once

#include <array>
#include <vector>

#include "adventure/town_pastime.h"
#include "story/dialogue_keys.h"

namespace game {

class YiHongYuanLayer : public OwnOpener<YiHongYuanLayer, TownPastimeLayer> {
public:
    static constexpr int MusicId = 22;
    static constexpr int AgeFrom = 16;
    // The disguise: the clothes and the hairstyle the girl must wear together.
    static constexpr int DisguiseClothesId = 76;
    static constexpr int DisguiseHairId = 28;
    static constexpr const char* TownPicture = "images/gameScene/ChangJing_37.png";

    struct Companion {
        int price;
        int speaker;       // her id in the character table
        const char* name;  // the node name of her button
    };
    // In the order of the buttons (the labels of `yihongyuanNPC`).
    static const std::array<Companion, 5>& companions();

    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "YiHongYuanLayer"; }

private:
    void createChooseLayer() override;
    void afterChoice() override;
    void onChoice(int position);
};

}  // namespace game
