/*
 * Builds clickable menus out of nodes: a menu listens for touches, finds the item under the
 * finger, and drives it through selected, unselected and activate. Items differ in how they show
 * those states: by swapping images, by scaling and recolouring a label, or by passing them on to
 * the one item a toggle currently shows. The menu follows the touched item through a weak pointer
 * from touch began to touch ended or cancelled, and the item's callback runs last, after the
 * selection has been cleared.
 */
#include "engine/menu.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace engine {

// --- MenuItem ---

bool MenuItem::init() {
    // The centred anchor matters to the align methods of Menu, which position items by their
    // middle.
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may drop the last outside reference to this item or replace m_callback, so both
    // the item and the function are held until it returns. The item must be owned by a shared
    // pointer.
    auto keep = shared_from_this();
    auto cb = m_callback;
    cb(this);
}

// --- MenuItemSprite ---

bool MenuItemSprite::init(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb) {
    MenuItem::init();
    setCallback(std::move(cb));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

static void placeImage(Node* item, const Ptr<Node>& img, int tag) {
    if (!img) return;
    // An image may still hang under another node, so it is detached before it is added here.
    if (img->getParent()) img->removeFromParent(false);
    img->setAnchorPoint({0, 0});
    img->setPosition(0, 0);
    item->addChild(img, 0, tag);
}

void MenuItemSprite::setNormalImage(Ptr<Node> n) {
    if (m_normal) m_normal->removeFromParent();
    m_normal = n;
    placeImage(this, n, 1);
    // The item takes its size, and with it its touch area, from the normal image alone; passing
    // null keeps the previous size.
    if (n) setContentSize(n->getContentSize());
    updateImages();
}

void MenuItemSprite::setSelectedImage(Ptr<Node> n) {
    if (m_selectedImg) m_selectedImg->removeFromParent();
    m_selectedImg = n;
    placeImage(this, n, 2);
    updateImages();
}

void MenuItemSprite::setDisabledImage(Ptr<Node> n) {
    if (m_disabled) m_disabled->removeFromParent();
    m_disabled = n;
    placeImage(this, n, 3);
    updateImages();
}

void MenuItemSprite::setStandInCaption(const std::string& caption) {
    for (const auto& image : {m_normal, m_selectedImg, m_disabled})
        if (auto* s = dynamic_cast<Sprite*>(image.get())) s->setStandInCaption(caption);
}

// Shows one image at a time. The normal one also stands in for a missing one: a disabled item
// without a disabled image keeps showing its normal image.
void MenuItemSprite::updateImages() {
    bool showSel = m_enabled && m_selected && m_selectedImg;
    bool showDis = !m_enabled && m_disabled;
    if (m_normal) m_normal->setVisible(!showSel && !showDis);
    if (m_selectedImg) m_selectedImg->setVisible(showSel);
    if (m_disabled) m_disabled->setVisible(showDis);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}
void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImages();
}

// --- MenuItemImage ---

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback cb) {
    Ptr<Node> n = normal.empty() ? nullptr : Ptr<Node>(Sprite::create(normal));
    Ptr<Node> s = selected.empty() ? nullptr : Ptr<Node>(Sprite::create(selected));
    Ptr<Node> d = disabled.empty() ? nullptr : Ptr<Node>(Sprite::create(disabled));
    return MenuItemSprite::init(n, s, d, std::move(cb));
}

Ptr<MenuItemImage> MenuItemImage::createWithFrames(const std::string& normal, const std::string& selected, Callback cb) {
    auto item = std::make_shared<MenuItemImage>();
    // Named with its class because MenuItemImage::init takes file names, while this one takes
    // finished nodes.
    item->MenuItemSprite::init(Sprite::createWithSpriteFrameName(normal),
                               selected.empty() ? nullptr : Sprite::createWithSpriteFrameName(selected), nullptr,
                               std::move(cb));
    return item;
}

// --- MenuItemLabel ---

bool MenuItemLabel::init(Ptr<Node> label, Callback cb) {
    MenuItem::init();
    setCallback(std::move(cb));
    m_label = label;
    if (label) {
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 0);
        addChild(label);
        setContentSize(label->getContentSize());
        // Read once here; enabling the item later puts this colour back, whatever the label was
        // given in between.
        m_colorBackup = label->getColor();
    }
    return true;
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    // The scale is set outright, not multiplied, so a scale given to the item earlier is replaced,
    // and unselected returns it to 1.
    setScale(1.2f);
}
void MenuItemLabel::unselected() {
    MenuItem::unselected();
    setScale(1.0f);
}
void MenuItemLabel::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    if (m_label) m_label->setColor(e ? m_colorBackup : Color3B{126, 126, 126});
}

// --- MenuItemToggle ---

bool MenuItemToggle::init(std::vector<Ptr<MenuItem>> items, Callback cb) {
    MenuItem::init();
    setCallback(std::move(cb));
    m_items = std::move(items);
    // The other methods use the entries without a null check, so nulls must go before the first
    // setSelectedIndex.
    std::erase(m_items, nullptr);
    setSelectedIndex(0);
    return true;
}

