// The setup's birthday and zodiac pickers: the father picker (SetMonthFatherLayer: month and
// day) and the daughter picker (SetMonthGirlLayer: month, day and zodiac), one design. Each
// column is a list of its texts with the chosen text in a box above it; a touched row is
// committed at once, "sure" hands the texts to the page, "close" restores the numbers the
// picker opened with and fades out. The committed numbers outlive every picker and setup: the
// name page writes them when it is made and the confirmation page reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/table_view.h"

namespace game {

class SetMonthLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr engine::Size ListSize{220, 350};
    static constexpr float RowHeight = 70;
    static constexpr float ColumnStep = 250;
    static constexpr float kBoxFontSize = 24;
    static constexpr float kRowFontSize = 30;
    static constexpr int TouchPriority = 1;
    static constexpr const char* kRowNormal = "images/RollFrame/item_normal.png";
    static constexpr const char* kRowSelected = "images/RollFrame/item_selected.png";

    struct Column {
        const char* listKey;   // in SetPersonInfoTxt
        const char* heading;   // picture under images/RollFrame/
        const char* name;      // the list's node name; its rows are name + "Row" + number
        int* committed;
        int* copy;
    };

    bool init() override;
    const char* className() const override = 0;

    void sureCallback();
    void closeCallback();
    void RemoveLayerCallBack();
    // A row of the column touched (row counted from 1).
    void tableCellTouchedMonth(int row) { touchRow(0, row); }
    void tableCellTouchedDay(int row) { touchRow(1, row); }
    void tableCellTouchedAnimal(int row) { touchRow(2, row); }

    // The chosen text of a column (0 month, 1 day, 2 zodiac).
    const std::string& chosenText(size_t column) const { return m_chosen.at(column); }
    engine::Ptr<engine::TableView> list(size_t column) const { return m_lists.at(column); }
    bool isClosing() const { return m_closing; }

    // The list views' data source and delegate.
    engine::Size cellSize(engine::TableView*) override { return {ListSize.width, RowHeight}; }
    size_t numberOfCells(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

protected:
    virtual const std::vector<Column>& columns() const = 0;
    virtual int pageTag() const = 0;
    // Hands the chosen texts, in column order, to the page.
    virtual void handBack() = 0;

private:
    std::vector<std::string> m_chosen;
    std::vector<engine::Ptr<engine::Label>> m_boxes;
    std::vector<engine::Ptr<engine::TableView>> m_lists;
    engine::Ptr<engine::Menu> m_menu;
    bool m_closing = false;
    void touchRow(size_t column, int row);
    size_t columnOf(engine::TableView* table) const;
    static std::string entry(const char* listKey, int number);
};

class SetMonthFatherLayer : public SetMonthLayer {
public:
    static int m_FatherMonth, m_FatherDay;
    static int m_FatherMonthTemp, m_FatherDayTemp;
    static engine::Ptr<SetMonthFatherLayer> create();
    const char* className() const override { return "SetMonthFatherLayer"; }

protected:
    const std::vector<Column>& columns() const override;
    int pageTag() const override;
    void handBack() override;
};

class SetMonthGirlLayer : public SetMonthLayer {
public:
    static int m_GirlMonth, m_GirlDay, m_GirlAnimal;
    static int m_GirlMonthTemp, m_GirlDayTemp, m_GirlAnimalTemp;
    static engine::Ptr<SetMonthGirlLayer> create();
    const char* className() const override { return "SetMonthGirlLayer"; }

protected:
    const std::vector<Column>& columns() const override;
    int pageTag() const override;
    void handBack() override;
};

}  // namespace game
