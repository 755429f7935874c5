// A row of the lists in the books' frame (the father's career guide, the gallery's pages): the
// name plate with its text centred on it in MVFONT; while the row is touched the plate shows
// its selected picture. Rows are reused while the list scrolls: a reused row takes its new
// name and text and its plain plate.
#pragma once

#include <string>

#include "engine/table_view.h"

namespace game::nameplaterow {

inline constexpr int PlateTag = 1;
inline constexpr int TextTag = 2;
inline constexpr const char* Plate = "images/Illustrated/mingzilan.png";
inline constexpr const char* PlateTouched = "images/Illustrated/mingzilan-xuanzhong.png";

// The table's row, reused or made for a cell of `cellSize`, named `name` and showing `text`.
engine::Ptr<engine::TableViewCell> cell(engine::TableView* table, engine::Size cellSize, float fontSize,
                                        const std::string& name, const std::string& text);
// The plate of a touched row, or of a row let go.
void setTouched(engine::TableViewCell* cell, bool touched);

}  // namespace game::nameplaterow
