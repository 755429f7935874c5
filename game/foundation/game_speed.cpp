/*
 * Reads the speed afresh from the slot-save record on each call: a stored 20 gives 12, a text
 * gives 3.
 */
#include "foundation/game_speed.h"

#include <algorithm>

#include "foundation/data_registry.h"

namespace game {

double getGameSpeed() {
    const Json& record = DataRegistry::DefaultTxt;
    auto it = record.is_object() ? record.find("gameSpeed") : record.end();
    if (!record.is_object() || it == record.end() || !it->is_number()) return 3;
    return std::clamp(it->get<double>(), 3.0, 12.0);
}

}  // namespace game
