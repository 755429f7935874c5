// The game speed of the current play, a delay factor from 3 (fastest) to 12 (slowest).
#pragma once

namespace game {

// gameSpeed of the current slot-save record, kept within 3 to 12 (fractions as stored); 3 when
// the record holds none.
double getGameSpeed();

}  // namespace game
