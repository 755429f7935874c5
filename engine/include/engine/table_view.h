// A scroll view of equal cells made on demand from a data source.
#pragma once

#include <cstddef>
#include <deque>
#include <map>

#include "engine/scroll_view.h"

namespace engine {

class TableView;

// One row (or column) of a table, sized to the table's cell size; its position names its
// lower-left corner in the container.
class TableViewCell : public Node {
public:
    static constexpr size_t kInvalidIdx = static_cast<size_t>(-1);
    static Ptr<TableViewCell> create() { return makeNode<TableViewCell>(); }
    bool init() override;
    const char* className() const override { return "TableViewCell"; }
    size_t getIdx() const { return m_idx; }
    void setIdx(size_t i) { m_idx = i; }
    void reset() {
        m_lastIdx = m_idx;
        m_idx = kInvalidIdx;
    }
    // The index the cell showed before it went back for reuse.
    size_t getLastIdx() const { return m_lastIdx; }

private:
    size_t m_idx = kInvalidIdx, m_lastIdx = kInvalidIdx;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSize(TableView* table) = 0;
    virtual size_t numberOfCells(TableView* table) = 0;
    // The cell to show at idx: one taken back with table->dequeueCell() and refilled, or a new one.
    virtual Ptr<TableViewCell> cellAtIndex(TableView* table, size_t idx) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a cell: the finger went down and up on it without dragging.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    // A finger went down on the cell / left it (lifted, or began to drag).
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    // The cell scrolled out of sight (or the table is reloading) and goes back for reuse.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

// Only the cells inside the view exist; the others are made when scrolled into sight.
// Vertical tables put the first cell at the top and start scrolled to it; horizontal tables
// put it at the left. Nothing is asked of the data source before the first reloadData.
// Both the data source and the delegate are not owned.
class TableView : public ScrollView {
public:
    static Ptr<TableView> create(TableViewDataSource* source, Size viewSize) {
        return makeNode<TableView>(source, viewSize);
    }
    using ScrollView::init;
    bool init(TableViewDataSource* source, Size viewSize);
    const char* className() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* s) { m_source = s; }
    TableViewDataSource* getDataSource() const { return m_source; }
    // The delegate also receives the scroll reports.
    void setDelegate(TableViewDelegate* d);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    // Horizontal or Vertical (Both counts as Vertical).
    void setDirection(ScrollDirection d);

    // Asks the data source again for the number of cells and every visible cell. The first
    // load puts the view at the first cell; later loads keep the rows in view where they
    // still exist (the same distance from the list's start), within the new size.
    void reloadData();
    // A cell that went out of sight, for the data source to refill; nothing when none is free.
    // The cell that last showed the index being asked for comes first, so a reload finds each
    // row as it left it.
    Ptr<TableViewCell> dequeueCell();
    // The live cell at idx, if it is in sight.
    Ptr<TableViewCell> cellAtIndex(size_t idx) const;
    size_t numberOfCells() const { return m_count; }

protected:
    bool touchBegan(const Touch& t) override;
    void touchMoved(const Touch& t) override;
    void touchEnded(const Touch& t) override;
    void touchCancelled(const Touch& t) override;
    void scrolled() override;

private:
    TableViewDataSource* m_source = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    Size m_cellSize;
    size_t m_count = 0;
    bool m_loaded = false;
    bool m_updating = false;
    size_t m_asking = TableViewCell::kInvalidIdx;  // the index the data source is asked for
    std::map<size_t, Ptr<TableViewCell>> m_used;
    std::deque<Ptr<TableViewCell>> m_free;
    Weak<TableViewCell> m_touched;

    bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }
    void updateContentSize();
    void updateCells();
    void recycle(const Ptr<TableViewCell>& cell);
    Vec2 cellPosition(size_t idx) const;
    Ptr<TableViewCell> cellAtWorldPoint(Vec2 p) const;
    void clearTouched(bool unhighlight);
};

}  // namespace engine
