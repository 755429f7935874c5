// Feeds arbitrary bytes to the readers of both save files: the decoders, the laying of the
// record over its template, its holding to the template's form, and the story-flag build that
// reads the stored lists.
//
// Build and run: tests/fuzz/CMakeLists.txt and .ci/run. The seeds are files the game writes
// (corpus/save_readers/, kept current by tests/foundation/fuzz_seeds_test.cpp), as written
// and as the record inside them.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/crypto.h"
#include "engine/files.h"
#include "engine/log.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"
#include "foundation/table_forms.h"
#include "story/event.h"
#include "story/game_event.h"

namespace {

bool setUp() {
    engine::logrec::setQuiet(true);
    engine::FileUtils::shared().addSearchPath(std::string(JH_SOURCE_DIR) + "/res");
    game::DataRegistry::defaultTemplate();
    game::DataRegistry::recordTemplate();
    return true;
}

void readRecords(const std::string& fileText, uint8_t key) {
    using game::DataRegistry;
    namespace common = game::common;
    if (auto slot = common::decodeSlotSave(fileText)) {
        DataRegistry::DefaultTxt = common::overTemplate(*slot, DataRegistry::defaultTemplate());
        game::holdToTableForm("default", DataRegistry::DefaultTxt, game::SaveFiles::UserName);
    } else {
        DataRegistry::DefaultTxt = DataRegistry::defaultTemplate();
    }
    if (auto record = common::decodeGlobalRecord(fileText, key)) {
        DataRegistry::RecordTxt = common::overTemplate(*record, DataRegistry::recordTemplate());
        game::holdToTableForm("Record", DataRegistry::RecordTxt, game::SaveFiles::UserRecordName);
    } else {
        DataRegistry::RecordTxt = DataRegistry::recordTemplate();
    }
    game::Event::initEventData(false);
    game::Event::saveEventData();
    if (game::GameEvent::m_GameEventArray().size() != 499u) __builtin_trap();
    if (DataRegistry::DefaultTxt["gameEvent"].size() != 499u) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    // The log keeps every line for the tests; drop them, or each input leaves memory behind and
    // the fuzzer spends its time hunting that leak.
    engine::logrec::clear();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const uint8_t key = 167;
    // The bytes as a file text, and the bytes as the JSON inside a well-encoded file, so the
    // fuzzer reaches the record readers without having to find valid Base64 first.
    readRecords(bytes, key);
    readRecords(engine::crypto::base64UrlEncode(bytes), key);
    readRecords(engine::crypto::xorBytes(engine::crypto::base64UrlEncode(bytes), key), key);
    return 0;
}
