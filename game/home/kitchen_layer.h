// The household's four diets, the kitchen scene and the month's body effects.
//
// The diet index (0 to 3, kept by Property and saved as dietIndex) decides the food cost that
// each month run charges first and the body effects that the month's confirm applies:
//
//   diet   food a month   physical power   weight   stature and bust each +1 with a chance of
//   0      45             -2               -4       1 in 5
//   1      85             -1               -1       1 in 4
//   2      120            +3               +1       1 in 3
//   3      160            +6               +2       1 in 2
//
// The kitchen scene is the short dialogue played when the player picks a new diet on the
// attribute sheet. Its end brings the player back to the girl's room, closing the street, the
// garden or the family room where the sheet was opened.
#pragma once

#include <array>
#include <iterator>

#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"

namespace game {

// The dialogue of the kitchen scene, one key per diet.
inline constexpr DialogueKey kKitchenDialogue[] = {
    {"json/streetDialog.data", "kitchen0", DialogForm::LineList},
    {"json/streetDialog.data", "kitchen1", DialogForm::LineList},
    {"json/streetDialog.data", "kitchen2", DialogForm::LineList},
    {"json/streetDialog.data", "kitchen3", DialogForm::LineList},
};

struct Diet {
    int foodCost;       // a month
    int physicalpower;  // the month's change
    int weight;
    int growthChance;   // stature and bust grow when a draw from 0 to growthChance - 1 is 0
    const char* name;   // as the household calls it (the kitchen dialogues' words)
};

class KitchenLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr int DietCount = 4;
    static constexpr int NewGameDiet = 2;
    static constexpr const char* Background = "images/gameScene/ChangJing_21.png";
    static const std::array<Diet, DietCount> Diets;

    // The diet of an index 0..3 (any other index gives the new-game diet).
    static const Diet& dietOf(int index);
    // The play's diet index. The saved index is outside input: one outside 0 to 3 is taken as
    // the new-game diet (logged).
    static int currentDietIndex();

    // The kitchen scene for the newly chosen diet; the caller adds it to the running scene at
    // order 3. Its dialogue box is already on the scene.
    static engine::Ptr<KitchenLayer> create(int dietIndex);
    using engine::Layer::init;
    bool init(int dietIndex);
    const char* className() const override { return "KitchenLayer"; }

    // The kitchen dialogue's end.
    void getBackAction() override;

    // The month's body effects of the current diet (the month's confirm calls it).
    static void changeGirlPhysicalpowerWeight();
};

static_assert(std::size(kKitchenDialogue) == KitchenLayer::DietCount, "a kitchen dialogue for every diet");

}  // namespace game
