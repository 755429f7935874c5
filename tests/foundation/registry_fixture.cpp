/*
 * Turns the registry's raw JSON records into the Spot and Doc handles that tests use, which keeps
 * the JSON library's header out of their builds. A Spot refers to the live record, so writing
 * through it changes the game's state, while the templates are handed out as Docs.
 */
#include "foundation/registry_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "foundation/data_registry.h"
#include "foundation/save_data.h"

namespace jhtest {

Spot currentSlot() { return Spot(game::DataRegistry::DefaultTxt); }
Spot currentRecord() { return Spot(game::DataRegistry::RecordTxt); }
Doc slotTemplate() { return Doc(game::DataRegistry::defaultTemplate()); }
Doc recordTemplate() { return Doc(game::DataRegistry::recordTemplate()); }
void setCurrentSlot(const Doc& slot) { game::DataRegistry::DefaultTxt = slot.raw(); }
void setCurrentRecord(const Doc& record) { game::DataRegistry::RecordTxt = record.raw(); }

namespace {
// Carries an empty result through, so a failed decode stays distinct from a decoded value.
std::optional<Doc> asDoc(const std::optional<nlohmann::json>& value) {
    if (!value) return std::nullopt;
    return Doc(*value);
}
}  // namespace

std::optional<Doc> decodedSlotSave(const std::string& fileText) { return asDoc(game::common::decodeSlotSave(fileText)); }
std::optional<Doc> decodedGlobalRecord(const std::string& fileText, std::uint8_t key) {
    return asDoc(game::common::decodeGlobalRecord(fileText, key));
}

Doc globalRecordOnDisk() {
    auto text = engine::FileUtils::shared().readFile(game::common::globalRecordPath());
    // A missing file and one that fails to decode both end in a default Doc, so callers cannot
    // tell them apart here.
    return text ? decodedGlobalRecord(*text, game::common::recordXorKey()).value_or(Doc()) : Doc();
}

Doc slotSaveOnDisk() {
    auto text = engine::FileUtils::shared().readFile(game::common::slotSavePath());
    return text ? decodedSlotSave(*text).value_or(Doc()) : Doc();
}

}  // namespace jhtest
