/*
 * Forwards each call to the matching game reader and wraps the JSON value it returns in a Doc.
 */
#include "foundation/values_fixture.h"

#include <nlohmann/json.hpp>

#include "foundation/common.h"
#include "foundation/helper.h"
#include "foundation/settings.h"

namespace jhtest {

Doc setting(const std::string& key) { return Doc(game::Settings::get(key)); }

std::optional<Doc> readJsonFile(const std::string& path) {
    auto value = game::common::readJson(path);
    // A missing value is passed on here, before the dereference below.
    if (!value) return std::nullopt;
    return Doc(*value);
}

Doc maskedForLog(const Doc& record, std::initializer_list<const char*> keys) {
    return Doc(game::helper::maskedForLog(record.raw(), keys));
}

}  // namespace jhtest
