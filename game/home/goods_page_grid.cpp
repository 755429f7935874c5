/*
 * Shows a list of goods as pages of cells and turns touches into page changes or opened items. The
 * table view asks for pages and fillPage draws them from m_GoodsArray, while a single set of tap
 * targets stays fixed above them and adds the current page to find the item. m_CurrentPage joins
 * the two: scrolling, snapping and the making of dots all set it, and the current-page dot and the
 * taps read it. A change in the goods shows only after one of the reload calls.
 */
#include "home/goods_page_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/director.h"
#include "foundation/config.h"
#include "model/bags_goods_layer.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kFrame = "images/Bags/Wupinge.png";
constexpr const char* kDisabledMark = "images/Bags/Prop/disabled.png";
constexpr const char* kSelection = "images/Bags/Prop/WupinXuanzhong.png";
constexpr const char* kDot = "images/Bags/Yuandian.png";
constexpr const char* kCurrentDot = "images/Bags/DangqianYuandian.png";
// The mark sits in the frame's lower right corner, this far in from both edges.
constexpr float kMarkInset = 5;
// Ten pages' dots, 40 apart, are as long as the row grows; a longer list squeezes its dots into it.
constexpr int kDotRowPages = 10;
// The four rows fill the pages' top 320 points; the lowest 80 stay empty.
constexpr float kRowsHeight = GoodsPageGrid::BAGS_ROW * GoodsPageGrid::CellSize;
}  // namespace

// The table view holds this grid as its data source and delegate, and getTableView hands out
// references that may outlive the grid. Clearing both keeps such a table from calling into a
// destroyed object.
GoodsPageGrid::~GoodsPageGrid() {
    if (m_TempTableView) {
        m_TempTableView->setDataSource(nullptr);
        m_TempTableView->setDelegate(nullptr);
    }
}

// The order matters: the dots move m_DotSp, which loadSelectSp makes; the tap targets need
// m_PagesOrigin; and the table view comes last because its first reload already asks for the page
// count and the cells of the list.
bool GoodsPageGrid::initGrid(Vec2 pagesOrigin, Vec2 firstDot, GoodsListView list) {
    m_PagesOrigin = pagesOrigin;
    m_FirstDot = firstDot;
    m_GoodsArray = std::move(list);
    loadSelectSp();
    createDot();
    createBagsMenu();
    createTableView();
    return true;
}

void GoodsPageGrid::loadSelectSp() {
    m_PitchOnSp = Sprite::create(kSelection);
    m_PitchOnSp->setName("goodsSelection");
    m_PitchOnSp->setVisible(false);
    addChild(m_PitchOnSp, MarkZ);
    m_DotSp = Sprite::create(kCurrentDot);
    m_DotSp->setName("currentPageDot");
    addChild(m_DotSp, MarkZ);
}

// Rounds up: 24 goods give 1 page, 25 give 2 and 49 give 3.
int GoodsPageGrid::pageCount() const {
    const size_t n = m_GoodsArray.size();
    return n == 0 ? 1 : int((n + CellsPerPage - 1) / CellsPerPage);
}

// Offsets run negative as the view moves on. At -239 the sum is 479 / 480, page 0; at -240 it is
// exactly 1, page 1. A pull before the first page, such as 300, gives -1 and is raised to 0. There
// is no upper limit here, so callers set their own.
int GoodsPageGrid::pageOf(float offsetX) {
    return std::max(0, int(std::floor((PageWidth / 2 - offsetX) / PageWidth)));
}

// Up to ten pages keep the full step of 40. With 19 pages the step is 40 * 9 / 18 = 20, so the
// last dot still lies 360 from the first. With no dots, page 0 falls on the first dot's place.
Vec2 GoodsPageGrid::dotPosition(int page) const {
    const int pages = int(m_DotArray.size());
    const float step = pages <= kDotRowPages ? DotStep : DotStep * (kDotRowPages - 1) / float(pages - 1);
    return {m_FirstDot.x + step * float(page), m_FirstDot.y};
}

void GoodsPageGrid::createDot() {
    m_CurrentPage = 0;
    makeDots();
}

void GoodsPageGrid::makeDots() {
    for (auto& dot : m_DotArray) dot->removeFromParent();
    m_DotArray.clear();
    // A shorter list may have dropped the current page; without the clamp the current-page dot
    // would land beyond the row and taps would count from a page that is gone.
    m_CurrentPage = std::clamp(m_CurrentPage, 0, pageCount() - 1);
    const bool paged = m_GoodsArray.size() > size_t(CellsPerPage);
    m_DotSp->setVisible(paged);
    if (paged) {
        for (int p = 0; p < pageCount(); ++p) {
            auto dot = Sprite::create(kDot);
            dot->setName("pageDot");
            m_DotArray.push_back(dot);
            addChild(dot, DotsZ);
        }
        // Placed in a second pass because dotPosition takes its step from the size of m_DotArray,
        // which is final only when every dot has been added.
        for (size_t p = 0; p < m_DotArray.size(); ++p) m_DotArray[p]->setPosition(dotPosition(int(p)));
    }
    setDotSpPosition();
}

