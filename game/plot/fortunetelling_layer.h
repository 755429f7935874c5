// The fortune-teller in the street, once in a play (year 12, month 10, day 26). A branching
// plot scene whose first answer asks for a reading: eight times in ten it succeeds, costs the
// fee, and the teller foretells the girl's calling by the word of the profession ending the
// ending judge would give her as she is that day; otherwise it fails and costs nothing. The
// other answers play their branch alone.
#pragma once

#include <string>

#include "plot/branch_plot_scene.h"

namespace game {

class FortunetellingLayer : public BranchPlotMember<FortunetellingLayer> {
public:
    static constexpr const char* ClassName = "FortunetellingLayer";
    // A successful reading's fee, taken once.
    static constexpr int Fee = 500;
    // A draw of 0..99 below this succeeds.
    static constexpr int SuccessChance = 80;

    // The fortune-telling word of the profession row the ending judge would choose now (the
    // last row's when no earlier row holds); nothing is recorded.
    static std::string getFortunetellingName();
    // A fresh list of the success lines, the prediction appended to the first line's talk.
    static DialogList getSuccessDialog();

protected:
    void chooseAnswer(int k) override;
};

}  // namespace game
