// The music table: every piece of music, spoken line and sound effect is addressed by its kind
// ("music", "soundEffect" or "dub") and a whole-number id.
#pragma once

#include <optional>
#include <string>

namespace game::common {

// The sound file of the row with this id in the named list of DataRegistry::MusicTxt; nothing
// when the table is not loaded, the kind is unknown or no row has the id. Ids are unique within
// a list; should one repeat, the last row with it counts.
std::optional<std::string> getMusicPath(const std::string& kind, int id);

}  // namespace game::common
