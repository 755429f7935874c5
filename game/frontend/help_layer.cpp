#include "frontend/help_layer.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

namespace {
constexpr Vec2 ViewCorner{15, 50};
}  // namespace

Ptr<HelpLayer> HelpLayer::create() { return makeNode<HelpLayer>(); }

bool HelpLayer::init() {
    if (!Layer::init()) return false;
    setName("HelpLayer");
    auto container = Node::create();
    container->setName("helpPages");
    container->setContentSize({Page_Width * Page_Count, ViewHeight});
    for (int i = 0; i < Page_Count; ++i) {
        auto picture = Sprite::create("images/Setup/Bangzhu" + std::to_string(i) + ".png");
        picture->setAnchorPoint({0, 0});
        picture->setPosition(Page_Width * float(i), 0);
        container->addChild(picture);
    }
    m_scrollView = ScrollView::create({Page_Width, ViewHeight}, container);
    m_scrollView->setName("helpView");
    m_scrollView->setDirection(ScrollDirection::Horizontal);
    m_scrollView->setDelegate(this);
    // A wheel notch is a swipe over three quarters of a page: past the half, so the snap at
    // its end turns the page.
    m_scrollView->setWheelDrag({-0.75f * Page_Width, 0});
    m_scrollView->setPosition(ViewCorner);
    addChild(m_scrollView);

    // The container takes every touch that reaches it, after the menus and the view's drag,
    // and lets the view come to rest when the finger lifts.
    TouchListener touch;
    touch.priority = TouchPriority;
    touch.swallowTouches = true;
    touch.onTouchBegan = [this](const Touch&) { return isVisibleInTree(); };
    touch.onTouchEnded = [this](const Touch&) { snapToPage(); };
    touch.onTouchCancelled = [this](const Touch&) { snapToPage(); };
    touch.wheelDrag = [] { return Vec2{-0.75f * Page_Width, 0}; };
    container->addTouchListener(touch);

    const float dotsY = ViewCorner.y - 25, centreX = ViewCorner.x + Page_Width / 2;
    for (int i = 0; i < Page_Count; ++i) {
        m_dots[i] = {centreX + DotSpacing * (float(i) - float(Page_Count - 1) / 2), dotsY};
        auto dot = Sprite::create("images/Bags/Yuandian.png");
        dot->setPosition(m_dots[i]);
        addChild(dot);
    }
    m_dotSp = Sprite::create("images/Bags/DangqianYuandian.png");
    m_dotSp->setName("currentDot");
    m_dotSp->setPosition(m_dots[0]);
    addChild(m_dotSp, 1);
    return true;
}

void HelpLayer::scrollViewDidScroll(ScrollView* view) {
    Vec2 offset = view->getContentOffset();
    float held = std::clamp(offset.x, -Page_Width, 0.0f);
    if (held != offset.x) view->setContentOffset({held, offset.y});
}

void HelpLayer::snapToPage() {
    m_markedPage = m_scrollView->getContentOffset().x > -Page_Width / 2 ? 0 : 1;
    m_scrollView->setContentOffsetInDuration({-Page_Width * float(m_markedPage), 0}, SnapSeconds);
    m_dotSp->setPosition(m_dots[m_markedPage]);
}

}  // namespace game
