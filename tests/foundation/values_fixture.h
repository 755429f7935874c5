// The JSON values that the foundation's readers hand out (a setting, a JSON file, a record
// masked for the log) as JSON handles (support/json_spot.h), for tests of those readers that
// do not compile the JSON library's header.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "support/json_spot.h"

namespace jhtest {

// The value Settings::get gives for the key.
Doc setting(const std::string& key);
// The value common::readJson gives for the file; nothing where it gives nothing.
std::optional<Doc> readJsonFile(const std::string& path);
// The copy of the record helper::maskedForLog gives.
Doc maskedForLog(const Doc& record, std::initializer_list<const char*> keys);

}  // namespace jhtest