void GoodsPageGrid::setDotSpPosition() { m_DotSp->setPosition(dotPosition(m_CurrentPage)); }

// Row 0 lies at 320 + 40 = 360 above the pages' origin and row 3 at 120, which leaves the lowest
// 80 free. Target 7 is row 1, column 1: (120, 280) from the origin. fillPage uses the same sums
// without the origin, so change both together or taps will miss their frames.
Vec2 GoodsPageGrid::cellCentre(int target) const {
    const int row = target / BAGS_COL, column = target % BAGS_COL;
    return {m_PagesOrigin.x + CellSize * (float(column) + 0.5f),
            m_PagesOrigin.y + kRowsHeight - CellSize * (float(row) - 0.5f)};
}

void GoodsPageGrid::createBagsMenu() {
    m_GoodsMenu = Menu::create();
    m_GoodsMenu->setName("goodsCells");
    m_GoodsMenu->setPosition(0, 0);
    for (int s = 0; s < CellsPerPage; ++s) {
        auto area = LayerColor::create({0, 0, 0, 0}, CellSize, CellSize);
        auto target = MenuItemSprite::create(area, nullptr, [this, s](MenuItem*) { onTapTarget(s); });
        target->setName("goodsCell" + std::to_string(s));
        target->setPosition(cellCentre(s));
        m_GoodsMenu->addItem(target, 0, s);
    }
    m_GoodsMenu->setTouchPriority(TapTargetPriority);
    addChild(m_GoodsMenu, TapTargetsZ);
}

void GoodsPageGrid::createTableView() {
    m_TempTableView = TableView::create(this, {PageWidth, PageHeight});
    m_TempTableView->setName("goodsPages");
    m_TempTableView->setDirection(ScrollDirection::Horizontal);
    // A wheel notch is a swipe over three quarters of a page: past the half, so the snap at
    // its end turns the page.
    m_TempTableView->setWheelDrag({-0.75f * PageWidth, 0});
    m_TempTableView->setDelegate(this);
    m_TempTableView->setPosition(m_PagesOrigin);
    addChild(m_TempTableView, PagesZ);

    // Over the four rows; it claims every touch wherever it lands and never swallows one.
    m_SnapArea = Node::create();
    m_SnapArea->setName("pageSnapArea");
    m_SnapArea->setContentSize({PageWidth, kRowsHeight});
    m_SnapArea->setPosition(m_PagesOrigin.x, m_PagesOrigin.y + PageHeight - kRowsHeight);
    TouchListener snapping;
    snapping.priority = SnapPriority;
    snapping.swallowTouches = false;
    snapping.onTouchBegan = [](const Touch&) { return true; };
    snapping.onTouchEnded = [this](const Touch&) { snap(); };
    snapping.onTouchCancelled = [this](const Touch&) { snap(); };
    // The same drag as the table view's: one notch from page 0 brings the offset to -360, and
    // pageOf gives floor(600 / 480) = 1.
    snapping.wheelDrag = [] { return Vec2{-0.75f * PageWidth, 0}; };
    m_SnapArea->addTouchListener(snapping);
    addChild(m_SnapArea, PagesZ);

    m_TempTableView->reloadData();
}

// The cell may be a reused one that still carries another page, so it is emptied first. All 24
// frames are drawn even where the list has ended; on page 1, cell 3 shows item 27, or a bare frame
// when there is none.
void GoodsPageGrid::fillPage(TableViewCell& cell, int page) {
    cell.removeAllChildren();
    for (int s = 0; s < CellsPerPage; ++s) {
        const int row = s / BAGS_COL, column = s % BAGS_COL;
        auto frame = Sprite::create(kFrame);
        frame->setName("goodsFrame");
        frame->setPosition(CellSize * (float(column) + 0.5f), kRowsHeight - CellSize * (float(row) - 0.5f));
        cell.addChild(frame);
        GoodsPtr item = m_GoodsArray.at(size_t(page) * CellsPerPage + size_t(s));
        if (!item) continue;
        Size fs = frame->getContentSize();
        auto icon = Sprite::create(BagsGoodsLayer::iconPath(*item));
        icon->setName("goodsIcon");
        icon->setPosition(fs.width / 2, fs.height / 2);
        frame->addChild(icon);
        if (!fitsAge(*item)) {
            auto mark = Sprite::create(kDisabledMark);
            mark->setName("disabledMark");
            mark->setAnchorPoint({1, 0});
            mark->setPosition(fs.width - kMarkInset, kMarkInset);
            frame->addChild(mark, 1);
        }
    }
}

