// What every screen of the towns shares — the hubs, their story spots and their shops: one
// opener held class-wide by each class (the last setDelegate wins; held weakly), the one
// hand-back to it, and the way the towns' own scenes play a dialogue of risk.data.
//
// An opener makes a place and names itself its delegate in one step:
//     auto place = OldHouseLayer::open(hub);     // create(), then setDelegate(hub)
//     runningScene->addChild(place, 4);
#pragma once

#include <functional>
#include <string>

#include "engine/menu.h"
#include "engine/node.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game {

// A button of the towns' menus: "images/GoStreet/anniu.png" (pressed "…-anxia.png") with its
// label in the middle, MVFONT at size 30.
engine::Ptr<engine::MenuItem> townButton(const std::string& label, const std::string& name, std::function<void()> onTap);
// Where the centre of the index-th button (from 0) of a column at the right edge of the
// 853-point middle stands, from the top down, 60 apart; and of the lone button at its bottom
// right.
engine::Vec2 townColumnPoint(int index, engine::Size button);
engine::Vec2 townCornerPoint(engine::Size button);

class TownPlaceLayer : public engine::Layer, public BackActionDelegate {
public:
    // Whether the place has handed back (it takes no call-back after that).
    bool hasHandedBack() const { return m_handedBack; }

protected:
    virtual engine::Weak<BackActionDelegate>& delegateSlot() = 0;
    engine::Ptr<BackActionDelegate> opener() { return delegateSlot().lock(); }
    // The opener's getBackAction once, then the place leaves the running scene at once.
    void handBack();
    // Plays lines with the place as delegate, the speakers' portraits centred (the towns' own
    // scenes), or at the left edge.
    void playCentred(const DialogList& lines);
    void playAtLeftEdge(const DialogList& lines);

    bool m_handedBack = false;
};

// A town place class with its own class-wide opener.
template <class Self, class Base>
class OwnOpener : public Base {
public:
    static engine::Ptr<Self> create() { return engine::makeNode<Self>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { s_delegate = delegate; }
    // create, then setDelegate(opener).
    static engine::Ptr<Self> open(const engine::Ptr<BackActionDelegate>& opener) {
        auto place = create();
        setDelegate(opener);
        return place;
    }

protected:
    engine::Weak<BackActionDelegate>& delegateSlot() override { return s_delegate; }

private:
    static inline engine::Weak<BackActionDelegate> s_delegate;
};

}  // namespace game
