// Small helpers the household models share: the slot-save record, tolerant reads of its
// values.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "foundation/data_registry.h"

namespace game::modelsupport {

using Json = nlohmann::json;

// The current slot-save record, made an object when it is not one.
Json& slotRecord();
// parent[key] as an object, replacing a missing or non-object value.
Json& objectAt(Json& parent, const char* key);
// parent[key] or nullptr (parent not an object, or no such key).
const Json* find(const Json* parent, const char* key);
// mainData.girl of the current record, or nullptr.
const Json* girlRecord();

// Tolerant reads: nothing when the value is missing or of another type.
std::optional<double> asNumber(const Json* v);
std::optional<int> asInt(const Json* v);
std::optional<bool> asFlag(const Json* v);  // true/false, or a number (non-zero is true)
std::optional<std::string> asText(const Json* v);
// A number for the record: whole values as integers.
Json numberJson(double v);
// Element i (0-based) of a list, or nullptr.
const Json* element(const Json* list, size_t i);

// Whole part of a number, as "%d" prints it.
long long wholePart(double v);

}  // namespace game::modelsupport
