// The choice overlay of the adventure's questions: a black layer of alpha 100 over the whole
// screen that swallows every touch at DialogBoxChoosePriority, holding a vertical menu of
// buttons 15 apart, centred, at the same priority. The question's last dialogue box stays
// under it; a button removes the overlay and the question, then acts by its position.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/node.h"

namespace game {

class ChoiceOverlay : public engine::LayerColor {
public:
    // One button: its node name (its role), and either a label on the button picture or a
    // picture of its own (with its pressed form) on it.
    struct Button {
        std::string name;
        std::string label;
        std::string picture;
        std::string pressedPicture;
    };
    // The button pictures under the labels or pictures.
    struct Look {
        std::string normal = "images/Common/duihuaanniu.png";
        std::string pressed = "images/Common/duihuaanniu-anxia.png";
    };
    // onChoose gets the position (from 0) of the button tapped.
    using Handler = std::function<void(int position)>;

    static engine::Ptr<ChoiceOverlay> create(const std::vector<Button>& buttons, Handler onChoose);
    static engine::Ptr<ChoiceOverlay> create(const std::vector<Button>& buttons, Handler onChoose, const Look& look);
    // Buttons with labels only, named in order.
    static std::vector<Button> labelled(const std::vector<std::string>& names, const std::vector<std::string>& labels);

    using engine::LayerColor::init;
    bool init(const std::vector<Button>& buttons, Handler onChoose, const Look& look);
    const char* className() const override { return "ChoiceOverlay"; }

    engine::Ptr<engine::Menu> getMenu() const { return m_menu; }

private:
    engine::Ptr<engine::Menu> m_menu;
    Handler m_onChoose;
    bool m_chosen = false;
    void choose(int position);
};

}  // namespace game
