// A small reader for XML property lists: the sprite atlases, and resource files that are
// property-list dictionaries (the setup's names file).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/types.h"

namespace engine {

// Parses a plist document into JSON (dict -> object, array -> array, string, integer, real,
// true/false). Returns false with a message on malformed input.
bool parsePlist(const std::string& text, nlohmann::json& out, std::string* error);
// "{{x,y},{w,h}}" and "{x,y}".
Rect parsePlistRect(const std::string& s);
Vec2 parsePlistPoint(const std::string& s);

}  // namespace engine
