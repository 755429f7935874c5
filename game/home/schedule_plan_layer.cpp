/*
 * Lays out the activities of one type as pages of buttons inside a scroll view, with page dots
 * when one page is not enough. Each button carries three views in the same place, of which one is
 * visible, and changeSchedulePlanShow turns all buttons to the next. A touch watcher records where
 * a touch began and whether it dragged; onButton uses that record to tell a tap from a swipe
 * before it hands the activity to the delegate. When the touch ends, the watcher snaps the view to
 * a page.
 */
#include "home/schedule_plan_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions.h"
#include "engine/label.h"
#include "foundation/config.h"
#include "home/schedule_pictures.h"

namespace game {

using namespace engine;

int SchedulePlanLayer::changeShow = SchedulePlanLayer::ShowName;
Weak<SchedulePlanDelegate> SchedulePlanLayer::m_Delegate;

namespace {

constexpr const char* kButtonPicture = "images/Schedule/SchedulePlan/xingchengNeirongAnniu.png";
// A third of 635 is about 211.7 points, and a fifth of the height 350 is 70.
constexpr float kCellWidth = SchedulePlanLayer::PageWidth / COLUMNS;
constexpr float kCellHeight = SchedulePlanLayer::ViewHeight / ROWS;
constexpr float kDotsY = -14;

}  // namespace

Ptr<SchedulePlanLayer> SchedulePlanLayer::create(const std::string& type) { return makeNode<SchedulePlanLayer>(type); }

std::string SchedulePlanLayer::salaryText(int salary) {
    // Room for a sign, ten digits and the closing zero of a 32-bit number.
    char text[16];
    std::snprintf(text, sizeof text, salary > 0 ? "%+d" : "%d", salary);
    return text;
}

bool SchedulePlanLayer::init(const std::string& type) {
    if (!Layer::init()) return false;
    setName("SchedulePlanLayer");
    setContentSize({PageWidth, ViewHeight});
    // The view is shared by the class and outlives a chooser; the new buttons are built with their
    // names visible, so it must go back to match them.
    changeShow = ShowName;
    m_planType = type;
    // The list comes before the builders, which take the page count, the dots and the buttons from
    // it.
    m_planTypeArray = SchedulePlan::getSchedulePlanArrayByType(type);
    buildDots();
    buildScrollView();
    buildButtons();
    watchTouches();
    return true;
}

// Rounds up to whole pages of 15: 15 activities give 1 page and 16 give 2. An empty list still
// counts as one page, so the content never has zero width.
int SchedulePlanLayer::pageCount() const {
    const int perPage = COLUMNS * ROWS;
    return std::max(1, (int(m_planTypeArray.size()) + perPage - 1) / perPage);
}

void SchedulePlanLayer::buildDots() {
    // A single page gets no dots, which leaves m_dotSp null; snapToPage checks for that.
    if (m_planTypeArray.size() <= size_t(COLUMNS * ROWS)) return;
    const int pages = pageCount();
    // Centres the row of dots: two pages put them at x 297.5 and 337.5, around the middle at
    // 317.5.
    const float firstX = PageWidth / 2 - DotStep * float(pages - 1) / 2;
    for (int p = 0; p < pages; ++p) {
        auto dot = Sprite::create("images/Common/yuandian.png");
        dot->setName("pageDot");
        dot->setPosition(firstX + DotStep * float(p), kDotsY);
        addChild(dot, 0);
        m_dotArray.push_back(dot);
    }
    m_dotSp = Sprite::create("images/Common/yuandian-dangqian.png");
    m_dotSp->setName("currentPageDot");
    m_dotSp->setPosition(m_dotArray.front()->getPosition());
    addChild(m_dotSp, 1);
}

void SchedulePlanLayer::buildScrollView() {
    m_planLayer = Node::create();
    m_planLayer->setName("planPages");
    m_planLayer->setContentSize({PageWidth * float(pageCount()), ViewHeight});
    m_schedulePlanScrollView = ScrollView::create({PageWidth, ViewHeight}, m_planLayer);
    m_schedulePlanScrollView->setName("planScroll");
    m_schedulePlanScrollView->setDirection(ScrollDirection::Horizontal);
    m_schedulePlanScrollView->setWheelDrag({-0.75f * PageWidth, 0});
    m_schedulePlanScrollView->setTouchPriority(ScrollPriority);
    m_schedulePlanScrollView->setPosition(0, 0);
    addChild(m_schedulePlanScrollView, 0);
}

void SchedulePlanLayer::buildButtons() {
    auto menu = Menu::create();
    menu->setName("planButtons");
    menu->setPosition(0, 0);
    menu->setTouchPriority(ButtonPriority);
    const int perPage = COLUMNS * ROWS;
    for (size_t i = 0; i < m_planTypeArray.size(); ++i) {
        // Counts from 1 and serves as the button's name, its tag and the number given to onButton.
        const int k = int(i) + 1;
        auto item = makeButton(m_planTypeArray[i], k);
        const int page = int(i) / perPage, cell = int(i) % perPage;
        const int row = cell / COLUMNS, column = cell % COLUMNS;
        // Pages lie side by side and rows run downwards from the top. The activity at index 16 is
        // on page 1 in row 0, column 1, so its centre is at x 952.5 and y 315.
        item->setPosition(PageWidth * float(page) + kCellWidth * (float(column) + 0.5f),
                          ViewHeight - kCellHeight * (float(row) + 0.5f));
        menu->addItem(item, 0, k);
        m_menuItemArray.push_back(item);
    }
    // The menu belongs to the scrolled content so that the buttons move with the pages;
    // buildScrollView must therefore have run.
    m_planLayer->addChild(menu);
}

Ptr<MenuItem> SchedulePlanLayer::makeButton(const SchedulePlan::Ptr& plan, int k) {
    auto item = MenuItemImage::create(kButtonPicture, kButtonPicture, [this, k](MenuItem*) { onButton(k); });
    item->setName("activity" + std::to_string(k));
    const Size size = item->getContentSize();

    const float textLeft = addActivityPicture(item.get(), plan->getFrame(), "activityPicture");

    auto name = Label::create(plan->getName(), MVFONT, 27);
    name->setName(NameView);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(textLeft, size.height / 2);
    item->addChild(name, 1);

    // The pay and grade views start at the same x as the name and begin hidden; showView later
    // picks one of the three.
    auto pay = Node::create();
    pay->setName(PayView);
    auto coin = Sprite::create("images/Bags/Qianbi.png");
    coin->setPosition(textLeft + coin->getContentSize().width / 2, size.height / 2);
    pay->addChild(coin);
    auto salary = Label::create(salaryText(plan->getSalary()), MVFONT, 27);
    salary->setName("salary");
    salary->setAnchorPoint({0, 0.5f});
    salary->setPosition(textLeft + coin->getContentSize().width + 6, size.height / 2);
    pay->addChild(salary);
    pay->setVisible(false);
    item->addChild(pay, 1);

    auto grade = Node::create();
    grade->setName(GradeView);
    auto bar = Sprite::create("images/Schedule/SchedulePlan/jindutiao_di.png");
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(textLeft, size.height / 2);
    grade->addChild(bar);
    auto fill = Sprite::create("images/Schedule/SchedulePlan/jindutiao.png");
    fill->setName("gradeFill");
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(0, bar->getContentSize().height / 2);
    const int cap = plan->getUpperLimit();
    // A cap of 0 gives an empty bar instead of a division by zero. A grade of 3 out of 4 fills
    // 0.75 of it, while 5 out of 4 stops at the full width although the text still reads 5/4.
    fill->setScaleX(cap > 0 ? std::clamp(float(plan->getGrade()) / float(cap), 0.0f, 1.0f) : 0.0f);
    bar->addChild(fill);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", plan->getGrade(), cap);
    auto gradeText = Label::create(text, MVFONT, 20);
    gradeText->setName("gradeText");
    gradeText->setAnchorPoint({0.5f, 0.5f});
    gradeText->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->addChild(gradeText, 1);
    grade->setVisible(false);
    item->addChild(grade, 1);
    return item;
}

void SchedulePlanLayer::watchTouches() {
    // Sees every touch that begins anywhere and swallows none; its end snaps the view.
    TouchListener watch;
    watch.priority = ScrollPriority;
    watch.swallowTouches = false;
    watch.onTouchBegan = [this](const Touch& t) {
        m_touchStart = t.location;
        m_touchDragged = false;
        return true;
    };
    watch.onTouchMoved = [this](const Touch& t) {
        // Once set, the flag stays until the next touch begins, so dragging out and back again
        // does not count as a tap.
        if (std::hypot(t.location.x - m_touchStart.x, t.location.y - m_touchStart.y) > ScrollView::kDragThreshold)
            m_touchDragged = true;
    };
    watch.onTouchEnded = [this](const Touch&) { snapToPage(); };
    // A wheel notch is a swipe over three quarters of a page: past the half, so the snap at
    // its end turns the page.
    watch.wheelDrag = [] { return Vec2{-0.75f * PageWidth, 0}; };
    addTouchListener(watch);
}

void SchedulePlanLayer::snapToPage() {
    // The offset is negative when the content has moved left. A left edge at 200 goes back to page
    // 0 and one at 400 goes on to page 1, the border being 317.5.
    const float left = -m_schedulePlanScrollView->getContentOffset().x;
    int page = -1;
    if (left < PageWidth / 2) page = 0;
    else if (left < PageWidth) page = 1;
    if (page < 0) return;  // already on the second page
    m_schedulePlanScrollView->setContentOffsetInDuration({-PageWidth * float(page), 0}, SnapSeconds);
    // The marker jumps at once, while the view takes SnapSeconds to slide.
    if (m_dotSp && size_t(page) < m_dotArray.size()) m_dotSp->setPosition(m_dotArray[size_t(page)]->getPosition());
}

// Relies on the watcher's lower priority number, which lets it record the touch before the
// buttons' menu gets it.
void SchedulePlanLayer::onButton(int k) {
    // A swipe only turns the page, and a button scrolled out of the view is not there to tap.
    if (m_touchDragged || !m_schedulePlanScrollView->worldBoundingBox().containsPoint(m_touchStart)) return;
    if (k < 1 || size_t(k) > m_planTypeArray.size()) return;
    // The delegate is held weakly, so a tap after the plan screen is gone does nothing.
    if (auto delegate = m_Delegate.lock()) delegate->addSchedule(m_planTypeArray[size_t(k) - 1]);
}

void SchedulePlanLayer::changeSchedulePlanShow() {
    if (m_planType == "other") return;
    // Goes from names to pay to grade and back to names; 3 is the number of Show values.
    changeShow = (changeShow + 1) % 3;
    showView(changeShow);
}

// Looks the views up by name without a null check, so makeButton must give every button all three.
void SchedulePlanLayer::showView(int view) {
    for (const auto& item : m_menuItemArray) {
        item->getChildByName(NameView)->setVisible(view == ShowName);
        item->getChildByName(PayView)->setVisible(view == ShowPay);
        item->getChildByName(GradeView)->setVisible(view == ShowGrade);
    }
}

}  // namespace game
