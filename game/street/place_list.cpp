/*
 * Supplies the rows of a vertical table and passes its taps and scrolling on to the hub's
 * callbacks. The table asks for cells as it needs them, and a cell that has gone out of use is
 * refilled with another row's text. The table holds a plain pointer to this object, while this
 * object holds the table only weakly.
 */
#include "street/place_list.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game {

using namespace engine;

PlaceList::PlaceList(Options options) : m_options(std::move(options)) {
    Size picture = TextureCache::shared().addImage(RowPicture)->getContentSize();
    // The extra point is a gap above the picture, which stands on the cell's bottom. A picture 70
    // high gives a cell of 71.
    m_cellSize = {picture.width, picture.height + 1};
}

Ptr<TableView> PlaceList::createTableView(Size viewSize) {
    auto table = TableView::create(this, viewSize);
    table->setName("placeList");
    table->setDirection(ScrollDirection::Vertical);
    table->setDelegate(this);
    // Stored before reloadData(), because loading already reports to onScroll and a handler may
    // call rowCell(). The caller has not received the table yet at that moment, so the handler
    // should use its argument.
    m_table = table;
    table->reloadData();
    return table;
}

Ptr<TableViewCell> PlaceList::rowCell(size_t row) const {
    auto table = m_table.lock();
    return table ? table->cellAtIndex(row) : nullptr;
}

Ptr<TableViewCell> PlaceList::cellAtIndex(TableView* table, size_t idx) {
    // One branch is a temporary, so the expression yields a copy, which the reference keeps alive
    // to the end of the function. An index past the labels gives an empty text.
    const std::string& text = idx < m_options.labels.size() ? m_options.labels[idx] : std::string();
    auto cell = table->dequeueCell();
    if (cell) {
        // A reused row keeps its picture; only its text changes.
        if (auto label = std::dynamic_pointer_cast<Label>(cell->getChildByTag(RowLabelTag))) label->setString(text);
    } else {
        cell = TableViewCell::create();
        auto picture = Sprite::create(RowPicture);
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition(m_cellSize.width / 2, 0);
        cell->addChild(picture, 0, RowImageTag);
        auto label = Label::create(text, MVFONT, FontSize);
        // Taking the gap off again centres the text on the picture: with a cell of 71 it stands at
        // 35.
        label->setPosition(m_cellSize.width / 2, (m_cellSize.height - 1) / 2);
        cell->addChild(label, 1, RowLabelTag);
    }
    // Reused cells are renamed too, so the name follows the row now shown: row 2 is "place2" by
    // default.
    cell->setName(m_options.rowName + std::to_string(idx));
    return cell;
}

void PlaceList::tableCellTouched(TableView* table, TableViewCell* cell) {
    // Touch goes off before the callback, so a handler that switches it on again has the last
    // word.
    table->setTouchEnabled(false);
    if (m_options.onTap) m_options.onTap(cell->getIdx());
}

void PlaceList::tableCellHighlight(TableView*, TableViewCell* cell) {
    if (!m_options.pressedPicture) return;
    if (auto picture = std::dynamic_pointer_cast<Sprite>(cell->getChildByTag(RowImageTag)))
        picture->setTexture(RowPressedPicture);
}

void PlaceList::tableCellUnhighlight(TableView*, TableViewCell* cell) {
    if (!m_options.pressedPicture) return;
    if (auto picture = std::dynamic_pointer_cast<Sprite>(cell->getChildByTag(RowImageTag)))
        picture->setTexture(RowPicture);
}

void PlaceList::scrollViewDidScroll(ScrollView* view) {
    if (m_options.onScroll) m_options.onScroll(view);
}

}  // namespace game
