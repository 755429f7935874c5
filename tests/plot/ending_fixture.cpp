/*
 * Reads the saved global record back through the game's own decoder; a file that cannot be read or
 * decoded gives nullopt, not a failure.
 */
#include "plot/ending_fixture.h"

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"

namespace endtest {

std::optional<jhtest::Doc> globalRecordOnDisk() {
    auto text = engine::FileUtils::shared().readFile(game::common::globalRecordPath());
    if (!text) return std::nullopt;
    auto record = game::common::decodeGlobalRecord(*text, game::common::recordXorKey());
    if (!record) return std::nullopt;
    return jhtest::Doc(*record);
}

}  // namespace endtest
