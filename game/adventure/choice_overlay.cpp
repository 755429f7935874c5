/*
 * Puts a question's buttons up as a dimmed full-screen overlay and reports the tapped one by its
 * position, counted from 0. Both create forms end in init, which builds one menu item for each
 * Button with a normal and a pressed face and binds it to its index. A tap runs choose, which
 * takes the overlay down first and calls the handler afterwards, so the handler can open the next
 * dialogue or overlay without this one in the way.
 */
#include "adventure/choice_overlay.h"

#include "adventure/adventure_dialogue.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSpacing = 15;
constexpr float kLabelSize = 28;

// A button picture with a label or a picture of its own in its middle.
Ptr<Node> face(const std::string& buttonPicture, const ChoiceOverlay::Button& b, bool pressed) {
    auto base = Sprite::create(buttonPicture);
    Size s = base->getContentSize();
    if (!b.picture.empty()) {
        // Without a pressed picture the normal one is shown on both faces, and the press is seen
        // from the base picture alone.
        auto pic = Sprite::create(pressed && !b.pressedPicture.empty() ? b.pressedPicture : b.picture);
        pic->setPosition(s.width / 2, s.height / 2);
        base->addChild(pic);
    } else {
        auto label = Label::create(b.label, MVFONT, kLabelSize);
        label->setName("choiceLabel");
        label->setPosition(s.width / 2, s.height / 2);
        base->addChild(label);
    }
    return base;
}

}  // namespace

Ptr<ChoiceOverlay> ChoiceOverlay::create(const std::vector<Button>& buttons, Handler onChoose) {
    return makeNode<ChoiceOverlay>(buttons, std::move(onChoose), Look{});
}

Ptr<ChoiceOverlay> ChoiceOverlay::create(const std::vector<Button>& buttons, Handler onChoose, const Look& look) {
    return makeNode<ChoiceOverlay>(buttons, std::move(onChoose), look);
}

std::vector<ChoiceOverlay::Button> ChoiceOverlay::labelled(const std::vector<std::string>& names,
                                                           const std::vector<std::string>& labels) {
    std::vector<Button> v;
    // Missing labels become empty and surplus labels are dropped: two names with one label give a
    // second button without text.
    for (size_t i = 0; i < names.size(); ++i) v.push_back({names[i], i < labels.size() ? labels[i] : "", "", ""});
    return v;
}

bool ChoiceOverlay::init(const std::vector<Button>& buttons, Handler onChoose, const Look& look) {
    if (!LayerColor::init(Color4B{0, 0, 0, 100}, WIDTH, HEIGHT)) return false;
    setName("ChoiceOverlay");
    m_onChoose = std::move(onChoose);

    // Nothing under the overlay reacts while it is up.
    swallowEveryTouch(*this, DialogBoxChoosePriority);

    std::vector<Ptr<MenuItem>> items;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A copy for this item, so its lambda keeps its own index while the loop counter moves on.
        const int position = int(i);
        auto item = MenuItemSprite::create(face(look.normal, buttons[i], false), face(look.pressed, buttons[i], true),
                                           [this, position](MenuItem*) { choose(position); });
        item->setName(buttons[i].name);
        items.push_back(item);
    }
    m_menu = Menu::create(items);
    m_menu->setName("choiceMenu");
    m_menu->alignItemsVertically(kSpacing);
    m_menu->setPosition(WIDTH / 2, HEIGHT / 2);
    // Registered after the overlay's own listener, so at the same priority it hears first.
    m_menu->setTouchPriority(DialogBoxChoosePriority);
    addChild(m_menu);
    return true;
}

void ChoiceOverlay::choose(int position) {
    // The first tap decides; a second one arriving while the overlay is closing must not run the
    // handler again.
    if (m_chosen) return;
    m_chosen = true;
    // Leaving the parent may drop the last reference to the overlay, so this one keeps m_onChoose
    // alive until the handler has returned.
    auto keep = self();
    removeFromParent();
    if (m_onChoose) m_onChoose(position);
}

}  // namespace game
