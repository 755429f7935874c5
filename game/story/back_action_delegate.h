// The call-back contract of every screen and scene controller: an opener passes itself to the
// screen it opens (setDelegate), and the screen calls the opener's getBackAction() once, with
// no arguments, when it closes or when its dialogue ends. Each getBackAction() is a small
// state machine that decides from the opener's own flags what comes next.
//
// Screens hold their delegate weakly: an opener that has gone is never called back, so an
// opener must stay alive (in the scene, or held by its own opener) until it has been called.
#pragma once

namespace game {

class BackActionDelegate {
public:
    virtual ~BackActionDelegate() = default;
    virtual void getBackAction() = 0;
};

}  // namespace game
