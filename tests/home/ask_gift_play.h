// Plays the dialogue on show on a stage the way the player reads it, for the tests of the
// gift-asking talk: each box's text typed to its end, then its strip tapped, until no box is
// left or the talk's question stands open under its overlay (which a tap on the strip would
// not pass). Returns the talks shown, before their display marks are replaced.
#pragma once

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/testing.h"
#include "story/dialog_box_layer.h"

namespace hometest {

inline std::vector<std::string> playUntilQuestion(const engine::Ptr<engine::Node>& stage) {
    auto box = [&]() -> engine::Ptr<game::DialogBoxLayer> {
        for (const auto& n : stage->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) return b;
        return nullptr;
    };
    std::vector<std::string> shown;
    for (int guard = 0; guard < 100 && !stage->getChildByName("ChoiceOverlay"); ++guard) {
        auto b = box();
        if (!b) break;
        for (int i = 0; i < 2000 && !b->isTextComplete(); ++i) engine::Director::shared().step(1.0 / 60);
        shown.push_back(b->getDialog()->getTalk());
        engine::tapNode(engine::findByName(b, "tapStrip"));
        engine::Director::shared().step(1.0 / 60);
    }
    return shown;
}

}  // namespace hometest
