/*
 * Builds a modal layer of answer buttons and reports the one tapped to its handler. The open()
 * forms put it on the running scene, init() lays out the buttons over a listener that claims all
 * other touches, and choose() takes the first tap, removes the layer and calls the handler with
 * the button's tag.
 */
#include "story/choice_overlay.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

Ptr<ChoiceOverlay> ChoiceOverlay::create(const Options& options, Handler onChoose) {
    return makeNode<ChoiceOverlay>(options, std::move(onChoose));
}

Ptr<ChoiceOverlay> ChoiceOverlay::open(const Options& options, Handler onChoose, int z) {
    auto scene = Director::shared().getRunningScene();
    // Without a scene nothing is built and the handler is never called, so a caller that waits for
    // an answer has to check for null.
    if (!scene) {
        log("choice overlay: no running scene to ask on");
        return nullptr;
    }
    auto overlay = create(options, std::move(onChoose));
    if (overlay) scene->addChild(overlay, z);
    return overlay;
}

Ptr<ChoiceOverlay> ChoiceOverlay::open(const Options& options, Handler onChoose) {
    return open(options, std::move(onChoose), DialogBoxZ);
}

std::vector<ChoiceOverlay::Button> ChoiceOverlay::labelled(const std::vector<std::string>& labels,
                                                           const std::string& prefix, int first) {
    std::vector<Button> buttons;
    // With the default prefix and first number, two labels give buttons named choice1 and choice2.
    for (size_t i = 0; i < labels.size(); ++i) buttons.push_back({prefix + std::to_string(first + int(i)), labels[i]});
    return buttons;
}

std::vector<ChoiceOverlay::Button> ChoiceOverlay::named(const std::vector<std::string>& names,
                                                        const std::vector<std::string>& labels) {
    std::vector<Button> buttons;
    // The names set the number of buttons: a name without a label gets an empty one, and labels
    // beyond the names are ignored.
    for (size_t i = 0; i < names.size(); ++i) buttons.push_back({names[i], i < labels.size() ? labels[i] : ""});
    return buttons;
}

namespace {

// The button picture with its label, or with a picture of its own, in its middle.
Ptr<Node> face(const std::string& buttonPicture, const ChoiceOverlay::Button& b, float fontSize, bool pressed) {
    auto base = Sprite::create(buttonPicture);
    const Size s = base->getContentSize();
    Ptr<Node> top;
    if (!b.picture.empty()) {
        // A button with a picture but no pressed picture shows the same one in both states; only
        // the base beneath it changes.
        top = Sprite::create(pressed && !b.pressedPicture.empty() ? b.pressedPicture : b.picture);
    } else {
        top = Label::create(b.label, MVFONT, fontSize);
        top->setName("choiceLabel");
    }
    top->setPosition(s.width / 2, s.height / 2);
    base->addChild(top);
    return base;
}

}  // namespace

bool ChoiceOverlay::init(const Options& options, Handler onChoose) {
    if (!LayerColor::init(Color4B{0, 0, 0, Alpha}, WIDTH, HEIGHT)) return false;
    setName("ChoiceOverlay");
    m_onChoose = std::move(onChoose);

    // Nothing under the overlay reacts while it is up.
    TouchListener claimAll;
    // Claiming at began is enough to swallow the touch, so screens that listen at a lower priority
    // never hear of it.
    claimAll.priority = DialogBoxChoosePriority;
    claimAll.swallowTouches = true;
    claimAll.onTouchBegan = [](const Touch&) { return true; };
    addTouchListener(claimAll);

    std::vector<Ptr<MenuItem>> items;
    for (size_t i = 0; i < options.buttons.size(); ++i) {
        // Tags run on from firstTag: three buttons from 5 get 5, 6 and 7, and the handler receives
        // that tag, not the index.
        const int tag = options.firstTag + int(i);
        const Button& b = options.buttons[i];
        // Each button needs two separate faces, normal and pressed. The callback holds a plain
        // pointer, so choose() itself must keep the overlay alive once it removes it.
        auto item = MenuItemSprite::create(face(options.look.normal, b, options.look.fontSize, false),
                                           face(options.look.pressed, b, options.look.fontSize, true),
                                           [this, tag](MenuItem*) { choose(tag); });
        item->setName(options.buttons[i].name);
        item->setTag(tag);
        items.push_back(item);
    }
    m_menu = Menu::create(items);
    m_menu->setName("choiceMenu");
    for (const auto& item : items) item->setZOrder(1);
    if (options.layout.topLeft) {
        // With the menu at the origin, the points that topLeft gives are the overlay's own
        // coordinates.
        m_menu->setPosition(0, 0);
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->setAnchorPoint({0, 1});
            items[i]->setPosition(options.layout.topLeft(int(i)));
        }
    } else {
        // The column is first spread around the menu's own origin, then the whole menu is moved to
        // the centre asked for.
        m_menu->alignItemsVertically(options.layout.spacing);
        m_menu->setPosition(options.layout.centre.value_or(Vec2{WIDTH / 2, HEIGHT / 2}));
    }
    // Registered after the layer's own handler when the overlay enters the scene, so at the
    // same priority the buttons hear a touch first.
    m_menu->setTouchPriority(DialogBoxChoosePriority);
    addChild(m_menu);
    return true;
}

Ptr<MenuItem> ChoiceOverlay::getButton(int tag) const {
    // Gives null before the menu exists, for an unknown tag, and for a child that is not a menu
    // item.
    return std::dynamic_pointer_cast<MenuItem>(m_menu ? m_menu->getChildByTag(tag) : nullptr);
}

void ChoiceOverlay::choose(int tag) {
    if (m_chosen) return;
    // Set before the handler runs, so another tap that arrives during it is dropped.
    m_chosen = true;
    // Removal may release the last outside reference while m_onChoose, a member of this object,
    // still has to be called.
    auto keep = self();
    // Gone before the handler runs, so the handler can open another overlay or scene without this
    // one still claiming the touches.
    removeFromParent();
    if (m_onChoose) m_onChoose(tag);
}

}  // namespace game
