/*
 * Puts hint pictures over a screen, with one base class that makes three of the four guides vanish
 * at a touch. showGuideOnce decides from a stored boolean whether to build a guide at all. A
 * tap-away guide sets up its touch handler through TapAwayGuideLayer::init first and adds its
 * pictures after that.
 */
#include "home/first_time_guides.h"

#include "engine/director.h"
#include "engine/user_defaults.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

namespace {
Ptr<Sprite> centredPicture(const char* path) {
    auto sp = Sprite::create(path);
    sp->setPosition(WIDTH / 2, HEIGHT / 2);
    return sp;
}
}  // namespace

// The default reads true while the guide is still due. createGuide is called just in that case and
// with a running scene, so other openings build nothing.
void showGuideOnce(const char* userDefaultKey, const std::function<Ptr<Node>()>& createGuide) {
    auto& defaults = UserDefault::shared();
    if (!defaults.getBoolForKey(userDefaultKey)) return;
    if (auto scene = Director::shared().getRunningScene()) scene->addChild(createGuide(), 5);
    defaults.setBoolForKey(userDefaultKey, false);
}

bool MainGuideLayer::init() {
    if (!Layer::init()) return false;
    setName("MainGuideLayer");
    addChild(centredPicture(Picture));
    return true;
}

// An overload that takes the priority, not the virtual init(): each subclass's own init() calls it
// with its TouchPriority.
bool TapAwayGuideLayer::init(int touchPriority) {
    if (!Layer::init()) return false;
    m_TouchPriority = touchPriority;
    TouchListener firstTouch;
    firstTouch.priority = touchPriority;
    firstTouch.swallowTouches = true;
    // The touch stays claimed after the guide has gone, so its end reaches nothing either.
    firstTouch.onTouchBegan = [this](const Touch&) {
        removeFromParent();
        return true;
    };
    addTouchListener(firstTouch);
    return true;
}

Ptr<Sprite> TapAwayGuideLayer::addCentred(const char* path) {
    auto sp = centredPicture(path);
    addChild(sp);
    return sp;
}

bool PropsGuid::init() {
    if (!TapAwayGuideLayer::init(TouchPriority)) return false;
    setName("PropsGuid");
    addCentred(Picture);
    return true;
}

bool SchduleGuideLayer::init() {
    if (!TapAwayGuideLayer::init(TouchPriority)) return false;
    setName("SchduleGuideLayer");
    addCentred(Picture);
    return true;
}

bool StreetGuideLayer::init() {
    if (!TapAwayGuideLayer::init(TouchPriority)) return false;
    setName("StreetGuideLayer");
    addCentred(Backdrop);
    struct Hint {
        const char* path;
        Vec2 anchor;
        Vec2 point;
    };
    // On a 1136-wide screen the anchor points fall at x 420, 921 and 1141. The last two are bottom
    // right corners measured from the right edge, so the third picture ends 5 points beyond it.
    const Hint hints[] = {
        {HomeHint, {0.5f, 0}, {WIDTH / 2 - 148, 90}},
        {GoHint, {1, 0}, {WIDTH - 215, HEIGHT - 220}},
        {AnotherHint, {1, 0}, {WIDTH + 5, 85}},
    };
    for (const Hint& h : hints) {
        auto sp = Sprite::create(h.path);
        sp->setAnchorPoint(h.anchor);
        sp->setPosition(h.point);
        addChild(sp);
    }
    return true;
}

}  // namespace game
