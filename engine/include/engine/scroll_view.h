// A clipped view onto a larger container that the finger drags.
#pragma once

#include "engine/node.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset: a drag, an animation step, a set.
    virtual void scrollViewDidScroll(ScrollView*) {}
};

// The view is the node's own rectangle (its content size, lower-left corner at its position);
// only the part of the container inside it is drawn. The content offset is the container's
// position inside the view: (0, 0) shows the container's lower-left corner at the view's
// lower-left corner; scrolling towards the container's far end makes it negative.
// Along a scrolling axis the offset stays within [view − container, 0]; a container shorter
// than the view is held against the view's top (vertically) or left edge (horizontally).
class ScrollView : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 0;
    // A finger must move this far (design points) before a touch counts as a drag.
    static constexpr float kDragThreshold = 8;
    // The time of an animated setContentOffset.
    static constexpr float kAnimatedScrollSeconds = 0.15f;
    // How far one notch of the mouse wheel drags a view along its axis (design points).
    static constexpr float kWheelStep = 48;

    static Ptr<ScrollView> create(Size viewSize, Ptr<Node> container = nullptr) {
        return makeNode<ScrollView>(viewSize, container);
    }
    using Layer::init;
    bool init(Size viewSize, Ptr<Node> container);
    const char* className() const override { return "ScrollView"; }

    void setViewSize(Size s) { setContentSize(s); }
    Size getViewSize() const { return getContentSize(); }
    // The scrolled node (a plain node at first); its content size bounds the offset.
    Ptr<Node> getContainer() const { return m_container; }
    void setContainer(const Ptr<Node>& container);
    void setContainerSize(Size s);
    Size getContainerSize() const;

    void setDirection(ScrollDirection d) { m_direction = d; }
    ScrollDirection getDirection() const { return m_direction; }

    // Moves the container at once, or over kAnimatedScrollSeconds when animated.
    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves the container over the given seconds (at once when 0 or while off stage).
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Not owned; the delegate must outlive the view or be cleared.
    void setDelegate(ScrollViewDelegate* d) { m_delegate = d; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Touches are taken when they begin inside the view. By default the view does not
    // swallow them, so handlers behind it (a menu over the rows) see them as well.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_priority; }
    void setSwallowTouches(bool swallow);
    void setTouchEnabled(bool on) { m_touchEnabled = on; }
    // The drag one wheel notch towards the player makes over the view: by default kWheelStep
    // up a vertical view (its later rows come into sight) or leftwards along a horizontal one
    // (what lies to the right comes); a paged view sets a page's swipe.
    void setWheelDrag(Vec2 drag) {
        m_wheelDrag = drag;
        m_wheelDragSet = true;
    }
    Vec2 getWheelDrag() const;
    bool isTouchEnabled() const { return m_touchEnabled; }
    // True while a finger is down on the view / once that finger has moved past the threshold.
    bool isTouching() const { return m_touchId >= 0; }
    bool isDragging() const { return m_touchId >= 0 && m_moved; }
    bool isAnimating() const { return m_animating; }

    void onExit() override;
    void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;
    bool clipsChildren() const override { return true; }

protected:
    // The touch steps, for views built on this one; each calls the base first.
    virtual bool touchBegan(const Touch& t);
    virtual void touchMoved(const Touch& t);
    virtual void touchEnded(const Touch& t);
    virtual void touchCancelled(const Touch& t);
    // After the offset changed; the base tells the delegate.
    virtual void scrolled();
    Vec2 clampOffset(Vec2 o) const;
    void applyOffset(Vec2 o);
    void stopAnimation();

    Ptr<Node> m_container;
    ScrollDirection m_direction = ScrollDirection::Both;
    ScrollViewDelegate* m_delegate = nullptr;

private:
    int m_priority = kDefaultTouchPriority;
    bool m_swallow = false;
    bool m_touchEnabled = true;
    int m_listener = -1;
    int m_touchId = -1;
    bool m_moved = false;
    Vec2 m_touchStart, m_offsetAtStart;
    Vec2 m_wheelDrag;
    bool m_wheelDragSet = false;
    bool m_animating = false;
    Vec2 m_animFrom, m_animTo;
    float m_animSeconds = 0, m_animElapsed = 0;
    void installListener();
};

}  // namespace engine