// --- the list ---

void GoodsPageGrid::showList(GoodsListView list) {
    m_GoodsArray = std::move(list);
    createDot();
    m_TempTableView->reloadData();
    m_TempTableView->setContentOffsetInDuration({0, 0}, SnapSeconds);
}

void GoodsPageGrid::reloadPages(GoodsListView list) {
    m_GoodsArray = std::move(list);
    reloadPages();
}

void GoodsPageGrid::reloadPages() {
    m_TempTableView->reloadData();
    // A list that gained or lost a page since the dots were made gets dots to its count.
    const size_t dots = m_GoodsArray.size() > size_t(CellsPerPage) ? size_t(pageCount()) : 0;
    // Compares counts as drawn, where a single page has 0 dots. Going from 25 goods to 24
    // therefore takes both dots away, while going from 30 to 26 leaves them alone.
    if (m_DotArray.size() != dots) makeDots();
}

void GoodsPageGrid::initTableView() {
    // Kept before the reload, which can change m_CurrentPage when the dots are made again.
    const int page = m_CurrentPage;
    reloadPages();
    m_TempTableView->setContentOffset({-PageWidth * float(page), 0});
}

// --- scrolling and snapping ---

void GoodsPageGrid::scrollViewDidScroll(ScrollView* view) {
    // Setting the offset below reports back into this method, and m_Clamping stops that inner
    // call.
    if (m_Clamping || view != m_TempTableView.get()) return;
    const float x = view->getContentOffset().x;
    // With 3 pages the range is -960 to 0. The count is raised to at least 1 before the
    // subtraction, as an unsigned 0 - 1 would wrap round.
    const float last = -PageWidth * float(std::max<size_t>(1, m_TempTableView->numberOfCells()) - 1);
    if (x > 0 || x < last) {
        // Nothing before the first page or after the last one shows.
        m_Clamping = true;
        view->setContentOffset({std::clamp(x, last, 0.f), 0});
        m_Clamping = false;
    }
    m_CurrentPage = pageOf(view->getContentOffset().x);
    setDotSpPosition();
}

// Runs at the end of every touch, a plain tap included, which just settles on the page already
// shown. The page is set at once and not when the movement ends, so a quick tap already counts
// from the new page.
void GoodsPageGrid::snap() {
    const int last = std::max<int>(1, int(m_TempTableView->numberOfCells())) - 1;
    const int page = std::min(pageOf(m_TempTableView->getContentOffset().x), last);
    m_TempTableView->setContentOffsetInDuration({-PageWidth * float(page), 0}, SnapSeconds);
    m_CurrentPage = page;
    setDotSpPosition();
}

// --- taps ---

void GoodsPageGrid::tableCellHighlight(TableView*, TableViewCell*) { m_GoodsMenu->setVisible(true); }
void GoodsPageGrid::tableCellTouched(TableView*, TableViewCell*) { m_GoodsMenu->setVisible(true); }
void GoodsPageGrid::tableCellUnhighlight(TableView*, TableViewCell*) { m_GoodsMenu->setVisible(false); }

// beforeTap runs even for a touch that turns out to be a drag. Target 5 on page 2 is item 5 + 48 =
// 53. An empty cell does nothing, and the selection frame moves only when openGoods reports an
// opened card.
void GoodsPageGrid::onTapTarget(int target) {
    beforeTap();
    if (!m_GoodsMenu->isVisible()) return;  // the touch was a drag
    const size_t index = size_t(target) + size_t(CellsPerPage) * size_t(m_CurrentPage);
    if (!m_GoodsArray.exists() || index >= m_GoodsArray.size()) return;
    GoodsPtr item = m_GoodsArray.at(index);
    if (item && openGoods(item)) showSelectionAt(cellCentre(target));
}

void GoodsPageGrid::showSelectionAt(Vec2 centre) {
    m_PitchOnSp->setPosition(centre);
    m_PitchOnSp->setVisible(true);
}

// The backdrop is looked up by its tag on the running scene, so a hand-back without a scene or a
// backdrop only hides the frame.
void GoodsPageGrid::getBackAction() {
    m_PitchOnSp->setVisible(false);
    if (auto scene = Director::shared().getRunningScene())
        if (auto backdrop = scene->getChildByTag(BlurBgTag)) backdrop->setVisible(true);
}

// --- the pages ---

Size GoodsPageGrid::cellSize(TableView*) { return {PageWidth, PageHeight}; }

size_t GoodsPageGrid::numberOfCells(TableView*) { return size_t(pageCount()); }

Ptr<TableViewCell> GoodsPageGrid::cellAtIndex(TableView* table, size_t idx) {
    auto cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    fillPage(*cell, int(idx));
    return cell;
}

}  // namespace game
