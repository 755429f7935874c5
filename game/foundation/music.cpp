#include "foundation/music.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"

namespace game::common {

std::optional<std::string> getMusicPath(const std::string& kind, int id) {
    const DataTable& table = DataRegistry::MusicTxt;
    if (!table || !table->is_object()) return std::nullopt;
    auto list = table->find(kind);
    if (list == table->end() || !list->is_array()) return std::nullopt;
    std::optional<std::string> path;
    for (const auto& row : *list) {
        if (!row.is_object()) continue;
        auto rowId = row.find("id");
        auto rowPath = row.find("path");
        if (rowId == row.end() || !rowId->is_number_integer() || rowId->get<int>() != id) continue;
        if (rowPath == row.end() || !rowPath->is_string()) continue;
        path = rowPath->get<std::string>();
    }
    return path;
}

}  // namespace game::common
