// What every place screen of the streets shares: the close button at the bottom right of the
// 853-point design and the way a place closes — no more taps, the opener's continuation at
// once, the standard closing animation, then the screen goes; and what the hubs and places do
// around their dialogues: play one over the street's table, hide and show the status display,
// bring the girl's figure back to the front.
#pragma once

#include <functional>
#include <string>

#include "engine/menu.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialog_box_layer.h"

namespace game {

struct PlaceScreen {
    // The close button's lower-left corner before 1.5 x OFFSET, in design points.
    static constexpr float CloseX = 670;
    static constexpr float CloseY = 40;
    static constexpr const char* CloseName = "close";

    // The close button ("images/Bags/Anniu1.png" with "images/Common/guanbi.png"; pressed
    // "images/Bags/AnniuAnxia1.png" with "images/Common/guanbi-anxia.png") in a menu at (0, 0),
    // its item named "close".
    static engine::Ptr<engine::Menu> createCloseMenu(std::function<void()> onTap);
    // The back button of the places that show a picture and buttons ("images/Common/anniu.png"
    // with "images/Setup/InputName/fanhui.png"; pressed "images/Common/anniu-anxia.png" with
    // "images/Setup/InputName/fanhui_xia.png"), its lower-right corner at (WIDTH - 30, 30), in
    // a menu at (0, 0), its item named "back". It disables itself at its first tap.
    static engine::Ptr<engine::Menu> createBackMenu(std::function<void()> onTap);
    // A button of such a place: "images/GoStreet/anniu.png" (pressed
    // "images/GoStreet/anniu-anxia.png") with the text centred on it in MVFONT at size 30, its
    // upper-right corner at topRight.
    static engine::Ptr<engine::MenuItem> labelledButton(const std::string& text, engine::Vec2 topRight,
                                                        std::function<void()> onTap);

    // Closes a place screen: a transparent blocker over the whole screen takes every later
    // touch, the opener's getBackAction runs at once, every descendant scales to 1.1 and fades
    // out while the screen scales to 1.1 over 0.3 s, and then its children and the screen go.
    // A screen that is already closing ignores the call.
    static void close(const engine::Ptr<engine::Node>& screen, const engine::Ptr<BackActionDelegate>& opener);
    // The same with the continuation given as a step, and a step run just before the screen
    // goes (nothing runs it if the screen is removed some other way first).
    static void close(const engine::Ptr<engine::Node>& screen, const std::function<void()>& handBack,
                      std::function<void()> whenGone = {});
    // The first part of close alone: from now on the screen takes no tap. True when it did
    // block; false when the screen was already closing.
    static bool blockTaps(const engine::Ptr<engine::Node>& screen);
    // Whether the screen takes no more taps because it is closing.
    static bool isClosing(const engine::Ptr<engine::Node>& screen);

    // A dialogue box over the lines (or the lines of a key of the street's table) on the
    // running scene at DialogBoxZ, its portraits at point, the delegate told when it ends; the
    // box of the first line.
    static engine::Ptr<DialogBoxLayer> playDialogue(const DialogList& lines, engine::Vec2 point,
                                                    const engine::Ptr<BackActionDelegate>& delegate);
    static engine::Ptr<DialogBoxLayer> playDialogue(const char* key, engine::Vec2 point,
                                                    const engine::Ptr<BackActionDelegate>& delegate);
    // Shows or hides the status display, when there is one.
    static void setStatusDisplayVisible(bool visible);
    // The status of a story flag (0 when the registry has no such flag), and its assignment.
    static int flagStatus(const char* name);
    static void setFlag(const char* name, int status);

    // Puts the girl's figure back at drawing order 1 of the running scene, when it stands there.
    static void bringGirlToFront();
};

// A place class with its own class-wide opener, as every place screen keeps one: held weakly,
// the last setDelegate wins. Base declares `virtual Ptr<BackActionDelegate> opener() const`.
template <class Self, class Base>
class ClassWideOpener : public Base {
public:
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

protected:
    engine::Ptr<BackActionDelegate> opener() const override { return m_delegate.lock(); }
    static inline engine::Weak<BackActionDelegate> m_delegate;
};

}  // namespace game
