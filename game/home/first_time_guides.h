// The four first-time guides: overlays of hint pictures that explain a screen the first time
// the player meets it. They hold no state; the screen that opens one decides when, from a
// boolean user default or a story flag, and adds it where it belongs:
//   MainGuideLayer     the home screen      the month runner's hand-back, once per play
//                                           (First_Start_Explain); it lays the tap catcher
//   PropsGuid          the attribute sheet  its first opening after a new game ("firstprops")
//   SchduleGuideLayer  the month plan       its first opening after a new game ("firstschedule")
//   StreetGuideLayer   the street hub       year 8 month 1, when the hub gets control back
//                                           after its first event (First_Meet_Barber)
// Every guide but the home guide goes at the first touch that begins anywhere, and that touch
// is its own: nothing beneath sees it, on its pictures or elsewhere.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/sprite.h"

namespace game {

// The plan screen's and the attribute sheet's opening: while the boolean user default is true,
// the guide goes on the running scene at order 5, over the screen, and the default is cleared.
void showGuideOnce(const char* userDefaultKey, const std::function<engine::Ptr<engine::Node>()>& createGuide);

// The home guide's picture, centred. Its opener supplies the tap that removes it.
class MainGuideLayer : public engine::Layer {
public:
    static constexpr const char* Picture = "images/NewGurid/xinshouzhidao.png";
    static engine::Ptr<MainGuideLayer> create() { return engine::makeNode<MainGuideLayer>(); }
    bool init() override;
    const char* className() const override { return "MainGuideLayer"; }
};

// A guide that takes the first touch: one single-touch handler at its priority that claims and
// swallows every touch; the first removes the guide.
class TapAwayGuideLayer : public engine::Layer {
public:
    using engine::Layer::init;
    bool init(int touchPriority);
    int getTouchPriority() const { return m_TouchPriority; }

protected:
    // A picture centred on the screen.
    engine::Ptr<engine::Sprite> addCentred(const char* path);

private:
    int m_TouchPriority = 0;
};

class PropsGuid : public TapAwayGuideLayer {
public:
    static constexpr int TouchPriority = -500;
    static constexpr const char* Picture = "images/NewGurid/props.png";
    // True from the new-game confirmation until the attribute sheet shows the guide.
    static constexpr const char* UserDefaultKey = "firstprops";
    static engine::Ptr<PropsGuid> create() { return engine::makeNode<PropsGuid>(); }
    bool init() override;
    const char* className() const override { return "PropsGuid"; }
};

class SchduleGuideLayer : public TapAwayGuideLayer {
public:
    static constexpr int TouchPriority = -1500;
    static constexpr const char* Picture = "images/NewGurid/schdule.png";
    // True from the new-game confirmation until the month plan screen shows the guide.
    static constexpr const char* UserDefaultKey = "firstschedule";
    static engine::Ptr<SchduleGuideLayer> create() { return engine::makeNode<SchduleGuideLayer>(); }
    bool init() override;
    const char* className() const override { return "SchduleGuideLayer"; }
};

// The street hub adds it as its own child at order -1: over the hub's background, under its
// controls, and still served before them.
class StreetGuideLayer : public TapAwayGuideLayer {
public:
    static constexpr int TouchPriority = -500;
    static constexpr const char* Backdrop = "images/NewGurid/alphabg.png";
    static constexpr const char* HomeHint = "images/NewGurid/homefont.png";
    static constexpr const char* GoHint = "images/NewGurid/gofont.png";
    static constexpr const char* AnotherHint = "images/NewGurid/anotherfont.png";
    static engine::Ptr<StreetGuideLayer> create() { return engine::makeNode<StreetGuideLayer>(); }
    bool init() override;
    const char* className() const override { return "StreetGuideLayer"; }
};

}  // namespace game
