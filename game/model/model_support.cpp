/*
 * Gives the models forgiving access to the save record in DataRegistry::DefaultTxt. Reading yields
 * nullptr or an empty optional where something is missing or of the wrong type, while writing goes
 * through functions that create the objects needed on the way.
 */
#include "model/model_support.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "foundation/data_registry.h"

namespace game::modelsupport {

Json& slotRecord() {
    Json& r = DataRegistry::DefaultTxt;
    if (!r.is_object()) r = Json::object();
    return r;
}

Json& objectAt(Json& parent, const char* key) {
    if (!parent.is_object()) parent = Json::object();
    Json& v = parent[key];
    if (!v.is_object()) v = Json::object();
    return v;
}

// Accepts nullptr as the parent, so calls can be nested and a gap at any level comes out as
// nullptr at the end.
const Json* find(const Json* parent, const char* key) {
    if (!parent || !parent->is_object()) return nullptr;
    auto it = parent->find(key);
    return it == parent->end() ? nullptr : &*it;
}

// Reads the record directly and not through slotRecord, which would replace one that is not an
// object.
const Json* girlRecord() { return find(find(&DataRegistry::DefaultTxt, "mainData"), "girl"); }

std::optional<double> asNumber(const Json* v) {
    if (!v || !v->is_number()) return std::nullopt;
    double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> asInt(const Json* v) {
    auto d = asNumber(v);
    if (!d) return std::nullopt;
    // Out-of-range numbers from an edited file are held at the ends of int.
    if (*d >= 2147483647.0) return 2147483647;
    if (*d <= -2147483648.0) return -2147483647 - 1;
    // The fraction is dropped toward zero, so 3.9 reads as 3.
    return static_cast<int>(*d);
}

std::optional<bool> asFlag(const Json* v) {
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (auto d = asNumber(v)) return *d != 0;
    return std::nullopt;
}

std::optional<std::string> asText(const Json* v) {
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

Json numberJson(double v) {
    // 1500.0 is written as 1500, while 12.5 stays a fraction. Below this bound a double still
    // holds every whole number exactly.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return Json(static_cast<long long>(v));
    return Json(v);
}

const Json* element(const Json* list, size_t i) {
    if (!list || !list->is_array() || i >= list->size()) return nullptr;
    return &(*list)[i];
}


long long wholePart(double v) {
    // Infinity and NaN have no whole part and count as 0.
    if (!std::isfinite(v)) return 0;
    // Held inside long long: a number from an edited save can be far larger.
    if (v >= 9.0e18) return 9000000000000000000LL;
    if (v <= -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(std::trunc(v));
}

}  // namespace game::modelsupport
