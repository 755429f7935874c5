// The choice overlay that every question of the game lays over its dialogue box: a black layer
// of alpha 100 over the whole screen that claims and swallows every touch at
// DialogBoxChoosePriority, holding one image button per answer in a menu at the same priority.
// The menu hears a touch before the layer (of two handlers of one priority the later one comes
// first), so only the buttons react; the question box beneath keeps its line, the screens under
// it take nothing, and the dialogue box's camera, whose priority is higher still, keeps working.
//
// How a screen asks:
//     ChoiceOverlay::Options ask;
//     ask.buttons = ChoiceOverlay::labelled(labels);        // named choice1, choice2, ...
//     ask.firstTag = 1;                                     // the tag, and the number handed on
//     m_chooseLayer = ChoiceOverlay::open(ask, [this](int tag) { choose(tag); });
// By default the buttons are "images/Common/duihuaanniu.png" (pressed "…-anxia.png") with the
// label in MVFONT at size 28, in one column 15 apart centred on the screen, and the overlay
// stands at DialogBoxZ on the running scene, above the question's pictures. A tap removes the
// overlay first and then calls the handler once with the button's tag; a second tap in the same
// frame is ignored. A button may carry a picture of its own in place of its label (the monster
// encounter's talk, strike and evade; the Double Ninth contests, each on the festival's frame).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/node.h"

namespace game {

class ChoiceOverlay : public engine::LayerColor {
public:
    static constexpr uint8_t Alpha = 100;

    struct Button {
        std::string name;            // the node name of the button, after its role
        std::string label;           // the text on it
        std::string picture = "";    // or a picture of its own on it (the label is then unused)
        std::string pressedPicture = "";
    };
    // The button picture, its pressed form, and the label's size.
    struct Look {
        std::string normal = "images/Common/duihuaanniu.png";
        std::string pressed = "images/Common/duihuaanniu-anxia.png";
        float fontSize = 28;
    };
    // Where the buttons stand: one column, first on top, with `spacing` points between
    // neighbours and the menu at `centre` (the screen's centre when unset); or, when
    // `topLeft` is set, each button anchored at its top-left corner at topLeft(index) (index
    // from 0) in a menu at (0, 0).
    struct Layout {
        float spacing = 15;
        std::optional<engine::Vec2> centre;
        std::function<engine::Vec2(int index)> topLeft;
    };
    struct Options {
        std::vector<Button> buttons;
        Look look;
        Layout layout;
        int firstTag = 1;  // the first button's tag; the next ones count on from it
    };
    using Handler = std::function<void(int tag)>;

    static engine::Ptr<ChoiceOverlay> create(const Options& options, Handler onChoose);
    // Makes the overlay and adds it to the running scene at z; nothing without a running scene.
    static engine::Ptr<ChoiceOverlay> open(const Options& options, Handler onChoose, int z);
    static engine::Ptr<ChoiceOverlay> open(const Options& options, Handler onChoose);
    // Buttons for the labels, named prefix<first>, prefix<first + 1>, ... (name them by their
    // tags: choice1, choice2 ... for tags from 1).
    static std::vector<Button> labelled(const std::vector<std::string>& labels, const std::string& prefix = "choice",
                                        int first = 1);
    // Buttons named by their roles, with the labels in the same order.
    static std::vector<Button> named(const std::vector<std::string>& names, const std::vector<std::string>& labels);

    using engine::LayerColor::init;
    bool init(const Options& options, Handler onChoose);
    const char* className() const override { return "ChoiceOverlay"; }

    engine::Ptr<engine::Menu> getMenu() const { return m_menu; }
    // The button with that tag, or nothing.
    engine::Ptr<engine::MenuItem> getButton(int tag) const;

private:
    engine::Ptr<engine::Menu> m_menu;
    Handler m_onChoose;
    bool m_chosen = false;
    void choose(int tag);
};

}  // namespace game
