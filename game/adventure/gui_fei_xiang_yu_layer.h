// GuiFeiXiangYu, the bath house of YunHai. Once, before year 11 and while the theatre is still
// open, the girl meets the actor she knows there instead of bathing. Otherwise the house offers
// one bath for the first seven baths and three from the eighth on, whatever the money (it may go
// below 0); a bath spends the night, leaving spends nothing. From the eighth bath on, the scrub
// of lines 3 and 4 shows a picture by the girl's age.
#pragma once

#include <string>
#include <vector>

#include "adventure/town_pastime.h"
#include "story/dialogue_keys.h"

namespace game {

class GuiFeiXiangYuLayer : public OwnOpener<GuiFeiXiangYuLayer, TownPastimeLayer> {
public:
    // YunHai's picture, behind the morning.
    static constexpr const char* TownPicture = "images/gameScene/ChangJing_34.png";
    // Baths taken up to this count get the first offer.
    static constexpr int FirstOfferUpTo = 6;
    static constexpr int ActorBeforeYear = 11;

    struct Bath {
        const char* key;  // its dialogue; "bathLeave" for leaving
        int money;
        int fatigue;
    };
    // The bath of a button by position in each offer; a position beyond the offer's baths leaves.
    static Bath firstOfferBath(int position);
    static Bath laterOfferBath(int position);
    // The scrub's picture at an age: "images/event/CuoZao_0/1/2.png".
    static std::string scrubPicture(int age);

    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "GuiFeiXiangYuLayer"; }

    // Whether this visit has the offer of the eighth bath on.
    bool isLaterOffer() const { return m_isLaterOffer; }

private:
    bool m_isLaterOffer = false;
    engine::Weak<engine::Node> m_dialogLayer;

    static bool judgeActorMeeting();
    void createChooseLayer() override;
    void afterChoice() override;
    void onChoice(int position);
};

}  // namespace game