// Just the chosen item is a child of the toggle; the rest wait in m_items, which also keeps the
// removed one alive. An index past the end falls back to 0.
void MenuItemToggle::setSelectedIndex(size_t i) {
    if (m_items.empty()) return;
    if (i >= m_items.size()) i = 0;
    if (auto cur = getChildByTag(0xC0FFEE)) cur->removeFromParent(false);
    m_index = i;
    auto item = m_items[i];
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    addChild(item, 0, 0xC0FFEE);
    setContentSize(item->getContentSize());
}

void MenuItemToggle::activate() {
    if (!m_enabled) return;
    // The switch comes before the callback, which therefore sees the new index. With three items,
    // index 2 goes to 3 % 3 = 0; the max keeps an empty list from dividing by zero.
    setSelectedIndex((m_index + 1) % std::max<size_t>(1, m_items.size()));
    MenuItem::activate();
}
void MenuItemToggle::selected() {
    MenuItem::selected();
    if (auto s = selectedItem()) s->selected();
}
void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (auto s = selectedItem()) s->unselected();
}
void MenuItemToggle::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    for (auto& it : m_items) it->setEnabled(e);
}

// --- Menu ---

bool Menu::init(std::vector<Ptr<MenuItem>> items) {
    Layer::init();
    setCascadeOpacityEnabled(true);
    Size s = Director::shared().getVisibleSize();
    // The origin sits at the middle of the visible area, so the align methods can lay items out
    // around 0.
    setPosition(s.width / 2, s.height / 2);
    int z = 0;
    for (auto& it : items)
        if (it) addChild(it, z);
    TouchListener l;
    l.priority = m_priority;
    l.swallowTouches = true;
    l.onTouchBegan = [this](const Touch& t) {
        if (!m_enabled || !isVisibleInTree()) return false;
        MenuItem* item = itemForTouch(t.location);
        if (!item) return false;
        m_selected = item;
        // A weak pointer lets an item be destroyed in mid-touch; the later handlers then lock it
        // to null and skip it.
        m_selectedWeak = std::static_pointer_cast<MenuItem>(item->shared_from_this());
        item->selected();
        return true;
    };
    // The selection follows the finger: sliding from one item to another unselects the first and
    // selects the second, and lifting there activates the second. Off all items nothing is
    // selected.
    l.onTouchMoved = [this](const Touch& t) {
        MenuItem* item = itemForTouch(t.location);
        auto prev = m_selectedWeak.lock();
        if (item == prev.get()) return;
        if (prev) prev->unselected();
        m_selected = item;
        m_selectedWeak = item ? std::static_pointer_cast<MenuItem>(item->shared_from_this()) : nullptr;
        if (item) item->selected();
    };
    l.onTouchEnded = [this](const Touch& t) {
        auto item = m_selectedWeak.lock();
        // Cleared before activate, since the callback may change the menu or start something new.
        m_selected = nullptr;
        m_selectedWeak.reset();
        if (!item) return;
        // Must precede activate: a toggle passes unselected to the item it shows, and activate
        // swaps that item for the next.
        item->unselected();
        // Fires only when the finger comes up on the item it went down on.
        if (item->getParent() == this && m_enabled && itemForTouch(t.location) == item.get()) item->activate();
    };
    l.onTouchCancelled = [this](const Touch&) {
        if (auto item = m_selectedWeak.lock()) item->unselected();
        m_selected = nullptr;
        m_selectedWeak.reset();
    };
    m_listener = addTouchListener(l);
    return true;
}

void Menu::setTouchPriority(int p) {
    m_priority = p;
    // Without a listener the value is just stored, and init hands it to the one it creates.
    if (m_listener >= 0) setTouchListenerPriority(m_listener, p);
}

// Searches from the last child to the first, so where items overlap the later one wins. Hidden and
// disabled items are passed over, which lets a touch reach an item beneath them. Points on the
// border count as hits.
MenuItem* Menu::itemForTouch(Vec2 p) {
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(p);
        Size s = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height) return item;
    }
    return nullptr;
}

void Menu::alignItemsVertically(float padding) {
    // Starts at minus one padding because the loop adds one per child, though gaps lie only
    // between them. Heights 40 and 20 with padding 10 give 70; y starts at 35, and the centres
    // land at 15 and -25.
    float h = -padding;
    for (auto& c : getChildren()) h += c->getContentSize().height * c->getScaleY() + padding;
    float y = h / 2;
    for (auto& c : getChildren()) {
        float ch = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - ch / 2);
        y -= ch + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float w = -padding;
    for (auto& c : getChildren()) w += c->getContentSize().width * c->getScaleX() + padding;
    // Runs left to right from the negative edge: widths 40 and 20 with padding 10 start at -35 and
    // put the centres at -15 and 25.
    float x = -w / 2;
    for (auto& c : getChildren()) {
        float cw = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + cw / 2, 0);
        x += cw + padding;
    }
}

}  // namespace engine
