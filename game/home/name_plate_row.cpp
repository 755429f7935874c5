/*
 * Builds a row's plate and label once, then finds them again by PlateTag and TextTag whenever the
 * row is refilled or touched.
 */
#include "home/name_plate_row.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "foundation/config.h"

namespace game::nameplaterow {

using namespace engine;

Ptr<TableViewCell> cell(TableView* table, Size cellSize, float fontSize, const std::string& name,
                        const std::string& text) {
    auto row = table->dequeueCell();
    // Only a new row gets its sizes: a reused one keeps the cell size and font size it was built
    // with, so the calls for one table should agree on them.
    if (!row) {
        row = TableViewCell::create();
        auto plate = Sprite::create(Plate);
        plate->setPosition(cellSize.width / 2, cellSize.height / 2);
        row->addChild(plate, 0, PlateTag);
        auto label = Label::create("", MVFONT, fontSize);
        label->setPosition(cellSize.width / 2, cellSize.height / 2);
        row->addChild(label, 1, TextTag);
    }
    row->setName(name);
    // A row may have been put away with its selected picture still showing.
    setTouched(row.get(), false);
    if (auto label = std::dynamic_pointer_cast<Label>(row->getChildByTag(TextTag))) label->setString(text);
    return row;
}

void setTouched(TableViewCell* row, bool touched) {
    if (auto plate = std::dynamic_pointer_cast<Sprite>(row->getChildByTag(PlateTag)))
        plate->setTexture(touched ? PlateTouched : Plate);
}

}  // namespace game::nameplaterow
