/*
 * Reads a save file afresh on each call, decodes it and wraps the result, with null JSON standing
 * in when decoding yields nothing.
 */
#include "story/save_files_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "foundation/save_data.h"

namespace storytest {

namespace {

// A read without a result becomes empty text, so the decoders run either way.
std::string fileText(const std::string& path) {
    auto t = engine::FileUtils::shared().readFile(path);
    return t ? *t : std::string();
}

}  // namespace

jhtest::Doc slotSaveFile() {
    return jhtest::Doc(game::common::decodeSlotSave(fileText(game::common::slotSavePath())).value_or(nlohmann::json()));
}

jhtest::Doc globalRecordFile() {
    auto text = fileText(game::common::globalRecordPath());
    return jhtest::Doc(game::common::decodeGlobalRecord(text, game::common::recordXorKey()).value_or(nlohmann::json()));
}

}  // namespace storytest
