/*
 * Gives the town screens their shared button look, button positions, dialogue playing and way
 * back. A place plays its lines with itself as delegate, and sooner or later calls handBack, which
 * tells the opener and then takes the place off the scene. m_handedBack makes that happen once.
 */
#include "adventure/town_place.h"

#include "adventure/adventure_dialogue.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRightMargin = 20;
constexpr float kTopMargin = 30;
constexpr float kBottomMargin = 20;
constexpr float kColumnStep = 60;
constexpr float kLabelSize = 30;

}  // namespace

Ptr<MenuItem> townButton(const std::string& label, const std::string& name, std::function<void()> onTap) {
    auto face = [&](const char* picture) {
        auto sprite = Sprite::create(picture);
        auto text = Label::create(label, MVFONT, kLabelSize);
        text->setName("buttonLabel");
        text->setPosition(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
        sprite->addChild(text);
        return sprite;
    };
    auto item = MenuItemSprite::create(face("images/GoStreet/anniu.png"), face("images/GoStreet/anniu-anxia.png"),
                                       [onTap = std::move(onTap)](MenuItem*) {
                                           if (onTap) onTap();
                                       });
    item->setName(name);
    return item;
}

// Index 0 has its top edge 30 below the top of the screen; index 2 stands 120 lower, whatever the
// button's height.
Vec2 townColumnPoint(int index, Size button) {
    return {OFFSET + 853 - kRightMargin - button.width / 2,
            HEIGHT - kTopMargin - button.height / 2 - kColumnStep * float(index)};
}

Vec2 townCornerPoint(Size button) { return {OFFSET + 853 - kRightMargin - button.width / 2, kBottomMargin + button.height / 2}; }

void TownPlaceLayer::handBack() {
    if (m_handedBack) return;
    // Set before the opener is called, so a call that comes back here during getBackAction returns
    // at once.
    m_handedBack = true;
    // Holds a reference to the end of the function, because the opener or removeFromParent may
    // drop the last other one while this method still runs.
    auto keep = self();
    if (auto o = opener()) o->getBackAction();
    removeFromParent();
}

void TownPlaceLayer::playCentred(const DialogList& lines) {
    playDialog(lines, centredPortrait(), selfAs<TownPlaceLayer>());
}

void TownPlaceLayer::playAtLeftEdge(const DialogList& lines) {
    playDialog(lines, leftEdgePortrait(), selfAs<TownPlaceLayer>());
}

}  // namespace game
