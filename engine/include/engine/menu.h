// Menus and their items. A menu claims a touch that begins on one of its enabled items and
// fires the item when the touch ends inside it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

// Gives the scene graph its clickable controls. An item is a node carrying a call-back and two
// flags, enabled and selected; its subclasses override the virtual press and enable methods and
// differ in what they are built from: picture nodes, picture names, one label node or a list of
// other items. Menu is a layer that takes items as children, looks up the one under a touch point
// and remembers the pressed one between touch events. Its own enabled flag is separate from those
// of its items.
class Sprite;
class Label;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    bool init() override;
    const char* className() const override { return "MenuItem"; }
    virtual void activate();
    // The base versions only record the state. An override must call them or set m_selected
    // itself, otherwise isSelected() no longer matches what the item shows.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Leaves m_selected alone, so in the base class an item disabled while pressed still reports
    // itself as selected until unselected() runs.
    virtual void setEnabled(bool e) { m_enabled = e; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    // Replaces the earlier call-back. An empty one is allowed, as the create defaults show, but
    // invoking an empty std::function throws std::bad_function_call, so test it before calling.
    void setCallback(Callback cb) { m_callback = std::move(cb); }
    // The item's rectangle in world space.
    Rect rect() const { return worldBoundingBox(); }

protected:
    Callback m_callback;
    bool m_enabled = true, m_selected = false;
};

// Any nodes as the normal, pressed and disabled pictures.
class MenuItemSprite : public MenuItem {
public:
    static Ptr<MenuItemSprite> create(Ptr<Node> normal, Ptr<Node> selected, Callback cb = {}) {
        // Hands init a null disabled picture, so code using m_disabled must cope with null.
        return makeNode<MenuItemSprite>(normal, selected, nullptr, cb);
    }
    // The call-back has no default here, so a call with three pictures must pass one, {} if there
    // is none. create(a, b, nullptr) picks the form above and takes nullptr as an empty call-back.
    static Ptr<MenuItemSprite> create(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb) {
        return makeNode<MenuItemSprite>(normal, selected, disabled, cb);
    }
    using MenuItem::init;
    // Declaring this overload hides the inherited init(); the using line above keeps it callable
    // on this class.
    bool init(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb);
    const char* className() const override { return "MenuItemSprite"; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setNormalImage(Ptr<Node> n);
    void setSelectedImage(Ptr<Node> n);
    void setDisabledImage(Ptr<Node> n);
    Ptr<Node> getNormalImage() const { return m_normal; }
    Ptr<Node> getSelectedImage() const { return m_selectedImg; }
    // The caption its stand-in pictures show (normal, pressed and disabled alike), given by
    // whoever builds the item when the picture serves several controls; real pictures keep
    // their look.
    void setStandInCaption(const std::string& caption);

protected:
    Ptr<Node> m_normal, m_selectedImg, m_disabled;
    void updateImages();
};

class MenuItemImage : public MenuItemSprite {
public:
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected, Callback cb = {}) {
        return makeNode<MenuItemImage>(normal, selected, std::string(), cb);
    }
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
        return makeNode<MenuItemImage>(normal, selected, disabled, cb);
    }
    // Pictures by atlas frame name.
    static Ptr<MenuItemImage> createWithFrames(const std::string& normal, const std::string& selected, Callback cb = {});
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback cb);
    const char* className() const override { return "MenuItemImage"; }
};

class MenuItemLabel : public MenuItem {
public:
    static Ptr<MenuItemLabel> create(Ptr<Node> label, Callback cb = {}) { return makeNode<MenuItemLabel>(label, cb); }
    using MenuItem::init;
    bool init(Ptr<Node> label, Callback cb);
    const char* className() const override { return "MenuItemLabel"; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    Ptr<Node> getLabel() const { return m_label; }

private:
    Ptr<Node> m_label;
    Color3B m_colorBackup;
};

// Cycles through its sub-items on each activation.
class MenuItemToggle : public MenuItem {
public:
    static Ptr<MenuItemToggle> create(std::vector<Ptr<MenuItem>> items, Callback cb = {}) {
        return makeNode<MenuItemToggle>(std::move(items), cb);
    }
    using MenuItem::init;
    bool init(std::vector<Ptr<MenuItem>> items, Callback cb);
    const char* className() const override { return "MenuItemToggle"; }
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setSelectedIndex(size_t i);
    size_t getSelectedIndex() const { return m_index; }
    // Null when there are no sub-items, so callers must check. Otherwise operator[] does no range
    // check and m_index must stay below the item count: with three items, 0 to 2.
    Ptr<MenuItem> selectedItem() const { return m_items.empty() ? nullptr : m_items[m_index]; }

private:
    std::vector<Ptr<MenuItem>> m_items;
    size_t m_index = 0;
};

class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static Ptr<Menu> create(std::vector<Ptr<MenuItem>> items = {}) { return makeNode<Menu>(std::move(items)); }
    using Layer::init;
    bool init(std::vector<Ptr<MenuItem>> items);
    const char* className() const override { return "Menu"; }
    // Same as addChild with a narrower type. Menu has no item list of its own; the node's children
    // are the only record of what it holds.
    void addItem(const Ptr<MenuItem>& item, int z = 0, int tag = kInvalidTag) { addChild(item, z, tag); }
    void setTouchPriority(int p);
    int getTouchPriority() const { return m_priority; }
    // Changes the menu's flag only. With one of three items disabled, switching the menu off and
    // on again leaves that one disabled and the other two enabled.
    void setEnabled(bool e) { m_enabled = e; }
    bool isEnabled() const { return m_enabled; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

private:
    int m_priority = kDefaultPriority;
    int m_listener = -1;
    bool m_enabled = true;
    // This raw pointer does not keep the item alive, and an item can be removed from the tree
    // while it is pressed. Check the weak reference beside it before following the pointer, and
    // set or clear both together.
    MenuItem* m_selected = nullptr;
    Weak<MenuItem> m_selectedWeak;
    MenuItem* itemForTouch(Vec2 p);
};

}  // namespace engine
