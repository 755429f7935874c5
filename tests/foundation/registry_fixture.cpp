#include "foundation/registry_fixture.h"

#include <nlohmann/json.hpp>

#include "foundation/data_registry.h"

namespace jhtest {

Spot currentSlot() { return Spot(game::DataRegistry::DefaultTxt); }
Spot currentRecord() { return Spot(game::DataRegistry::RecordTxt); }
Doc slotTemplate() { return Doc(game::DataRegistry::defaultTemplate()); }
Doc recordTemplate() { return Doc(game::DataRegistry::recordTemplate()); }
void setCurrentSlot(const Doc& slot) { game::DataRegistry::DefaultTxt = slot.raw(); }
void setCurrentRecord(const Doc& record) { game::DataRegistry::RecordTxt = record.raw(); }

}  // namespace jhtest
