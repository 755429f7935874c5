// The list of places of the street and garden hubs: a vertical table of rows filled from the
// top, each row the button picture "images/GoStreet/anniu.png" (tag RowImageTag) anchored at
// its bottom centre with the place's name on it (tag RowLabelTag). A row is as wide as the
// picture and one point taller. A tap on a row makes the list untouchable and then tells the
// hub which row it was; the hub makes it touchable again when it is back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/table_view.h"

namespace game {

class PlaceList : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int RowImageTag = 100;
    static constexpr int RowLabelTag = 623;
    static constexpr float FontSize = 30;
    static constexpr const char* RowPicture = "images/GoStreet/anniu.png";
    static constexpr const char* RowPressedPicture = "images/GoStreet/anniu-anxia.png";

    struct Options {
        std::vector<std::string> labels;
        bool pressedPicture = false;                       // the street's rows show it while touched
        std::function<void(size_t row)> onTap;
        std::function<void(engine::ScrollView*)> onScroll;  // every change of the offset
        std::string rowName = "place";                      // row k is named rowName + k
    };
    explicit PlaceList(Options options);

    // The table of the given size over the rows, named "placeList", loaded (which reports its
    // first placement to onScroll). It must not outlive this list.
    engine::Ptr<engine::TableView> createTableView(engine::Size viewSize);

    const std::vector<std::string>& labels() const { return m_options.labels; }
    engine::Size rowSize() const { return m_cellSize; }
    // The row's cell while it is in sight.
    engine::Ptr<engine::TableViewCell> rowCell(size_t row) const;

    engine::Size cellSize(engine::TableView*) override { return m_cellSize; }
    size_t numberOfCells(engine::TableView*) override { return m_options.labels.size(); }
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    Options m_options;
    engine::Size m_cellSize;
    engine::Weak<engine::TableView> m_table;
};

}  // namespace game
