// The two save files as the game last wrote them, decoded, for the tests of what a save writes.
#pragma once

#include "support/json_spot.h"

namespace storytest {

// The slot save's record; null when the file is missing or does not decode.
jhtest::Doc slotSaveFile();
// The global record; null when the file is missing or does not decode.
jhtest::Doc globalRecordFile();

}  // namespace storytest
