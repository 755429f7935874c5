// The registry's two records and its templates as JSON handles (support/json_spot.h), for
// tests that set or read a save's fields without compiling the JSON library's header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/json_spot.h"

namespace jhtest {

// The slot-save record of the game in play (DataRegistry::DefaultTxt).
Spot currentSlot();
// The global record (DataRegistry::RecordTxt).
Spot currentRecord();
// Copies of the two save templates: a new game's slot save, a first launch's record.
Doc slotTemplate();
Doc recordTemplate();
// Sets the registry's slot-save record to a copy of the doc's value.
void setCurrentSlot(const Doc& slot);
void setCurrentRecord(const Doc& record);
// The record a slot-save file's text or a global-record file's text decodes to, as the game
// reads them (common::decodeSlotSave, common::decodeGlobalRecord); nothing when it is not whole.
std::optional<Doc> decodedSlotSave(const std::string& fileText);
std::optional<Doc> decodedGlobalRecord(const std::string& fileText, std::uint8_t key);
// The global record and the slot save as their files in the writable directory hold them:
// null when the file is missing or does not decode.
Doc globalRecordOnDisk();
Doc slotSaveOnDisk();

}  // namespace jhtest
