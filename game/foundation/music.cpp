#include "foundation/music.h"

#include <map>
#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"
#include "foundation/table_rows.h"

namespace game::common {

namespace {

// The sound files by kind and id.
using SoundFiles = std::map<std::string, std::map<int, std::string>, std::less<>>;

// Every row of the three lists names its id, its name and its file; a table put in place by
// hand keeps the rows that have a whole-number id and a file, in any list it holds.
SoundFiles readSounds(const RowRead& table) {
    for (const char* kind : {"soundEffect", "dub", "music"})
        table.field(kind).each([](const RowRead& row) {
            row.whole("id");
            row.text("name");
            row.text("path");
        });
    SoundFiles files;
    const Json* t = table.json();
    if (!t || !t->is_object()) return files;
    for (auto list = t->begin(); list != t->end(); ++list) {
        if (!list->is_array()) continue;
        auto& byId = files[list.key()];
        for (const auto& row : *list) {
            if (!row.is_object()) continue;
            auto rowId = row.find("id");
            auto rowPath = row.find("path");
            if (rowId == row.end() || !rowId->is_number_integer()) continue;
            if (rowPath == row.end() || !rowPath->is_string()) continue;
            // Should an id repeat, the last row with it counts.
            byId[rowId->get<int>()] = rowPath->get<std::string>();
        }
    }
    return files;
}

const TableRows<SoundFiles> kSounds(DataRegistry::MusicTxt, "music", readSounds);

}  // namespace

std::optional<std::string> getMusicPath(const std::string& kind, int id) {
    // Not loaded on demand: the logo scene loads it first of all.
    if (!DataRegistry::MusicTxt) return std::nullopt;
    const SoundFiles& files = kSounds.rows();
    auto list = files.find(kind);
    if (list == files.end()) return std::nullopt;
    auto file = list->second.find(id);
    if (file == list->second.end()) return std::nullopt;
    return file->second;
}

}  // namespace game::common
