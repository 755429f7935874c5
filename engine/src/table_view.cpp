/*
 * Shows a list of equal-sized cells while keeping only those in view as children of the scrolled
 * container. A reload takes the cell size and count from the data source, sizes the container and
 * sets the offset; each scroll then works out which indices are in view, moves cells that left to
 * a free list and asks the source for the missing ones, which can reuse a free cell. Touches pass
 * through ScrollView as well, and a tap reaches the delegate only if no drag began and the finger
 * rises on the cell it went down on.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Cells that only touch the view's edge are out of sight.
constexpr float kEdge = 1e-3f;
}  // namespace

bool TableViewCell::init() {
    setAnchorPoint({0, 0});
    return true;
}

bool TableView::init(TableViewDataSource* source, Size viewSize) {
    ScrollView::init(viewSize, nullptr);
    m_source = source;
    m_direction = ScrollDirection::Vertical;
    return true;
}

void TableView::setDelegate(TableViewDelegate* d) {
    m_tableDelegate = d;
    ScrollView::setDelegate(d);
}

void TableView::setDirection(ScrollDirection d) {
    if (d == ScrollDirection::Both) d = ScrollDirection::Vertical;
    // Nothing is laid out here: cells already placed keep their positions until reloadData
    // recycles them.
    if (d == m_direction) return;
    m_direction = d;
    m_loaded = false;  // the next load starts at the first cell again
}

void TableView::updateContentSize() {
    m_cellSize = m_source ? m_source->cellSize(this) : Size{};
    m_count = m_source ? m_source->numberOfCells(this) : 0;
    Size v = getViewSize();
    float n = float(m_count);
    if (vertical())
        m_container->setContentSize({std::max(v.width, m_cellSize.width), n * m_cellSize.height});
    else
        m_container->setContentSize({n * m_cellSize.width, std::max(v.height, m_cellSize.height)});
}

// Y grows upwards, so index 0 sits at the container's top. With ten cells 50 high in a container
// of 500, cell 0 is at y 450 and cell 9 at 0.
Vec2 TableView::cellPosition(size_t idx) const {
    if (vertical()) return {0, getContainerSize().height - float(idx + 1) * m_cellSize.height};
    return {float(idx) * m_cellSize.width, 0};
}

void TableView::reloadData() {
    clearTouched(true);
    // The map is emptied before recycling, so a delegate called from recycle finds no cell in use
    // and cannot disturb this loop.
    auto used = std::move(m_used);
    m_used.clear();
    for (auto& [idx, cell] : used) recycle(cell);
    // A vertical list keeps its distance from the top, whatever its new length.
    float fromTop = getContainerSize().height + getContentOffset().y - getViewSize().height;
    // The distance above needs the old height, so resizing comes after it. Container 500, view
    // 200, offset -100 gives 200 from the top; at a new height of 800 the offset becomes -400.
    updateContentSize();
    Vec2 offset = getContentOffset();
    if (!m_loaded) {
        m_loaded = true;
        offset = vertical() ? Vec2{0, minContainerOffset().y} : Vec2{0, 0};
    } else if (vertical()) {
        offset.y = fromTop - getContainerSize().height + getViewSize().height;
    }
    // Report the placement (delegates calibrate on the first report) and lay the cells out.
    setContentOffset(offset);
}

Ptr<TableViewCell> TableView::dequeueCell() {
    if (m_free.empty()) return nullptr;
    // While updateCells asks for index i, m_asking is i, so the cell that last showed i is
    // preferred; otherwise the one longest in the free list goes out.
    auto same = std::find_if(m_free.begin(), m_free.end(), [this](const auto& c) { return c->getLastIdx() == m_asking; });
    if (same == m_free.end()) same = m_free.begin();
    auto c = *same;
    m_free.erase(same);
    return c;
}

Ptr<TableViewCell> TableView::cellAtIndex(size_t idx) const {
    auto it = m_used.find(idx);
    return it == m_used.end() ? nullptr : it->second;
}

void TableView::recycle(const Ptr<TableViewCell>& cell) {
    // The delegate hears first, while the cell is not yet reset. Callers take the cell out of
    // m_used beforehand.
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell.get());
    cell->reset();
    if (cell->getParent() == m_container.get()) m_container->removeChild(cell, true);
    m_free.push_back(cell);
}

void TableView::scrolled() {
    // Cells are placed first, so whatever the base class runs already finds those of the new
    // offset.
    updateCells();
    ScrollView::scrolled();
}

void TableView::updateCells() {
    // A data source that scrolls the table from inside cellAtIndex must not lay out twice at once.
    if (m_updating) return;
    m_updating = true;
    size_t first = 1, last = 0;  // empty range
    if (m_source && m_count > 0 && m_cellSize.width > 0 && m_cellSize.height > 0) {
        Vec2 o = getContentOffset();
        Size v = getViewSize();
        double lo, hi, step;
        if (vertical()) {
            double h = getContainerSize().height;
            lo = h + o.y - v.height;  // distance of the view's top and bottom from the container's top
            hi = h + o.y;
            step = m_cellSize.height;
        } else {
            lo = -o.x;
            hi = -o.x + v.width;
            step = m_cellSize.width;
        }
        // With step 50, lo 50 and hi 250 this gives cells 1 to 4; cell 5 only touches the edge.
        // Clamping is done in double because a pull past the start makes f negative, which size_t
        // cannot hold.
        double f = std::floor(lo / step + kEdge), l = std::ceil(hi / step - kEdge) - 1;
        f = std::max(0.0, f);
        l = std::min(double(m_count) - 1, l);
        if (f <= l) {
            first = size_t(f);
            last = size_t(l);
        }
    }
    std::vector<Ptr<TableViewCell>> gone;
    for (auto it = m_used.begin(); it != m_used.end();) {
        if (first > last || it->first < first || it->first > last) {
            gone.push_back(it->second);
            it = m_used.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& c : gone) {
        if (c == m_touched.lock()) clearTouched(true);
        recycle(c);
    }
    for (size_t i = first; first <= last && i <= last; ++i) {
        if (m_used.count(i)) continue;
        m_asking = i;
        Ptr<TableViewCell> cell = m_source->cellAtIndex(this, i);
        m_asking = TableViewCell::kInvalidIdx;
        // A null cell leaves a gap, and the index is asked for again at the next update.
        if (!cell) continue;
        // A source may return a free cell without dequeuing it; left in the list, it could be
        // handed out twice.
        std::erase(m_free, cell);
        cell->setIdx(i);
        cell->setContentSize(m_cellSize);
        cell->setPosition(cellPosition(i));
        if (cell->getParent() != m_container.get()) {
            cell->removeFromParent(false);
            m_container->addChild(cell);
        }
        m_used[i] = cell;
    }
    m_updating = false;
}

Ptr<TableViewCell> TableView::cellAtWorldPoint(Vec2 p) const {
    Vec2 local = m_container->convertToNodeSpace(p);
    for (const auto& [idx, cell] : m_used) {
        Vec2 pos = cell->getPosition();
        if (local.x >= pos.x && local.x <= pos.x + m_cellSize.width && local.y >= pos.y &&
            local.y <= pos.y + m_cellSize.height)
            return cell;
    }
    return nullptr;
}

void TableView::clearTouched(bool unhighlight) {
    auto c = m_touched.lock();
    m_touched.reset();
    if (c && unhighlight && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, c.get());
}

bool TableView::touchBegan(const Touch& t) {
    if (!ScrollView::touchBegan(t)) return false;
    if (auto cell = cellAtWorldPoint(t.location)) {
        m_touched = cell;
        if (m_tableDelegate) m_tableDelegate->tableCellHighlight(this, cell.get());
    }
    return true;
}

void TableView::touchMoved(const Touch& t) {
    ScrollView::touchMoved(t);
    // A drag is no tap.
    if (isDragging()) clearTouched(true);
}

void TableView::touchEnded(const Touch& t) {
    // Taken and cleared before ScrollView runs, so a scroll or reload started there cannot
    // unhighlight the cell a second time; the strong pointer keeps it alive for the calls below.
    auto cell = m_touched.lock();
    m_touched.reset();
    ScrollView::touchEnded(t);
    if (!cell) return;
    if (m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
    // Counted only when the finger comes up on the same live cell.
    if (cell->getIdx() != TableViewCell::kInvalidIdx && cellAtWorldPoint(t.location) == cell && m_tableDelegate)
        m_tableDelegate->tableCellTouched(this, cell.get());
}

void TableView::touchCancelled(const Touch& t) {
    clearTouched(true);
    ScrollView::touchCancelled(t);
}

}  // namespace engine
