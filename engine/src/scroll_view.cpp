/*
 * Shows a window onto a container node and scrolls it by moving the container's position, clamped
 * to limits worked out from the two sizes. Touches, direct calls and the timed animation all end
 * in applyOffset, which also tells the delegate. A touch claims the view through m_touchId until
 * it ends, is cancelled or the view leaves the stage, and a real drag stops a running animation.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/clipping_node.h"
#include "engine/renderer.h"

namespace engine {

namespace {
const char* const kAnimKey = "scrollview.animate";
}  // namespace

bool ScrollView::init(Size viewSize, Ptr<Node> container) {
    Layer::init();
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    installListener();
    return true;
}

void ScrollView::installListener() {
    // Drops the earlier listener first, since setSwallowTouches calls this again and two would
    // handle the same touch twice.
    if (m_listener >= 0) removeTouchListener(m_listener);
    TouchListener l;
    l.priority = m_priority;
    l.swallowTouches = m_swallow;
    l.onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    l.wheelDrag = [this] { return getWheelDrag(); };
    l.onTouchMoved = [this](const Touch& t) {
        if (t.id == m_touchId) touchMoved(t);
    };
    l.onTouchEnded = [this](const Touch& t) {
        if (t.id == m_touchId) touchEnded(t);
    };
    l.onTouchCancelled = [this](const Touch& t) {
        if (t.id == m_touchId) touchCancelled(t);
    };
    m_listener = addTouchListener(l);
}

Vec2 ScrollView::getWheelDrag() const {
    if (m_wheelDragSet) return m_wheelDrag;
    return m_direction == ScrollDirection::Horizontal ? Vec2{-kWheelStep, 0} : Vec2{0, kWheelStep};
}

void ScrollView::setContainer(const Ptr<Node>& container) {
    if (!container || container == m_container) return;
    if (m_container) m_container->removeFromParent();
    if (container->getParent()) container->removeFromParent(false);
    m_container = container;
    m_container->setAnchorPoint({0, 0});
    m_container->ignoreAnchorPointForPosition(true);
    m_container->setPosition(0, 0);
    addChild(m_container);
}

void ScrollView::setContainerSize(Size s) {
    m_container->setContentSize(s);
    applyOffset(clampOffset(getContentOffset()));
}

Size ScrollView::getContainerSize() const { return m_container->getContentSize(); }

Vec2 ScrollView::minContainerOffset() const {
    Size v = getViewSize(), c = getContainerSize();
    // A view 100 high over a container 300 high gives y limits of -200 and 0. Over one 60 high
    // both limits are 40, so the content cannot move up or down.
    return {std::min(0.f, v.width - c.width), v.height - c.height};
}

Vec2 ScrollView::maxContainerOffset() const {
    Size v = getViewSize(), c = getContainerSize();
    return {0, c.height >= v.height ? 0 : v.height - c.height};
}

Vec2 ScrollView::clampOffset(Vec2 o) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // std::clamp needs lo no greater than hi, which the two limit methods ensure. The axis that
    // does not scroll keeps the value it was given.
    if (m_direction != ScrollDirection::Vertical) o.x = std::clamp(o.x, lo.x, hi.x);
    if (m_direction != ScrollDirection::Horizontal) o.y = std::clamp(o.y, lo.y, hi.y);
    return o;
}

Vec2 ScrollView::getContentOffset() const { return m_container->getPosition(); }

void ScrollView::applyOffset(Vec2 o) {
    m_container->setPosition(o);
    scrolled();
}

void ScrollView::scrolled() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::stopAnimation() {
    if (!m_animating) return;
    m_animating = false;
    unschedule(kAnimKey);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    stopAnimation();
    applyOffset(clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    Vec2 to = clampOffset(offset);
    // Off stage the timer would not advance, so the move is made at once.
    if (seconds <= 0 || !isRunning()) {
        setContentOffset(to);
        return;
    }
    stopAnimation();
    m_animating = true;
    m_animFrom = getContentOffset();
    m_animTo = to;
    m_animSeconds = seconds;
    m_animElapsed = 0;
    schedule(
        [this](float dt) {
            m_animElapsed += dt;
            float t = std::min(1.f, m_animElapsed / m_animSeconds);
            // Within a hair of the end counts as the end (the clock runs in whole frames).
            if (m_animSeconds - m_animElapsed < 1e-4f) t = 1;
            // Measured from the fixed start, so rounding does not build up: a quarter of the time
            // puts it a quarter of the way.
            Vec2 p = t >= 1 ? m_animTo : m_animFrom + (m_animTo - m_animFrom) * t;
            // Stops before reporting the last position, so a delegate that starts a new move from
            // its callback does not have it cancelled here.
            if (t >= 1) stopAnimation();
            applyOffset(p);
        },
        0, kAnimKey);
}

void ScrollView::setTouchPriority(int priority) {
    m_priority = priority;
    if (m_listener >= 0) setTouchListenerPriority(m_listener, priority);
}

void ScrollView::setSwallowTouches(bool swallow) {
    if (swallow == m_swallow) return;
    m_swallow = swallow;
    installListener();
}

bool ScrollView::touchBegan(const Touch& t) {
    // One finger at a time: a second touch is turned away while m_touchId is held.
    if (!m_touchEnabled || m_touchId >= 0 || !isVisibleInTree()) return false;
    Vec2 local = convertToNodeSpace(t.location);
    Size v = getViewSize();
    if (local.x < 0 || local.y < 0 || local.x > v.width || local.y > v.height) return false;
    m_touchId = t.id;
    m_moved = false;
    m_touchStart = t.location;
    m_offsetAtStart = getContentOffset();
    return true;
}

void ScrollView::touchMoved(const Touch& t) {
    // The drag follows the finger in the view's own space (the view may be scaled).
    Affine inv = worldToNodeTransform();
    // Both points go through the same transform, so with the view at double scale a finger moving
    // 20 shifts the content by 10.
    Vec2 a = inv.apply(m_touchStart), b = inv.apply(t.location);
    Vec2 d = b - a;
    if (m_direction == ScrollDirection::Horizontal) d.y = 0;
    if (m_direction == ScrollDirection::Vertical) d.x = 0;
    if (!m_moved) {
        // Movement short of the threshold leaves the content still; once past it, the full
        // distance from the touch's start counts.
        if (d.length() < kDragThreshold) return;
        m_moved = true;
        if (m_animating) {
            // The drag takes over from a running animation where it stands now.
            stopAnimation();
            m_offsetAtStart = getContentOffset();
        }
    }
    Vec2 target = clampOffset(m_offsetAtStart + d);
    // Pulling against a limit changes nothing, so the delegate is not called.
    if (target == getContentOffset()) return;
    applyOffset(target);
}

void ScrollView::touchEnded(const Touch&) {
    m_touchId = -1;
    m_moved = false;
}

void ScrollView::touchCancelled(const Touch&) {
    m_touchId = -1;
    m_moved = false;
}

void ScrollView::onExit() {
    // A finger that was down when the view left the stage no longer belongs to it.
    m_touchId = -1;
    m_moved = false;
    if (m_animating) {
        // Timers stop off stage: finish the move now so the view comes back where it was sent.
        stopAnimation();
        // Set directly, so this finish is not reported to the delegate.
        m_container->setPosition(m_animTo);
    }
    Layer::onExit();
}

void ScrollView::visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible()) return;
    // The hidden case returns before this, so that each pushClip has its popClip.
    r.pushClip(uprightWorldRect(parentWorld * nodeToParentTransform(), getViewSize()));
    Layer::visit(r, parentWorld, parentOpacity, parentColor);
    r.popClip();
}

}  // namespace engine
